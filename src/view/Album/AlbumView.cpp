/*
 * Shows the creature album: pages of entries, a star count with its progress bar, and the star
 * boxes that pay rewards. Create() builds the frame, the hidden templates and the two cards;
 * Show() then calls Init(), which sorts the fish table into pages and counts stars before
 * ClickType() draws the first page. RefreshUI() remakes the bar, boxes and entries from those
 * results, so they must be counted first. Tapping a box either opens the reward card or pays and
 * saves; tapping an entry leads to the detail card.
 */
#include "src/view/Album/AlbumView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITweens.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Album/AlbumItem.h"
#include "src/view/Album/AlbumPropBox.h"
#include "src/view/Album/AlbumPropShow.h"
#include "src/view/Album/StarBarLayout.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kBoardWidth = 1000, kBoardHeight = 1660;
constexpr float kBarTop = 262, kBarX = 90, kBarHeight = 36;  // the bar's centre below the board's top
constexpr float kBoxSize = 76, kBoxY = -20, kBoxGap = 6;
// Measured to the tab's centre: a tab of 112 spans 384 to 496 below the board's top, 24 clear of
// the well at 520.
constexpr float kTabTop = 440, kTabWidth = 300, kTabHeight = 112;
constexpr float kWellTop = 520, kWellBottom = 40;
constexpr float kCellWidth = 228, kListPad = 16;
constexpr float kFillSeconds = 0.5f;

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Has to accept the same records as Init() sorts into pages; one it left out would still appear,
// but without its pictures prepared beforehand.
bool OnSomePage(const IFishConfig& rec) {
    using T = GameConfig::FishType;
    // A kind other than fish or sea food gets in by having scales, unless it is one of the two
    // activity kinds.
    return rec.type == static_cast<int>(T::Fish) || rec.type == static_cast<int>(T::SeaFood) ||
           (rec.scaleCount > 0 && rec.type != static_cast<int>(T::ActivityFish) &&
            rec.type != static_cast<int>(T::ActivityItem));
}

// Shallowest first. The id settles equal depths, which std::sort alone would leave in no fixed
// order.
bool Before(const IFishConfig* a, const IFishConfig* b) {
    if (a->minDepth != b->minDepth) return a->minDepth < b->minDepth;
    return a->id < b->id;
}

// A page tab: its background (the sprite that marks the open page), an icon and the caption of `key`, which follows
// a change of language.
UIImage* Tab(AlbumView* view, Transform* p, float x, int page, const char* icon, const char* key, const char* english) {
    GameObject* go = CreateUIObject("Tab", p, {0.5f, 1}, {x, -kTabTop}, {kTabWidth, kTabHeight});
    go->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    Button* b = AddButton(go, view->spSelect[0], [view, page] { view->ClickType(page); });
    auto* img = go->GetComponent<UIImage>();
    img->type = UIImage::Type::Sliced;
    for (float& e : img->border) e = 40;
    // Names the sprite ClickType() swaps in, so that it is prepared along with the first.
    img->alsoShows = {view->spSelect[1]};
    GameObject* ic = CreateUIObject("Icon", &go->transform(), {0, 0.5f}, {24, 4}, {72, 72});
    AddImage(ic, Sprite(icon))->raycastTarget = false;
    ic->GetComponent<UIImage>()->preserveAspect = true;
    GameObject* label = CreateStretched("Label", &go->transform(), {104, 14}, {-16, -16});  // clear of the icon
    Text* t = UIKit::Label(label, TextOf(key, english), 36, Color::White());
    t->style.outlineWidth = 3;
    t->style.wrap = true;
    label->AddComponent<LocalTxt>()->key = key;
    (void)b;
    return img;
}
// A star box: a button with the box picture and its star count under it in a child "text".
void BuildBox(GameObject& root) {
    root.AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, kBoxY}, {kBoxSize, kBoxSize});
    AddButton(&root, Sprite("ui/album/box_closed"));
    root.GetComponent<UIImage>()->preserveAspect = true;
    GameObject* text = CreateUIObject("text", &root.transform(), {0.5f, 0}, {0, -22}, {100, 42});
    UIKit::Label(text, "0", 32, Color::White())->style.outlineWidth = 3;
}

const Prefab& BoxTemplate() {
    static const Prefab prefab{"Box", &BuildBox};
    return prefab;
}
}  // namespace

AlbumView* AlbumView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<AlbumView>(canvas, "AlbumView");
    PopupFrame::Parts frame = PopupFrame::Build(
        *view,
        {.title = TextOf("album", "Album"), .size = {kBoardWidth, kBoardHeight}, .onClose = [view] { view->Hide(); }});
    frame.title->gameObject()->AddComponent<LocalTxt>()->key = "album";  // follows a change of language
    Transform* p = &frame.board->transform();
    // The sprites come first because the tabs and the box template below read them. Boxes: 0 can
    // be claimed, 1 is opened, 2 is not reached yet.
    view->spBoxs[0] = Sprite("ui/album/box_closed");
    view->spBoxs[1] = Sprite("ui/album/box_open");
    view->spBoxs[2] = Sprite("ui/album/box_grey");
    view->spSelect[0] = Sprite("ui/album/tab");
    view->spSelect[1] = Sprite("ui/album/tab_selected");

    // The stars collected and the bar they fill, the boxes riding on it.
    GameObject* starIcon = CreateUIObject("StarIcon", p, {0.5f, 1}, {-432, -kBarTop}, {76, 76});
    starIcon->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    AddImage(starIcon, Sprite("ui/icons/star"))->preserveAspect = true;
    GameObject* num = CreateUIObject("StarNum", p, {0.5f, 1}, {-345, -kBarTop}, {110, 64});
    num->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    view->tStarNum = UIKit::Label(num, "0", 48, Color::Hex(0xF5D62E));
    view->tStarNum->style.outlineWidth = 4;
    GameObject* bar = CreateUIObject("Bar", p, {0.5f, 1}, {kBarX, -kBarTop}, {kBarWidth, kBarHeight});
    bar->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    UIImage* track = AddImage(bar, Sprite("ui/album/bar_track"));
    track->type = UIImage::Type::Sliced;
    for (float& e : track->border) e = 20;
    view->boxParent = bar->GetComponent<RectTransform>();
    GameObject* fill = CreateStretched("Fill", &bar->transform(), {6, 6}, {-6, -6});
    view->progressStar = AddImage(fill, Sprite("ui/album/bar_fill"));
    view->progressStar->type = UIImage::Type::Filled;
    view->progressStar->fillMethod = UIImage::FillMethod::Horizontal;
    view->progressStar->fillAmount = 0;
    view->progressStar->raycastTarget = false;

    view->boxItem_ = Instantiate(BoxTemplate(), &bar->transform());
    view->boxItem_->SetActive(false);
    // The boxes are made from it when the album opens: its looks are prepared with the screen.
    if (auto* look = view->boxItem_->GetComponent<UIImage>())
        look->alsoShows = {view->spBoxs[0], view->spBoxs[1], view->spBoxs[2]};

    // Tab i opens page i + 1; page 2 has no tab of its own, so its slot stays empty.
    view->btnTypes = {
        Tab(view, p, -kTabWidth - 12, kFishPage, "ui/icons/fish", "fish", "Fish"), nullptr,
        Tab(view, p, 0, kSeaFoodPage, "ui/album/icon_seafood", "seafood", "Sea food"),
        Tab(view, p, kTabWidth + 12, kPerfectPage, "ui/album/icon_perfect", "perfectpage", "Perfect scrapes")};

    GameObject* well = CreateStretched("Well", p, {36, kWellBottom}, {-36, -kWellTop});
    PopupFrame::ScrollWell list = PopupFrame::Well(well);
    view->list_ = list.list;
    view->scroll_ = list.scroll;
    // The hidden entry copied in RefreshUI(); its parent, the list, receives the copies.
    view->item_ = Instantiate(AlbumItem::Template(), &list.list->transform());
    view->item_->SetActive(false);

    view->Prebuild(&list.list->transform());

    // The cards sit over the album, so they are made after it.
    view->albumPropBox = AlbumPropBox::Create(canvas);
    view->albumPropShow = AlbumPropShow::Create(canvas);
    return view;
}

void AlbumView::Prebuild(Transform* parent) {
    // Every entry of the sea's pages as it will look known and as a silhouette, in a hidden holder: the canvas
    // rasterises a view's hidden pictures and texts in the frame it is made, so the first opening and the first
    // visit of each page draw from the caches instead of rasterising two dozen pictures in one frame.
    GameObject* holder = CreateUIObject("Pictures", parent);
    holder->SetActive(false);
    for (const auto& [id, rec] : ConfigInit::Instance().FishConfigs()) {
        if (!OnSomePage(rec)) continue;
        if (GameObject* known = Instantiate(AlbumItem::Template(), &holder->transform()))
            known->GetComponent<AlbumItem>()->RefreshUI(rec, true);
        if (GameObject* unknown = Instantiate(AlbumItem::Template(), &holder->transform()))
            unknown->GetComponent<AlbumItem>()->RefreshUI(rec, false);
    }
}

// Bonuses are percentages that add up before they are applied: 20 and 5 give a factor of 1.25, so
// 200 coins pay 250. The cast drops the fraction.
int AlbumView::BoxCoins(int amount, int roleBf, int shipBf) {
    // Each step rounded to single precision, as the design states it: 100 × 1.05f is 104.99999, which pays 104.
    const float factor = 1.0f + static_cast<float>(roleBf + shipBf) * 0.01f;
    const float value = static_cast<float>(amount) * factor;
    return static_cast<int>(value);
}

void AlbumView::Awake() {
    // The first view keeps the slot; a second one leaves it alone, and OnDestroy() clears it only
    // for its owner.
    if (!instance_) instance_ = this;
}

void AlbumView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// The perfect page asks the list of perfect scrapes, the others the album list, so one fish can be
// known on one page and unknown on another.
bool AlbumView::Known(const IFishConfig& config, int page) {
    GameData& data = GameData::single();
    return Contains(page == kPerfectPage ? data.Prefect() : data.Albums(), config.id);
}

const std::vector<const IFishConfig*>& AlbumView::PageRecords() const {
    // Static so that the reference returned for a page without records, such as page 2, stays
    // valid after the call.
    static const std::vector<const IFishConfig*> none;
    switch (nowTypeIndex) {
        case kFishPage:
            return typeFish;
        case kSeaFoodPage:
            return typeDebris;
        case kPerfectPage:
            return typePerfect;
        default:
            return none;
    }
}

void AlbumView::Show() {
    item_->SetActive(false);
    boxItem_->SetActive(false);
    // A card still open from before would lie over the freshly opened album, so both are put away
    // first.
    if (albumPropBox) albumPropBox->HideWithoutAnim();
    if (albumPropShow) albumPropShow->HideWithoutAnim();
    AnimPopupShow();
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("ShopOpen");
    // Counted anew at each opening, so catches and claims since the last one are in.
    Init();
}

void AlbumView::Hide() { AnimPopupHide(nullptr); }

void AlbumView::Init() {
    fishStars = debStars = otherStars = perfectStars = 0;
    int fishTotal = 0, debTotal = 0, perfectTotal = 0;
    // Zero matches no page, so the ClickType() at the end does not take the fish page for the open
    // one and return early.
    nowTypeIndex = 0;
    fishCfg.clear();
    typeFish.clear();
    typeOther.clear();
    typeDebris.clear();
    typePerfect.clear();
    // Pointers into the loaded table, which has to stay in place while the lists are used.
    for (const auto& [id, rec] : ConfigInit::Instance().FishConfigs()) fishCfg.push_back(&rec);
    std::sort(fishCfg.begin(), fishCfg.end(), Before);

    using T = GameConfig::FishType;
    for (const IFishConfig* rec : fishCfg) {
        if (rec->type == static_cast<int>(T::Fish)) {
            typeFish.push_back(rec);
            fishTotal += rec->star;
            if (Known(*rec, kFishPage)) fishStars += rec->star;
        } else if (rec->type == static_cast<int>(T::SeaFood)) {
            typeDebris.push_back(rec);
            debTotal += rec->star;
            if (Known(*rec, kSeaFoodPage)) debStars += rec->star;
        }
        // A fish with scales is on the fish page and on the perfect page; festival kinds never are.
        if (rec->scaleCount > 0 && rec->type != static_cast<int>(T::ActivityFish) &&
            rec->type != static_cast<int>(T::ActivityItem)) {
            typePerfect.push_back(rec);
            // Counted on top of the fish page: a fish of 3 stars with scales brings 3 to either
            // total, 6 in all, and the two halves are earned through separate lists.
            perfectTotal += rec->star;
            if (Known(*rec, kPerfectPage)) perfectStars += rec->star;
        }
    }
    totleStars = fishTotal + debTotal + perfectTotal;
    if (totleStars <= 0) totleStars = 1;
    totleGetedStars = fishStars + debStars + otherStars + perfectStars;
    Log::Info(Format("鱼的星星:{0},垃圾的星星:{1},其他的星星:{2},完美刮鳞的星星:{3},总星星:{4}", fishTotal, debTotal, 0,
                     perfectTotal, totleStars));
    Log::Info(Format("已获得鱼:{0},已获得垃圾:{1},已获得其他:{2},已获得完美刮鳞:{3},获得总星:{4}", fishStars, debStars,
                     otherStars, perfectStars, totleGetedStars));
    ClickType(kFishPage);
}

void AlbumView::ClickType(int index) {
    // A tap on the open tab must not rebuild the page, which would also restart the bar and lose
    // the scroll position.
    if (index == nowTypeIndex) return;
    Log::Info(Format("点击了类型：{0}", index));
    nowTypeIndex = index;
    // Opening page 3 lights slot 2 and gives the other tabs the plain sprite; the empty slot of
    // page 2 is skipped.
    for (size_t i = 0; i < btnTypes.size(); ++i)
        if (btnTypes[i]) btnTypes[i]->sprite = spSelect[static_cast<int>(i) + 1 == index ? 1 : 0];
    RefreshUI();
}

void AlbumView::RefreshUI() {
    RefreshStars();
    for (auto& h : objs)
        if (GameObject* o = h.Get()) Destroy(o);
    objs.clear();
    const std::vector<const IFishConfig*>& records = PageRecords();
    for (size_t i = 0; i < records.size(); ++i) {
        GameObject* go = Instantiate(*item_, item_->transform().parent());
        if (!go) continue;
        // Integer division gives the row, the remainder the column. Columns are offset from the
        // middle: with n of them the first sits (n - 1) / 2 cells of 228 to the left, which
        // centres the row.
        const float col = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
        go->GetComponent<RectTransform>()->Place(
            {0.5f, 1}, {0.5f, 1}, {(col - (kColumns - 1) * 0.5f) * kCellWidth, -kListPad - row * kItemHeight},
            {kItemWidth, kItemHeight});
        go->SetActive(true);
        go->GetComponent<AlbumItem>()->RefreshUI(*records[i], Known(*records[i], nowTypeIndex));
        objs.emplace_back(go);
    }
    PlaceList(records.size());
}

void AlbumView::PlaceList(size_t count) {
    // Rounds up, so a last row that is only partly filled still gets its full height; no records
    // give no rows and a height of 32.
    const size_t rows = (count + kColumns - 1) / kColumns;
    list_->sizeDelta = {0, 2 * kListPad + static_cast<float>(rows) * kItemHeight};
    // Returns to the top; without stopping the scroll as well, a glide from the former page could
    // carry the new list away.
    list_->SetAnchoredPosition({0, 0});
    scroll_->StopMovement();
}

void AlbumView::RefreshStars() {
    tStarNum->SetText(Format("{0}", totleGetedStars));
    const auto& boxes = ConfigInit::Instance().StarRewardConfig();
    // The last box marks the full bar, so the table must end with the highest condition. With a
    // last condition of 100, 40 stars fill 0.4 of the bar; more than 100 stay at 1.
    const int last = boxes.empty() ? 0 : boxes.back().condition;
    const float target =
        last > 0 ? std::clamp(static_cast<float>(totleGetedStars) / static_cast<float>(last), 0.0f, 1.0f) : 0.0f;
    Tweens::KillTweensOf(progressStar->gameObject());
    progressStar->fillAmount = 0;
    UITweens::Fill(*progressStar, target, kFillSeconds).SetEase(Ease::Linear).SetRealTime();

    for (auto& h : boxs)
        if (GameObject* o = h.Get()) Destroy(o);
    boxs.clear();
    const std::vector<int>& opened = GameData::single().StarsBoxs();
    const float width = boxParent->size().x;
    std::vector<float> wanted, widths;
    for (const IStarRewardConfig& reward : boxes) {
        GameObject* box = Instantiate(*boxItem_, &boxParent->transform());
        if (!box) continue;
        box->SetActive(true);
        const bool isOpened = Contains(opened, reward.id);
        const bool reached = totleGetedStars >= reward.condition;
        // Opened is tested before reached, as a claimed box would pass both tests.
        box->GetComponent<UIImage>()->sprite = spBoxs[isOpened ? 1 : reached ? 0 : 2];
        float boxWidth = kBoxSize;
        if (Transform* t = box->transform().Find("text")) {
            Text* label = t->gameObject()->GetComponent<Text>();
            label->SetText(Format("{0}", reward.condition));
            // A count wider than the 76 of the box sets the width, so that counts are kept apart
            // as well as pictures.
            boxWidth = std::max(boxWidth, label->PreferredSize().x);
        }
        // The box sits at its share of the bar, taken from the centre: condition 25 of a last 100
        // gives 0.25, hence a quarter of the width to the left.
        const float share = last > 0 ? static_cast<float>(reward.condition) / static_cast<float>(last) : 1.0f;
        wanted.push_back(width * (share - 0.5f));
        widths.push_back(boxWidth);
        Transform* where = &box->transform();
        // The listener holds its own copy of the record, so it does not depend on the loop's
        // reference.
        const IStarRewardConfig record = reward;
        box->GetComponent<Button>()->AddListener([this, record, where] { ClickBox(record, where); });
        // Grows in step with wanted and widths, since a failed copy skips all three; the loop
        // below relies on equal indexes.
        boxs.emplace_back(box);
    }
    // Moved apart where they crowd (the last thresholds, mostly), so no box or count covers another.
    const std::vector<float> at = StarBarLayout::Spread(wanted, widths, kBoxGap, -width * 0.5f, width * 0.5f);
    for (size_t i = 0; i < boxs.size(); ++i)
        boxs[i].Get()->GetComponent<RectTransform>()->SetAnchoredPosition({at[i], kBoxY});
}

void AlbumView::ClickBox(const IStarRewardConfig& reward, Transform* box) {
    GameData& data = GameData::single();
    // A box that is claimed or still out of reach shows its contents. Claiming adds the id to this
    // list, so a second tap on the same box ends here and pays nothing.
    if (Contains(data.StarsBoxs(), reward.id) || totleGetedStars < reward.condition) {
        // The card's top under the box: the bar's place on the board, the board centred on the screen.
        Vec2 at{kBarX, kBoardHeight * 0.5f - kBarTop + kBoxY - kBoxSize * 0.5f - 40};
        // The constants make y 830 - 262 - 20 - 38 - 40 = 470. x begins at the bar's centre, 90,
        // and adds the box's offset along it: a box at 250 asks for 340, which the card then
        // limits to the screen.
        if (box)
            if (auto* rt = box->gameObject()->GetComponent<RectTransform>()) at.x += rt->anchoredPosition().x;
        if (albumPropBox) albumPropBox->RefreshUI(reward, at);
        return;
    }
    for (const auto& [propId, value] : reward.rewards) {
        Log::Info(Format("propId={0} value={1}", propId, value));
        if (propId == static_cast<int>(GameConfig::PropType::Money)) {
            const Buff& b = data.Buff();
            data.AddMoney(BoxCoins(value, b.roleBf, b.shipBf));
        } else if (propId == static_cast<int>(GameConfig::PropType::Bait)) {
            data.SetBait(data.Bait() + value);
        }
    }
    if (Tips::single) Tips::single->ShowTip(TextOf("claimedsuccessfully", "Claimed!"), 0);
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("Coin");
    // The box is marked in the same write as what it paid, so a restart can neither lose nor repeat the payment.
    data.StarsBoxs().push_back(reward.id);
    data.SaveData();
    // Swaps the picture at once; the boxes are not rebuilt until the next refresh.
    if (box)
        if (auto* img = box->gameObject()->GetComponent<UIImage>()) img->sprite = spBoxs[1];
}

void AlbumView::ClickPropShow(const IFishConfig& config) {
    if (albumPropShow) albumPropShow->RefreshUI(config);
}

}  // namespace kelpline

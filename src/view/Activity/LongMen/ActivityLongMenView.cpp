/*
 * Runs a popup screen where the player spends scales to cover a picture's grid, revealing it cell
 * by cell, and then claims a reward for the full picture. Create builds the widgets, and Show must
 * follow it, because it links the player's record that the rest works on. Holding the button or
 * key starts Spend, which moves scales from the record into cells; the last cell starts
 * FinishAnim, which ends by opening the claim. ClickGet then pays out and moves progress to the
 * next picture. The record holds the lasting state, while usedCount, the grid size and the cell
 * size are worked out again from it in RefreshPicture.
 */
#include "src/view/Activity/LongMen/ActivityLongMenView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/common/GameInput.h"
#include "src/data/GameData.h"
#include "src/data/JsonRecord.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/DeveloperPanel.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Main/HoldButton.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kPicture = 760;  // the grid's side, reference units
const Color kDim{0.32f, 0.36f, 0.42f, 1};

// Creates a UI object with a fixed size, with pos measured from the anchor point on the parent.
// The RectTransform is used unchecked, so this relies on CreateUIObject adding one.
GameObject* Box(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent);
    go->GetComponent<RectTransform>()->Place(anchor, pivot, pos, size);
    return go;
}

// Gives false while no LocalInit exists, so the non-Chinese titles and stories are the fallback.
bool IsChinese() { return LocalInit::Instance() && LocalInit::Instance()->IsChinese(); }

// A placed scale: the dragon scale picture, anchored at the grid's top-left corner, centred on its cell.
const Prefab& LinPrefab() {
    // Built once, on the first call, and shared afterwards. The 60 by 60 size is a starting value:
    // RefreshPicture resizes the template instance to suit the grid.
    static const Prefab prefab{"lin", [](GameObject& root) {
                                   root.layer = kUILayer;
                                   auto* rt = root.AddComponent<RectTransform>();
                                   rt->Place({0, 1}, {0.5f, 0.5f}, {0, 0}, {60, 60});
                                   AddImage(&root, Sprite("Image/activity/longmen/lin"))->raycastTarget = false;
                               }};
    return prefab;
}

// A hint hand that bobs towards what it points at.
GameObject* Hand(Transform* parent, Vec2 pos, float rotation) {
    GameObject* go = Box("Hand", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {130, 130});
    AddImage(go, Sprite("Image/activity/hand"))->raycastTarget = false;
    go->transform().SetLocalRotationZ(rotation);
    // The target is taken from the position Box has just set, so the hand swings 24 units up and
    // back. Each way lasts 0.45 s, and the endless loop keeps running on real time.
    Tweens::LocalMoveY(go->transform(), go->transform().localPosition().y + 24, 0.45f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetRealTime();
    go->SetActive(false);
    return go;
}

// Advances past one UTF-8 character.
size_t NextChar(const std::string& s, size_t i) {
    // The first step is unconditional, so the caller must pass an index below the size. Bytes of
    // the form 10xxxxxx continue a character and are skipped: for a three-byte Chinese character
    // at index 0 the result is 3.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}
}  // namespace

// The built-in pictures, in the order progress walks through them. gen is an amount for money and
// bait but an id for a role or ship. linCast is the price of the whole picture and should stay a
// multiple of x times y, because Spend divides the two as integers: 72 / 36 = 2, 192 / 64 = 3, 400
// / 100 = 4 and 600 / 100 = 6 scales per cell.
std::vector<ActivityLongMenView::IReward> ActivityLongMenView::DefaultRewards() {
    auto picture = [](int i, RewardType type, int x, int y, int cast, int gen, float scale) {
        IReward r;
        r.name = Format("longmenreward_{0}", i);
        r.rewardType = type;
        r.xCount = x;
        r.yCount = y;
        r.linCast = cast;
        r.gen = gen;
        r.title = r.titleEN = Format("longmentitle_{0}", i);
        r.back = Format("Image/activity/longmen/back_{0}", i);
        r.linScale = scale;
        r.showTxt = r.showTxtCN = Format("longmenstory_{0}", i);
        return r;
    };
    // Skins 8 (the gate's character) and 7 (its boat) are the activity skins of the dragon sea.
    return {picture(0, RewardType::money, 6, 6, 72, 20000, 1.0f), picture(1, RewardType::bait, 8, 8, 192, 30, 1.0f),
            picture(2, RewardType::role, 10, 10, 400, 8, 1.0f), picture(3, RewardType::ship, 10, 10, 600, 7, 1.0f)};
}

ActivityLongMenView* ActivityLongMenView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<ActivityLongMenView>(canvas, "ActivityLongMenView");
    PopupFrame::Parts frame =
        PopupFrame::Build(*view, {.title = TextOf("longmen", "Dragon Gate"), .size = {1000, 1700}, .titleWidth = 700});
    // Has to be filled before the picture is built below, which indexes it to choose the opening
    // background.
    view->rewardCfg = DefaultRewards();
    Transform* b = &frame.board->transform();

    // The scales owned, at the top left; the picture's own title across the middle.
    GameObject* owned = Box("Owned", b, {0, 1}, {0, 1}, {50, -180}, {300, 96});
    UIKit::Plate(owned);
    GameObject* ownedIcon = Box("Icon", &owned->transform(), {0, 0.5f}, {0.5f, 0.5f}, {52, 0}, {80, 80});
    AddImage(ownedIcon, Sprite("Image/activity/longmen/lin"))->raycastTarget = false;
    GameObject* ownedNum = Box("Num", &owned->transform(), {0, 0.5f}, {0, 0.5f}, {100, 0}, {190, 80});
    view->tTotal = UIKit::Label(ownedNum, "0", 54, Color::Hex(0x7FE3FF), TextAlign::Left);
    view->tTotal->style.outlineWidth = 3;
    GameObject* titleGo = Box("PictureTitle", b, {0.5f, 1}, {0.5f, 0.5f}, {140, -228}, {560, 90});
    view->title = UIKit::Label(titleGo, "", 56, Color::Hex(0xFFE27A));
    view->title->style.outlineWidth = 4;
    view->title->style.wrap = true;
    view->title->style.bestFit = true;

    // The picture: dimmed underneath, its revealed cells over it, the placed scales over those.
    GameObject* pic = Box("Picture", b, {0.5f, 1}, {0.5f, 1}, {0, -290}, {kPicture + 24, kPicture + 24});
    UIKit::Inset(pic);
    // AnimDef, AnimGrid and LinParent share one centre and one size. That is what makes a revealed
    // cell and its scale land exactly over the matching part of the dimmed picture.
    GameObject* def = Box("AnimDef", &pic->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPicture, kPicture});
    // Made with the picture it opens on, so that one is prepared with the screen (the others as they are turned to).
    const int opensOn =
        std::clamp(GameData::single().LongMen().progress, 0, static_cast<int>(view->rewardCfg.size()) - 1);
    view->animDef = AddImage(def, Sprite(view->rewardCfg[static_cast<size_t>(opensOn)].back), kDim);
    view->animDef->raycastTarget = false;
    GameObject* grid = Box("AnimGrid", &pic->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPicture, kPicture});
    view->animGrid = grid->GetComponent<RectTransform>();
    GameObject* lins = Box("LinParent", &pic->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPicture, kPicture});
    view->linParent = lins->GetComponent<RectTransform>();
    // The hidden template that PlaceScale clones. It stays inactive, so a clone has to be switched
    // on by hand.
    view->lin = Instantiate(LinPrefab(), &lins->transform());
    view->lin->SetActive(false);
    // The reward on show, in the picture's lower right corner.
    GameObject* model = Box("ModelParent", &pic->transform(), {1, 0}, {1, 0}, {-10, 10}, {230, 230});
    view->modelParent = model->GetComponent<RectTransform>();

    Transform* picT = &pic->transform();
    GameObject* left = Box("BtnLeft", picT, {0, 0.5f}, {0.5f, 0.5f}, {-20, 0}, {120, 120});
    AddButton(left, Sprite("ui/icons/arrow_left"), [view] { view->ClickLeft(); });
    view->btnLeft = left;
    GameObject* right = Box("BtnRight", picT, {1, 0.5f}, {0.5f, 0.5f}, {20, 0}, {120, 120});
    AddButton(right, Sprite("ui/icons/arrow_right"), [view] { view->ClickRight(); });
    view->btnRight = right;
    view->handNext = Hand(picT, {kPicture / 2 - 40, -110}, 0);

    // Progress: a bar with the share filled, the typed story under it.
    GameObject* bar = Box("Progress", b, {0.5f, 1}, {0.5f, 1}, {0, -1100}, {kPicture, 64});
    UIImage* track = AddImage(bar, Sprite("ui/gauge_track"));
    track->type = UIImage::Type::Sliced;
    for (float& x : track->border) x = 28;
    GameObject* fill = CreateStretched("Fill", &bar->transform(), {12, 12}, {-12, -12});
    view->progress = AddImage(fill, Sprite("ui/gauge_fill"));
    view->progress->type = UIImage::Type::Filled;
    view->progress->fillMethod = UIImage::FillMethod::Horizontal;
    view->progress->raycastTarget = false;
    GameObject* pct = CreateStretched("Text", &bar->transform());
    view->tProgress = UIKit::Label(pct, "0%", 44, Color::White());
    view->tProgress->style.outlineWidth = 3;
    GameObject* txt = Box("Story", b, {0.5f, 1}, {0.5f, 1}, {0, -1184}, {860, 200});
    view->tTxt = UIKit::Label(txt, "", 42, Color::Hex(0xFFF4D6));
    view->tTxt->style.wrap = true;
    view->tTxt->style.bold = false;
    view->tTxt->style.outlineWidth = 2;

    // The hold button and the claim button; scales fly from the hold button into the grid.
    GameObject* shoot = Box("BtnShoot", b, {0.5f, 0}, {0.5f, 0}, {-230, 60}, {420, 160});
    view->btnShoot = UIKit::Button(shoot, "orange", TextOf("shootscales"));
    view->pressImage = shoot->GetComponent<UIImage>();
    view->tShoot = shoot->transform().Find("Label")->gameObject()->GetComponent<Text>();
    view->tShoot->style.wrap = true;
    view->tShoot->style.bestFit = true;
    auto* hold = shoot->AddComponent<HoldButton>();
    // The pointer's press and release go to the same two methods that Update calls for the key, so
    // both inputs follow the same rules.
    hold->onPress = [view](bool down) { down ? view->PressDown() : view->PressUp(); };
    view->animStart = shoot->GetComponent<RectTransform>();
    view->handShoot = Hand(&shoot->transform(), {150, 120}, 0);
    GameObject* get = Box("BtnGet", b, {0.5f, 0}, {0.5f, 0}, {230, 60}, {420, 160});
    view->btnGet = UIKit::Button(get, "green", TextOf("unfinished"));
    view->btnGet->AddListener([view] { view->ClickGet(); });
    view->tGet = get->transform().Find("Label")->gameObject()->GetComponent<Text>();
    view->tGet->style.wrap = true;
    view->tGet->style.bestFit = true;
    view->handGet = Hand(&get->transform(), {150, 120}, 0);
    // Enter and Space hold the hold button (Update); Enter must press nothing else.
    view->defaultButton = nullptr;

    view->editorPanel = DeveloperPanel::Build(
        b, {0.5f, 1}, {0, -190},
        {{"+100 scales", [view] { view->ClickAddLonglin(); }}, {"Clear", [view] { view->ClickDeletData(); }}});
    return view;
}

// The first view to wake becomes the shared instance and later ones leave it alone. OnDestroy
// clears it only when the view being destroyed is that instance.
void ActivityLongMenView::Awake() {
    if (!instance_) instance_ = this;
}

void ActivityLongMenView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool ActivityLongMenView::IsOpen() const { return content && content->activeSelf(); }

// A showTip callback, when set, takes the place of the global tips. With neither present the text
// is dropped silently.
void ActivityLongMenView::Tip(const std::string& text) {
    if (showTip)
        showTip(text);
    else if (Tips::single)
        Tips::single->ShowTip(text, 0);
}

void ActivityLongMenView::Sound(std::string_view name) {
    if (playSound)
        playSound(name);
    else if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySound(name);
}

void ActivityLongMenView::Show() {
    longMen = &GameData::single().LongMen();
    Log::Info(Format("龙门活动数据：{0}", ToJsonText(*longMen)));
    DeveloperPanel::Refresh(editorPanel);
    // No picture has index -1, so RefreshReward is forced to rebuild the reward display on every
    // opening.
    unlockIndex = -1;
    nowIndex = std::clamp(longMen->progress, 0, static_cast<int>(rewardCfg.size()) - 1);
    if (lin) lin->SetActive(false);
    if (tTxt) tTxt->SetText("");
    AnimPopupShow();
    // Must run before RefreshReward, which decides whether the claim button is live from the
    // usedCount and nowIndex settled here.
    RefreshPicture();
    RefreshReward();
    Sound("UIClick");
}

void ActivityLongMenView::Hide() {
    // Ends a running hold and saves what it spent. It has to come before ClearPlaced: PressUp
    // refreshes the shoot button, which puts the saved scales back whenever it finds placed_
    // empty.
    PressUp();
    keyHeld_ = false;
    ClearPlaced();
    AnimPopupHide(nullptr);
    EventManager::Single().InvokeEvent(EventKeys::refresh_money, EventArg{0});
}

void ActivityLongMenView::ClickClose() {
    // The screen can't be closed by this button while the finishing animation runs.
    if (waitFinishAnim) return;
    Hide();
}

void ActivityLongMenView::ClearPlaced() {
    for (GameObject* go : placed_) kl::Destroy(go);
    placed_.clear();
}

// Centre of a cell, counted row by row from the top left, in the frame of the grid's top-left
// corner, where y grows upwards and rows therefore go negative. With 10 columns and cells of 76
// units, cell 23 is column 3, row 2, which gives (266, -190).
Vec2 ActivityLongMenView::CellPosition(int cell) const {
    const int gx = std::max(gridX, 1);
    const int col = cell % gx, row = cell / gx;
    return {(static_cast<float>(col) + 0.5f) * vec.x, -(static_cast<float>(row) + 0.5f) * vec.y};
}

// Cuts the background into one sprite per cell, all hidden at first. The order matches
// CellPosition, so index i in cells_ lies under the scale placed for cell i. gridX, gridY and vec
// must already belong to the picture on show.
void ActivityLongMenView::BuildCells() {
    for (UIImage* c : cells_) kl::Destroy(c->gameObject());
    cells_.clear();
    if (!animGrid || rewardCfg.empty()) return;
    const IReward& r = rewardCfg[static_cast<size_t>(nowIndex)];
    const float srcW = kBackPixels / static_cast<float>(gridX), srcH = kBackPixels / static_cast<float>(gridY);
    for (int i = 0; i < gridX * gridY; ++i) {
        const int col = i % gridX, row = i / gridX;
        GameObject* go = CreateUIObject("Cell", &animGrid->transform());
        go->GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {col * vec.x, -row * vec.y}, vec);
        UIImage* img =
            AddImage(go, Sprite::FromRect(r.back, {col * srcW, row * srcH, srcW, srcH}, 100.0f, {0.5f, 0.5f}));
        img->raycastTarget = false;
        go->SetActive(false);
        cells_.push_back(img);
    }
}

void ActivityLongMenView::RefreshPicture() {
    if (rewardCfg.empty() || !longMen) return;
    ClearPlaced();
    if (pressImage) pressImage->color = Color::White();
    waitFinishAnim = false;
    // Only the picture at progress can be partly filled. Earlier ones get 0 here, and
    // RefreshShootButton then shows them as complete because their index is below progress.
    usedCount = nowIndex == longMen->progress ? longMen->used : 0;
    if (tTotal) tTotal->SetText(Format("{0}", longMen->cnob));
    const IReward& r = rewardCfg[static_cast<size_t>(nowIndex)];
    gridX = std::max(r.xCount, 1);
    gridY = std::max(r.yCount, 1);
    total = static_cast<float>(gridX * gridY);
    if (linParent) {
        const Vec2 size = linParent->size();
        // Cell size follows from the layer's size and the grid: 760 units over 10 columns gives
        // 76, over 8 columns 95.
        vec = {size.x / static_cast<float>(gridX), size.y / static_cast<float>(gridY)};
    }
    BuildCells();
    UpdateArrows();
    if (title) {
        title->SetText(TextOf(IsChinese() ? r.title : r.titleEN));
        title->transform().SetLocalScale({3, 3, 1});
        Tweens::Scale(title->transform(), 1.0f, 0.2f).SetRealTime();
    }
    if (animDef) animDef->sprite = Sprite(r.back);
    // Scales are drawn a quarter larger than a cell, so neighbours overlap: a 76 unit cell gets a
    // 95 unit scale at linScale 1. This must precede RefreshShootButton, whose clones copy the
    // template's size.
    if (lin) lin->GetComponent<RectTransform>()->SetSize(vec * (1.25f * r.linScale));
    // The order matters: RefreshGrid shows the cells counted by usedCount, and RefreshShootButton
    // afterwards overrides that with the full picture when it is already completed.
    RefreshGrid();
    RefreshShootButton();
}

void ActivityLongMenView::UpdateArrows() {
    const int last = longMen ? longMen->progress : 0;
    if (btnLeft) btnLeft->SetActive(nowIndex > 0);
    if (btnRight) btnRight->SetActive(nowIndex < last);
    // The hint appears while the player looks at an earlier picture, but no longer once progress
    // has reached the last one. ClickGet sets it again by its own rule.
    if (handNext) handNext->SetActive(last < kLastPicture && nowIndex < last);
}

void ActivityLongMenView::RefreshGrid() {
    _progress = std::clamp(static_cast<float>(usedCount) / total, 0.0f, 1.0f);
    // Rounding undoes the division, so 13 of 36 comes back as 13 cells and not 12 through float
    // error. The label rounds the same share to 36%.
    const int shown = static_cast<int>(std::lround(_progress * total));
    for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->gameObject()->SetActive(static_cast<int>(i) < shown);
    if (progress) progress->fillAmount = _progress;
    if (tProgress) tProgress->SetText(Format("{0}%", static_cast<int>(std::lround(_progress * 100))));
    // The finish runs only when scales are lying on the grid. Opening a picture that was already
    // full has placed_ cleared by then, so it isn't animated a second time.
    if (static_cast<float>(usedCount) >= total && !waitFinishAnim && placedCount() > 0) StartCoroutine(FinishAnim());
}

int ActivityLongMenView::revealedCells() const {
    int n = 0;
    for (UIImage* c : cells_) n += c->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

// Differs from the size of placed_ during and after FinishAnim, which hides scales without
// removing them.
int ActivityLongMenView::visiblePlaced() const {
    int n = 0;
    for (GameObject* go : placed_) n += go->activeSelf() ? 1 : 0;
    return n;
}

void ActivityLongMenView::RefreshShootButton() {
    if (!longMen) return;
    // Scales can go in only while the picture on show is unfilled, is the one at progress, and the
    // last reward hasn't been claimed. PressDown makes the same test, so change both together.
    const bool active = static_cast<float>(usedCount) < total && nowIndex >= longMen->progress && !longMen->finished;
    // A story still being typed would go on writing into tTxt after the text has been cleared or
    // replaced.
    if (typing_) StopCoroutine(typing_);
    typing_ = 0;
    if (active) {
        if (btnShoot) btnShoot->interactable = longMen->cnob > 0;
        if (pressImage) pressImage->sprite = Sprite(longMen->cnob > 0 ? "ui/button_orange" : "ui/button_grey");
        // A held button keeps the half transparency that PressDown gave it.
        if (pressImage && !holding()) pressImage->color = Color::White();
        if (tShoot) tShoot->SetText(TextOf("shootscales"));
        if (tTxt) tTxt->SetText("");
        if (handShoot) handShoot->SetActive(longMen->cnob > kHandScales);
        // Puts back the scales saved in the record, without flight. The check for an empty placed_
        // prevents duplicates, since this method also runs after every release.
        if (nowIndex == longMen->progress && placed_.empty())
            for (int i = 0; i < longMen->used; ++i) PlaceScale(i, false);
        return;
    }
    if (btnShoot) btnShoot->interactable = false;
    if (pressImage) pressImage->sprite = Sprite("ui/button_grey");
    if (tShoot) tShoot->SetText(TextOf("completed"));
    for (UIImage* c : cells_) c->gameObject()->SetActive(true);
    if (progress) progress->fillAmount = 1;
    if (tProgress) tProgress->SetText("100%");
    if (handShoot) handShoot->SetActive(false);
    const IReward& r = rewardCfg[static_cast<size_t>(nowIndex)];
    typing_ = StartCoroutine(TypeText(TextOf(IsChinese() ? r.showTxtCN : r.showTxt)));
}

// Types the story one whole character at a time, never cutting a UTF-8 sequence in half. The text
// is taken by value because the coroutine outlives the call that passed it a temporary.
Routine ActivityLongMenView::TypeText(std::string text) {
    size_t end = 0;
    while (end < text.size()) {
        end = NextChar(text, end);
        if (tTxt) tTxt->SetText(text.substr(0, end));
        co_await WaitSecondsRealtime(kTypeSeconds);
    }
    // Marks the routine as ended, so that RefreshShootButton has nothing to stop.
    typing_ = 0;
}

// A full picture can be claimed only while it is the one on show, and not during the finishing
// animation. After a claim usedCount is 0, so a second click fails here.
bool ActivityLongMenView::claimable() const {
    return longMen && !longMen->finished && static_cast<float>(usedCount) >= total && nowIndex == unlockIndex &&
           !waitFinishAnim;
}

void ActivityLongMenView::RefreshReward() {
    if (!longMen || rewardCfg.empty()) return;
    // The picture on display follows the progress first, so a full picture left unclaimed (the screen closed
    // during its completion, or the game stopped) can be claimed when the screen opens again.
    if (unlockIndex != longMen->progress) {
        // Remembers which picture the reward display was built for. The widgets are rebuilt when
        // progress changes, and browsing with the arrows leaves them as they are.
        unlockIndex = longMen->progress;
        if (modelParent) {
            Transform& holder = modelParent->transform();
            for (int i = 0; i < holder.childCount(); ++i) kl::Destroy(holder.GetChild(i)->gameObject());
            const IReward& r = rewardCfg[static_cast<size_t>(std::clamp(unlockIndex, 0, kLastPicture))];
            std::string sprite;
            switch (r.rewardType) {
                case RewardType::ship:
                    sprite = Format("sprites/shipUI/shipUI_{0}", r.gen);
                    break;
                case RewardType::role:
                    sprite = Format("sprites/skinUI/skinUI_{0}", r.gen);
                    break;
                case RewardType::money:
                    sprite = "Image/prop/money";
                    break;
                case RewardType::bait:
                    sprite = "Image/prop/bait";
                    break;
            }
            GameObject* go = CreateStretched("Reward", &modelParent->transform());
            UIKit::Plate(go);
            GameObject* pic = CreateStretched("Picture", &go->transform(), {14, 14}, {-14, -14});
            UIImage* img = AddImage(pic, Sprite(sprite));
            img->preserveAspect = true;
            img->raycastTarget = false;
            if (r.rewardType == RewardType::money || r.rewardType == RewardType::bait) {
                GameObject* n = Box("Amount", &go->transform(), {0.5f, 0}, {0.5f, 0}, {0, 6}, {220, 60});
                Text* t = UIKit::Label(n, Format("x{0}", r.gen), 44, Color::Hex(0xFFE27A));
                t->style.outlineWidth = 3;
            }
        }
    }
    const bool can = static_cast<float>(usedCount) >= total && nowIndex == unlockIndex;
    if (btnGet) {
        btnGet->interactable = can;
        if (auto* img = btnGet->GetComponent<UIImage>())
            img->sprite = Sprite(can ? "ui/button_green" : "ui/button_grey");
    }
    if (handGet) handGet->SetActive(can);
    // The finished state wins over the other two, so after the last reward the label stays on the
    // claimed text.
    if (tGet) tGet->SetText(TextOf(longMen->finished ? "conformed" : can ? "conform" : "unfinished"));
}

void ActivityLongMenView::PressDown() {
    // The pointer and the key can both arrive here; holding() keeps the second from starting
    // another Spend.
    if (waitFinishAnim || !longMen || longMen->cnob <= 0 || holding()) return;
    if (!(static_cast<float>(usedCount) < total && nowIndex >= longMen->progress && !longMen->finished)) return;
    // PressUp compares the stock with this value and skips the save when the hold spent nothing.
    _cacheCount = longMen->cnob;
    pressed_ = true;
    if (pressImage) pressImage->color = Color{1, 1, 1, 0.5f};
    spending_ = StartCoroutine(Spend());
}

// Takes one scale per step while the hold lasts and fills a cell each time enough have gathered.
// It ends when the stock is empty or the grid is full; PressUp stops it earlier.
Routine ActivityLongMenView::Spend() {
    // Waiting first means a press released within one step costs nothing.
    co_await WaitSecondsRealtime(kStepSeconds);
    const size_t at = static_cast<size_t>(std::clamp(unlockIndex, 0, static_cast<int>(rewardCfg.size()) - 1));
    // Scales per cell for the picture at progress, for example 192 / 64 = 3.
    const int cost = rewardCfg[at].linCast / std::max(gridX * gridY, 1);
    if (longMen->cnob <= 0) {
        Tip(TextOf("insufficientscales"));
        spending_ = 0;
        RefreshShootButton();
        co_return;
    }
    while (longMen->cnob > 0) {
        longMen->cnob -= 1;
        // The part payment lives in the record, not in this routine, so letting go after 2 of 3
        // scales leaves just 1 to pay on the next hold.
        longMen->cache += 1;
        if (tTotal) tTotal->SetText(Format("{0}", longMen->cnob));
        if (longMen->cache >= cost) {
            longMen->used += 1;
            longMen->cache = 0;
            ShootScale();
            // Without this break the loop would go on taking scales for a picture that has no free
            // cell left.
            if (longMen->used >= gridX * gridY) break;
        }
        co_await WaitSecondsRealtime(kStepSeconds);
    }
    spending_ = 0;
}

void ActivityLongMenView::PlaceScale(int cell, bool fly) {
    GameObject* go = Instantiate(*lin, &linParent->transform());
    if (!go) return;
    go->SetActive(true);
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetSize(lin->GetComponent<RectTransform>()->size());
    const Vec2 to = CellPosition(cell);
    // Recorded before the branch, so that flying and resting scales alike are found by ClearPlaced
    // and FinishAnim.
    placed_.push_back(go);
    if (!fly || !animStart) {
        rt->SetAnchoredPosition(to);
        return;
    }
    // From the hold button's centre, in the grid's top-left frame.
    const Rect start = animStart->rect();
    const Vec2 canvasPoint = animStart->CanvasMatrix().Apply(start.Center());
    const Rect grid = linParent->rect();
    const Vec2 local = linParent->CanvasToLocal(canvasPoint);
    // Moves the origin to the grid's top-left corner, the frame CellPosition uses. With a grid
    // rect starting at (-380, -380) and 760 high, a local point (0, -700) becomes (380, -1080).
    const Vec2 from{local.x - grid.x, local.y - (grid.y + grid.h)};
    rt->SetAnchoredPosition(from);
    // The tween goes through a handle because ClearPlaced may destroy the scale in mid-flight;
    // both callbacks then do nothing harmful.
    Handle<RectTransform> h(rt);
    Tweens::To([h] { return h ? h->anchoredPosition() : Vec2{}; },
               [h](Vec2 p) {
                   if (RectTransform* r = h.Get()) r->SetAnchoredPosition(p);
               },
               to, kShootSeconds)
        .SetRealTime()
        .SetTarget(go);
}

void ActivityLongMenView::ShootScale() {
    // usedCount is still the index of the first free cell here: with 13 filled, the new scale goes
    // to cell 13. Placing comes before RefreshGrid, which needs a placed scale to start the
    // finish.
    PlaceScale(usedCount, true);
    usedCount += 1;
    RefreshGrid();
    Sound("Crack");
}

Routine ActivityLongMenView::FinishAnim() {
    // Saved before the animation, so the filled picture is already on record if the game stops
    // during it.
    if (!GameData::single().SaveData()) Log::Error("龙门填满后保存失败");
    pressed_ = false;  // the hold's release saves nothing more
    waitFinishAnim = true;
    if (pressImage) pressImage->color = Color::White();
    co_await WaitEndOfFrame();
    const int count = placedCount();
    // Hides one scale per frame up to 399 scales, then two from 400, so larger grids don't take
    // ever longer. The built-in grids hold 100 at most.
    const int perFrame = count / 200 > 1 ? count / 200 : 1;
    int frame = 0;
    size_t next = 0;
    while (next < placed_.size()) {
        for (int k = 0; k < perFrame && next < placed_.size(); ++k) placed_[next++]->SetActive(false);
        // Sounds on frames 0, 15, 30 and so on, which makes three for a picture of 36 scales.
        if (frame % 15 == 0) Sound("Crack");
        ++frame;
        co_await NextFrame();
    }
    // Cleared before the refreshes, so that the claim they switch on is accepted by claimable() at
    // once.
    waitFinishAnim = false;
    Sound("Perfect");
    RefreshShootButton();
    RefreshReward();
}

void ActivityLongMenView::PressUp() {
    // During the finishing animation a release is ignored, as FinishAnim has already saved and
    // reset the button.
    if (waitFinishAnim) return;
    if (pressImage) pressImage->color = Color::White();
    if (spending_) StopCoroutine(spending_);
    spending_ = 0;
    // Hide also calls this without any hold, so pressed_ tells whether there was spending that may
    // need a save.
    const bool spent = pressed_;
    pressed_ = false;
    if (spent && longMen && longMen->cnob != _cacheCount) {
        if (!GameData::single().SaveData()) Log::Error("龙门投放后保存失败");
    }
    RefreshShootButton();
}

void ActivityLongMenView::ClickGet() {
    if (!longMen || !claimable()) return;
    longMen->used = 0;
    longMen->cache = 0;
    usedCount = 0;
    longMen->progress += 1;
    // Progress never passes the last picture; finished records that its reward was taken. Used is
    // 0 again by then, and finished alone keeps that picture shown as complete.
    if (longMen->progress > kLastPicture) {
        longMen->finished = true;
        longMen->progress = kLastPicture;
    }
    UpdateArrows();
    // UpdateArrows hides the hint once progress reaches the last picture. Setting it again shows
    // it right after this claim, when a new picture has just opened to the right.
    if (handNext) handNext->SetActive(nowIndex < longMen->progress);
    if (handGet) handGet->SetActive(false);
    GameData& data = GameData::single();
    // unlockIndex still names the picture just filled, although progress has moved on.
    // RefreshReward must therefore wait until the reward has been paid.
    const IReward& r = rewardCfg[static_cast<size_t>(std::clamp(unlockIndex, 0, kLastPicture))];
    switch (r.rewardType) {
        case RewardType::money:
            data.AddMoney(r.gen);
            break;
        case RewardType::bait:
            data.SetBait(data.Bait() + r.gen);
            break;
        case RewardType::role:
            if (std::find(data.Roles().begin(), data.Roles().end(), r.gen) == data.Roles().end())
                data.Roles().push_back(r.gen);
            break;
        case RewardType::ship:
            if (std::find(data.Ships().begin(), data.Ships().end(), r.gen) == data.Ships().end())
                data.Ships().push_back(r.gen);
            break;
    }
    // A skin is saved first: a stop between the two writes leaves the picture claimable again (a skin is granted
    // once), never claimed without its skin.
    if (!data.SaveUnion()) Log::Error("龙门领奖后保存互通数据失败");
    if (!data.SaveData()) Log::Error("龙门领奖后保存海域数据失败");
    RefreshReward();
    Tip(TextOf("claimedsuccessfully"));
    Sound("Coin");
}

void ActivityLongMenView::ClickLeft() {
    if (waitFinishAnim || nowIndex <= 0) return;
    nowIndex -= 1;
    RefreshPicture();
    RefreshReward();
}

// Browsing stops at progress, so a picture the player hasn't reached can't be opened.
void ActivityLongMenView::ClickRight() {
    if (waitFinishAnim || !longMen) return;
    if (nowIndex >= static_cast<int>(rewardCfg.size()) - 1 || nowIndex >= longMen->progress) return;
    nowIndex += 1;
    RefreshPicture();
    RefreshReward();
}

// Adds to the record without saving; the new scales are written with the next save.
void ActivityLongMenView::ClickAddLonglin() {
    GameData::single().LongMen().cnob += 100;
    if (IsOpen()) RefreshPicture();
}

void ActivityLongMenView::ClickDeletData() {
    // Assigns into the existing record, so the longMen pointer taken in Show still points to it.
    GameData::single().LongMen() = ActivityLongMen{};
    GameData::single().SaveData();
    Tip(TextOf("activitydatacleared"));
    Hide();
}

void ActivityLongMenView::Update() {
    if (!IsOpen()) {
        keyHeld_ = false;
        return;
    }
    // Space or Enter hold the hold button while this screen is on top.
    // A hold starts with a fresh press, so the key that opened the screen spends nothing.
    const bool top = ViewStack::Top() == this;
    if (!keyHeld_ && top && GameInput::Down(GameAction::Use)) {
        keyHeld_ = true;
        PressDown();
    } else if (keyHeld_ && !(top && GameInput::Held(GameAction::Use))) {
        keyHeld_ = false;
        PressUp();
    }
}

}  // namespace kelpline

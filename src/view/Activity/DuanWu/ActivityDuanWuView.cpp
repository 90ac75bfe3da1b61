/*
 * Builds the festival screen once in Create, then redraws it from GameData at every opening and
 * after each exchange or claim that goes through. Show runs Init, which selects tab 0;
 * OnClickTable switches the two tab containers and calls RefreshDuiHuan or RefreshJiZi. The
 * refreshes read the save and set counters, labels and button states. The Click methods check the
 * same conditions again before they change the save, write it and refresh. duihuanCfg,
 * duiHuanChild and the saved counts are matched by index alone.
 */
#include "src/view/Activity/DuanWu/ActivityDuanWuView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
// Tint for cards still to be found; RefreshJiZi swaps it for white once the card is in the save.
const Color kGreyTint{0.42f, 0.42f, 0.46f, 0.85f};

GameObject* Box(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent);
    go->GetComponent<RectTransform>()->Place(anchor, pivot, pos, size);
    return go;
}

// Pictures take no raycasts, so one lying over a button does not swallow its clicks.
UIImage* Picture(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size,
                 const std::string& sprite) {
    UIImage* img = AddImage(Box(name, parent, anchor, pivot, pos, size), Sprite(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Wrap and best fit let translations of different lengths stay inside the box given by the caller.
Text* Label(GameObject* go, const std::string& text, int size, Color colour = Color::White(),
            TextAlign align = TextAlign::Center) {
    Text* t = UIKit::Label(go, text, size, colour, align);
    t->style.outlineWidth = 3;
    t->style.wrap = true;
    t->style.bestFit = true;
    return t;
}

// A material counter: its icon and the amount owned.
Text* Counter(Transform* parent, float x, const std::string& icon) {
    // Counters are 280 wide and Create puts them 310 apart, which leaves a gap of 30.
    GameObject* go = Box("Material", parent, {0.5f, 1}, {0.5f, 1}, {x, -350}, {280, 96});
    UIKit::Plate(go);
    Picture("Icon", &go->transform(), {0, 0.5f}, {0.5f, 0.5f}, {56, 4}, {92, 92}, icon);
    return Label(Box("Num", &go->transform(), {0, 0.5f}, {0, 0.5f}, {110, 0}, {150, 70}), "0", 50, Color::White(),
                 TextAlign::Left);
}

// Used alike for role ids, ship ids and card ids.
bool Owns(std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

void Sound(std::string_view name) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound(name);
}
}  // namespace

std::vector<ActivityDuanWuView::DuiHuanItem> ActivityDuanWuView::DefaultRows() {
    using P = GameConfig::PropType;
    // A row's position here is also its index in the saved counts, so reordering or inserting rows
    // hands the uses already spent to a different row. Add new rows at the end. The first row, for
    // example, turns 5 rice into 3000 coins up to 10 times, so 50 rice give 30000 coins in all.
    return {
        {.sz = 0, .zz = 0, .mi = 5, .add = 3000, .limit = 10, .propType = P::Money},
        {.sz = 0, .zz = 5, .mi = 0, .add = 3000, .limit = 10, .propType = P::Money},
        {.sz = 5, .zz = 0, .mi = 0, .add = 5, .limit = 5, .propType = P::Bait},
        {.sz = 3, .zz = 0, .mi = 3, .add = 10000, .limit = 5, .propType = P::Money},
        {.sz = 0, .zz = 5, .mi = 5, .add = 12, .limit = 3, .propType = P::Bait},
        {.sz = 5, .zz = 5, .mi = 5, .add = 40000, .limit = 3, .propType = P::Money},
    };
}

// Pure function of its two arguments; Init passes the configured date and the game clock.
std::string ActivityDuanWuView::TimeOutText(const std::string& date, std::chrono::system_clock::time_point now) {
    GameConfig::Time end;
    if (!GameConfig::TryParseDate(date, end)) return {};
    using namespace std::chrono;
    // Clamped at zero so that a festival already over reads 0 days 0 hours instead of negative
    // figures.
    const auto span = std::max(duration_cast<seconds>(end - now), seconds{0});
    // Both casts drop the fraction. With 53 hours and 40 minutes to go, the total is 53 hours, so
    // 53 / 24 gives 2 days and 53 % 24 gives 5 hours.
    const auto days = duration_cast<hours>(span).count() / 24;
    const auto hoursLeft = duration_cast<hours>(span).count() % 24;
    return Format(TextOf("activitytimeleft", "Festival ends in\n{0} d {1} h"), days, hoursLeft);
}

// Lays out the frame, tabs, counters and both tab containers, and leaves live values as
// placeholders. Init fills them when the screen is shown, so a new screen needs Show before its
// numbers mean anything.
ActivityDuanWuView* ActivityDuanWuView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<ActivityDuanWuView>(canvas, "ActivityDuanWuView");
    PopupFrame::Parts frame = PopupFrame::Build(*view, {.title = TextOf("duanwutitle", "Dragon Boat Festival"),
                                                        .titleKey = "duanwutitle",
                                                        .size = {1000, 1720},
                                                        .titleWidth = 720});
    // Must be set before the row loop below, which creates one DuiHuanChild per entry.
    view->duihuanCfg = DefaultRows();
    Transform* b = &frame.board->transform();

    view->tTimeOut = Label(Box("TimeOut", b, {0.5f, 1}, {0.5f, 1}, {0, -150}, {700, 90}), "", 34, Color::Hex(0xFFE27A));
    view->tTimeOut->style.bold = false;

    // The tabs.
    view->btnSprite = {Sprite("ui/button_blue"), Sprite("ui/button_orange")};
    const char* tabKeys[2] = {"duanwuexchange", "duanwucards"};
    const char* tabEnglish[2] = {"Exchange", "Cards"};
    // Tab 0 is the exchange and tab 1 the cards; OnClickTable expects these numbers. The listener
    // copies i, since the loop variable is gone by the time of a click.
    for (int i = 0; i < 2; ++i) {
        GameObject* tab = Box(i == 0 ? "TabExchange" : "TabCards", b, {0.5f, 1}, {0.5f, 1},
                              {i == 0 ? -215.0f : 215.0f, -250}, {400, 110});
        Button* btn = UIKit::Button(tab, "blue", TextOf(tabKeys[i], tabEnglish[i]));
        UIKit::FollowLanguage(tab, tabKeys[i]);
        btn->AddListener([view, i] { view->OnClickTable(i); });
        // Kept so that OnClickTable can swap the sprite: btnSprite[0] for the idle tab,
        // btnSprite[1] for the selected one.
        view->btnImage[static_cast<size_t>(i)] = tab->GetComponent<UIImage>();
    }

    // Materials owned.
    view->tsz = Counter(b, -310, "Image/activity/duanwu/sz");
    view->tzz = Counter(b, 0, "Image/activity/duanwu/yz");
    view->tmi = Counter(b, 310, "Image/activity/duanwu/mi");

    // Shared by the outfit and dragon boat buttons; SetButton receives one of the two.
    view->btnGetSprite = {Sprite("ui/button_green"), Sprite("ui/button_grey")};

    // Exchange tab: the outfit for 20 of each, then the rows.
    view->duihuan = Box("DuiHuan", b, {0.5f, 1}, {0.5f, 1}, {0, -470}, {920, 1220});
    Transform* d = &view->duihuan->transform();
    GameObject* role = Box("RoleRow", d, {0.5f, 1}, {0.5f, 1}, {0, 0}, {900, 250});
    UIKit::Panel(role, "panel_glass");
    Picture("Skin", &role->transform(), {0, 0.5f}, {0, 0.5f}, {16, 0}, {200, 230},
            Format("sprites/skinUI/skinUI_{0}", view->roleId));
    Text* outfit = Label(Box("Name", &role->transform(), {0, 1}, {0, 1}, {230, -14}, {420, 64}),
                         TextOf("duanwuskinrow", "Festival outfit"), 42, Color::Hex(0xFFE27A), TextAlign::Left);
    UIKit::FollowLanguage(outfit->gameObject(), "duanwuskinrow");
    const char* icons[3] = {"Image/activity/duanwu/sz", "Image/activity/duanwu/yz", "Image/activity/duanwu/mi"};
    // Rope, leaves and rice in that order, each at kRoleCost, the figure ClickGetRole charges. The
    // groups start at x 230, 370 and 510.
    for (int i = 0; i < 3; ++i) {
        GameObject* part = Box("Cost", &role->transform(), {0, 0}, {0, 0}, {230 + 140.0f * i, 24}, {130, 120});
        Picture("Icon", &part->transform(), {0, 0.5f}, {0, 0.5f}, {0, 8}, {90, 90}, icons[i]);
        Label(Box("Count", &part->transform(), {0, 0}, {0, 0}, {46, -4}, {84, 50}), Format("x{0}", kRoleCost), 38);
    }
    GameObject* getRole = Box("BtnGetRole", &role->transform(), {1, 0.5f}, {1, 0.5f}, {-18, 16}, {200, 110});
    view->btnGetRole = UIKit::Button(getRole, "green", TextOf("duihuan", "Exchange"));
    view->btnGetRole->AddListener([view] { view->ClickGetRole(); });
    view->tRoleCount = Label(Box("Limit", &role->transform(), {1, 0}, {1, 0}, {-18, 8}, {200, 42}), "", 28);
    view->tRoleCount->style.bold = false;
    // The outfit row is 250 high, so the first exchange row starts 20 below it. Rows are 150 high
    // at a pitch of 158: the sixth starts at -270 - 5 * 158 = -1060 and ends at -1210, just inside
    // the container's 1220. A seventh would run past it.
    for (size_t i = 0; i < view->duihuanCfg.size(); ++i) {
        DuiHuanChild* row = DuiHuanChild::Create(d);
        row->GetComponent<RectTransform>()->SetAnchoredPosition({0, -270 - 158.0f * static_cast<float>(i)});
        view->duiHuanChild.push_back(row);
    }

    // Card tab: the four characters and the dragon boat they earn.
    view->jizi = Box("JiZi", b, {0.5f, 1}, {0.5f, 1}, {0, -470}, {920, 1220});
    Transform* j = &view->jizi->transform();
    Text* hint = Label(Box("Hint", j, {0.5f, 1}, {0.5f, 1}, {0, 0}, {860, 100}),
                       TextOf("duanwucardhint", "Scrape festival fish clean to find the hidden characters"), 36);
    UIKit::FollowLanguage(hint->gameObject(), "duanwucardhint");
    // The loop index is the card id: it picks the art and the text key, and RefreshJiZi looks for
    // the same number in the saved zika. Centres fall at -330, -110, 110 and 330, leaving 20
    // between cards 200 wide.
    for (int i = 0; i < kCharacters; ++i) {
        GameObject* card = Box("Card", j, {0.5f, 1}, {0.5f, 1}, {-330 + 220.0f * i, -120}, {200, 270});
        view->jiziImage.push_back(Picture("Back", &card->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 270},
                                          Format("Image/activity/duanwu/card_{0}", i)));
        view->jiziImage2.push_back(Picture("Emblem", &card->transform(), {0.5f, 0}, {0.5f, 0}, {0, 22}, {90, 70},
                                           Format("Image/activity/duanwu/emblem_{0}", i)));
        Text* ch = Label(Box("Char", &card->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 24}, {170, 130}),
                         TextOf(Format("zika_{0}", i)), 96, Color::Hex(0xFFE27A));
        ch->style.outlineWidth = 4;
        view->jiziText.push_back(ch);
    }
    GameObject* ship = Box("ShipReward", j, {0.5f, 1}, {0.5f, 1}, {0, -420}, {900, 560});
    UIKit::Inset(ship);
    Picture("ShipPreview", &ship->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {760, 420},
            Format("sprites/shipUI/shipUI_{0}", view->shipID));
    Text* shipRow =
        Label(Box("Name", &ship->transform(), {0.5f, 0}, {0.5f, 0}, {0, 16}, {800, 70}),
              TextOf("duanwushiprow", "Collect all four cards for the dragon boat"), 38, Color::Hex(0xFFE27A));
    UIKit::FollowLanguage(shipRow->gameObject(), "duanwushiprow");
    GameObject* getShip = Box("BtnGetShip", j, {0.5f, 1}, {0.5f, 1}, {0, -1020}, {420, 140});
    view->btnGetShip = UIKit::Button(getShip, "green", TextOf("conform"));
    view->btnGetShip->AddListener([view] { view->ClickGetShip(); });
    // Both containers occupy the same area, so the card tab stays off until OnClickTable turns it
    // on.
    view->jizi->SetActive(false);
    return view;
}

// The first screen to wake keeps the slot; a later one does not replace it.
void ActivityDuanWuView::Awake() {
    if (!instance_) instance_ = this;
}

// Only the registered screen clears the slot, so destroying another one leaves Instance() pointing
// at the live screen.
void ActivityDuanWuView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool ActivityDuanWuView::IsOpen() const { return content && content->activeSelf(); }

// showTip takes precedence over the shared overlay; with neither present the message is dropped.
void ActivityDuanWuView::Tip(const std::string& text) {
    if (showTip)
        showTip(text);
    else if (Tips::single)
        Tips::single->ShowTip(text, 0);
}

// Init runs at every opening, so the counters and the time left are read afresh.
void ActivityDuanWuView::Show() {
    AnimPopupShow();
    Init();
    Sound("UIClick");
}

void ActivityDuanWuView::Init() {
    // Resetting the index keeps OnClickTable(0) from returning early when the exchange tab was the
    // last one open, which would skip its refresh.
    nowIndex = -1;
    OnClickTable(0);
    const std::string text =
        TimeOutText(ConfigInit::Instance().GameConfig().activityDuanWuDate, WallClock::Current().Now());
    // A date that does not parse gives an empty text, and the label keeps what it had.
    if (!text.empty() && tTimeOut) tTimeOut->SetText(text);
}

void ActivityDuanWuView::Hide() { AnimPopupHide(nullptr); }

void ActivityDuanWuView::ClickClose() { Hide(); }

// Clicking the open tab or passing an index outside 0 and 1 does nothing, not even a refresh.
void ActivityDuanWuView::OnClickTable(int index) {
    if (index == nowIndex || index < 0 || index > 1) return;
    nowIndex = index;
    if (duihuan) duihuan->SetActive(index == 0);
    if (jizi) jizi->SetActive(index == 1);
    if (index == 0)
        RefreshDuiHuan();
    else
        RefreshJiZi();
    // Compares with nowIndex, so it has to come after the assignment above.
    for (size_t i = 0; i < btnImage.size(); ++i)
        if (btnImage[i]) btnImage[i]->sprite = btnSprite[static_cast<int>(i) == nowIndex ? 1 : 0];
}

// Sets sprite, label and clickability together so they cannot disagree. The text is looked up as a
// child named Label; without one only the other two change.
void ActivityDuanWuView::SetButton(Button* b, const Sprite& sprite, const std::string& label, bool reacts) {
    if (!b) return;
    b->interactable = reacts;
    if (auto* img = b->GetComponent<UIImage>()) img->sprite = sprite;
    if (Transform* t = b->transform().Find("Label"))
        if (auto* text = t->gameObject()->GetComponent<Text>()) text->SetText(label);
}

// Redraws the whole exchange tab from the save and changes nothing in it, which lets
// FillForPrewarm call it before the screen opens.
void ActivityDuanWuView::RefreshDuiHuan() {
    GameData& data = GameData::single();
    ActivityDuanWu& duanWu = data.DuanWu();
    if (tzz) tzz->SetText(Format("{0}", duanWu.yz));
    if (tmi) tmi->SetText(Format("{0}", duanWu.mi));
    if (tsz) tsz->SetText(Format("{0}", duanWu.sz));
    const bool owned = Owns(data.Roles(), roleId);
    // Same conditions as ClickGetRole, so the button is active exactly when a claim would be
    // accepted.
    const bool available = duanWu.sz >= kRoleCost && duanWu.yz >= kRoleCost && duanWu.mi >= kRoleCost && !owned;
    SetButton(btnGetRole, btnGetSprite[available ? 0 : 1], TextOf(owned ? "duihuanroledone" : "duihuan"), available);
    if (tRoleCount) tRoleCount->SetText(Format(TextOf("duihuanrolelimit", "Limit: {0}/1"), owned ? 0 : 1));
    for (size_t i = 0; i < duiHuanChild.size() && i < duihuanCfg.size(); ++i) {
        const DuiHuanItem& row = duihuanCfg[i];
        // The saved counts may be shorter than the list; a missing entry means no use yet. The
        // vector is not extended here, ClickGetDuiHuan does that.
        const int used = i < duanWu.counts.size() ? duanWu.counts[i] : 0;
        const bool left = used < row.limit;
        const bool affordable = duanWu.sz >= row.sz && duanWu.yz >= row.zz && duanWu.mi >= row.mi && left;
        DuiHuanChild* child = duiHuanChild[i];
        // The label depends on the limit alone, while the grey state also covers missing
        // materials: a row with uses left but too little rice is grey and still says exchange.
        child->SetBtnLabel(TextOf(left ? "duihuan" : "duihuandone"));
        // Shows uses left, not uses spent: a limit of 10 with 3 used reads 7/10.
        child->SetBtnTip(Format(TextOf("duihuanlimit", "Limit: {0}/{1}"), row.limit - used, row.limit));
        child->SetBtnGray(!affordable);
        // The callback carries the row's index, so ClickGetDuiHuan reads the current costs and
        // counts at the time of the click.
        child->Refresh(row, [this, i] { ClickGetDuiHuan(static_cast<int>(i)); });
    }
}

// Every refusal comes before the first deduction, so a refused exchange leaves materials, reward
// and count as they were. The limit is tested first: a used-up row reports that even when
// materials are short too.
void ActivityDuanWuView::ClickGetDuiHuan(int index) {
    if (index < 0 || index >= static_cast<int>(duihuanCfg.size())) return;
    GameData& data = GameData::single();
    ActivityDuanWu& duanWu = data.DuanWu();
    const size_t at = static_cast<size_t>(index);
    while (duanWu.counts.size() <= at) duanWu.counts.push_back(0);
    // From here counts[at] exists, because the loop above filled it up with zeros; the limit test
    // and the increment rely on that.
    const DuiHuanItem& row = duihuanCfg[at];
    if (duanWu.counts[at] >= row.limit) {
        Tip(TextOf("duihuanreachlimit"));
        return;
    }
    if (duanWu.sz < row.sz || duanWu.yz < row.zz || duanWu.mi < row.mi) {
        Tip(TextOf("insufficientmaterials"));
        return;
    }
    duanWu.sz -= row.sz;
    duanWu.yz -= row.zz;
    duanWu.mi -= row.mi;
    // Bait is the one special case; any other propType pays coins, matching the icon chosen in
    // DuiHuanChild::Refresh.
    if (row.propType == GameConfig::PropType::Bait) {
        data.SetBait(data.Bait() + row.add);
        Tip(Format(TextOf("getbait", "Got {0} bait"), row.add));
    } else {
        data.AddMoney(row.add);
        Tip(Format(TextOf("getmoney", "Got {0} coins"), row.add));
    }
    duanWu.counts[at] += 1;
    // Materials, reward and count have all changed by now, so one write covers them together. A
    // failed write is logged and the exchange stays in memory.
    if (!data.SaveData()) Log::Error(Format("端午兑换后保存失败：第{0}项", index));
    Sound("Coin");
    RefreshDuiHuan();
}

void ActivityDuanWuView::ClickGetRole() {
    GameData& data = GameData::single();
    ActivityDuanWu& duanWu = data.DuanWu();
    // Ownership is tested before materials, so an owner hears that the skin is already claimed
    // instead of being asked for more materials.
    if (Owns(data.Roles(), roleId)) {
        Tip(TextOf("skinalreadyclaimed"));
        return;
    }
    if (duanWu.sz < kRoleCost || duanWu.yz < kRoleCost || duanWu.mi < kRoleCost) {
        Tip(TextOf("insufficientmaterials"));
        return;
    }
    duanWu.sz -= kRoleCost;
    duanWu.yz -= kRoleCost;
    duanWu.mi -= kRoleCost;
    Tip(TextOf("skinobtained"));
    data.Roles().push_back(roleId);
    // The skin first: a stop between the two writes keeps the materials rather than losing them for nothing.
    if (!data.SaveUnion()) Log::Error("端午兑换皮肤后保存互通数据失败");
    // This write carries the spent materials; the skin itself went out with SaveUnion.
    if (!data.SaveData()) Log::Error("端午兑换皮肤后保存海域数据失败");
    Sound("Perfect");
    RefreshDuiHuan();
}

// A card's index in jiziImage is the id searched for in zika; duplicates or a different order in
// the saved list make no difference.
void ActivityDuanWuView::RefreshJiZi() {
    GameData& data = GameData::single();
    std::vector<int>& zika = data.DuanWu().zika;
    bool all = true;
    for (size_t i = 0; i < jiziImage.size(); ++i) {
        const bool collected = Owns(zika, static_cast<int>(i));
        // Stays true only while every card so far was found; three of four leave the claim button
        // grey.
        all = all && collected;
        const Color c = collected ? Color::White() : kGreyTint;
        jiziImage[i]->color = c;
        if (i < jiziImage2.size()) jiziImage2[i]->color = c;
        if (i < jiziText.size()) jiziText[i]->color = collected ? Color::Hex(0xFFE27A) : Color{0.6f, 0.6f, 0.62f, 0.7f};
    }
    const bool owned = Owns(data.Ships(), shipID);
    SetButton(btnGetShip, btnGetSprite[all && !owned ? 0 : 1], TextOf(owned ? "conformed" : "conform"), all && !owned);
}

void ActivityDuanWuView::ClickGetShip() {
    GameData& data = GameData::single();
    if (Owns(data.Ships(), shipID)) {
        Tip(TextOf("skinalreadyclaimed"));
        return;
    }
    std::vector<int>& zika = data.DuanWu().zika;
    // Walks the same ids as RefreshJiZi and stops at the first one missing.
    for (size_t i = 0; i < jiziImage.size(); ++i)
        if (!Owns(zika, static_cast<int>(i))) {
            Tip(TextOf("cardsincomplete"));
            return;
        }
    Tip(TextOf("skinobtained"));
    data.Ships().push_back(shipID);
    // The cards are not spent, so only the record that holds the ships needs writing.
    if (!data.SaveUnion()) Log::Error("端午领取船皮肤后保存失败");
    Sound("Perfect");
    RefreshJiZi();
}

}  // namespace kelpline

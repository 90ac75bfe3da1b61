#include "src/view/Main/MainViewBuilder.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuild.h"
#include "src/game/GameConfig.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Album/AlbumView.h"
#include "src/view/Bait/BaitRecover.h"
#include "src/view/Common/UIKit.h"
#include "src/view/DailyMissions/MissionMenuView.h"
#include "src/view/Main/HoldButton.h"
#include "src/view/Main/MainView.h"
#include "src/view/Main/MoneyItem.h"
#include "src/view/Main/MoneyItemMax.h"
#include "src/view/Main/SafeArea.h"
#include "src/view/Main/SteerHint.h"
#include "src/view/Skin/SkinView.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kTop = MainViewBuilder::kTopMargin, kBottom = MainViewBuilder::kBottomMargin;
constexpr float kSide = MainViewBuilder::kSideMargin;
const Color kInk = Color::Hex(0x1B2A41);

// An element with its pivot at `pivot`, placed at `pos` from the parent's point `anchor`.
GameObject* Box(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent);
    go->GetComponent<RectTransform>()->Place(anchor, pivot, pos, size);
    return go;
}

UIImage* Icon(GameObject* parent, const std::string& sprite, Vec2 pos, float size) {
    GameObject* go = CreateUIObject("Icon", &parent->transform(), {0.5f, 0.5f}, pos, {size, size});
    UIImage* img = AddImage(go, Sprite(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

Text* Caption(GameObject* parent, const std::string& text, Vec2 anchor, Vec2 pos, Vec2 size, int fontSize,
              TextAlign align = TextAlign::Center) {
    GameObject* go = CreateUIObject("Label", &parent->transform(), anchor, pos, size);
    Text* t = UIKit::Label(go, text, fontSize, Color::White(), align);
    t->style.outlineWidth = 3;
    // The best fit only shrinks text that wraps: a caption longer than its box (another language, "Missions" on a
    // narrow button) comes out smaller on one line rather than running past the button.
    t->style.wrap = true;
    return t;
}

// A square button of the side columns: coloured face, icon, caption under it.
Button* SideButton(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, const char* colour,
                   const std::string& icon, const std::string& caption, std::function<void()> onClick) {
    GameObject* go = Box(name, parent, anchor, pivot, pos, {160, 160});
    Button* b = AddButton(go, Sprite(std::string("ui/button_") + colour), std::move(onClick));
    if (auto* img = go->GetComponent<UIImage>()) {
        img->type = UIImage::Type::Sliced;
        img->border[0] = img->border[2] = 48;
        img->border[1] = img->border[3] = 40;
    }
    Icon(go, icon, {0, 20}, 92);
    Caption(go, caption, {0.5f, 0}, {0, 28}, {136, 40}, 30);
    return b;
}

// A counter pill: glass panel, icon on the left, rolling number.
template <class Item>
Item* Counter(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, float width,
              const std::string& icon, GameConfig::MoneyType type, bool useformat = false) {
    GameObject* go = Box(name, parent, anchor, pivot, pos, {width, 110});
    UIKit::Panel(go, "panel_glass")->raycastTarget = true;
    GameObject* ic = Box("Icon", &go->transform(), {0, 0.5f}, {0.5f, 0.5f}, {64, 0}, {92, 92});
    AddImage(ic, Sprite(icon))->preserveAspect = true;
    GameObject* num = CreateUIObject("Num", &go->transform(), {0, 0.5f}, {0, 0}, {width - 140, 80});
    num->GetComponent<RectTransform>()->Place({0, 0.5f}, {0, 0.5f}, {118, 0}, {width - 140, 80});
    Text* t = UIKit::Label(num, "0", 56, Color::White(), TextAlign::Center);
    t->style.outlineWidth = 3;
    t->style.outlineColor = kInk;
    auto* item = go->AddComponent<Item>();
    item->mType = type;
    item->numLabel = t;
    item->useformat = useformat;
    return item;
}

// The bait countdown below the bait counter, between the best depth and the settings button: a navy pill with a
// clock, shown while bait comes back. The timer itself sits on the hub's root, so it keeps counting during a trip,
// when the deck panel is hidden.
void BuildBaitBadge(MainView* v, GameObject* counter) {
    GameObject* badge = Box("BaitBadge", &counter->transform(), {0.5f, 0}, {0.5f, 1}, {-150, -26}, {264, 80});
    AddImage(badge, Sprite("ui/bait/badge"))->raycastTarget = false;
    Icon(badge, "ui/icons/clock", {-96, 0}, 54);
    Text* count = Caption(badge, "30:00", {0.5f, 0.5f}, {26, 0}, {190, 58}, 40);
    badge->SetActive(false);
    v->gameObject()->AddComponent<BaitRecover>()->tRecover = count;
}

// Captions that follow a language switch at once: each named button's label is bound to its text key.
void BindCaptions(Transform* panel) {
    static const std::pair<const char*, const char*> keys[] = {
        {"BtnSetting", "settings"}, {"BtnShop", "shop"},     {"BtnSkin", "skin"},        {"BtnAlbum", "album"},
        {"BtnNotice", "notice"},    {"BtnMap", "map"},       {"BtnTask", "missions"},    {"BtnAquarium", "aquarium"},
        {"BtnStop", "reelin"},      {"SinkerTip", "sinker"}, {"DeepTip", "deeplighttip"}};
    for (const auto& [name, key] : keys) {
        Transform* button = panel->Find(name);
        Transform* label = button ? button->Find("Label") : nullptr;
        if (label && !label->gameObject()->GetComponent<LocalTxt>())
            label->gameObject()->AddComponent<LocalTxt>()->key = key;
    }
}

void BuildDeck(MainView* v, Transform* p) {
    // Top rows: coins, diamonds, bait; then the best depth and the settings.
    Counter<MoneyItem>("Money", p, {0.5f, 1}, {0.5f, 1}, {-355, -kTop}, 320, "ui/icons/coin",
                       GameConfig::MoneyType::Money, true);
    auto* diamond = Counter<MoneyItem>("Diamond", p, {0.5f, 1}, {0.5f, 1}, {0, -kTop}, 320, "ui/icons/diamond",
                                       GameConfig::MoneyType::Diamond, true);
    diamond->gameObject()->AddComponent<Button>()->AddListener([v] { v->ClickDiamond(); });
    auto* bait = Counter<MoneyItem>("Bait", p, {0.5f, 1}, {0.5f, 1}, {355, -kTop}, 320, "ui/icons/bait",
                                    GameConfig::MoneyType::Bait);
    bait->gameObject()->AddComponent<Button>()->AddListener([v] { v->ClickBait(); });
    BuildBaitBadge(v, bait->gameObject());

    GameObject* depth = Box("MaxDepth", p, {0, 1}, {0, 1}, {kSide, -kTop - 130}, {560, 96});
    UIKit::Panel(depth, "panel_wood");
    v->tMaxDepth = Caption(depth, "", {0.5f, 0.5f}, {0, 0}, {500, 70}, 46);
    SideButton("BtnSetting", p, {1, 1}, {1, 1}, {-kSide, -kTop - 130}, "grey", "ui/icons/settings",
               TextOf("settings", "Settings"), [v] { v->ClickSetting(); });

    // Left column: shop, skins, album. Right column: map, missions, aquarium, bigger bag.
    const float top = -kTop - 320, step = 190;
    SideButton("BtnShop", p, {0, 1}, {0, 1}, {kSide, top}, "orange", "ui/icons/shop", TextOf("shop", "Shop"),
               [v] { v->ClickShop(); });
    SideButton("BtnSkin", p, {0, 1}, {0, 1}, {kSide, top - step}, "purple", "ui/icons/skins", TextOf("skin", "Skins"),
               [] {
                   if (SkinView* skins = SkinView::Instance()) skins->Show();
               });
    SideButton("BtnAlbum", p, {0, 1}, {0, 1}, {kSide, top - 2 * step}, "blue", "ui/icons/album",
               TextOf("album", "Album"), [] {
                   if (auto* album = ViewStack::Find<AlbumView>()) album->Open();
               });
    SideButton("BtnNotice", p, {0, 1}, {0, 1}, {kSide, top - 3 * step}, "yellow", "ui/icons/notice",
               TextOf("notice", "Notice"), [v] { v->ClickNotice(); });

    SideButton("BtnMap", p, {1, 1}, {1, 1}, {-kSide, top}, "blue", "ui/icons/map", TextOf("map", "Sea map"),
               [v] { v->ClickMap(); });
    // Its locked twin, shown by the bay's area view until the map opens.
    Button* mapLock = SideButton("BtnMapLock", p, {1, 1}, {1, 1}, {-kSide, top}, "grey", "ui/icons/lock", "",
                                 [v] { v->ClickLocked(GameConfig::mapLock); });
    mapLock->gameObject()->SetActive(false);
    Button* task = SideButton("BtnTask", p, {1, 1}, {1, 1}, {-kSide, top - step}, "green", "ui/icons/missions",
                              TextOf("missions", "Missions"), [] {
                                  if (auto* menu = ViewStack::Find<MissionMenuView>()) menu->Open();
                              });
    v->btnTask = task->gameObject();
    GameObject* red = CreateUIObject("RedPoint", &task->transform(), {1, 1}, {-14, -14}, {44, 44});
    AddImage(red, Sprite("ui/icons/red_dot"))->raycastTarget = false;
    red->SetActive(false);
    v->missionRedPoint = red;
    Button* taskLock = SideButton("BtnTaskLock", p, {1, 1}, {1, 1}, {-kSide, top - step}, "grey", "ui/icons/lock", "",
                                  [v] { v->ClickLocked(GameConfig::taskLock); });
    v->btnTaskLock = taskLock->gameObject();
    Button* aquarium = SideButton("BtnAquarium", p, {1, 1}, {1, 1}, {-kSide, top - 2 * step}, "blue",
                                  "ui/icons/aquarium", TextOf("aquarium", "Aquarium"), [v] { v->ClickAquarium(); });
    v->btnAquarium = aquarium->gameObject();
    GameObject* eggTip = CreateUIObject("EggTip", &aquarium->transform(), {1, 1}, {-18, -18}, {64, 64});
    AddImage(eggTip, Sprite("Image/prop/egg_0"))->raycastTarget = false;
    // The ready egg wobbles on the button's corner.
    Tweens::LocalRotate(eggTip->transform(), 14.0f, 0.35f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    eggTip->SetActive(false);
    v->eggTip = eggTip;
    Button* aquariumLock = SideButton("BtnAquariumLock", p, {1, 1}, {1, 1}, {-kSide, top - 2 * step}, "grey",
                                      "ui/icons/lock", "", [v] { v->ClickLocked(GameConfig::aquariumLock); });
    v->btnAquariumLock = aquariumLock->gameObject();
    Button* bag = SideButton("BtnDoubleBag", p, {1, 1}, {1, 1}, {-kSide, top - 3 * step}, "yellow", "ui/icons/ads",
                             "0/4", [v] { v->ClickDoubleBag(); });
    v->btnDoubleBag = bag->gameObject();
    v->tCapAdCount = bag->gameObject()->GetComponentInChildren<Text>();

    // Bottom: the bag and meat counters, the walk arrows, the action button and feeding with an advertisement.
    auto* fish = Counter<MoneyItemMax>("FishCount", p, {0.5f, 0}, {0.5f, 0}, {-270, kBottom + 340}, 340,
                                       "ui/icons/fish", GameConfig::MoneyType::FishCount);
    fish->gameObject()->AddComponent<Button>()->AddListener([v] { v->ClickInventory(0); });
    auto* meat = Counter<MoneyItemMax>("MeatCount", p, {0.5f, 0}, {0.5f, 0}, {270, kBottom + 340}, 340, "ui/icons/meat",
                                       GameConfig::MoneyType::FishMeatCount);
    meat->gameObject()->AddComponent<Button>()->AddListener([v] { v->ClickInventory(1); });

    auto walk = [&](const char* name, Vec2 anchor, float x, const char* icon, bool left) {
        GameObject* go = Box(name, p, anchor, anchor, {x, kBottom + 20}, {160, 160});
        UIKit::Panel(go, "panel_glass")->raycastTarget = true;
        Icon(go, icon, {0, 0}, 120);
        auto* hold = go->AddComponent<HoldButton>();
        hold->onPress = [v, left](bool down) { left ? v->PressPlayerLeft(down) : v->PressPlayerRight(down); };
    };
    walk("WalkLeft", {0, 0}, kSide, "ui/icons/arrow_left", true);
    walk("WalkRight", {1, 0}, -kSide, "ui/icons/arrow_right", false);

    GameObject* act = Box("Action", p, {0.5f, 0}, {0.5f, 0}, {0, kBottom}, {290, 290});
    v->actionButton = AddButton(act, Sprite("ui/button_green"), [v] { v->ClickGoFishing(); });
    if (auto* img = act->GetComponent<UIImage>()) {
        img->type = UIImage::Type::Sliced;
        img->border[0] = img->border[2] = 48;
        img->border[1] = img->border[3] = 40;
    }
    // The icon above, the caption in the face's lower band (placed by its bottom edge).
    v->actionIcon = Icon(act, "", {0, 50}, 150);
    v->tAction = Caption(act, "", {0.5f, 0}, {0, 48}, {250, 64}, 50);
    v->tAction->style.outlineWidth = 4;
    v->action = &act->transform();
    act->transform().SetLocalScale({0, 0, 1});
    v->actions = {Sprite(), Sprite("Image/rod/yugan_1"), Sprite("Image/knife/dao_1"), Sprite("ui/icons/meat"),
                  Sprite("sprites/scrape/barnacle")};

    GameObject* ad = Box("FeedWithAd", p, {0.5f, 0}, {0.5f, 0}, {255, kBottom + 20}, {150, 150});
    UIKit::Button(ad, "yellow", "")->AddListener([v] { v->ClickFeedWithAd(); });
    Icon(ad, "ui/icons/meat", {-8, 8}, 96);
    Icon(ad, "ui/icons/ads", {34, -34}, 64);
    ad->SetActive(false);
    v->feedWithAd = ad;
}

void BuildFishing(MainView* v, Transform* p) {
    // Top: line paid out against the rod's length, catches against the hook's limit.
    GameObject* depth = Box("Depth", p, {0.5f, 1}, {0.5f, 1}, {0, -kTop}, {640, 140});
    UIKit::Panel(depth, "panel_wood");
    v->tDepth = Caption(depth, "0/0 m", {0.5f, 0.5f}, {0, 0}, {580, 100}, 76);
    GameObject* catches = Box("Catches", p, {0.5f, 1}, {0.5f, 1}, {0, -kTop - 160}, {320, 110});
    UIKit::Panel(catches, "panel_glass");
    GameObject* fishIcon = Box("Icon", &catches->transform(), {0, 0.5f}, {0.5f, 0.5f}, {64, 0}, {90, 90});
    AddImage(fishIcon, Sprite("ui/icons/fish"))->preserveAspect = true;
    v->tMaxFish = Caption(catches, "0/0", {0, 0.5f}, {120, 0}, {180, 80}, 56);

    // Right edge: the depth gauge, filled from the top, with marks at the three depth bands. The groove and the
    // label plates are dark with a light rim so they read over the bright shallows and in the dark deep alike.
    const float gaugeTop = -kTop - 320, gaugeHeight = 900, gaugeWidth = 60, inset = 13;
    GameObject* gauge = Box("RightSlider", p, {1, 1}, {1, 1}, {-kSide - 6, gaugeTop}, {gaugeWidth, gaugeHeight});
    UIImage* track = AddImage(gauge, Sprite("ui/gauge_track"));
    track->type = UIImage::Type::Sliced;
    for (float& b : track->border) b = 28;
    track->raycastTarget = false;
    GameObject* fill = CreateStretched("Fill", &gauge->transform(), {inset, inset}, {-inset, -inset});
    UIImage* fillImg = AddImage(fill, Sprite("ui/gauge_fill"));
    fillImg->type = UIImage::Type::Filled;
    fillImg->fillMethod = UIImage::FillMethod::Vertical;
    fillImg->fillFromEnd = true;
    fillImg->raycastTarget = false;
    auto* slider = gauge->AddComponent<Slider>();
    slider->interactable = false;
    slider->fill = fillImg;
    slider->SetValue(0, false);
    v->rightSlider = slider;
    const float fillHeight = gaugeHeight - 2 * inset;
    for (int i = 0; i < 3; ++i) {
        // The marks sit where the fill reaches each band; the last one at the groove's floor.
        float y = -inset - fillHeight * static_cast<float>(MainView::kBandDepths[i]) / MainView::kGaugeDepth;
        GameObject* band = Box("Band", &gauge->transform(), {0, 1}, {1, 0.5f}, {-6, y}, {150, 56});
        UIKit::Plate(band);
        GameObject* tick = Box("Tick", &gauge->transform(), {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {gaugeWidth - 8, 6});
        AddImage(tick, Sprite(), kInk)->raycastTarget = false;
        GameObject* notch = CreateUIObject("Notch", &tick->transform(), {0.5f, 0.5f}, {0, 0}, {gaugeWidth - 14, 2});
        AddImage(notch, Sprite(), Color::White())->raycastTarget = false;
        // Only the depth text fades until the band is reached; its plate stays solid so the dim text still reads.
        GameObject* mark = CreateStretched("Mark", &band->transform());
        auto* group = mark->AddComponent<CanvasGroup>();
        group->alpha = 0.5f;
        group->blocksRaycasts = false;
        Text* label =
            Caption(mark, std::to_string(MainView::kBandDepths[i]) + " m", {0.5f, 0.5f}, {0, 1}, {130, 44}, 32);
        label->style.outlineWidth = 0;
        v->rightGroups[static_cast<size_t>(i)] = group;
    }

    // Middle: the sinker hint and the lamp hint.
    GameObject* sinker = Box("SinkerTip", p, {0.5f, 1}, {0.5f, 1}, {0, -kTop - 330}, {640, 200});
    UIKit::Panel(sinker, "panel_glass");
    GameObject* sinkerIcon = Box("Icon", &sinker->transform(), {0, 0.5f}, {0.5f, 0.5f}, {100, 0}, {130, 130});
    AddImage(sinkerIcon, Sprite("Image/sinker/yuzhui_1"))->preserveAspect = true;
    // Navy on the light glass: white outlined text would wash out there.
    auto ink = [](Text* t) {
        t->color = kInk;
        t->style.outlineWidth = 0;
        return t;
    };
    ink(Caption(sinker, TextOf("sinker", "Sinker"), {0.5f, 1}, {70, -22}, {380, 50}, 38));
    v->tSinkerTip = ink(Caption(sinker, "0 m", {0.5f, 0.5f}, {70, -2}, {380, 64}, 60));
    v->tSinker = ink(Caption(sinker, "0/0 m", {0.5f, 0}, {70, 30}, {380, 40}, 32));
    sinker->SetActive(false);
    v->sinkerTip = sinker;

    // Under the sinker hint and clear of the gauge's band labels.
    GameObject* deep = Box("DeepTip", p, {0.5f, 1}, {0.5f, 1}, {0, -kTop - 560}, {560, 160});
    UIKit::Panel(deep, "panel_wood");
    Text* deepText = Caption(deep, TextOf("deeplighttip", "Too dark down here! A better lamp lights more."),
                             {0.5f, 0.5f}, {0, 0}, {500, 120}, 40);
    deepText->style.wrap = true;
    deep->SetActive(false);
    v->deepTip = deep;

    // Bottom: hold-to-steer arrows either side of the stop button, the hint above.
    auto arrow = [&](const char* name, Vec2 anchor, float x, const char* icon, bool left) {
        GameObject* group = Box(name, p, anchor, anchor, {x, kBottom}, {250, 250});
        GameObject* go = CreateStretched("Arrow", &group->transform());
        UIImage* img = AddImage(go, Sprite(icon));
        img->preserveAspect = true;
        auto* hold = go->AddComponent<HoldButton>();
        hold->onPress = [v, left](bool down) { left ? v->PressLeft(down) : v->PressRight(down); };
        (left ? v->leftAction : v->rightAction) = group;
        (left ? v->leftArrow : v->rightArrow) = img;
    };
    arrow("LeftAction", {0, 0}, kSide, "ui/icons/arrow_left", true);
    arrow("RightAction", {1, 0}, -kSide, "ui/icons/arrow_right", false);

    // Icon and caption side by side, like the deck's action button says what it does.
    GameObject* stop = Box("BtnStop", p, {0.5f, 0}, {0.5f, 0}, {0, kBottom + 40}, {320, 170});
    v->btnStop = UIKit::Button(stop, "red", "");
    // The face's own centred label would be the one the caption binding finds and fills, printing "Reel in" a
    // second time across the icon: the caption beside the icon is the only label.
    DestroyImmediate(stop->transform().Find("Label")->gameObject());
    v->btnStop->AddListener([v] { v->ClickStopFish(); });
    Icon(stop, "ui/icons/stop", {-98, 4}, 84);  // its right edge a little before the caption's box
    Text* stopText = Caption(stop, TextOf("reelin", "Reel in"), {0.5f, 0.5f}, {46, 4}, {196, 70}, 46);
    stopText->style.outlineWidth = 4;

    GameObject* tip = Box("MoveTip", p, {0.5f, 0}, {0.5f, 0}, {0, kBottom + 290}, {900, 70});
    Text* steer = Caption(tip, TextOf("tutorialsteer", "Hold the left or right arrow to steer the hook"), {0.5f, 0.5f},
                          {0, 0}, {880, 60}, 40);
    steer->gameObject()->AddComponent<SteerHint>();
    v->moveTip = tip;
}
}  // namespace

MainView* MainViewBuilder::Create(Transform* canvas) {
    GameObject* root = CreateStretched("MainView", canvas);
    auto* view = root->AddComponent<MainView>();
    GameObject* content = CreateStretched("Content", &root->transform());
    view->content = content;
    view->mainPanel = CreateStretched("MainPanel", &content->transform());
    view->fishPanel = CreateStretched("FishPanel", &content->transform());
    view->mainPanel->AddComponent<SafeArea>();
    view->fishPanel->AddComponent<SafeArea>();
    BuildDeck(view, &view->mainPanel->transform());
    BuildFishing(view, &view->fishPanel->transform());
    BindCaptions(&view->mainPanel->transform());
    BindCaptions(&view->fishPanel->transform());
    view->fishPanel->SetActive(false);
    return view;
}

}  // namespace kelpline

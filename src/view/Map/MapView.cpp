/*
 * Builds the sea-map popup and keeps its markers, ship and two bottom buttons in step with the
 * unlock records in GameData. Create lays out the widgets; Show then takes the current area, and
 * Init fills the markers from the config tables and ends in ClickMap, which a marker's tap also
 * runs. nowIndex is the state they share: ClickMap sets it to the chosen area, and ClickAds and
 * ClickGo act on it. An unlock comes either from CheckLocked, by depth, or from a finished
 * advertisement, and both add a record and save it. ClickGo leaves for another area once both
 * saves have succeeded.
 */
#include "src/view/Map/MapView.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Bind.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameScene.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Loading/LoadingView.h"
#include "src/view/Map/MapItem.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr Vec2 kBoard{1000, 1700};
constexpr Vec2 kChart{900, 1130};
constexpr float kChartTop = -190;
// Where the markers sit on the chart (reference units from its centre): the bay at the bottom, the abyss on top,
// along the dotted route the chart's picture draws.
constexpr std::array<Vec2, 4> kSpots{{{-220, -330}, {200, -110}, {-190, 140}, {190, 350}}};

// Without a LocalInit instance this is false, so names and requirements come out in the English
// form.
bool Chinese() { return LocalInit::Instance() && LocalInit::Instance()->IsChinese(); }

// Falls back to area 0 while no AreaManager exists, so the map can still select a marker.
int CurrentArea() { return AreaManager::exists() ? AreaManager::single().CurrentArea : 0; }

void SetActive(Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

// Text for ClickMap's log line; ordered_json keeps the keys in the order written here instead of
// sorting them.
std::string ConfigJson(const IMapConfig& m) {
    nlohmann::ordered_json j = {{"index", m.index},       {"name", m.name},         {"nameCN", m.nameCN},
                                {"lockType", m.lockType}, {"uniteMap", m.uniteMap}, {"condition", m.condition},
                                {"eggCount", m.eggCount}, {"eggRatio", m.eggRatio}};
    return j.dump();
}

// A cloud drifting to and fro over the chart.
void Cloud(Transform* chart, int kind, Vec2 pos, float drift, float seconds) {
    GameObject* go = CreateUIObject(Format("Cloud_{0}", kind), chart, {0.5f, 0.5f}, pos, {300, 170});
    UIImage* img = AddImage(go, Sprite(Format("ui/map/cloud_{0}", kind)));
    img->preserveAspect = true;
    // A cloud is decoration over the chart, so it must not catch taps meant for a marker.
    img->raycastTarget = false;
    img->color = Color(1, 1, 1, 0.92f);
    // Yoyo runs between pos.x and pos.x + drift: the first cloud goes from -290 to -230 in 7 s and
    // back again. A negative drift starts the cloud off to the left.
    Tweens::LocalMoveX(go->transform(), pos.x + drift, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetRealTime();
}

// The wide buttons under the chart: Go (green, sail) and the advertisement unlock (orange with the ad mark).
Button* WideButton(Transform* board, const char* name, const char* colour, const std::string& caption, bool ad) {
    // Go and the advertisement button are built on the same spot, so at most one of them may be
    // active at a time; ClickMap sees to that.
    GameObject* go = CreateUIObject(name, board, {0.5f, 0}, {0, 50}, {560, 150});
    Button* b = UIKit::Button(go, colour, caption);
    if (ad) {
        GameObject* icon = CreateUIObject("AdIcon", &go->transform(), {0, 0.5f}, {36, 4}, {84, 84});
        AddImage(icon, Sprite("ui/icons/ads"))->preserveAspect = true;
        // The larger left inset leaves room for the advertisement icon beside the caption.
        if (Transform* label = go->transform().Find("Label"))
            label->gameObject()->GetComponent<RectTransform>()->Stretch({120, 16}, {-24, -20});
    }
    if (Transform* label = go->transform().Find("Label"))
        if (auto* t = label->gameObject()->GetComponent<Text>()) t->style.wrap = true;
    return b;
}
}  // namespace

MapView* MapView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<MapView>(canvas, "MapView");
    PopupFrame::Parts frame =
        PopupFrame::Build(*view, {.title = TextOf("map", "Sea map"), .titleKey = "map", .size = kBoard});
    Transform* board = &frame.board->transform();

    GameObject* chart = CreateUIObject("Chart", board, {0.5f, 1}, {0, kChartTop}, kChart);
    UIImage* paper = AddImage(chart, Sprite("ui/map/chart"));
    paper->raycastTarget = false;
    // Markers, ship and clouds are placed from the chart's centre (the chart itself hangs from the board's top).
    Transform* c = &CreateStretched("Sea", &chart->transform())->transform();

    // The position in items is the area index, which ItemAt and the selection loop rely on, so
    // markers must be added in area order. An area beyond the four spots would land in the chart's
    // centre.
    for (int a = 0; a < GameScene::kAreaCount; ++a) {
        Vec2 spot = a < static_cast<int>(kSpots.size()) ? kSpots[a] : Vec2{0, 0};
        view->items.push_back(MapItem::Build(c, a, spot));
    }

    // The ship is two objects because two tweens move it: ClickMap moves the outer one, while the
    // hull inside bobs by 8 units. On a single object the tweens would fight over y, and
    // ClickMap's KillTweensOf would end the bobbing.
    GameObject* shipGo = CreateUIObject("Ship", c, {0.5f, 0.5f}, {0, 0}, {170, 140});
    GameObject* hull = CreateStretched("Hull", &shipGo->transform());
    UIImage* hullImg = AddImage(hull, Sprite("ui/map/ship"));
    hullImg->preserveAspect = true;
    hullImg->raycastTarget = false;
    Tweens::LocalMoveY(hull->transform(), 8, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetRealTime();
    view->ship = &shipGo->transform();

    // Clouds over the open water of the chart, clear of the markers' names.
    Cloud(c, 0, {-290, 455}, 60, 7.0f);
    Cloud(c, 1, {300, 110}, -50, 8.5f);
    Cloud(c, 2, {290, -440}, -70, 9.5f);

    // Placed just below the chart: -190 - 1130 - 16 = -1336 from the board's top, so it follows
    // when the chart's size or top changes.
    GameObject* lock = CreateUIObject("TxtLock", board, {0.5f, 1}, {0, kChartTop - kChart.y - 16}, {900, 110});
    view->txtLock = UIKit::Label(lock, "", 48, Color::Hex(0xFFF3DC));
    view->txtLock->style.outlineWidth = 3;
    view->txtLock->style.wrap = true;

    view->btnGo = WideButton(board, "BtnGo", "green", TextOf("mapgo", "Set sail"), false);
    view->btnGo->AddListener([view] { view->ClickGo(); });
    view->btnAds = WideButton(board, "BtnAds", "orange", TextOf("mapadsunlock", "Unlock now"), true);
    view->btnAds->AddListener([view] { view->ClickAds(); });
    // Both stay hidden until ClickMap knows whether the selected area is current, unlocked or
    // locked.
    SetActive(view->btnGo, false);
    SetActive(view->btnAds, false);
    view->defaultButton = view->btnGo;
    return view;
}

// The first map to wake keeps the slot; a second one neither replaces it nor, in OnDestroy, clears
// it.
void MapView::Awake() {
    if (!instance_) instance_ = this;
}

// A key that was never written reads as 0 and so counts as the first opening. CheckLocked drops
// the flag once it has shown the hand.
void MapView::Start() { isFirstOpenMap = DataCenter::instance().GetInt(tutorialKey, 0) == 0; }

void MapView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Gives nullptr outside the built markers, so callers test the result instead of the index.
MapItem* MapView::ItemAt(int index) const {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : nullptr;
}

// The marker's position plus the fixed offset: a marker at (-220, -330) puts the ship at (-170,
// -380). Without a marker the ship goes to the chart's centre.
Vec2 MapView::ShipSpot(int index) const {
    MapItem* item = ItemAt(index);
    if (!item) return {0, 0};
    Vec2 at = item->gameObject()->GetComponent<RectTransform>()->anchoredPosition();
    return {at.x + kShipOffsetX, at.y + kShipOffsetY};
}

void MapView::Show() {
    // Must be set before Init, whose closing ClickMap(nullptr) selects whatever nowIndex holds.
    nowIndex = CurrentArea();
    AnimPopupShow();
    Init();
}

void MapView::Init() {
    const ConfigInit& cfg = ConfigInit::Instance();
    // last is an inclusive index, capped to the markers that exist: with 4 markers and a MapCount
    // of 2, areas 0 to 2 are looked up and marker 3 is hidden. A null config hides its marker too.
    const int last = std::min(cfg.MapCount(), static_cast<int>(items.size()) - 1);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        MapItem* item = items[i];
        const IMapConfig* map = i <= last ? cfg.GetMapConfigData(i) : nullptr;
        item->gameObject()->SetActive(map != nullptr);
        item->SetSelect(false);
        if (!map) continue;
        // A copy: the tables are reloaded when the player sails, the marker's tap must not point into them.
        item->clickAction = Bind(this, [config = *map](MapView& view) { view.ClickMap(&config); });
        CheckLocked(i);
        item->SetName(AreaName(*map));
    }
    // Runs after the loop, which has cleared every ring and settled the locks. It checks the
    // current area a second time, which also takes away an exclamation marker the loop has just
    // given it.
    ClickMap(nullptr);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Worldmap");
}

void MapView::CheckLocked(int index) {
    MapItem* item = ItemAt(index);
    GameData& data = GameData::single();
    // Remembered before any unlock below. An area unlocked in this very check therefore turns to
    // colour yet still gets its exclamation marker; the next check finds the record and removes
    // it. Area 0 never gets one.
    const bool hadRecord = data.GetMap(index) != nullptr;
    if (item) item->SetLocked(!hadRecord);
    if (!hadRecord) {
        const IMapConfig* map = ConfigInit::Instance().GetMapConfigData(index);
        const MapValue* unite = map ? data.GetMap(map->uniteMap) : nullptr;
        // Reaching the depth exactly is enough: with a condition of 100, a maxDepth of 100 unlocks
        // and 99 does not. When the uniteMap area has no record itself, this one stays locked.
        if (map && unite && unite->maxDepth >= map->condition) {
            if (item) item->SetLocked(false);
            data.AddMap(index);
            // A failed save is logged and the record stays in memory; ClickGo writes the account
            // record again before it leaves.
            if (!data.SaveUnion()) Log::Error(Format("解锁海域{0}后保存失败", index));
        }
    }
    if (!item) return;
    item->SetExclamation(!hadRecord && index != 0);
    item->SetTutHand(false);
    // The flag and the stored key change together with showing the hand, so the hint appears once
    // even if the player never taps marker 2.
    if (index == 2 && isFirstOpenMap) {
        item->SetTutHand(true);
        isFirstOpenMap = false;
        DataCenter::instance().SetInt(tutorialKey, 1);
        DataCenter::instance().PlayerPrefsSave();
    }
}

void MapView::ClickMap(const IMapConfig* map) {
    if (map) {
        Vec2 to = ShipSpot(map->index);
        if (ship) {
            // A sail still under way has to end first, or two moves would pull the ship towards
            // different markers.
            Tweens::KillTweensOf(*ship);
            Tweens::LocalMove(*ship, Vec3{to.x, to.y, 0}, kShipSeconds).SetEase(Ease::Linear).SetRealTime();
        }
    } else {
        // Without a config for nowIndex nothing is selected, and the ship and buttons stay as they
        // are.
        map = ConfigInit::Instance().GetMapConfigData(nowIndex);
        if (!map) return;
        if (ship) {
            // Also stops an unfinished sail, which would otherwise carry the ship off the spot it
            // is put on here.
            Tweens::KillTweensOf(*ship);
            Vec2 to = ShipSpot(map->index);
            ship->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition(to);
        }
    }
    nowIndex = map->index;
    if (MapItem* item = ItemAt(nowIndex)) item->SetTutHand(false);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) items[i]->SetSelect(i == nowIndex);
    Log::Info("点击了地图：" + ConfigJson(*map));
    // Has to come before the record test below, because it may unlock the area at this moment; the
    // buttons then already offer Go.
    CheckLocked(nowIndex);

    // There is nowhere to sail and nothing to unlock, so neither button shows.
    if (nowIndex == CurrentArea()) {
        SetActive(btnGo, false);
        SetActive(btnAds, false);
        if (txtLock) txtLock->SetText(TextOf("currentsea", "Current sea"));
        return;
    }
    // From here exactly one of the two buttons is on, and the requirement text shows only beside
    // the advertisement button.
    const bool unlocked = GameData::single().GetMap(nowIndex) != nullptr;
    SetActive(btnGo, unlocked);
    SetActive(btnAds, !unlocked);
    if (txtLock) txtLock->SetText(unlocked ? "" : RequirementText(*map));
}

std::string MapView::AreaName(const IMapConfig& map) { return Chinese() ? map.nameCN : map.name; }

// The name is that of the uniteMap area and the number is this area's own condition, the same pair
// CheckLocked compares. An unknown uniteMap leaves the name empty.
std::string MapView::RequirementText(const IMapConfig& map) {
    const IMapConfig* unite = ConfigInit::Instance().GetMapConfigData(map.uniteMap);
    std::string name = unite ? AreaName(*unite) : "";
    return Format(Chinese() ? "{0} 深度达到 {1} 米解锁" : "{0} Deapth reaches {1} m", name, map.condition);
}

void MapView::ClickAds() {
    // The area whose button was pressed: a tap on another marker while the advertisement runs does not move the
    // unlock there.
    const int index = nowIndex;
    AdsBridge::Instance().ShowReward(IAdsBridge::AdKeys::key1,
                                     Bind(this,
                                          [index](MapView& view) {
                                              GameData& data = GameData::single();
                                              if (data.GetMap(index)) return;  // a late duplicate of the same reward
                                              // The reward adds the record without looking at any
                                              // depth.
                                              data.AddMap(index);
                                              if (!data.SaveUnion()) Log::Error(Format("解锁海域{0}后保存失败", index));
                                              if (MapItem* item = view.ItemAt(index)) {
                                                  item->SetLocked(false);
                                                  item->SetExclamation(false);
                                              }
                                              // The buttons describe the area selected now. If the
                                              // advertisement was started on area 2 and the player
                                              // has since tapped area 1, area 2 is unlocked and
                                              // its marker updated, but the buttons stay as area 1
                                              // needs them.
                                              if (view.nowIndex != index) return;
                                              SetActive(view.btnGo, true);
                                              SetActive(view.btnAds, false);
                                              if (view.txtLock) view.txtLock->SetText("");
                                          }),
                                     [](const std::string& error) { Log::Info("解锁海域的广告未完成：" + error); });
}

void MapView::ClickGo() {
    GameData& data = GameData::single();
    // travelling_ turns away a second press during the delay, which would otherwise schedule a
    // second load.
    if (travelling_ || nowIndex == CurrentArea() || !data.GetMap(nowIndex)) return;
    // The current sea is written before anything of the next one is loaded over it; when that fails the player
    // stays, so no progress is dropped with the old record.
    const bool unionSaved = data.SaveUnion();
    const bool areaSaved = data.SaveData();
    // Both results are taken before this test, so a failed account save does not keep the current
    // sea's record from being written.
    if (!unionSaved || !areaSaved) {
        Log::Error(Format("前往海域{0}前保存失败，留在当前海域", nowIndex));
        if (Tips::single)
            Tips::single->ShowTip(TextOf("mapsavefailed", "Your progress could not be saved, so the boat stays here"),
                                  0);
        return;
    }
    travelling_ = true;
    waiting = true;  // the map stays up (and the deck still) until the next sea's scene replaces it
    if (LoadingView* cover = LoadingView::Instance()) cover->ShowWithAlpha(nowIndex);
    // A copy, so a marker tapped during the delay cannot change the destination.
    const int target = nowIndex;
    // GetGameData is handed over as Init's callback, because the new sea's tables have to be in
    // place before its scene is entered.
    Tweens::DelayedCall(
        kTravelDelay, [target] { ConfigInit::Instance().Init(target, [] { AreaManager::single().GetGameData(""); }); },
        true)
        .SetTarget(this);
}

void MapView::ClickClose() { AnimPopupHide(nullptr); }

}  // namespace kelpline

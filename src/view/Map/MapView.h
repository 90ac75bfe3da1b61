#pragma once
// The sea-map popup: one marker per sea area on a chart, the ship beside the selected one, each area's lock, the
// requirement of a locked area, and the buttons to sail there (Go) or to unlock it for a rewarded advertisement.
//
// An area is unlocked when the account record holds its MapValue. Opening the map (Show) rebuilds every marker: a
// locked area whose uniteMap record has reached its condition depth (metres) is unlocked there and then and the
// account record saved. The very first opening of the map (settings key "tutorial_map" 0) points a hand at marker
// 2. Sailing saves the account record and the current sea's record first and does not leave when either write
// fails; then, 0.5 s of real time under the loading cover later, the new sea's tables are loaded and its scene is
// entered (ConfigInit::Init, AreaManager::GetGameData); meanwhile the map does not close, so nothing on deck
// starts under the cover. A failed or cancelled advertisement unlocks nothing.
//
// Keyboard: arrows and Tab move the focus between the markers and the buttons, Enter presses the focused one (Go
// when nothing has focus), Escape closes. Instance() is the scene's map.
#include <string>
#include <vector>

#include "src/csv/IMapConfig.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

class MapItem;

class MapView : public ViewBase {
public:
    static constexpr const char* tutorialKey = "tutorial_map";
    static constexpr float kShipSeconds = 0.6f;  // the ship sails to a tapped marker, linearly, real time
    static constexpr float kTravelDelay = 0.5f;  // real time between the cover and the tables of the new sea
    static constexpr float kShipOffsetX = 50, kShipOffsetY = -50;  // from the marker's centre

    static MapView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas, with one marker per sea area of the game.
    static MapView* Create(kl::Transform* canvas);

    std::vector<MapItem*> items;  // by area index
    kl::Button* btnGo = nullptr;
    kl::Button* btnAds = nullptr;
    kl::Text* txtLock = nullptr;
    kl::Transform* ship = nullptr;
    bool isFirstOpenMap = false;
    int nowIndex = 0;

    // Selects the current sea and opens the map.
    void Show();
    void Open() override { Show(); }
    // Rebuilds every marker, selects the current sea and plays "Worldmap".
    void Init();
    // A tap on a marker (map set: the ship sails there) or the current sea (nullptr: the ship is put there).
    void ClickMap(const IMapConfig* map);
    void ClickGo();
    void ClickAds();
    void ClickClose();
    // Greys and padlocks a marker without an unlock record, unlocking (and saving) it when its uniteMap's best
    // depth has reached its condition; shows its exclamation marker when it had no record before this check.
    void CheckLocked(int index);

    // "{0} Deapth reaches {1} m" (or its Chinese form) with the name of the area whose depth counts.
    static std::string RequirementText(const IMapConfig& map);
    // The area's name in the player's language.
    static std::string AreaName(const IMapConfig& map);

    bool travelling() const { return travelling_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    MapItem* ItemAt(int index) const;
    kl::Vec2 ShipSpot(int index) const;
    bool travelling_ = false;
    static inline MapView* instance_ = nullptr;
};

}  // namespace kelpline

#pragma once
// The sea area's own corner of the hub: every area view hides the hub buttons this build does not use (none yet)
// and refreshes with the hub. Area0 (the bay) swaps the sea map button for its locked twin below 200 m; Area2 (the
// storm sea) rumbles with thunder every 6 to 19 s while the player is on deck; Area3 adds nothing yet. The bay
// shows the Dragon Boat festival's button until the festival ends; the dragon sea the Dragon Gate's, with the
// scales owned. IArea::Attach gives the hub the view of its area.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "src/event/EventSubscription.h"

namespace kl {
class GameObject;
class Text;
}  // namespace kl

namespace kelpline {

class MainView;

class IArea : public kl::Component {
public:
    // Adds the area's view to the hub, links it to the hub's widgets and runs its Init; nullptr for an area without
    // one.
    static IArea* Attach(MainView& hub, int area);

    virtual void Init() {}
    virtual void Refresh() {}
    // Opens the notice card (the attention button of every sea area, hidden in this build).
    void ClickAttention();
};

class Area0 : public IArea {
public:
    kl::GameObject* mapBtnGo = nullptr;
    kl::GameObject* mapBtnLock = nullptr;
    kl::Text* txtMapLock = nullptr;
    kl::GameObject* btnDuanWu = nullptr;

    void Init() override;
    // The festival button while the festival runs (IConfig::IsDuanWuEnd, the game's wall clock).
    void Refresh() override;
    // The map button while the best depth of the bay has reached 200 m, else its locked twin with the depth.
    void CheckMap();
};

class Area1 : public IArea {
public:
    static constexpr int kHandScales = 20;  // more scales than this and an unfinished gate: the hand points

    kl::GameObject* btnLongMen = nullptr;
    kl::Text* tLonglin = nullptr;
    kl::GameObject* handObj = nullptr;

    // The scales owned on the Dragon Gate's button; follows "refresh_money" while active.
    void Refresh() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventSubscription moneyChanged_;
};

class Area2 : public IArea {
public:
    static constexpr float kFirstThunder = 3.0f;              // seconds after the area starts
    static constexpr int kMinGap = 6, kMaxGapExclusive = 20;  // whole seconds between two rumbles

    // Where the rumble goes; empty: the sound manager's "Thunder".
    std::function<void(std::string_view)> playSound;
    // True while a trip runs or the scraping or cleaning screen is up: no thunder then.
    static bool Quiet();

    void Start() override;

private:
    kl::Routine Thunder();
};

class Area3 : public IArea {};

}  // namespace kelpline

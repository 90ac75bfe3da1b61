#pragma once
// The sea area's own corner of the hub: every area view hides the hub buttons this build does not use (none yet)
// and refreshes with the hub. Area0 (the bay) swaps the sea map button for its locked twin below 200 m; Area2 (the
// storm sea) rumbles with thunder every 6 to 19 s while the player is on deck; Area1 and Area3 add nothing yet
// (the dragon sea's Dragon Gate comes with the festivals). IArea::Attach gives the hub the view of its area.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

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
};

class Area0 : public IArea {
public:
    kl::GameObject* mapBtnGo = nullptr;
    kl::GameObject* mapBtnLock = nullptr;
    kl::Text* txtMapLock = nullptr;

    void Init() override;
    // The map button while the best depth of the bay has reached 200 m, else its locked twin with the depth.
    void CheckMap();
};

class Area1 : public IArea {};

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

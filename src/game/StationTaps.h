#pragma once
// Taps on the boat's stations: a press and a release over the same station, neither taken by the screens on
// top, walk the character there (PlayerMove::ClickMoveTo), and on arrival it presses that station's action. The
// tap area covers the station's picture and the sign above it, wider than the character's trigger so that a
// finger finds it.
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/game/Station.h"

namespace kelpline {

class PlayerMove;

class StationTaps : public kl::Component {
public:
    // The tap area around a station's foot, in world units: half its width, and its bottom and top above the foot.
    static constexpr float kHalfWidth = 0.8f, kBottom = -0.2f, kTop = 2.6f;

    PlayerMove* player = nullptr;  // its stations are the ones tapped (not owned)

    // The station under a world point, or None.
    Station StationAt(kl::Vec2 world) const;

    void Update() override;

private:
    std::map<int, Station> pressed_;  // pointer id → the station under its press
};

}  // namespace kelpline

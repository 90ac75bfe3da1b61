/*
 * Pairs each pointer's press with its release and sends the player to the station found under
 * both. Update turns an event's position into world space, asks StationAt what lies there and
 * keeps the answer under the pointer's id until the release, so several fingers are followed
 * separately.
 */
#include "src/game/StationTaps.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "src/game/PlayerMove.h"

namespace kelpline {

using namespace kl;

Station StationTaps::StationAt(Vec2 world) const {
    if (!player) return Station::None;
    const std::pair<const Transform*, Station> stations[] = {{player->colliderFishing, Station::Rod},
                                                             {player->colliderScrape, Station::Bench},
                                                             {player->colliderFeed, Station::FeedingSpot}};
    // Where tap areas overlap, the first in this order wins: rod, bench, feeding spot.
    for (const auto& [at, station] : stations) {
        if (!at) continue;
        Vec2 foot = at->position().xy();
        // With the foot at (2, 1), the area runs from x 1.2 to 2.8 and from y 0.8 to 3.6.
        if (std::fabs(world.x - foot.x) <= kHalfWidth && world.y >= foot.y + kBottom && world.y <= foot.y + kTop)
            return station;
    }
    return Station::None;
}

void StationTaps::Update() {
    Camera* camera = Camera::main();
    if (!player || !camera) return;
    for (const PointerEvent& p : Input::pointerEvents()) {
        if (p.phase == PointerPhase::Move) continue;
        if (p.used) {
            // Once a screen takes an event of this pointer, its press is forgotten, so a later
            // release cannot complete a tap.
            pressed_.erase(p.pointerId);
            continue;
        }
        // Pointer positions have their origin at the top left, the camera's screen at the bottom left.
        Vec3 world = camera->ScreenToWorldPoint({p.position.x, static_cast<float>(Screen::height()) - p.position.y, 0});
        Station station = StationAt(world.xy());
        if (p.phase == PointerPhase::Down) {
            pressed_[p.pointerId] = station;
            continue;
        }
        auto it = pressed_.find(p.pointerId);
        if (it == pressed_.end()) continue;
        Station down = it->second;
        pressed_.erase(it);
        if (station != Station::None && station == down) player->ClickMoveTo(station);
    }
}

}  // namespace kelpline

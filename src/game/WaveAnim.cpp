/*
 * Shifts the items on a countdown and wraps each by its distance from the x recorded in Start.
 */
#include "src/game/WaveAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace kelpline {

void WaveAnim::Start() {
    startX_.clear();
    // A null item still takes a slot, which keeps the indexes of both lists aligned.
    for (kl::Transform* item : items) startX_.push_back(item ? item->localPosition().x : 0.0f);
}

void WaveAnim::Update() {
    if (speed == 0) return;
    _speed -= kl::Time::deltaTime();
    if (_speed > 0) return;
    _speed = speed;
    for (size_t i = 0; i < items.size(); ++i) {
        kl::Transform* item = items[i];
        if (!item) continue;
        item->TranslateLocal({speed, 0, 0});
        if (wrap <= 0 || i >= startX_.size()) continue;
        float moved = item->localPosition().x - startX_[i];
        // With wrap 10 and a start at 2, an item reaching 12 goes back to 2.
        if (moved >= wrap) item->TranslateLocal({-wrap, 0, 0});
        if (moved <= -wrap) item->TranslateLocal({wrap, 0, 0});
    }
}

}  // namespace kelpline

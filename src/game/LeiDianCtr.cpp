/*
 * Hides the flashes, then leaves one endless coroutine to light them at random.
 */
#include "src/game/LeiDianCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace kelpline {

using namespace kl;

void LeiDianCtr::Start() {
    for (GameObject* flash : leidians)
        if (flash) flash->SetActive(false);
    StartCoroutine(Flashes());
}

Routine LeiDianCtr::Flashes() {
    RandomStream& random = Random::Stream("lightning");
    co_await WaitSeconds(1.0f);
    for (;;) {
        float pause = random.Range(1.0f, 3.0f);
        for (GameObject* flash : leidians) {
            if (!flash || flash->activeSelf()) continue;
            if (random.Range(0, 100) < 30) flash->SetActive(true);
            co_await NextFrame();
        }
        // This wait also keeps the loop from spinning without a break when the list is empty or
        // every flash is already showing.
        co_await WaitSeconds(pause);
    }
}

}  // namespace kelpline

/*
 * Moves a gatekeeper to its template position 0.1 s after Start, replacing the random place
 * CreateFish gave it; with updown set, Update rewrites that position every frame.
 */
#include "src/game/FishGSL.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kelpline {

using namespace kl;

void FishGSL::Start() {
    inited = true;
    StartCoroutine([](FishGSL* self) -> Routine {
        co_await WaitSeconds(0.1f);
        self->transform().SetLocalPosition({self->posX, self->posY, 0});
    }(this));
}

void FishGSL::Update() {
    if (!updown || !inited) return;
    transform().SetLocalPosition({posX, posY + std::sin(Time::time()) * updownSpeed, 0});
}

}  // namespace kelpline

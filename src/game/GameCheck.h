#pragma once
// A guard in the game scene: when the scene was opened without the start-up (no configuration loaded or
// loading), it sends the game back to scene 0 at once. When started it builds the `preloads` templates under
// itself one per frame, each left inactive, so their first use costs nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace kelpline {

class GameCheck : public kl::Component {
public:
    std::vector<const kl::Prefab*> preloads;

    void Awake() override;
    void Start() override;

private:
    kl::Routine Preload();
};

}  // namespace kelpline

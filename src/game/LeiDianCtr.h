#pragma once
// Lightning flashes over the sea: after a second, forever, each hidden flash shows with chance 30 % (one per
// frame), then a pause of 1–3 s. A flash hides itself when it ends (its own object's business).
#include <vector>

#include "engine/core/Component.h"

namespace kl {
class GameObject;
}

namespace kelpline {

class LeiDianCtr : public kl::Component {
public:
    std::vector<kl::GameObject*> leidians;

    void Start() override;

private:
    kl::Routine Flashes();
};

}  // namespace kelpline

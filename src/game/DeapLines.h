#pragma once
// The depth-marker lines of the scene. In the game they keep the positions the scene gives them; Layout places
// line i at local (0, −ratio × (i + 1)) for scene-building tools.
#include <vector>

#include "engine/core/Component.h"

namespace kl {
class Transform;
}

namespace kelpline {

class DeapLines : public kl::Component {
public:
    std::vector<kl::Transform*> lines;
    float ratio = 10.0f;  // units between two lines

    void Layout();
};

}  // namespace kelpline

#pragma once
// A row of star objects: star i (from 0) is shown when i < count; all are drawn grey when locked.
#include <vector>

#include "engine/core/Component.h"

namespace kl {
class GameObject;
}

class Stars : public kl::Component {
public:
    std::vector<kl::GameObject*> stars;  // in order, owned by the scene
    void SetStar(int count, bool locked);
};

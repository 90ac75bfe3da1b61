#pragma once
// Plays a named skeleton animation on track 0 of the world skeleton (or, without one, the UI skeleton). When
// enabled it plays startName with startLoop, unless startName is empty.
#include <string>

#include "engine/core/Component.h"

namespace kl {
class SkeletonAnimation;
}

namespace kelpline {

class SkeletonAnim : public kl::Component {
public:
    kl::SkeletonAnimation* skeletonAnimation = nullptr;
    kl::SkeletonAnimation* skeletonGraphic = nullptr;
    std::string startName = "animation";
    bool startLoop = false;

    void PlayAnim(const std::string& name, bool loop);
    void OnEnable() override;
};

}  // namespace kelpline

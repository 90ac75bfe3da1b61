/*
 * Forwards a clip name and loop flag to whichever skeleton is set, the world one first; with
 * neither set, nothing happens.
 */
#include "src/common/SkeletonAnim.h"

#include "engine/anim/SkeletonAnimation.h"

namespace kelpline {

void SkeletonAnim::PlayAnim(const std::string& name, bool loop) {
    if (skeletonAnimation)
        skeletonAnimation->SetAnimation(0, name, loop);
    else if (skeletonGraphic)
        skeletonGraphic->SetAnimation(0, name, loop);
}

void SkeletonAnim::OnEnable() {
    if (!startName.empty()) PlayAnim(startName, startLoop);
}

}  // namespace kelpline

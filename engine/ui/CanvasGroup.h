#pragma once
// A fade group: multiplies the opacity of everything below it, and can stop its subtree from taking pointers.
#include "engine/core/Component.h"

namespace kl {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace kl

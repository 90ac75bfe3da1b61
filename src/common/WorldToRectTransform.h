#pragma once
// Keeps a UI element over a world object: the target's world position, seen by worldCamera (the main camera when
// unset), becomes a point in the parent rectangle, and the element's anchored position is that point + offset.
// Refreshes on Start and, while isUpdate, after every frame. The canvas maps screen pixels itself, so uiCamera is
// kept only for scenes that set it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kl {
class Camera;
class GameObject;
class RectTransform;
}  // namespace kl

namespace kelpline {

class WorldToRectTransform : public kl::Component {
public:
    kl::Handle<kl::GameObject> target;
    kl::Vec3 offset{0, 0, 0};
    bool isUpdate = false;
    kl::Camera* worldCamera = nullptr;
    kl::Camera* uiCamera = nullptr;
    kl::RectTransform* rectTransform = nullptr;
    kl::RectTransform* rectTransformParent = nullptr;

    void Refresh();
    void Start() override;
    void LateUpdate() override;
};

}  // namespace kelpline

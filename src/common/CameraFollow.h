#pragma once
// The camera that follows the hook during a trip and rests above the boat between trips: every late frame it
// moves toward the target (x clamped to the screen's bounds, z fixed at zPoint) by the fraction
// frame time × speed (an exponential follow).
#include "engine/core/Component.h"

namespace kl {
class Camera;
class Transform;
}  // namespace kl

namespace kelpline {

class CameraFollow : public kl::Component {
public:
    kl::Transform* target = nullptr;
    kl::Camera* targetCamera = nullptr;
    float speed = 6.0f;  // follow rate per second
    float zPoint = -100.0f;
    float left = -10.0f, right = 10.0f;  // horizontal aim bounds on a 16:9 screen
    float _left = -10.0f, _right = 10.0f;
    kl::Transform* trans = nullptr;
    float x = 0, y = 0;

    // Orthographic size and the aim bounds for a screen of this width / height.
    void FitScreen(float aspect);

    void Start() override;
    void LateUpdate() override;
};

}  // namespace kelpline

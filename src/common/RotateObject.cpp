#include "src/common/RotateObject.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kelpline {

void RotateObject::LateUpdate() {
    const kl::Vec3 a = rotationAxis;
    float length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    // Our transforms turn only about z: the x and y parts of the axis have nothing to turn.
    float z = length <= 1e-5f ? 0.0f : a.z / length;
    float degrees = z * rotationSpeed * kl::Time::deltaTime();
    if (degrees == 0) return;
    if (useLocalSpace)
        transform().RotateZ(degrees);
    else
        transform().SetRotationZ(transform().rotationZ() + degrees);
}

}  // namespace kelpline

/*
 * Eases toward a target in LateUpdate, within bounds that Start fits to the output size.
 */
#include "src/common/CameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace kelpline {

using namespace kl;

void CameraFollow::FitScreen(float aspect) {
    if (targetCamera) targetCamera->orthographicSize = aspect > 1.5f ? 8.0f : 10.0f;
    // At 16:9 a is 0 and the bounds stay as set; at 4:3 it is 2.5, widening -10..10 to
    // -12.5..12.5.
    float a = (1.0f - 0.5625f * aspect) * 10.0f;
    _left = left - a;
    _right = right + a;
}

void CameraFollow::Start() {
    trans = &transform();
    if (!targetCamera) targetCamera = GetComponent<Camera>();
    Vec2 size = Camera::OutputSize();
    FitScreen(size.y > 0 ? size.x / size.y : 1.0f);
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    if (!trans) trans = &transform();
    Vec3 t = target->position();
    x = Clamp(t.x, _left, _right);
    y = t.y;
    Vec3 aim{x, y, zPoint};
    // The clamp prevents overshoot: at speed 6, a frame of a sixth of a second or longer lands on
    // the aim.
    trans->SetPosition(Vec3::Lerp(trans->position(), aim, Clamp01(Time::deltaTime() * speed)));
}

}  // namespace kelpline

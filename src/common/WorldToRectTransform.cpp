/*
 * Projects the target's world position through the camera to screen pixels, then through the
 * canvas into the parent rectangle, and stores the result plus offset as the anchored position.
 * Refresh fills in missing rectangle pointers itself and keeps them for later calls.
 */
#include "src/common/WorldToRectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace kelpline {

void WorldToRectTransform::Refresh() {
    if (!rectTransform) rectTransform = GetComponent<kl::RectTransform>();
    if (!rectTransformParent && transform().parent())
        rectTransformParent = transform().parent()->gameObject()->GetComponent<kl::RectTransform>();
    kl::GameObject* followed = target.Get();
    kl::Camera* camera = worldCamera ? worldCamera : kl::Camera::main();
    // Without a target the element stays where it was last placed.
    if (!rectTransform || !followed) return;

    // Stays zero when the camera, canvas or parent rectangle is missing, which puts the element at
    // offset alone.
    kl::Vec2 local{0, 0};
    kl::Canvas* canvas = rectTransform->canvas();
    if (camera && canvas && rectTransformParent) {
        kl::Vec3 screen = camera->WorldToScreenPoint(followed->transform().position());
        // Cameras count screen pixels from the bottom, the canvas from the top.
        kl::Vec2 pixels{screen.x, static_cast<float>(kl::Screen::height()) - screen.y};
        // On a screen 1080 pixels high, a camera y of 1000 arrives here as 80.
        local = rectTransformParent->CanvasToLocal(canvas->ScreenToCanvas(pixels));
    }
    rectTransform->SetAnchoredPosition({local.x + offset.x, local.y + offset.y});
}

void WorldToRectTransform::Start() { Refresh(); }

void WorldToRectTransform::LateUpdate() {
    if (isUpdate) Refresh();
}

}  // namespace kelpline

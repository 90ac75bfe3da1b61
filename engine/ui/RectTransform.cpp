/*
 * Works out a UI element's size, local position and canvas-space mapping from its anchors, pivot
 * and sizeDelta. Sizes are computed on demand by walking up the parents towards a canvas, while
 * positions are stored by ApplyLayout, which remembers what it wrote so that a later direct move
 * of the transform can be recognised and added to the anchored position. Writing the public fields
 * alone moves nothing until ApplyLayout runs.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace kl {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Rect RectTransform::ParentRect() const {
    // An object with its own Canvas ignores its parent's rectangle. Otherwise p->rect() comes back
    // here one level up through size(), so the cost grows with depth.
    if (RectTransform* p = parentRect(); p && !gameObject()->GetComponent<Canvas>()) return p->rect();
    Canvas* c = canvas();
    Vec2 s = c ? c->size() : Vec2{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    // A canvas root (or a loose element) measures against the canvas, whose pivot is its bottom-left corner.
    return {0, 0, s.x, s.y};
}

Vec2 RectTransform::size() const {
    Rect p = ParentRect();
    // With a parent 1080 wide, anchors 0 to 1 and sizeDelta.x of -40, the width is 1080 * 1 - 40 =
    // 1040.
    return {p.w * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSize(Vec2 s) {
    Rect p = ParentRect();
    sizeDelta = {s.x - p.w * (anchorMax.x - anchorMin.x), s.y - p.h * (anchorMax.y - anchorMin.y)};
}

Vec2 RectTransform::anchoredPosition() const {
    if (hasWritten_) {
        Vec3 now = transform().localPosition();
        if (now.x != written_.x || now.y != written_.y) {
            // Moved through the transform since the last layout.
            return anchored_ + Vec2{now.x - written_.x, now.y - written_.y};
        }
    }
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchored_ = p;
    // Without this, ApplyLayout would add an earlier direct move on top: after a tween by 5,
    // setting 20 would give 25.
    hasWritten_ = false;
    ApplyLayout();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta.x * (1 - pivot.x), a.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::Stretch(Vec2 offMin, Vec2 offMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Offsets (20, 20) and (-20, -20) give a sizeDelta of -40 and position 0 on both axes.
    sizeDelta = {offMax.x - offMin.x, offMax.y - offMin.y};
    SetAnchoredPosition({(offMin.x + offMax.x) * 0.5f, (offMin.y + offMax.y) * 0.5f});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 s) { Place(anchor, anchor, position, s); }

void RectTransform::Place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 s) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    sizeDelta = s;
    SetAnchoredPosition(position);
}

void RectTransform::ApplyLayout() {
    // Must come before the write below: once written_ matches the new position, a direct move can
    // no longer be detected.
    anchored_ = anchoredPosition();
    Rect p = ParentRect();
    bool canvasRoot = gameObject()->GetComponent<Canvas>() != nullptr;
    Vec3 local = transform().localPosition();
    if (canvasRoot) {
        Vec2 s = size();
        // Puts the root's bottom-left corner at its parent space's origin; anchored_ plays no part
        // here.
        local.x = s.x * pivot.x;
        local.y = s.y * pivot.y;
    } else {
        Vec2 ref{p.x + p.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                 p.y + p.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
        local.x = ref.x + anchored_.x;
        local.y = ref.y + anchored_.y;
    }
    transform().SetLocalPosition(local);
    written_ = local;
    hasWritten_ = true;
}

Affine2 RectTransform::CanvasMatrix() const {
    Canvas* c = canvas();
    if (!c) return transform().localToWorld();
    // Canvas space is the canvas object's parent space, with the canvas root placed at its pivot point.
    Transform& ct = c->transform();
    Affine2 toCanvasLocal = ct.worldToLocal() * transform().localToWorld();
    Vec3 cl = ct.localPosition();
    Vec3 cs = ct.localScale();
    // The canvas's own position and scale are applied again, but its rotation is left out.
    return Affine2::TRS({cl.x, cl.y}, 0, {cs.x, cs.y}) * toCanvasLocal;
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const { return CanvasMatrix().Inverse().Apply(canvasPoint); }

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const { return rect().Contains(CanvasToLocal(canvasPoint)); }

}  // namespace kl

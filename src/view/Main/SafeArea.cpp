/*
 * Turns the canvas height into insets and stretches the panel's rect by them, redoing the layout
 * only when the height changes.
 */
#include "src/view/Main/SafeArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace kelpline {

using namespace kl;

SafeArea::Insets SafeArea::For(float canvasHeight) {
    // A height of 2340 leaves 420 extra, giving 84 on top and 42 below; from 2400 both caps hold.
    float extra = std::max(0.0f, canvasHeight - Canvas::kReferenceHeight);
    return {std::min(extra * kTopShare, kMaxTop), std::min(extra * kBottomShare, kMaxBottom)};
}

void SafeArea::Apply() {
    auto* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return;
    float height = canvas->size().y;
    if (height == appliedHeight_) return;
    appliedHeight_ = height;
    Insets in = For(height);
    rt->Stretch({0, in.bottom}, {0, -in.top});
}

}  // namespace kelpline

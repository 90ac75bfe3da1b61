#include "src/common/OnMouseAction.h"

#include "engine/core/Log.h"

namespace kelpline {

namespace {
void Fire(const OnMouseAction::Event& event) {
    // A copy: a listener may add or remove listeners.
    auto listeners = event;
    for (auto& listener : listeners)
        if (listener) listener();
}
}  // namespace

void OnMouseAction::OnMouseDown() {
    kl::Log::Info("down");
    Fire(onDown);
}
void OnMouseAction::OnMouseUp() {
    kl::Log::Info("up");
    Fire(onUp);
}
void OnMouseAction::OnMouseUpAsButton() {
    kl::Log::Info("click");
    Fire(onClick);
}
void OnMouseAction::OnMouseDrag() { Fire(onDrag); }

}  // namespace kelpline

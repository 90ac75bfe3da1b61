/*
 * Press is the single path for pointer and code presses; the held_ checks keep a release from
 * firing twice.
 */
#include "src/view/Main/HoldButton.h"

namespace kelpline {

void HoldButton::Press(bool down) {
    held_ = down;
    if (onPress) onPress(down);
}

void HoldButton::OnPointerDown(kl::PointerEventData&) { Press(true); }

void HoldButton::OnPointerUp(kl::PointerEventData&) {
    if (held_) Press(false);
}

void HoldButton::OnDisable() {
    if (held_) Press(false);
}

}  // namespace kelpline

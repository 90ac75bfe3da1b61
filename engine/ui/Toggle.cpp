/*
 * Keeps the checkmark object's active state in step with the switch, and notifies listeners only
 * on a real change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace kl {

void Toggle::SetIsOn(bool on, bool notify) {
    bool changed = on != isOn_;
    isOn_ = on;
    Refresh();
    if (changed && notify && onValueChanged) onValueChanged(isOn_);
}

void Toggle::Refresh() {
    if (GameObject* c = checkmark.Get()) c->SetActive(isOn_);
}

}  // namespace kl

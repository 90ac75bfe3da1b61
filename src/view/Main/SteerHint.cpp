/*
 * Polls the last input device and hands the matching text key to a LocalTxt on the same object,
 * adding one if missing.
 */
#include "src/view/Main/SteerHint.h"

#include "engine/core/GameObject.h"
#include "src/modules/localization/LocalTxt.h"

namespace kelpline {

using namespace kl;

const char* SteerHint::KeyFor(InputDevice device) { return device == InputDevice::Keyboard ? kKeysKey : kTouchKey; }

void SteerHint::Start() { Apply(); }

void SteerHint::Update() {
    // shown_ starts as None, which lastDevice() may also return, so applied_ forces the first
    // pass.
    if (!applied_ || Input::lastDevice() != shown_) Apply();
}

void SteerHint::Apply() {
    shown_ = Input::lastDevice();
    applied_ = true;
    LocalTxt* local = gameObject()->GetComponent<LocalTxt>();
    if (!local) local = gameObject()->AddComponent<LocalTxt>();
    local->key = KeyFor(shown_);
    local->Apply();
}

}  // namespace kelpline

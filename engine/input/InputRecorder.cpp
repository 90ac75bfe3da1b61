/*
 * Copies applied events into a script through an Input listener that captures this, so the
 * destructor has to unregister it through Stop.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Time.h"

namespace kl {

InputRecorder::~InputRecorder() { Stop(); }

void InputRecorder::Start() {
    Stop();
    script_ = InputScript{};
    // With frameCount() at 100, an event applied in frame 101 is stored as frame 0.
    startFrame_ = Time::frameCount() + 1;
    listener_ = Input::AddEventListener([this](const InputEvent& e, int64_t frame) {
        InputEvent stored = e;
        stored.position = Input::ScreenToReference(e.position);
        stored.frame = -1;
        script_.Add(frame - startFrame_, stored);
    });
}

void InputRecorder::Stop() {
    if (!listener_) return;
    Input::RemoveEventListener(listener_);
    listener_ = 0;
}

}  // namespace kl

#pragma once
// Records every input event the current engine applies, with its frame, as an InputScript that replays the
// session: Start before the first frame to keep, then InputScript::Play at the same point of a fresh run gives
// the same events on the same frames. Positions are stored in reference coordinates.
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace kl {

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Starts (or restarts) a recording; the next frame stepped is frame 0 of it.
    void Start();
    void Stop();
    bool recording() const { return listener_ != 0; }
    const InputScript& script() const { return script_; }

private:
    InputScript script_;
    Input::ConsumerId listener_ = 0;
    int64_t startFrame_ = 0;
};

}  // namespace kl

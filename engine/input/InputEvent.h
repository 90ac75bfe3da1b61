#pragma once
// What the app (or a script) tells the input module. Positions are screen pixels, origin top-left, y down.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace kl {

enum class InputEventType {
    KeyDown,          // key
    KeyUp,            // key
    MouseMove,        // position
    MouseButtonDown,  // button 0 (left), 1 (right), 2 (middle); position
    MouseButtonUp,    // button, position
    MouseWheel,       // wheel: x to the right, y away from the user
    TouchBegan,       // fingerId, position
    TouchMoved,       // fingerId, position
    TouchEnded,       // fingerId, position
    Text,             // text: UTF-8 typed or composed (an IME's committed Chinese arrives here too)
};

struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    KeyCode key = KeyCode::None;
    int button = 0;
    int fingerId = 0;
    Vec2 position{};
    Vec2 wheel{};
    std::string text;
    // Engine frame (Time::frameCount()) in whose BeginFrame the event applies; -1 means the next frame. An event
    // whose frame has already passed applies in the next frame.
    int64_t frame = -1;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position{};       // screen pixels
    Vec2 deltaPosition{};  // movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerPhase { Down, Move, Up };

// One pointer happening of this frame as the UI and world picking see it: the left mouse button and every touch
// finger are pointers. Mouse moves with the button up are Move events with pressed false (hover).
struct PointerEvent {
    static constexpr int kMouse = -1;  // pointerId of the mouse; touches use their fingerId (≥ 0)
    int pointerId = kMouse;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{};           // screen pixels
    Vec2 referencePosition{};  // in reference coordinates (see Input::SetReferenceScale)
    bool pressed = false;      // the pointer is down after this event
    bool used = false;         // a consumer (the UI) took it; world picking skips it
};

}  // namespace kl

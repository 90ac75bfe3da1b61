#pragma once
// Keyboard, mouse and touch state of the current engine, read through static accessors as game code expects.
// The app (or an InputScript) queues events with QueueEvent; they are applied at the start of a frame
// (Phase::BeginFrame), so "went down this frame" holds for exactly the one frame in which the event applied and
// replays are deterministic. Without an engine every accessor answers "nothing pressed".
//
// A key or button that goes down and up within one frame reports both GetKeyDown and GetKeyUp that frame and is
// not held. A touch that begins and ends within one frame is reported Began this frame and Ended the next.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace kl {

// What the player last pressed with: a key, a mouse button or a finger (moves alone do not count). Hints use it to
// speak of keys or of on-screen buttons.
enum class InputDevice { None, Keyboard, Mouse, Touch };

class Input {
public:
    static void QueueEvent(const InputEvent& event);

    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame
    static bool anyKey();
    static bool anyKeyDown();         // any key or mouse button went down this frame
    static InputDevice lastDevice();  // kept across Reset(); None until the first press

    // Mouse position in screen pixels (origin top-left) and in reference coordinates.
    static Vec2 mousePosition();
    static Vec2 mouseReferencePosition();
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle; other values answer false
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mouseScrollDelta();  // wheel movement this frame

    // Text typed this frame (UTF-8, in order), from Text events. Empty without an engine.
    static const std::string& inputString();
    // Whether something (a focused text field) wants text: the app opens the platform's text input (and the
    // on-screen keyboard or IME) while this is true.
    static void SetTextInputWanted(bool wanted);
    static bool textInputWanted();

    static int touchCount();
    static Touch GetTouch(int index);  // 0 ≤ index < touchCount(); a default Touch otherwise

    // Reference coordinates are screen pixels × scale (per axis); the app sets the scale so that the screen maps
    // onto the 1080 × 1920 design resolution. Default (1, 1).
    static void SetReferenceScale(Vec2 scale);
    static Vec2 referenceScale();
    static Vec2 ScreenToReference(Vec2 screen);
    static Vec2 ReferenceToScreen(Vec2 reference);

    // Pointer consumers (the UI): called during BeginFrame, lowest order first, with every pointer event of the
    // frame; returning true marks the event used and stops the walk. A pointer whose Down was used has its Move and
    // Up events marked used too and delivered only to the consumer that took the Down, so a press that starts on a
    // widget never reaches the world. Remove a consumer
    // before whatever it captures dies.
    using ConsumerId = uint64_t;
    using PointerConsumer = std::function<bool(const PointerEvent&)>;
    static ConsumerId AddPointerConsumer(int order, PointerConsumer consumer);
    static void RemovePointerConsumer(ConsumerId id);
    // This frame's pointer events in order, with their used flags.
    static const std::vector<PointerEvent>& pointerEvents();

    // Observers of every applied event (recorders), called during BeginFrame with the event and the frame.
    using EventListener = std::function<void(const InputEvent&, int64_t frame)>;
    static ConsumerId AddEventListener(EventListener listener);
    static void RemoveEventListener(ConsumerId id);

    // Forgets every held key, button and touch and every queued event (e.g. when the app loses focus).
    static void Reset();
};

}  // namespace kl

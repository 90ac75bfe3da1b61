#pragma once
// The game's keyboard actions, bound once. Every reader asks for an action, never for keys:
//   if (GameInput::Down(GameAction::Confirm)) ...
// The same keys may serve several actions; who listens decides (the arrows navigate the top popup, walk the
// character on deck and steer the hook during a trip).
#include "engine/input/ActionMap.h"

namespace kelpline {

enum class GameAction {
    Confirm,     // Enter, keypad Enter: the top view's focused (else default) button
    Cancel,      // Escape (the phone's Back later): the top view's close button
    NavigateUp,  // arrows move the focus between the top view's buttons
    NavigateDown,
    NavigateLeft,
    NavigateRight,
    NavigateNext,  // Tab: the next button in reading order, round the end
    Use,           // Space, Enter: the station's action on deck
    Stop,          // Space: stop the trip and reel in
    WalkLeft,      // A, ←
    WalkRight,     // D, →
    SteerLeft,     // A, ←: turn the hook during a trip
    SteerRight,    // D, →
};

class GameInput {
public:
    // The bindings above (built on first use, never changed).
    static const kl::ActionMap& Actions();
    static bool Down(GameAction a) { return Actions().Down(a); }
    static bool Held(GameAction a) { return Actions().Held(a); }
    static bool Up(GameAction a) { return Actions().Up(a); }
};

}  // namespace kelpline

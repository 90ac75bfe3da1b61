#pragma once
// Keyboard keys the game reads. The app maps platform key codes to these; anything else arrives as None.
// Names ("A", "Alpha7", "Space", "Return", "UpArrow", "F11" …) are used by input scripts and recordings.
#include <optional>
#include <string_view>

namespace kl {

enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Return,
    KeypadEnter,
    Escape,
    Backspace,
    Tab,
    F11,
    Count
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The key's name as scripts spell it ("None" for None and out-of-range values).
std::string_view KeyCodeName(KeyCode key);
// Parses a key name (case-insensitive; "Enter" is taken as Return); nullopt when unknown.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace kl

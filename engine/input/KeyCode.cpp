/*
 * Translates between key codes and their script names through one table indexed by the enum value.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace kl {
namespace {

// The order must match KeyCode exactly, since a name's index is cast straight to the enum:
// "Alpha7" stands at index 34, the value of KeyCode::Alpha7. A missing name would shift those
// after it and leave an empty one at the end.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",       "A",      "B",      "C",           "D",      "E",         "F",         "G",
    "H",          "I",      "J",      "K",           "L",      "M",         "N",         "O",
    "P",          "Q",      "R",      "S",           "T",      "U",         "V",         "W",
    "X",          "Y",      "Z",      "Alpha0",      "Alpha1", "Alpha2",    "Alpha3",    "Alpha4",
    "Alpha5",     "Alpha6", "Alpha7", "Alpha8",      "Alpha9", "UpArrow",   "DownArrow", "LeftArrow",
    "RightArrow", "Space",  "Return", "KeypadEnter", "Escape", "Backspace", "Tab",       "F11"};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative values other than EOF, hence the casts to unsigned
    // char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCodeCount ? kNames[static_cast<size_t>(i)] : kNames[0];
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    // "Enter" is not in the table, so the alias is tested first. "None" is in it and returns
    // KeyCode::None, not nullopt.
    if (EqualsIgnoreCase(name, "Enter")) return KeyCode::Return;
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (EqualsIgnoreCase(name, kNames[static_cast<size_t>(i)])) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace kl

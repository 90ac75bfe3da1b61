#pragma once
// The argument of an event: nothing, an integer, a boolean or a text, depending on the key.
#include <string>
#include <variant>

namespace kelpline {

using EventArg = std::variant<std::monostate, int, bool, std::string>;

}  // namespace kelpline

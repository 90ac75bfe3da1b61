#pragma once
// Positional text formatting with "{0}", "{1}" … placeholders, as the game's texts are written.
// "{{" and "}}" are literal braces. A placeholder with no argument is left as it stands.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kl {

namespace detail {
template <class T>
std::string ToText(const T& v) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        std::ostringstream s;
        s << v;
        return s.str();
    } else {
        std::ostringstream s;
        s << v;
        return s.str();
    }
}
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace detail

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return detail::FormatArgs(pattern, std::vector<std::string>{detail::ToText(args)...});
}

}  // namespace kl

/*
 * Expands the pattern in one pass from left to right. Argument text is appended as it is and not
 * scanned again, so braces inside an argument come out unchanged.
 */
#include "engine/core/Format.h"

namespace kl::detail {

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char ch = pattern[i];
        if (ch == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (ch == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (ch == '{') {
            size_t close = pattern.find('}', i);
            // An empty "{}" fails close > i + 1 and is copied as plain text.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view inner = pattern.substr(i + 1, close - i - 1);
                bool digits = true;
                for (char c : inner) digits = digits && c >= '0' && c <= '9';
                if (digits) {
                    size_t index = std::stoul(std::string(inner));
                    if (index < args.size()) {
                        out += args[index];
                        // Stops on the closing brace, and the loop's ++i steps past it: in
                        // "a{0}b", i goes from 1 to 3 and the next character read is 'b' at 4.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += ch;
    }
    return out;
}

}  // namespace kl::detail

#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>

namespace kl {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // The decoded bytes, or nothing when text is not canonical padded Base64 (wrong length, a character outside
    // the alphabet, "=" anywhere but the last two places). Empty text decodes to empty bytes.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace kl

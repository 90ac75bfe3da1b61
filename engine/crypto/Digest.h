#pragma once
// Message digests as lower-case hexadecimal text.
#include <string>
#include <string_view>

namespace kl {

class Digest {
public:
    static std::string Md5Hex(std::string_view bytes);   // 32 hex digits
    static std::string Sha1Hex(std::string_view bytes);  // 40 hex digits
};

}  // namespace kl

#pragma once
// AES-128 in ECB mode with PKCS#7 padding, over raw bytes held in std::string. ECB has no integrity check: a
// damaged or wrongly keyed cipher text shows up as a padding failure (nothing returned) or as garbage that the
// caller's own parser rejects.
#include <optional>
#include <string>
#include <string_view>

namespace kl {

class Aes128Ecb {
public:
    static constexpr size_t kKeySize = 16;
    static constexpr size_t kBlockSize = 16;

    // Cipher text of plain (always a whole number of blocks, at least one). Nothing when key is not 16 bytes.
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key);
    // Plain text of cipher. Nothing when the key is not 16 bytes, the length is not a whole number of blocks or the
    // padding is wrong.
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);
};

}  // namespace kl

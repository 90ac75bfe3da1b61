#pragma once
// Text encryption of the save files: AES-128-ECB with PKCS#7 padding over the UTF-8 bytes, as standard Base64
// text. The key text is padded on the right with "0" to 16 bytes, or cut to its first 16 (keys are ASCII).
#include <optional>
#include <string>
#include <string_view>

namespace kelpline {

class Encryption {
public:
    // Empty text when source or key is empty.
    static std::string AESEncryption(std::string_view source, std::string_view key);
    // Empty text when source or key is empty, or when source does not decrypt (not Base64, wrong key, damaged).
    static std::string AESDecryption(std::string_view source, std::string_view key);
    // As AESDecryption, but tells a failure (nothing) apart from an empty source (empty text).
    static std::optional<std::string> TryAESDecryption(std::string_view source, std::string_view key);
    static std::string GetAesKey(std::string_view key);
};

}  // namespace kelpline

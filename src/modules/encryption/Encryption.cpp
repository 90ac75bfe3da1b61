/*
 * Encrypts text and then encodes it, and undoes the two steps in reverse order. Both directions
 * derive their key through GetAesKey, so a change there leaves earlier output undecryptable.
 */
#include "src/modules/encryption/Encryption.h"

#include "engine/crypto/Aes128Ecb.h"
#include "engine/crypto/Base64.h"

namespace kelpline {
using namespace kl;

std::string Encryption::GetAesKey(std::string_view key) {
    // The filler is the character '0', not a zero byte: "abc" becomes "abc" followed by thirteen
    // "0".
    std::string k(key.substr(0, 16));
    k.resize(16, '0');
    return k;
}

std::string Encryption::AESEncryption(std::string_view source, std::string_view key) {
    if (source.empty() || key.empty()) return {};
    auto cipher = Aes128Ecb::Encrypt(source, GetAesKey(key));
    return cipher ? Base64::Encode(*cipher) : std::string();
}

std::optional<std::string> Encryption::TryAESDecryption(std::string_view source, std::string_view key) {
    // Tested before the key, so an empty source with an empty key counts as success.
    if (source.empty()) return std::string();
    if (key.empty()) return std::nullopt;
    auto cipher = Base64::Decode(source);
    if (!cipher) return std::nullopt;
    return Aes128Ecb::Decrypt(*cipher, GetAesKey(key));
}

std::string Encryption::AESDecryption(std::string_view source, std::string_view key) {
    if (source.empty() || key.empty()) return {};
    return TryAESDecryption(source, key).value_or(std::string());
}

}  // namespace kelpline

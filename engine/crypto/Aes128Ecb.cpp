/*
 * Encryption and decryption share one helper that takes an OpenSSL EVP context through init,
 * update and final. Each failing step returns nullopt, and the context is freed on every path by
 * its smart pointer.
 */
#include "engine/crypto/Aes128Ecb.h"

#include <openssl/evp.h>

#include <memory>

namespace kl {

namespace {
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

std::optional<std::string> Run(std::string_view in, std::string_view key, bool encrypt) {
    if (key.size() != Aes128Ecb::kKeySize) return std::nullopt;
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    // ECB has no initialisation vector, hence the null; padding is on by default in EVP.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // The spare block holds the padding: 16 bytes of plain text become 32 bytes of cipher text.
    std::string out(in.size() + Aes128Ecb::kBlockSize, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    // EVP takes int lengths; save records are far below that, larger input is refused rather than truncated.
    if (in.size() > static_cast<size_t>(INT32_MAX - 2 * Aes128Ecb::kBlockSize)) return std::nullopt;
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    // Writes the padded last block when encrypting; when decrypting it checks and strips the
    // padding, so wrong padding fails here.
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1) return std::nullopt;
    // Encrypting 20 bytes uses a 36-byte buffer, of which 16 + 16 = 32 are kept.
    out.resize(static_cast<size_t>(written + tail));
    return out;
}
}  // namespace

std::optional<std::string> Aes128Ecb::Encrypt(std::string_view plain, std::string_view key) {
    return Run(plain, key, true);
}

std::optional<std::string> Aes128Ecb::Decrypt(std::string_view cipher, std::string_view key) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
    return Run(cipher, key, false);
}

}  // namespace kl

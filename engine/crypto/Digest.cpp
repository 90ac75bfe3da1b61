/*
 * Runs bytes through an OpenSSL EVP digest and spells the result in hexadecimal; the public
 * functions differ only in the algorithm they pass.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include <memory>

namespace kl {

namespace {
struct MdFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

std::string HexDigest(const EVP_MD* md, std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    unsigned char buf[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // The checks run in order and stop at the first failure, which gives an empty string instead
    // of a digest.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 || EVP_DigestFinal_ex(ctx.get(), buf, &len) != 1) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: byte 0xA7 becomes "a7".
        out.push_back(kHex[buf[i] >> 4]);
        out.push_back(kHex[buf[i] & 0xF]);
    }
    return out;
}
}  // namespace

std::string Digest::Md5Hex(std::string_view bytes) { return HexDigest(EVP_md5(), bytes); }
std::string Digest::Sha1Hex(std::string_view bytes) { return HexDigest(EVP_sha1(), bytes); }

}  // namespace kl

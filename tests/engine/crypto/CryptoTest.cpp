/*
 * Checks the AES-128 ECB, Base64 and digest helpers against published vectors, round trips and
 * input they must refuse. Encrypt, Decrypt and Base64 decoding return an optional, and refused
 * input gives an empty one. The two hex helpers below turn byte strings into readable text and
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Aes128Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"

using namespace kl;

namespace {
std::string Hex(const std::string& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The bytes are taken as unsigned, since a negative char would shift to a negative index into
    // kHex.
    for (unsigned char c : bytes) {
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0xF]);
    }
    return out;
}

std::string Unhex(std::string_view hex) {
    std::string out;
    // Reads two digits at a time; an odd digit left at the end is dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}
}  // namespace

TEST(Aes128EcbTest, MatchesTheStandardVectorAndAddsAFullPaddingBlock) {
    // FIPS-197 appendix C.1: one block in, so PKCS#7 appends a whole block of 0x10.
    std::string key = Unhex("000102030405060708090a0b0c0d0e0f");
    std::string plain = Unhex("00112233445566778899aabbccddeeff");
    auto cipher = Aes128Ecb::Encrypt(plain, key);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    // Only the first block is compared with the standard, as the second holds the encrypted
    // padding.
    EXPECT_EQ(Hex(cipher->substr(0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(Aes128Ecb::Decrypt(*cipher, key), plain);
}

TEST(Aes128EcbTest, RoundTripsEveryLengthAroundABlock) {
    std::string key(16, 'k');
    // Covers the empty text and the lengths just below, at and just above one and two blocks.
    for (size_t n = 0; n <= 33; ++n) {
        std::string plain(n, '\0');
        // The pattern includes a zero byte and values above 127, so the text can't be handled as a
        // C string.
        for (size_t i = 0; i < n; ++i) plain[i] = static_cast<char>(i * 37);
        auto cipher = Aes128Ecb::Encrypt(plain, key);
        ASSERT_TRUE(cipher) << n;
        // Padding adds at least one byte: 15 bytes give 16, 16 give 32 and 33 give 48.
        EXPECT_EQ(cipher->size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(Aes128Ecb::Decrypt(*cipher, key), plain) << n;
    }
}

TEST(Aes128EcbTest, RefusesBadKeysAndDamagedCipherText) {
    std::string key(16, 'k');
    std::string cipher = *Aes128Ecb::Encrypt("{\"money\":300}", key);
    EXPECT_FALSE(Aes128Ecb::Encrypt("x", "short"));
    EXPECT_FALSE(Aes128Ecb::Decrypt(cipher, std::string(17, 'k')));
    // Even an empty text encrypts to one block, so empty cipher text can't be genuine.
    EXPECT_FALSE(Aes128Ecb::Decrypt("", key));
    EXPECT_FALSE(Aes128Ecb::Decrypt(cipher.substr(0, 15), key));  // not whole blocks
    std::string flipped = cipher;
    flipped.back() = static_cast<char>(flipped.back() ^ 0x5A);  // last block decrypts to garbage padding
    EXPECT_FALSE(Aes128Ecb::Decrypt(flipped, key));
    // This key has the right length, so the refusal has to come from what the text decrypts to.
    EXPECT_FALSE(Aes128Ecb::Decrypt(cipher, std::string(16, 'x')));
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    // The last case passes its length because it ends in a zero byte, which would otherwise cut
    // the string short.
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text) << text;
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
}

TEST(Base64Test, RefusesTextThatIsNotBase64) {
    // Covers wrong padding counts, white space, padding before the end and a character outside the
    // alphabet.
    for (const char* bad : {"Zg=", "Zg===", "Z===", "Zm9v\n", " Zm9v", "Zm=v", "Zm9*", "=Zm9"}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
}

TEST(DigestTest, GivesLowerCaseHexOfTheKnownVectors) {
    EXPECT_EQ(Digest::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

/*
 * Wraps OpenSSL's digests, Base64, key derivation and random bytes, with strings as the carriers
 * of raw bytes. Hex digests go through HexDigest and ToHex, and UniqueId passes random bytes
 * through ToHex as well. A failed digest, derivation or random draw throws through Require,
 * whereas FromBase64 answers malformed text with an empty optional.
 */
#include "engine/base/digests.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace Fenwyr::Engine::Digests {
namespace {

constexpr int kUniqueIdBytes = 16;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int LengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

void Require(bool hasWorked, const std::string& what) {
    if (!hasWorked) {
        throw std::runtime_error("Cannot compute " + what);
    }
}

std::string HexDigest(std::string_view bytes, const EVP_MD* algorithm) {
    // Room for the longest digest OpenSSL has; the resize below cuts it to the real length, 32
    // bytes for SHA-256.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    Require(EVP_Digest(bytes.data(), bytes.size(), WritableBytesOf(digest), &length, algorithm, nullptr) == 1,
            "a digest");
    digest.resize(length);
    return ToHex(digest);
}

} // namespace

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Without the cast a byte above 127 could be negative and give a wrong index. The byte
        // 0xAF gives 10 and 15, so "af".
        hex += kDigits[static_cast<unsigned char>(byte) / 16U];
        hex += kDigits[static_cast<unsigned char>(byte) % 16U];
    }
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, and one more for the zero that
    // EVP_EncodeBlock appends. Four bytes need (4 + 2) / 3 * 4 + 1 = 9, and the resize then leaves
    // 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), LengthOf(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string packed(text);
    std::erase_if(packed,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string::npos; });
    // The first character outside the alphabet ends the payload, and the rest must be valid
    // padding. "TQ==" has a payload of 2 and the padding "=="; with no such character, min turns
    // npos into the full size.
    const std::size_t payload = std::min(packed.find_first_not_of(kAlphabet), packed.size());
    const std::string padding = packed.substr(payload);
    if (packed.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) {
        return std::nullopt;
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(packed), LengthOf(packed)) < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts padding as zero bytes. "TQ==" decodes to three bytes, of which only
    // the first, "M", is kept.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    return HexDigest(bytes, EVP_md5());
}

std::string Sha256Hex(std::string_view bytes) {
    return HexDigest(bytes, EVP_sha256());
}

std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, int length) {
    // Checked before the cast below, which would turn a negative length into a huge size.
    Require(iterations > 0 && length > 0, "a key without iterations or length");
    std::string key(static_cast<std::size_t>(length), '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), LengthOf(password), BytesOf(salt), LengthOf(salt), iterations,
                              EVP_sha256(), length, WritableBytesOf(key)) == 1,
            "a key");
    return key;
}

bool EqualInConstantTime(std::string_view left, std::string_view right) {
    // The sizes come first because CRYPTO_memcmp reads the same number of bytes from both sides.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string SecureRandomBytes(int count) {
    // A negative count is taken as zero and gives an empty string.
    std::string bytes(static_cast<std::size_t>(std::max(count, 0)), '\0');
    Require(RAND_bytes(WritableBytesOf(bytes), LengthOf(bytes)) == 1, "random bytes");
    return bytes;
}

std::string UniqueId() {
    return ToHex(SecureRandomBytes(kUniqueIdBytes));
}

} // namespace Fenwyr::Engine::Digests

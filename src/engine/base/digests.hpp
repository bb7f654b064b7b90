#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Hashes, encodings and secure chance. Raw bytes travel in strings.
namespace Fenwyr::Engine::Digests {

/// Two lowercase digits for each byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// Takes the standard alphabet with its padding, and skips white space.
std::optional<std::string> FromBase64(std::string_view text);

/// The digests as lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
/// `length` raw bytes of PBKDF2 with HMAC-SHA-256. Throws `std::runtime_error` unless both numbers are positive.
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, int length);
/// Takes the same time wherever the two differ, so that a secret cannot be guessed by timing.
bool EqualInConstantTime(std::string_view left, std::string_view right);

std::string SecureRandomBytes(int count);
/// 32 lowercase hexadecimal digits that no other call gives, on any machine.
std::string UniqueId();

/// A hash that is the same in every run and on every peer (32-bit FNV-1a).
constexpr int StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const char character : text) {
        hash = (hash ^ static_cast<std::uint8_t>(character)) * 16777619U;
    }
    return static_cast<int>(hash);
}

} // namespace Fenwyr::Engine::Digests

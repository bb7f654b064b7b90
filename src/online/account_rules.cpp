/*
 * Validates names and e-mail addresses, makes and compares password digests, reports the device's
 * address and supplies new user ids. The name and password functions use an override when one is
 * set and fall back to the built-in rule otherwise. PasswordHash digests the password alone, while
 * DefaultDatabaseUserLogin adds its configured prefix and postfix, so a digest must be checked by
 * the scheme that made it.
 */
#include "online/account_rules.hpp"

#include "engine/base/digests.hpp"
#include "engine/platform/device.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Fenwyr {
namespace {

// An empty name passes, because all_of holds for an empty range; only a length setting can rule it
// out.
bool IsPlainName(const std::string& name) {
    return std::ranges::all_of(name, [](char character) {
        const auto byte = static_cast<unsigned char>(character);
        return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
               byte == '_';
    });
}

bool IsAtomCharacter(char character) {
    static constexpr std::string_view kSpecials = "!#$%&'*+/=?^_`{|}~-";
    // The character functions need a value in the unsigned char range; a negative char would be
    // undefined behaviour.
    const auto byte = static_cast<unsigned char>(character);
    return std::isalnum(byte) != 0 || kSpecials.find(character) != std::string_view::npos;
}

/// A dot-atom: atoms of allowed characters joined by single dots.
bool IsDotAtom(std::string_view text) {
    // Each of these would leave an empty atom: ".a", "a." and "a..b" fail, while "a.b" passes.
    if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string_view::npos) {
        return false;
    }
    return std::ranges::all_of(text, [](char character) { return character == '.' || IsAtomCharacter(character); });
}

} // namespace

namespace NameExtensions {

bool IsValidUsername(const std::string& name) {
    return overrideUsernameValidating ? overrideUsernameValidating(name) : IsPlainName(name);
}

bool IsValidCharacterName(const std::string& name) {
    return overrideCharacterNameValidating ? overrideCharacterNameValidating(name) : IsPlainName(name);
}

bool IsValidGuildName(const std::string& name) {
    return overrideGuildNameValidating ? overrideGuildNameValidating(name) : IsPlainName(name);
}

} // namespace NameExtensions

namespace EmailExtensions {

bool IsValidEmail(const std::string& email) {
    // An empty string also counts as blank, so back() below has a character to read.
    const bool isBlank = std::ranges::all_of(
        email, [](char character) { return std::isspace(static_cast<unsigned char>(character)) != 0; });
    if (isBlank || email.back() == '.') {
        return false;
    }
    // Splitting at the last @ turns "a@b@c" into "a@b" and "c"; the first part then fails, as @ is
    // no atom character.
    const std::size_t at = email.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == email.size()) {
        return false;
    }
    return IsDotAtom(std::string_view(email).substr(0, at)) && IsDotAtom(std::string_view(email).substr(at + 1));
}

} // namespace EmailExtensions

namespace PasswordHashing {

std::string PasswordHash(const std::string& password) {
    return overrideHash ? overrideHash(password) : Engine::Digests::Md5Hex(password);
}

bool PasswordVerify(const std::string& password, const std::string& hashedPassword) {
    // The two overrides are independent. Setting only overrideHash would leave this comparing
    // against plain MD5, so set both together.
    return overrideVerify ? overrideVerify(password, hashedPassword)
                          : Engine::Digests::Md5Hex(password) == hashedPassword;
}

} // namespace PasswordHashing

namespace NetworkInfoManager {

std::string GetIPAddress() {
    const Engine::Result<std::vector<Engine::Device::Address>> addresses = Engine::Device::OwnAddresses();
    if (!addresses) {
        throw std::runtime_error(addresses.Reason());
    }
    for (const Engine::Device::Address& address : *addresses) {
        if (address.isIpv4) {
            return address.text;
        }
    }
    return "Unknown";
}

std::string GetMacAddress() {
    return "UnknownMAC";
}

} // namespace NetworkInfoManager

DefaultDatabaseUserLogin::DefaultDatabaseUserLogin(const DefaultDatabaseUserLoginConfig& config)
    : _passwordSaltPrefix(config.PasswordSaltPrefix), _passwordSaltPostfix(config.PasswordSaltPostfix) {}

std::string DefaultDatabaseUserLogin::GetHashedPassword(const std::string& password) {
    // Changing the prefix or postfix makes digests stored earlier stop matching.
    return Engine::Digests::Md5Hex(_passwordSaltPrefix + password + _passwordSaltPostfix);
}

bool DefaultDatabaseUserLogin::VerifyPassword(const std::string& password, const std::string& hashedPassword) {
    return GetHashedPassword(password) == hashedPassword;
}

std::string DefaultDatabaseUserLogin::GenerateNewId() {
    return Engine::Digests::UniqueId();
}

} // namespace Fenwyr

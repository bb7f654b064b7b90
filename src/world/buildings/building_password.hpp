#pragma once

#include <string>
#include <string_view>

/// The stored form of a lock's password: "pbkdf2-sha256$iterations$salt$digest", the last two in Base64.
namespace Fenwyr::BuildingPassword {

/// Each call draws a new salt.
std::string Digest(std::string_view password);
/// Nothing matches an empty or malformed text.
bool Matches(std::string_view password, std::string_view stored);

} // namespace Fenwyr::BuildingPassword

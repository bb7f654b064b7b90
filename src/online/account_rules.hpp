#pragma once

#include <functional>
#include <string>

namespace Fenwyr {

/// The rules for names that the online roles offer. A name of ASCII letters, digits and underscores passes, unless an
/// override decides instead; lengths are separate settings.
namespace NameExtensions {

inline std::function<bool(const std::string&)> overrideUsernameValidating;
inline std::function<bool(const std::string&)> overrideCharacterNameValidating;
inline std::function<bool(const std::string&)> overrideGuildNameValidating;

bool IsValidUsername(const std::string& name);
bool IsValidCharacterName(const std::string& name);
bool IsValidGuildName(const std::string& name);

} // namespace NameExtensions

namespace EmailExtensions {

/// A bare address alone: no display name, brackets or surrounding blanks, and no dot at the end.
bool IsValidEmail(const std::string& email);

} // namespace EmailExtensions

/// The stored form of a password: 32 lowercase hexadecimal digits of its MD5, unless an override decides instead.
namespace PasswordHashing {

inline std::function<std::string(const std::string&)> overrideHash;
inline std::function<bool(const std::string&, const std::string&)> overrideVerify;

std::string PasswordHash(const std::string& password);
bool PasswordVerify(const std::string& password, const std::string& hashedPassword);

} // namespace PasswordHashing

/// What the login tells the central server of the device.
namespace NetworkInfoManager {

/// The first IPv4 address of the device's own host name, or "Unknown". Throws `std::runtime_error` when the name
/// cannot be resolved.
std::string GetIPAddress();
std::string GetMacAddress();

} // namespace NetworkInfoManager

/// The database service's default rule for new user ids and password digests.
struct DefaultDatabaseUserLoginConfig {
    std::string PasswordSaltPrefix;
    std::string PasswordSaltPostfix;
};

class IDatabaseUserLogin {
public:
    virtual ~IDatabaseUserLogin() = default;
    virtual std::string GetHashedPassword(const std::string& password) = 0;
    virtual bool VerifyPassword(const std::string& password, const std::string& hashedPassword) = 0;
    virtual std::string GenerateNewId() = 0;
};

class DefaultDatabaseUserLogin : public IDatabaseUserLogin {
public:
    explicit DefaultDatabaseUserLogin(const DefaultDatabaseUserLoginConfig& config);

    /// The MD5 of prefix, password and postfix, in lowercase hexadecimal.
    std::string GetHashedPassword(const std::string& password) override;
    bool VerifyPassword(const std::string& password, const std::string& hashedPassword) override;
    std::string GenerateNewId() override;

private:
    std::string _passwordSaltPrefix;
    std::string _passwordSaltPostfix;
};

} // namespace Fenwyr

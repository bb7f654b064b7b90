#pragma once

#include <string>

/// Passwords and tokens, kept in the system's keyring and never in a file. Each data folder has its own set.
/// Where no keyring answers, nothing is remembered and a warning is logged once.
namespace Fenwyr::Engine::Credentials {

/// Empty when nothing is stored under the key.
std::string Get(const std::string& key);
/// An empty secret removes the stored one. Gives whether the keyring did as asked.
bool Set(const std::string& key, const std::string& secret);

} // namespace Fenwyr::Engine::Credentials

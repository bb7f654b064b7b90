#pragma once

#include <string>
#include <string_view>

/// Small settings that survive a restart, kept in the clear in the data folder; secrets belong in `Credentials`.
/// A key that is absent, or holds another type, reads as the fallback. A damaged file is set aside.
namespace Fenwyr::Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
/// A value that is not finite is ignored.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Writes the file now if a value has changed, and otherwise costs nothing. A failure is logged.
void Save();
/// Drops the values in memory, saved or not, so that the next use reads the file as a new run would.
void Reload();

} // namespace Fenwyr::Engine::Preferences

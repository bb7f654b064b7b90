/*
 * Sends the back ends' log calls to the program's log and lists the MySQL and SQLite settings by
 * name for the engine's field description.
 */
#include "online/database/base_database.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"

namespace Fenwyr {

void BaseDatabase::LogInformation(std::string_view tag, std::string_view msg) {
    Engine::Log::Info(tag, msg);
}

void BaseDatabase::LogWarning(std::string_view tag, std::string_view msg) {
    Engine::Log::Warning(tag, msg);
}

void BaseDatabase::LogError(std::string_view tag, std::string_view msg) {
    Engine::Log::Error(tag, msg);
}

// Hands over the exception itself and not just its text, so the log decides what to take from it.
void BaseDatabase::LogException(std::string_view tag, const std::exception& ex) {
    Engine::Log::Exception(tag, ex);
}

// Lists the base's fields before its own. A setting added to the class has to be added here as
// well, or the description will not include it.
void MySQLDatabase::Describe(Engine::Fields& fields) {
    BaseDatabase::Describe(fields);
    fields.Add("address", address, Engine::Effect::None);
    fields.Add("port", port, Engine::Effect::None);
    fields.Add("username", username, Engine::Effect::None);
    fields.Add("password", password, Engine::Effect::None);
    fields.Add("dbName", dbName, Engine::Effect::None);
    fields.Add("connectionString", connectionString, Engine::Effect::None);
}

void SQLiteDatabase::Describe(Engine::Fields& fields) {
    BaseDatabase::Describe(fields);
    fields.Add("dbPath", dbPath, Engine::Effect::None);
    fields.Add("editorDbPath", editorDbPath, Engine::Effect::None);
}

} // namespace Fenwyr

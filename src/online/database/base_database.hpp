#pragma once

#include "engine/scene/component.hpp"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Fenwyr {

/// A storage back end of the database service.
class IDatabase {
public:
    virtual ~IDatabase() = default;
};

class IDatabaseLogging {
public:
    virtual ~IDatabaseLogging() = default;

    virtual void LogInformation(std::string_view tag, std::string_view msg) = 0;
    virtual void LogWarning(std::string_view tag, std::string_view msg) = 0;
    virtual void LogError(std::string_view tag, std::string_view msg) = 0;
    virtual void LogException(std::string_view tag, const std::exception& ex) = 0;
};

/// The base of the back ends: it logs through the program's log. Their storage logic belongs to the service.
class BaseDatabase : public Engine::Component, public IDatabase, public IDatabaseLogging {
public:
    void LogInformation(std::string_view tag, std::string_view msg) override;
    void LogWarning(std::string_view tag, std::string_view msg) override;
    void LogError(std::string_view tag, std::string_view msg) override;
    void LogException(std::string_view tag, const std::exception& ex) override;
};

/// The settings of a MySQL back end.
class MySQLDatabase final : public BaseDatabase {
public:
    static constexpr std::string_view LogTag = "MySQLDatabase";

    std::string address = "127.0.0.1";
    int port = 3306;
    std::string username = "root";
    /// Kept only where the settings are; never logged.
    std::string password;
    std::string dbName = "quellmoor";
    std::string connectionString;

    void Describe(Engine::Fields& fields) override;
};

/// The settings of an SQLite back end.
class SQLiteDatabase final : public BaseDatabase {
public:
    static constexpr std::string_view LogTag = "SQLiteDatabase";

    std::string dbPath = "./quellmoor.sqlite3";
    std::string editorDbPath = "./quellmoor.sqlite3";

    void Describe(Engine::Fields& fields) override;
};

// The settings of the back ends as a configuration names them.

struct MySQLConfig {
    std::string mySqlAddress;
    std::optional<int> mySqlPort;
    std::string mySqlUsername;
    std::string mySqlPassword;
    std::string mySqlDbName;
    std::string mySqlConnectionString;
};

struct PostgreSQLConfig {
    std::string pgAddress;
    std::optional<int> pgPort;
    std::string pgUsername;
    std::string pgPassword;
    std::string pgDbName;
    std::string pgConnectionString;
};

struct SQLiteConfig {
    std::string sqliteDbPath;
};

} // namespace Fenwyr

#pragma once

#include "engine/base/text/json.hpp"
#include "online/central_network_manager.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

/// How many map servers of one map the spawn server keeps ready.
struct SpawnAllocateMapByNameData {
    std::string mapName;
    int allocateAmount = 0;
};

// The keys of the server configuration file, in the order in which they are written.
#define FENWYR_SERVER_CONFIG_KEYS(KEY)                                                                                 \
    KEY(bool, recoverMonstersWhenGuildWarRoundEnd)                                                                     \
    KEY(std::string, guildWarMailSenderId)                                                                             \
    KEY(std::string, guildWarMailSenderName)                                                                           \
    KEY(std::string, guildWarServiceUrl)                                                                               \
    KEY(std::string, guildWarSecretKey)                                                                                \
    KEY(std::string, centralAddress)                                                                                   \
    KEY(int, centralPort)                                                                                              \
    KEY(int, centralMaxConnections)                                                                                    \
    KEY(int, mapSpawnMillisecondsTimeout)                                                                              \
    KEY(int, defaultChannelMaxConnections)                                                                             \
    KEY(std::vector<ChannelData>, channels)                                                                            \
    KEY(bool, useWebSocket)                                                                                            \
    KEY(bool, webSocketSecure)                                                                                         \
    KEY(std::string, webSocketCertPath)                                                                                \
    KEY(std::string, webSocketCertPassword)                                                                            \
    KEY(int, clusterPort)                                                                                              \
    KEY(std::string, machineAddress)                                                                                   \
    KEY(std::string, publicAddress)                                                                                    \
    KEY(int, mapSpawnPort)                                                                                             \
    KEY(std::string, spawnExePath)                                                                                     \
    KEY(bool, notSpawnInBatchMode)                                                                                     \
    KEY(int, spawnStartPort)                                                                                           \
    KEY(std::vector<std::string>, spawnMaps)                                                                           \
    KEY(std::vector<std::string>, spawnChannels)                                                                       \
    KEY(std::vector<SpawnAllocateMapByNameData>, spawnAllocateMaps)                                                    \
    KEY(int, mapPort)                                                                                                  \
    KEY(int, mapMaxConnections)                                                                                        \
    KEY(bool, useCustomDatabaseClient)                                                                                 \
    KEY(int, databaseOptionIndex)                                                                                      \
    KEY(bool, databaseDisableCacheReading)                                                                             \
    KEY(bool, disableDatabaseCaching)                                                                                  \
    KEY(std::string, databaseManagerAddress)                                                                           \
    KEY(int, databaseManagerPort)

/// The server configuration file. Every key is optional: one that is missing or null leaves its field unset.
struct ServerConfig {
#define FENWYR_DECLARE_CONFIG_KEY(Type, name) std::optional<Type> name;
    FENWYR_SERVER_CONFIG_KEYS(FENWYR_DECLARE_CONFIG_KEY)
#undef FENWYR_DECLARE_CONFIG_KEY

    /// Keys match their fields also in another letter case; unknown keys and values of another type are skipped.
    static ServerConfig FromJson(const Engine::Json& json);
    /// Every key, unset ones as null.
    Engine::Json ToJson() const;
};

/// The client configuration file.
struct ClientConfig {
    std::optional<std::string> guildWarServiceUrl;

    static ClientConfig FromJson(const Engine::Json& json);
};

/// Reads the configuration files of the server roles and the client.
namespace ConfigManager {

/// "Config/serverConfig.json" below the working folder.
std::string ServerConfigPath();
/// "clientConfig.json" in the folder of the files shipped with the program.
std::string ClientConfigPath();

bool HasServerConfig();
/// Reads the file once it exists and then keeps what it read; without it, an empty configuration. Throws
/// `std::runtime_error` for a file that is no JSON.
std::shared_ptr<const ServerConfig> ReadServerConfig();
/// Writes the configuration only where there is no file yet, so that an operator's settings are never lost.
void WriteServerConfigIfNotExisted(const ServerConfig& config);
bool HasClientConfig();
/// Reads the file on every call.
ClientConfig ReadClientConfig();
/// Forgets what was read.
void Reset();

} // namespace ConfigManager

/// Settings from the environment, a JSON object and the command line. Each gives whether it found the setting, and
/// leaves the default in `result` when it did not.
namespace ConfigReader {

/// A non-empty environment variable of the name replaces the setting.
bool ReadEnvironment(const std::string& name, std::string& setting);
/// Only "true" or "false", in any letter case, replaces it.
bool ReadEnvironment(const std::string& name, bool& setting);

/// The environment variable of the setting's name comes first, then the JSON object's member.
bool ReadConfigs(const Engine::Json* config, const std::string& configName, std::string& result,
                 const std::string& defaultValue);
bool ReadConfigs(const Engine::Json* config, const std::string& configName, int& result, int defaultValue);
bool ReadConfigs(const Engine::Json* config, const std::string& configName, float& result, float defaultValue);
bool ReadConfigs(const Engine::Json* config, const std::string& configName, bool& result, bool defaultValue);
/// Lists come from the JSON object alone.
bool ReadConfigs(const Engine::Json* config, const std::string& configName, std::vector<std::string>& result,
                 const std::vector<std::string>& defaultValue);

/// The kinds other than text that a configuration file holds in its lists.
template <typename T>
concept ConfigListElement = std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, ChannelData> ||
                            std::same_as<T, SpawnAllocateMapByNameData>;

/// Each element's text is read as JSON of the kind, so a number written as a text counts. A list with an element
/// that does not read so leaves the default.
template <ConfigListElement T>
bool ReadConfigs(const Engine::Json* config, const std::string& configName, std::vector<T>& result,
                 const std::vector<T>& defaultValue);

/// A setting is its name followed by its value; the first appearance counts.
bool ReadArgs(const std::vector<std::string>* args, const std::string& argName, std::string& result,
              const std::string& defaultValue);
bool ReadArgs(const std::vector<std::string>* args, const std::string& argName, int& result, int defaultValue);
bool ReadArgs(const std::vector<std::string>* args, const std::string& argName, float& result, float defaultValue);
/// The value is split at every "|", keeping empty pieces.
bool ReadArgs(const std::vector<std::string>* args, const std::string& argName, std::vector<std::string>& result,
              const std::vector<std::string>& defaultValue);
bool IsArgsProvided(const std::vector<std::string>* args, const std::string& argName);

} // namespace ConfigReader

} // namespace Fenwyr

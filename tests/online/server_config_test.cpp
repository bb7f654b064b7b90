/*
 * Checks how server settings are found in a JSON file, the environment or an argument list, and
 * how they are written out. The ServerConfigFile tests change the process's working folder, so the
 * relative config path lands in a temporary one, and go through ConfigManager, which keeps state
 * between calls. The ConfigReader tests pass in their JSON or arguments directly. There the
 * returned bool tells whether a usable value was found, and the output variable then holds either
 * that value or the fallback.
 */
#include "engine/base/files.hpp"
#include "online/server_config.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Fenwyr::Testing {
namespace {

/// Works in a folder of its own, where "Config/serverConfig.json" is looked for.
class ServerConfigFile : public testing::Test {
protected:
    void SetUp() override {
        // The old folder must be noted before the change, since TearDown goes back to it. Reset
        // keeps a config read by an earlier test from answering in this one.
        _previous = std::filesystem::current_path();
        std::filesystem::current_path(_folder.Path());
        ConfigManager::Reset();
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the process has left the
        // temporary folder by the time _folder goes.
        std::filesystem::current_path(_previous);
        ConfigManager::Reset();
    }

    // A failed ASSERT here returns from WriteFile only; the failure is recorded, but the calling
    // test goes on.
    static void WriteFile(std::string_view text) {
        ASSERT_TRUE(Engine::Files::CreateFolder("./Config"));
        ASSERT_TRUE(Engine::Files::Write(ConfigManager::ServerConfigPath(), text));
    }

private:
    TemporaryFolder _folder;
    std::filesystem::path _previous;
};

TEST_F(ServerConfigFile, IsReadOnceItExistsAndMatchesKeysInAnyCase) {
    // With no file yet, each read gives a new object with its fields unset, and none is kept for
    // the next call.
    const auto first = ConfigManager::ReadServerConfig();
    EXPECT_NE(first, ConfigManager::ReadServerConfig());
    EXPECT_FALSE(first->guildWarServiceUrl.has_value());

    // One file holds several cases: a key in capitals still matches, an unknown key is ignored,
    // and null or text in place of a number leaves that field unset without failing the read.
    WriteFile(R"({"GUILDWARSERVICEURL": "https://war.example", "unknownKey": 1, "mapPort": null,
                  "channels": [{"id": "a", "title": "A", "maxConnections": 9}], "centralPort": "six",
                  "spawnMaps": ["a", 2], "spawnChannels": ["x", "y"]})");
    const auto read = ConfigManager::ReadServerConfig();
    EXPECT_EQ(read->guildWarServiceUrl, "https://war.example");
    EXPECT_FALSE(read->mapPort.has_value());
    EXPECT_FALSE(read->centralPort.has_value());
    ASSERT_TRUE(read->channels.has_value());
    EXPECT_EQ(read->channels->front().maxConnections, 9);
    // A list with one element of another type is left unset as a whole.
    EXPECT_FALSE(read->spawnMaps.has_value());
    EXPECT_EQ(read->spawnChannels, (std::vector<std::string>{"x", "y"}));
    // Now that a file has been read, the same object comes back, not an equal copy.
    EXPECT_EQ(ConfigManager::ReadServerConfig(), read);
}

TEST_F(ServerConfigFile, IsWrittenOnlyWhereThereIsNone) {
    ServerConfig config;
    config.mapPort = 7000;
    // WriteFile has not run yet, so this call has to make the Config folder too.
    ConfigManager::WriteServerConfigIfNotExisted(config);
    const std::string written = *Engine::Files::Read(ConfigManager::ServerConfigPath());
    EXPECT_NE(written.find("\"mapPort\": 7000"), std::string::npos);
    // Fields without a value are written as null, so every key checked here appears in the file.
    EXPECT_NE(written.find("\"databaseManagerPort\": null"), std::string::npos);
    // If the first key were missing, find would give npos, the largest value, and this check would
    // fail too.
    EXPECT_LT(written.find("recoverMonstersWhenGuildWarRoundEnd"), written.find("databaseManagerPort"));

    // An operator's file, with keys of other readers, stays as it is.
    WriteFile(R"({"mapPort": 1, "dbSecretKey": "kept"})");
    ConfigManager::WriteServerConfigIfNotExisted(config);
    // Comparing the whole text shows that nothing is merged in: mapPort stays 1 although config
    // holds 7000.
    EXPECT_EQ(*Engine::Files::Read(ConfigManager::ServerConfigPath()), R"({"mapPort": 1, "dbSecretKey": "kept"})");
}

TEST_F(ServerConfigFile, WhatIsWrittenReadsBackAsItWas) {
    ServerConfig config;
    config.useWebSocket = true;
    config.webSocketSecure = false;
    // The quotes inside the address must be escaped on writing and restored on reading.
    config.guildWarServiceUrl = "http://127.0.0.1:9913/\"war\"";
    config.channels = std::vector<ChannelData>{{"a", "A", 9}, {"b", "B", 0}};
    config.spawnAllocateMaps = std::vector<SpawnAllocateMapByNameData>{{"Yard", 2}};
    // An empty list is a value of its own and must not come back as unset.
    config.spawnChannels = std::vector<std::string>{};
    ConfigManager::WriteServerConfigIfNotExisted(config);
    const auto read = ConfigManager::ReadServerConfig();
    EXPECT_EQ(read->useWebSocket, true);
    // An unset optional does not equal false, so this also proves that the field was written.
    EXPECT_EQ(read->webSocketSecure, false);
    EXPECT_FALSE(read->notSpawnInBatchMode.has_value());
    EXPECT_EQ(read->guildWarServiceUrl, config.guildWarServiceUrl);
    ASSERT_TRUE(read->channels.has_value());
    ASSERT_EQ(read->channels->size(), 2U);
    EXPECT_EQ((*read->channels)[0].title, "A");
    EXPECT_EQ((*read->channels)[1].maxConnections, 0);
    ASSERT_TRUE(read->spawnAllocateMaps.has_value());
    ASSERT_EQ(read->spawnAllocateMaps->size(), 1U);
    EXPECT_EQ(read->spawnAllocateMaps->front().mapName, "Yard");
    EXPECT_EQ(read->spawnAllocateMaps->front().allocateAmount, 2);
    EXPECT_EQ(read->spawnChannels, std::vector<std::string>{});
}

TEST_F(ServerConfigFile, ThatIsNoJsonFailsTheRead) {
    WriteFile("{not json");
    // Broken JSON throws, unlike a single value of the wrong type, which is merely left unset.
    EXPECT_THROW(ConfigManager::ReadServerConfig(), std::runtime_error);
}

TEST(ConfigReader, EnvironmentComesBeforeTheFileUnlessItIsNoValue) {
    const Engine::Json config = *Engine::Json::Parse(R"({"port": 7, "flag": false, "maps": ["a", "b"]})");
    ::setenv("port", "letters", 1);
    int port = 0;
    EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "port", port, 1));
    // The environment's "letters" is no number, so the file's 7 is used; without a file, the next
    // call falls to the default 1.
    EXPECT_EQ(port, 7);
    EXPECT_FALSE(ConfigReader::ReadConfigs(nullptr, "port", port, 1));
    EXPECT_EQ(port, 1);

    ::setenv("flag", "TRUE", 1);
    bool flag = false;
    EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "flag", flag, false));
    EXPECT_TRUE(flag);

    ::setenv("maps", "x", 1);
    std::vector<std::string> maps;
    EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "maps", maps, {}));
    // The environment's plain "x" is not taken as a list, so the file's list stands.
    EXPECT_EQ(maps, (std::vector<std::string>{"a", "b"}));

    const Engine::Json more = *Engine::Json::Parse(R"({"name": "file", "rate": 2.5, "count": 3})");
    ::setenv("name", "env", 1);
    std::string name;
    EXPECT_TRUE(ConfigReader::ReadConfigs(&more, "name", name, "none"));
    EXPECT_EQ(name, "env");
    ::unsetenv("name");
    EXPECT_TRUE(ConfigReader::ReadConfigs(&more, "name", name, "none"));
    EXPECT_EQ(name, "file");
    // A number is not turned into text: count is refused, and name loses its earlier "file" to the
    // fallback.
    EXPECT_FALSE(ConfigReader::ReadConfigs(&more, "count", name, "none"));
    EXPECT_EQ(name, "none");
    float rate = 0.0f;
    ::setenv("rate", "fast", 1);
    EXPECT_TRUE(ConfigReader::ReadConfigs(&more, "rate", rate, 1.0f));
    EXPECT_FLOAT_EQ(rate, 2.5f);
    ::setenv("rate", "0.25", 1);
    EXPECT_TRUE(ConfigReader::ReadConfigs(&more, "rate", rate, 1.0f));
    EXPECT_FLOAT_EQ(rate, 0.25f);
    ::unsetenv("rate");
    // A whole number does serve as a float, so 3 reads as 3.0.
    EXPECT_TRUE(ConfigReader::ReadConfigs(&more, "count", rate, 1.0f));
    EXPECT_FLOAT_EQ(rate, 3.0f);
    EXPECT_FALSE(ConfigReader::ReadConfigs(&more, "name", rate, 1.0f));
    EXPECT_FLOAT_EQ(rate, 1.0f);
}

TEST(ConfigReader, ListsOfOtherKindsReadEachElementsTextAsJson) {
    const Engine::Json config = *Engine::Json::Parse(
        R"({"ports": [1, "2"], "bad": [1, "x"], "channels": [{"id": "a", "title": "A", "maxConnections": 5}]})");
    std::vector<int> ports;
    EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "ports", ports, {9}));
    // The string "2" has the text 2, which parses as a number just as the bare 1 does.
    EXPECT_EQ(ports, (std::vector<int>{1, 2}));
    // The "x" spoils the whole list: the good 1 is dropped as well, and the fallback replaces what
    // ports held.
    EXPECT_FALSE(ConfigReader::ReadConfigs(&config, "bad", ports, {9}));
    EXPECT_EQ(ports, (std::vector<int>{9}));
    std::vector<ChannelData> channels;
    EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "channels", channels, {}));
    ASSERT_EQ(channels.size(), 1U);
    EXPECT_EQ(channels[0].title, "A");
    EXPECT_EQ(channels[0].maxConnections, 5);
}

TEST(ConfigReader, ArgumentsAreANameAndTheValueAfterIt) {
    const std::vector<std::string> args{"game", "-maps", "a||b", "-port", "80", "-port", "90", "-last"};
    std::vector<std::string> maps;
    EXPECT_TRUE(ConfigReader::ReadArgs(&args, "-maps", maps, {}));
    // The text is split at each bar, and the empty piece between two bars is kept.
    EXPECT_EQ(maps, (std::vector<std::string>{"a", "", "b"}));
    int port = 0;
    EXPECT_TRUE(ConfigReader::ReadArgs(&args, "-port", port, 0));
    // The first of two equal names wins, so 90 is never reached.
    EXPECT_EQ(port, 80);
    float scale = 0.0f;
    EXPECT_TRUE(ConfigReader::ReadArgs(&args, "-port", scale, 1.5f));
    EXPECT_FLOAT_EQ(scale, 80.0f);
    EXPECT_FALSE(ConfigReader::ReadArgs(&args, "-maps", scale, 1.5f));
    EXPECT_FLOAT_EQ(scale, 1.5f);
    std::string last;
    // Nothing follows "-last", so it has no value to read, yet IsArgsProvided still finds it.
    EXPECT_FALSE(ConfigReader::ReadArgs(&args, "-last", last, "none"));
    EXPECT_EQ(last, "none");
    EXPECT_TRUE(ConfigReader::IsArgsProvided(&args, "-last"));
    EXPECT_FALSE(ConfigReader::IsArgsProvided(nullptr, "-last"));
}

} // namespace
} // namespace Fenwyr::Testing

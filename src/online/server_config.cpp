/*
 * Turns JSON configuration files into structures whose fields may be unset, and looks up single
 * settings in the environment, a JSON object or the command line. For a file, ParseFile gives the
 * JSON, FromJson passes it to ReadKey key by key, and the field's type picks the ReadValue
 * overload; ToJson goes the other way through WriteValue. A new kind of field therefore needs both
 * overloads. The server configuration stays in a static slot from its first successful read until
 * Reset. The ConfigReader functions keep no state and report by their result whether a source
 * supplied the setting.
 */
#include "online/server_config.hpp"

#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/application.hpp"

#include <stdexcept>

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "ConfigManager";

// An exact match wins wherever it stands; only without one does the first member that differs in
// letter case count. With "CentralPort": 1 before "centralPort": 2, asking for "centralPort" gives
// 2.
const Engine::Json* FindIgnoringCase(const Engine::Json& object, std::string_view key) {
    if (const Engine::Json* exact = object.Find(key)) {
        return exact;
    }
    for (const Engine::JsonMember& member : object.Members()) {
        if (Engine::Text::EqualsIgnoringCase(member.key, key)) {
            return &member.value;
        }
    }
    return nullptr;
}

// On failure this overload and the one for int overwrite the value with false or 0, so callers
// must go by the result and not by the value.
bool ReadValue(const Engine::Json& json, bool& value) {
    const std::optional<bool> flag = json.AsBool();
    value = flag.value_or(false);
    return flag.has_value();
}

bool ReadValue(const Engine::Json& json, int& value) {
    const std::optional<int> number = json.AsInt();
    value = number.value_or(0);
    return number.has_value();
}

bool ReadValue(const Engine::Json& json, std::string& value) {
    if (!json.IsString()) {
        return false;
    }
    value = json.String();
    return true;
}

// A missing member keeps the default of ChannelData, but one of another type fails the whole
// channel. A null "id" fails too, unlike a null key in ReadKey. After a failure the value may be
// half filled, for example with the id but not the title, so it must be dropped.
bool ReadValue(const Engine::Json& json, ChannelData& value) {
    if (!json.IsObject()) {
        return false;
    }
    for (const auto& [key, field] :
         {std::pair<std::string_view, std::string*>{"id", &value.id}, {"title", &value.title}}) {
        if (const Engine::Json* member = FindIgnoringCase(json, key); member && !ReadValue(*member, *field)) {
            return false;
        }
    }
    const Engine::Json* maximum = FindIgnoringCase(json, "maxConnections");
    return !maximum || ReadValue(*maximum, value.maxConnections);
}

// Follows the same rule as channels: either member may be missing, but a present one must read, or
// the whole entry fails.
bool ReadValue(const Engine::Json& json, SpawnAllocateMapByNameData& value) {
    if (!json.IsObject()) {
        return false;
    }
    const Engine::Json* name = FindIgnoringCase(json, "mapName");
    const Engine::Json* amount = FindIgnoringCase(json, "allocateAmount");
    return (!name || ReadValue(*name, value.mapName)) && (!amount || ReadValue(*amount, value.allocateAmount));
}

/// False at the first element that does not read, with the list then holding only those before it.
template <typename T, typename ReadElement>
bool ReadList(const Engine::Json& json, std::vector<T>& list, ReadElement readElement) {
    // This returns before the list is cleared, so a value that is no array leaves the caller's
    // list as it was. The text-list form of ReadConfigs relies on that to keep its default.
    if (!json.IsArray()) {
        return false;
    }
    list.clear();
    for (const Engine::Json& item : json.Items()) {
        // A fresh value for each element keeps members that one element leaves out from taking
        // over those of the element before. Being a plain T, it also works for std::vector<bool>,
        // whose elements cannot be bound to a bool reference.
        T value{};
        if (!readElement(item, value)) {
            return false;
        }
        list.push_back(std::move(value));
    }
    return true;
}

// Elements go through the ReadValue overload of their own kind. One bad element fails the list,
// and as ReadKey reads into a temporary, the field then stays unset instead of holding the first
// few elements.
template <typename T>
bool ReadValue(const Engine::Json& json, std::vector<T>& list) {
    return ReadList(json, list, [](const Engine::Json& item, T& value) { return ReadValue(item, value); });
}

// The type is deduced from the field, which changes only after a complete read. A "machineAddress"
// of 5 is no text, so it logs a warning and stays unset, while a missing or null key stays unset
// silently. The warning names the key but not its value, which keeps passwords and keys out of the
// log.
template <typename T>
void ReadKey(const Engine::Json& object, std::string_view key, std::optional<T>& field) {
    const Engine::Json* member = FindIgnoringCase(object, key);
    if (!member || member->IsNull()) {
        return;
    }
    T value{};
    if (ReadValue(*member, value)) {
        field = std::move(value);
    } else {
        Engine::Log::Warning(kTag, "The configuration's {} has a value of another type, and is left unset.", key);
    }
}

Engine::Json WriteValue(bool value) {
    return Engine::Json(value);
}
Engine::Json WriteValue(int value) {
    return Engine::Json(value);
}
Engine::Json WriteValue(const std::string& value) {
    return Engine::Json(value);
}
// The member names here must stay equal to those that ReadValue looks up for a channel, or a
// written file loses those members when it is read back.
Engine::Json WriteValue(const ChannelData& value) {
    return Engine::Json::Object({{"id", Engine::Json(value.id)},
                                 {"title", Engine::Json(value.title)},
                                 {"maxConnections", value.maxConnections}});
}
Engine::Json WriteValue(const SpawnAllocateMapByNameData& value) {
    return Engine::Json::Object({{"mapName", Engine::Json(value.mapName)}, {"allocateAmount", value.allocateAmount}});
}
// An empty list becomes an empty array and not null, so it reads back as a list that is set but
// has no elements.
template <typename T>
Engine::Json WriteValue(const std::vector<T>& list) {
    Engine::Json array = Engine::Json::Array();
    for (const T& item : list) {
        array.Push(WriteValue(item));
    }
    return array;
}

// A file that cannot be read and a text that is no JSON both end in std::runtime_error, so callers
// that accept a missing file check for it first.
Engine::Json ParseFile(const std::string& path) {
    const Engine::Result<std::string> text = Engine::Files::Read(path);
    if (!text) {
        throw std::runtime_error(text.Reason());
    }
    Engine::Result<Engine::Json> json = Engine::Json::Parse(*text);
    if (!json) {
        throw std::runtime_error(path + ": " + json.Reason());
    }
    return std::move(*json);
}

// Despite its name this reads nothing: it gives the one slot for the kept configuration, by
// reference, so that ReadServerConfig can fill it and Reset can empty it.
std::shared_ptr<const ServerConfig>& ReadServerConfigFromFile() {
    static std::shared_ptr<const ServerConfig> config;
    return config;
}

std::optional<ClientConfig>& LastClientConfig() {
    static std::optional<ClientConfig> config;
    return config;
}

/// An element given as a text is read as the JSON in it.
template <typename T>
bool ReadListElement(const Engine::Json& item, T& value) {
    // Only one layer of text is unwrapped: for an int list, 7 and "7" both give 7, but a text
    // whose JSON is again a text fails.
    if (!item.IsString()) {
        return ReadValue(item, value);
    }
    const Engine::Result<Engine::Json> json = Engine::Json::Parse(item.String());
    return json && ReadValue(*json, value);
}

// An empty variable counts as unset, so the functions below go on to their next source instead of
// taking an empty value.
std::optional<std::string> Environment(const std::string& name) {
    std::optional<std::string> value = Engine::Application::EnvironmentVariable(name);
    return value && !value->empty() ? value : std::nullopt;
}

// Compares whole arguments and takes the one that follows, whatever it looks like. With "-port
// 6000 -port 7000" the search stops at the first name and gives "6000".
std::optional<std::string> ArgumentAfter(const std::vector<std::string>* args, const std::string& argName) {
    if (!args) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < args->size(); ++index) {
        if ((*args)[index] == argName) {
            // A name at the very end has no value.
            return index + 1 < args->size() ? std::optional<std::string>((*args)[index + 1]) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

// JSON that is no object gives a configuration with every field unset, not an error.
ServerConfig ServerConfig::FromJson(const Engine::Json& json) {
    ServerConfig config;
    if (!json.IsObject()) {
        return config;
    }
// The field's name, turned into text, is the key in the file, so renaming a field in the key list
// also renames its key, and existing files no longer match it.
#define FENWYR_READ_CONFIG_KEY(Type, name) ReadKey(json, #name, config.name);
    FENWYR_SERVER_CONFIG_KEYS(FENWYR_READ_CONFIG_KEY)
#undef FENWYR_READ_CONFIG_KEY
    return config;
}

Engine::Json ServerConfig::ToJson() const {
    Engine::Json json = Engine::Json::Object();
// An unset field is written as null, which ReadKey takes as unset again, so a written file shows
// the available keys without setting them.
#define FENWYR_WRITE_CONFIG_KEY(Type, name) json.Set(#name, (name) ? WriteValue(*(name)) : Engine::Json(nullptr));
    FENWYR_SERVER_CONFIG_KEYS(FENWYR_WRITE_CONFIG_KEY)
#undef FENWYR_WRITE_CONFIG_KEY
    return json;
}

ClientConfig ClientConfig::FromJson(const Engine::Json& json) {
    ClientConfig config;
    if (json.IsObject()) {
        ReadKey(json, "guildWarServiceUrl", config.guildWarServiceUrl);
    }
    return config;
}

namespace ConfigManager {

std::string ServerConfigPath() {
    return "./Config/serverConfig.json";
}

std::string ClientConfigPath() {
    return Engine::Files::Join(Engine::Application::ShippedFolder(), "clientConfig.json");
}

bool HasServerConfig() {
    return Engine::Files::Exists(ServerConfigPath());
}

// Callers share one immutable configuration. Changes to the file after the first successful read
// are not seen until Reset.
std::shared_ptr<const ServerConfig> ReadServerConfig() {
    std::shared_ptr<const ServerConfig>& read = ReadServerConfigFromFile();
    if (read) {
        return read;
    }
    Engine::Log::Info(kTag, "Reading server config file from {}", ServerConfigPath());
    if (!HasServerConfig()) {
        // This empty configuration is not kept, so a file that appears later, such as one from
        // WriteServerConfigIfNotExisted, is picked up by the next call.
        return std::make_shared<const ServerConfig>();
    }
    Engine::Log::Info(kTag, "Found server config file.");
    // The slot is assigned only after parsing succeeds: when ParseFile throws it stays empty, and
    // the next call tries the file again.
    read = std::make_shared<const ServerConfig>(ServerConfig::FromJson(ParseFile(ServerConfigPath())));
    return read;
}

// Failures are logged and not thrown, so the caller goes on without a file. The slot of
// ReadServerConfig is not touched here.
void WriteServerConfigIfNotExisted(const ServerConfig& config) {
    if (HasServerConfig()) {
        return;
    }
    Engine::Log::Info(kTag, "Not found server config file, creating a new one.");
    // The folder has to come first, since a file cannot be written into a folder that does not
    // exist.
    if (Engine::Result<> created = Engine::Files::CreateFolder(Engine::Files::Folder(ServerConfigPath())); !created) {
        Engine::Log::Error(kTag, "Cannot create the configuration folder: {}", created.Reason());
        return;
    }
    if (Engine::Result<> written =
            Engine::Files::Write(ServerConfigPath(), config.ToJson().Dump(Engine::Json::Layout::Indented));
        !written) {
        Engine::Log::Error(kTag, "Cannot write the server configuration: {}", written.Reason());
    }
}

bool HasClientConfig() {
    return Engine::Files::Exists(ClientConfigPath());
}

// A missing file gives an unset configuration, while one that cannot be read or parsed throws from
// ParseFile.
ClientConfig ReadClientConfig() {
    Engine::Log::Info(kTag, "Reading client config file from {}", ClientConfigPath());
    if (!HasClientConfig()) {
        return {};
    }
    Engine::Log::Info(kTag, "Found client config file.");
    ClientConfig config = ClientConfig::FromJson(ParseFile(ClientConfigPath()));
    LastClientConfig() = config;
    return config;
}

// Callers that still hold the shared server configuration keep their copy alive; only later reads
// go back to the file.
void Reset() {
    ReadServerConfigFromFile().reset();
    LastClientConfig().reset();
}

} // namespace ConfigManager

namespace ConfigReader {

bool ReadEnvironment(const std::string& name, std::string& setting) {
    std::optional<std::string> value = Environment(name);
    if (!value) {
        return false;
    }
    setting = *std::move(value);
    return true;
}

bool ReadEnvironment(const std::string& name, bool& setting) {
    const std::optional<std::string> value = Environment(name);
    const std::string lower = value ? Engine::Text::ToLower(*value) : std::string();
    // An unset variable ends up here as a text that is neither word. So does "1", which leaves the
    // setting alone, while "TRUE" sets it to true.
    if (lower != "true" && lower != "false") {
        return false;
    }
    setting = lower == "true";
    return true;
}

bool ReadConfigs(const Engine::Json* config, const std::string& configName, std::string& result,
                 const std::string& defaultValue) {
    // The default goes in first because ReadEnvironment writes the setting only when it succeeds.
    // The member below is looked up by Find alone, without the letter-case fallback that ReadKey
    // has.
    result = defaultValue;
    if (ReadEnvironment(configName, result)) {
        return true;
    }
    const Engine::Json* member = config ? config->Find(configName) : nullptr;
    if (member && member->IsString()) {
        result = member->String();
        return true;
    }
    return false;
}

bool ReadConfigs(const Engine::Json* config, const std::string& configName, int& result, int defaultValue) {
    result = defaultValue;
    // A variable that is no number does not end the search: with "abc" in the environment and 7000
    // in the JSON object, the result is 7000.
    if (const std::optional<std::string> value = Environment(configName)) {
        if (const std::optional<int> number = Engine::Text::ParseInt(*value)) {
            result = *number;
            return true;
        }
    }
    const Engine::Json* member = config ? config->Find(configName) : nullptr;
    if (const std::optional<std::int64_t> number = member ? member->AsInt64() : std::nullopt) {
        result = static_cast<int>(*number);
        return true;
    }
    return false;
}

bool ReadConfigs(const Engine::Json* config, const std::string& configName, float& result, float defaultValue) {
    result = defaultValue;
    if (const std::optional<std::string> value = Environment(configName)) {
        if (const std::optional<float> number = Engine::Text::ParseFloat(*value)) {
            result = *number;
            return true;
        }
    }
    const Engine::Json* member = config ? config->Find(configName) : nullptr;
    // The JSON number is read as a double and then narrowed, so a value such as 0.1 becomes the
    // nearest float.
    if (const std::optional<double> number = member ? member->AsDouble() : std::nullopt) {
        result = static_cast<float>(*number);
        return true;
    }
    return false;
}

bool ReadConfigs(const Engine::Json* config, const std::string& configName, bool& result, bool defaultValue) {
    result = defaultValue;
    // A variable other than "true" or "false" falls through to the JSON member, as an unreadable
    // number does in the forms above.
    if (ReadEnvironment(configName, result)) {
        return true;
    }
    const Engine::Json* member = config ? config->Find(configName) : nullptr;
    if (const std::optional<bool> flag = member ? member->AsBool() : std::nullopt) {
        result = *flag;
        return true;
    }
    return false;
}

bool ReadConfigs(const Engine::Json* config, const std::string& configName, std::vector<std::string>& result,
                 const std::vector<std::string>& defaultValue) {
    result = defaultValue;
    const Engine::Json* member = config ? config->Find(configName) : nullptr;
    // Every element reads: a text as itself, anything else as its JSON.
    return member && ReadList(*member, result, [](const Engine::Json& item, std::string& text) {
               text = item.IsString() ? item.String() : item.Dump();
               return true;
           });
}

template <ConfigListElement T>
bool ReadConfigs(const Engine::Json* config, const std::string& configName, std::vector<T>& result,
                 const std::vector<T>& defaultValue) {
    result = defaultValue;
    const Engine::Json* member = config ? config->Find(configName) : nullptr;
    // Elements are collected aside because ReadList leaves those before a bad one in its list. For
    // ints, ["1", 2, "x"] reads 1 and 2, fails at "x", and the result still holds the whole
    // default.
    std::vector<T> read;
    if (!member || !ReadList(*member, read, ReadListElement<T>)) {
        return false;
    }
    result = std::move(read);
    return true;
}

// The header only declares this template, so other source files link against the instantiations
// here. They cover the kinds that ConfigListElement allows; a new kind needs a line here as well
// as a ReadValue overload.
template bool ReadConfigs(const Engine::Json*, const std::string&, std::vector<int>&, const std::vector<int>&);
template bool ReadConfigs(const Engine::Json*, const std::string&, std::vector<bool>&, const std::vector<bool>&);
template bool ReadConfigs(const Engine::Json*, const std::string&, std::vector<ChannelData>&,
                          const std::vector<ChannelData>&);
template bool ReadConfigs(const Engine::Json*, const std::string&, std::vector<SpawnAllocateMapByNameData>&,
                          const std::vector<SpawnAllocateMapByNameData>&);

bool ReadArgs(const std::vector<std::string>* args, const std::string& argName, std::string& result,
              const std::string& defaultValue) {
    result = defaultValue;
    if (std::optional<std::string> value = ArgumentAfter(args, argName)) {
        result = *value;
        return true;
    }
    return false;
}

bool ReadArgs(const std::vector<std::string>* args, const std::string& argName, int& result, int defaultValue) {
    result = defaultValue;
    const std::optional<std::string> value = ArgumentAfter(args, argName);
    // A name without a value and a value that is no number end alike: the default stays and the
    // result is false.
    if (const std::optional<int> number = value ? Engine::Text::ParseInt(*value) : std::nullopt) {
        result = *number;
        return true;
    }
    return false;
}

bool ReadArgs(const std::vector<std::string>* args, const std::string& argName, float& result, float defaultValue) {
    result = defaultValue;
    const std::optional<std::string> value = ArgumentAfter(args, argName);
    if (const std::optional<float> number = value ? Engine::Text::ParseFloat(*value) : std::nullopt) {
        result = *number;
        return true;
    }
    return false;
}

bool ReadArgs(const std::vector<std::string>* args, const std::string& argName, std::vector<std::string>& result,
              const std::vector<std::string>& defaultValue) {
    if (const std::optional<std::string> value = ArgumentAfter(args, argName)) {
        // A value of "a||b" gives three elements, the middle one empty. The list replaces the
        // default as a whole and is not added to it.
        result = Engine::Text::Split(*value, '|');
        return true;
    }
    result = defaultValue;
    return false;
}

// True also for a name at the very end, where ReadArgs finds no value, so this suits switches that
// stand alone.
bool IsArgsProvided(const std::vector<std::string>* args, const std::string& argName) {
    return args && std::ranges::find(*args, argName) != args->end();
}

} // namespace ConfigReader

} // namespace Fenwyr

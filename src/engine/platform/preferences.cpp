/*
 * Keeps a table of JSON values in memory, filled from `preferences.json` on first use and written
 * back by `Save`. Every read or change of a value goes through `TheStore`, which loads the file
 * when nothing is in memory. Setters change the table and raise a flag but leave the disk alone,
 * so changes that were not saved are gone after `Reload` or a restart.
 */
#include "engine/platform/preferences.hpp"

#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/base/text/json.hpp"
#include "engine/platform/application.hpp"

#include <cmath>
#include <cstdio>

namespace Fenwyr::Engine::Preferences {
namespace {

constexpr std::string_view kTag = "Preferences";

struct Store {
    std::string path;
    OrderedMap<std::string, Json> values;
    // Raised by `Set` when a value really differs, and left up by a failed write so that the next
    // `Save` tries again.
    bool hasChanged = false;
    // Holds the outcome of the last write, so that a run of failing saves logs one error until a
    // write succeeds.
    bool hasFailed = false;
};

std::optional<Store> s_store;

Result<Json> ReadObject(const std::string& path) {
    const Result<std::string> text = Files::Read(path);
    if (!text) {
        return Failure{text.Reason()};
    }
    Result<Json> json = Json::Parse(*text);
    // Valid JSON such as `[1, 2]` is refused too, since `Load` walks the members of an object.
    if (json && !json->IsObject()) {
        return Failure{"not a JSON object"};
    }
    return json;
}

Store Load() {
    Store store{Files::Join(Application::DataFolder(), "preferences.json")};
    if (!Files::Exists(store.path)) {
        return store;
    }
    const Result<Json> json = ReadObject(store.path);
    if (!json) {
        // The file moves to a free name because the next `Save` writes to the original path and
        // would replace what could still be recovered.
        const std::string aside = Files::FreePath(store.path + ".damaged");
        Log::Warning(kTag, "Using the defaults, and keeping the damaged file as {}: {}", aside, json.Reason());
        std::rename(store.path.c_str(), aside.c_str());
        return store;
    }
    for (const JsonMember& member : json->Members()) {
        store.values.emplace(member.key, member.value);
    }
    return store;
}

Store& TheStore() {
    if (!s_store) {
        s_store = Load();
    }
    return *s_store;
}

void Set(std::string_view key, Json value) {
    Store& store = TheStore();
    // Setting an equal value again leaves the flag down, so it causes no write.
    const Json* stored = store.values.Find(key);
    if (!stored || *stored != value) {
        store.values[std::string(key)] = std::move(value);
        store.hasChanged = true;
    }
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    return TheStore().values.ValueOr(key).AsInt().value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return TheStore().values.ValueOr(key).AsFloat().value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* stored = TheStore().values.Find(key);
    return stored && stored->IsString() ? stored->String() : std::string(fallback);
}

bool HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no notation for infinity or NaN.
    if (std::isfinite(value)) {
        Set(key, value);
    }
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Save() {
    if (!s_store || !s_store->hasChanged) {
        return;
    }
    Json json = Json::Object();
    for (const auto& [key, value] : s_store->values) {
        json.Set(key, value);
    }
    // A turning camera saves in every frame, and waiting for the disk would make it stutter.
    const Result<> written = Files::Write(s_store->path, json.Dump(Json::Layout::Indented), Files::Flush::No);
    if (!written && !s_store->hasFailed) {
        Log::Error(kTag, written.Reason());
    }
    s_store->hasFailed = !written;
    s_store->hasChanged = !written;
}

void Reload() {
    s_store.reset();
}

} // namespace Fenwyr::Engine::Preferences

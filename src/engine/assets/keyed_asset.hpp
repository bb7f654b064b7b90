#pragma once

#include "engine/assets/content.hpp"
#include "engine/assets/resource.hpp"
#include "engine/base/objects/fields.hpp"

namespace Fenwyr::Engine {

/// Names an asset, template, scene or resource without loading it. Authored as the key's text.
struct AssetKey {
    std::string key;

    void Describe(Fields& fields) { fields.Add("key", key); }

    /// Whether it names anything. The load may still find nothing, as for a group that was not downloaded.
    bool IsValid() const { return !key.empty(); }
    /// What a network template with this key is registered under.
    int HashedAssetId() const;

    bool operator==(const AssetKey&) const = default;
};

/// What was loaded by key since the last scene load. It is kept, and loads again without a wait.
namespace KeyedAssets {

bool IsCached(const std::string& key);
void Cache(const std::string& key, std::shared_ptr<const void> resource = {});
/// What is still in use elsewhere lives on.
void Release(const std::string& key);
void ReleaseAll();

/// Logs why a key gave nothing.
void ReportMissing(const std::string& key, std::string_view reason);

} // namespace KeyedAssets

template <typename T>
concept ResourceClass =
    requires { T::Load(std::string_view()); } || (Detail::HasDescribe<T> && !std::is_base_of_v<Object, T>);

/// Loads inside the call: a shared pointer for a resource, a plain one for anything else, and null when it fails.
template <typename T>
auto LoadByKey(const std::string& key) {
    if constexpr (ResourceClass<T>) {
        Result<std::shared_ptr<T>> resource = Resources::Get<T>(key);
        if (!resource) {
            KeyedAssets::ReportMissing(key, resource.Reason());
            return std::shared_ptr<T>();
        }
        KeyedAssets::Cache(key, *resource);
        return *resource;
    } else {
        if (Content::Has(key)) {
            KeyedAssets::Cache(key);
        } else {
            KeyedAssets::ReportMissing(key, "there is no such asset or template");
        }
        return Content::Find<T>(key);
    }
}

template <typename T>
using Loaded = decltype(LoadByKey<T>(std::string()));

/// Completes inside the call for a cached key, and otherwise in a later frame.
template <typename T>
Task<Loaded<T>> LoadByKeyAsync(std::string key) {
    if (!KeyedAssets::IsCached(key)) {
        co_await NextFrame();
    }
    co_return LoadByKey<T>(key);
}

} // namespace Fenwyr::Engine

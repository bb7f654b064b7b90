#pragma once

#include "core/assets/asset_references.hpp"

#include <type_traits>
#include <vector>

/// Turns references into loaded objects, each loaded once until it is released.
///
/// A resource (sprite, sound, mesh) comes as a `std::shared_ptr`, anything else as a plain pointer; a failed load gives
/// null. The asynchronous forms finish inside the call when the key is cached, and otherwise in a later frame.
namespace Fenwyr::AddressableAssetsManager {

template <typename T>
Engine::Loaded<T> GetOrLoadObject(const AssetReference& assetRef) {
    return Engine::LoadByKey<T>(assetRef.key);
}

template <typename T>
Engine::Task<Engine::Loaded<T>> GetOrLoadObjectAsync(const AssetReference& assetRef) {
    return Engine::LoadByKeyAsync<T>(assetRef.key);
}

/// Gives `asset` when the reference is empty or loads nothing. `asset` is a plain or a shared pointer.
template <typename Pointer, typename T = typename std::pointer_traits<Pointer>::element_type>
Pointer GetOrLoadObjectOrUseAsset(const AssetReference& assetRef, Pointer asset) {
    const Pointer loaded = assetRef.IsValid() ? GetOrLoadObject<T>(assetRef) : nullptr;
    return loaded ? loaded : asset;
}

template <typename Pointer, typename T = typename std::pointer_traits<Pointer>::element_type>
Engine::Task<Pointer> GetOrLoadObjectAsyncOrUseAsset(AssetReference assetRef, Pointer asset) {
    if (assetRef.IsValid()) {
        if (const Pointer loaded = co_await GetOrLoadObjectAsync<T>(assetRef)) {
            co_return loaded;
        }
    }
    co_return asset;
}

/// One result for each reference, null ones included.
template <typename T, typename References>
std::vector<Engine::Loaded<T>> GetOrLoadObjects(const References& assetRefs) {
    std::vector<Engine::Loaded<T>> objects;
    for (const AssetReference& assetRef : assetRefs) {
        objects.push_back(GetOrLoadObject<T>(assetRef));
    }
    return objects;
}

/// All the loads run side by side.
template <typename T, typename References>
Engine::Task<std::vector<Engine::Loaded<T>>> GetOrLoadObjectsAsync(const References& assetRefs) {
    std::vector<Engine::Task<Engine::Loaded<T>>> loads;
    loads.reserve(std::size(assetRefs));
    for (const AssetReference& assetRef : assetRefs) {
        loads.push_back(GetOrLoadObjectAsync<T>(assetRef));
    }
    return Engine::WhenAll(std::move(loads));
}

// The same for templates: the root node, or its component `T`.

template <typename T = Engine::Node>
T* GetOrLoadAsset(const AssetReference& assetRef) {
    return GetOrLoadObject<T>(assetRef);
}

template <typename T = Engine::Node>
Engine::Task<T*> GetOrLoadAssetAsync(const AssetReference& assetRef) {
    return GetOrLoadObjectAsync<T>(assetRef);
}

template <typename T>
T* GetOrLoadAssetOrUsePrefab(const AssetReference& assetRef, T* prefab) {
    return GetOrLoadObjectOrUseAsset(assetRef, prefab);
}

template <typename T>
Engine::Task<T*> GetOrLoadAssetAsyncOrUsePrefab(const AssetReference& assetRef, T* prefab) {
    return GetOrLoadObjectAsyncOrUseAsset(assetRef, prefab);
}

template <typename T = Engine::Node, typename References>
std::vector<T*> GetOrLoadAssets(const References& assetRefs) {
    return GetOrLoadObjects<T>(assetRefs);
}

template <typename T = Engine::Node, typename References>
Engine::Task<std::vector<T*>> GetOrLoadAssetsAsync(const References& assetRefs) {
    return GetOrLoadObjectsAsync<T>(assetRefs);
}

/// What has been handed out stays usable.
inline void Release(const AssetReference& assetRef) {
    Engine::KeyedAssets::Release(assetRef.key);
}

inline void ReleaseAll() {
    Engine::KeyedAssets::ReleaseAll();
}

} // namespace Fenwyr::AddressableAssetsManager

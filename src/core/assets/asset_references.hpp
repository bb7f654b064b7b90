/*
 * Wraps a text key in types that say what the key may name: a template with a given component, a
 * data asset of a given class, or a scene. Loading goes by the key through the engine's keyed
 * assets, while the static `ValidateAsset` checks judge an object that is already at hand. The
 * typed forms derive from `AssetReference` and so pass wherever a plain one is taken. The clip,
 * mask and sprite names are mere aliases of it and check nothing.
 */
#pragma once

#include "engine/assets/keyed_asset.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/scene/instantiate.hpp"

#include <string>

namespace Fenwyr {

// Declarations are enough for the aliases below, because a member function of a class template is
// compiled only where it is used. Code that loads or validates must include the full class.
class AddressableAssetDownloadManagerSettings;
class AreaBuffEntity;
class AreaDamageEntity;
class BaseCharacterEntity;
class BaseCharacterModel;
class BaseMonsterCharacterEntity;
class BasePlayerCharacterController;
class BasePlayerCharacterEntity;
class BaseRewardDropEntity;
class BaseUISceneGameplay;
class BuildingEntity;
class CurrencyDropEntity;
class ExpDropEntity;
class GameEffect;
class GameInstance;
class GoldDropEntity;
class HarvestableEntity;
class ItemDropEntity;
class ItemsContainerEntity;
class LanRpgNetworkManager;
class MissileDamageEntity;
class NpcEntity;
class ProjectileEffect;
class ThrowableDamageEntity;
class VehicleEntity;
class WarpPortalEntity;

/// Names a template, asset or resource that is loaded only when it is needed. Authored as the key's text.
using AssetReference = Engine::AssetKey;

// Inline, so `IsDataValid` can be called with or without the inner namespace's name.
inline namespace AssetReferenceUtils {

inline bool IsDataValid(const AssetReference& assetRef) {
    return assetRef.IsValid();
}

} // namespace AssetReferenceUtils

/// Names a template whose root carries a `T`. Only its operations need `T` to be complete.
template <typename T>
struct AssetReferenceComponent : AssetReference {
    /// What a networked template is spawned by.
    int HashAssetId() const { return HashedAssetId(); }

    /// Both give null when the template is missing or lacks a `T`.
    Engine::Task<T*> LoadAssetAsync() const { return Engine::LoadByKeyAsync<T>(key); }
    Engine::Task<Engine::Ref<T>> InstantiateAsync(const Engine::Placement& placement = {}) const {
        return Instantiate(key, placement, placement.parent);
    }

    // A null object, an object that is not a node and a node without a `T` all give false, and
    // nothing is logged.
    static bool ValidateAsset(const Engine::Object* obj) {
        const auto* node = dynamic_cast<const Engine::Node*>(obj);
        return node && node->FindComponent<T>();
    }

private:
    // A coroutine that takes its arguments by value, since it outlives the call that started it:
    // the reference may be gone and a default `placement` is a temporary, so neither may be read
    // after the wait. `parent` is passed a second time as a `Ref`, to be compared with the pointer
    // in `placement` once the load is over.
    static Engine::Task<Engine::Ref<T>> Instantiate(std::string key, Engine::Placement placement,
                                                    Engine::Ref<Engine::Node> parent) {
        const T* source = co_await Engine::LoadByKeyAsync<T>(key);
        // True when a parent was asked for but was destroyed during the load; the result is then
        // null rather than an instance under a dead node. With no parent given this stays false
        // and the instance is made.
        const bool hasLostParent = placement.parent && !parent;
        co_return source && !hasLostParent ? &Engine::Instantiate(*source, placement) : nullptr;
    }
};

// Another name for the same type, so overloads and specialisations cannot tell the two apart.
template <typename T>
using AssetReferenceBaseGameEntity = AssetReferenceComponent<T>;

/// Names a data asset, which can be loaded but not instantiated. `Kind` is the reference's own kind, which a
/// refusal names.
template <typename T, typename Kind>
struct AssetReferenceScriptableObject : AssetReference {
    Engine::Task<T*> LoadAssetAsync() const { return Engine::LoadByKeyAsync<T>(key); }

    // Accepts a `T` or a class derived from it. Null fails the cast too, so an empty object is
    // refused and logged like one of the wrong class. The casts and `typeid` need `T` to be
    // complete.
    static bool ValidateAsset(const Engine::Object* obj) {
        const bool isSupported = dynamic_cast<const T*>(obj) != nullptr;
        if (!isSupported) {
            Engine::Log::Error("AssetReference", "{} only supports {}.", Engine::Types::NameOf(typeid(Kind)),
                               Engine::Types::NameOf(typeid(T)));
        }
        return isSupported;
    }

private:
    // Private with `Kind` as a friend, so that just the struct named as `Kind` can be
    // default-constructed from this base. One that passes some other struct's name gets a deleted
    // constructor instead of logging under the wrong name.
    AssetReferenceScriptableObject() = default;
    friend Kind;
};

/// Names a scene in an asset group.
struct AssetReferenceScene : AssetReference {
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }

    void Describe(Engine::Fields& fields) {
        AssetReference::Describe(fields);
        fields.Add("sceneName", sceneName);
    }
};

using AssetReferenceAnimationClip = AssetReference;
using AssetReferenceAudioClip = AssetReference;
using AssetReferenceAvatarMask = AssetReference;
using AssetReferenceSprite = AssetReference;
// A struct and not an alias, because it has to hand its own name to the base as `Kind`.
struct AssetReferenceDownloadManagerSettings
    : AssetReferenceScriptableObject<AddressableAssetDownloadManagerSettings, AssetReferenceDownloadManagerSettings> {};

using AssetReferenceAreaBuffEntity = AssetReferenceComponent<AreaBuffEntity>;
using AssetReferenceAreaDamageEntity = AssetReferenceComponent<AreaDamageEntity>;
using AssetReferenceBaseCharacterEntity = AssetReferenceComponent<BaseCharacterEntity>;
using AssetReferenceBaseCharacterModel = AssetReferenceComponent<BaseCharacterModel>;
using AssetReferenceBaseMonsterCharacterEntity = AssetReferenceComponent<BaseMonsterCharacterEntity>;
using AssetReferenceBasePlayerCharacterController = AssetReferenceComponent<BasePlayerCharacterController>;
using AssetReferenceBasePlayerCharacterEntity = AssetReferenceComponent<BasePlayerCharacterEntity>;
using AssetReferenceBaseRewardDropEntity = AssetReferenceComponent<BaseRewardDropEntity>;
using AssetReferenceBaseUISceneGameplay = AssetReferenceComponent<BaseUISceneGameplay>;
using AssetReferenceBuildingEntity = AssetReferenceComponent<BuildingEntity>;
using AssetReferenceCurrencyDropEntity = AssetReferenceComponent<CurrencyDropEntity>;
using AssetReferenceExpDropEntity = AssetReferenceComponent<ExpDropEntity>;
using AssetReferenceGameEffect = AssetReferenceComponent<GameEffect>;
using AssetReferenceGameInstance = AssetReferenceComponent<GameInstance>;
using AssetReferenceGoldDropEntity = AssetReferenceComponent<GoldDropEntity>;
using AssetReferenceHarvestableEntity = AssetReferenceComponent<HarvestableEntity>;
using AssetReferenceItemDropEntity = AssetReferenceComponent<ItemDropEntity>;
using AssetReferenceItemsContainerEntity = AssetReferenceComponent<ItemsContainerEntity>;
using AssetReferenceLanRpgNetworkManager = AssetReferenceComponent<LanRpgNetworkManager>;
using AssetReferenceMissileDamageEntity = AssetReferenceComponent<MissileDamageEntity>;
using AssetReferenceNpcEntity = AssetReferenceComponent<NpcEntity>;
using AssetReferenceProjectileEffect = AssetReferenceComponent<ProjectileEffect>;
using AssetReferenceThrowableDamageEntity = AssetReferenceComponent<ThrowableDamageEntity>;
using AssetReferenceVehicleEntity = AssetReferenceComponent<VehicleEntity>;
using AssetReferenceWarpPortalEntity = AssetReferenceComponent<WarpPortalEntity>;

} // namespace Fenwyr

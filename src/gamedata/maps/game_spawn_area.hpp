#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/scene/component.hpp"
#include "gamedata/maps/game_area.hpp"

#include <utility>
#include <vector>

namespace Fenwyr {
namespace Engine {
class NetworkIdentity;
} // namespace Engine

class BaseMonsterCharacterEntity;

/// An area that the server fills with entities when the map starts.
class GameSpawnArea : public GameArea {
public:
    bool dontSpawnOnStart = false;

    void Describe(Engine::Fields& fields) override;
    /// Makes the area's templates known to the network manager; every peer does this.
    virtual void RegisterPrefabs() {}
    virtual void SpawnAll() = 0;

protected:
    void OnCreate() override;

    /// The direct template, or without one the keyed template.
    static void RegisterPrefab(const Engine::Component* prefab, const AssetReference& addressablePrefab);
    /// An unspawned instance of the same choice of template, or null.
    static Engine::NetworkIdentity* TakeInstance(const Engine::Component* prefab,
                                                 const AssetReference& addressablePrefab, const Vector3& position,
                                                 const Quaternion& rotation);
};

/// A spawn area for entities of type `T`, which ask it for their own replacement when they are destroyed.
template <class T>
class GameSpawnAreaOf : public GameSpawnArea {
public:
    using AddressablePrefab = AssetReferenceComponent<T>;

    struct SpawnPrefabData {
        T* prefab = nullptr;
        AddressablePrefab addressablePrefab;
        int level = 0;
        int amount = 0;

        void Describe(Engine::Fields& fields) {
            fields.Add("prefab", prefab);
            fields.Add("addressablePrefab", addressablePrefab);
            fields.Add("level", level);
            fields.Add("amount", amount);
        }
        /// Template, amount, level.
        void DescribeFormerOrder(Engine::Fields& fields) {
            fields.Add("prefab", prefab);
            fields.Add("amount", amount);
            fields.Add("level", level);
            fields.Add("addressablePrefab", addressablePrefab);
        }
        /// `[template, 4]` is four of them, as it always was; a keyed template second would be a second template.
        static bool ReadsFormerOrder(std::size_t count) { return count == 2; }
    };

    std::vector<SpawnPrefabData> spawningPrefabs;

    void Describe(Engine::Fields& fields) override {
        GameSpawnArea::Describe(fields);
        fields.Add("spawningPrefabs", spawningPrefabs);
    }

    void RegisterPrefabs() override {
        for (const SpawnPrefabData& entry : spawningPrefabs) {
            RegisterPrefab(entry.prefab, entry.addressablePrefab);
        }
    }

    void SpawnAll() override {
        for (const SpawnPrefabData& entry : spawningPrefabs) {
            SpawnByAmount(entry.prefab, entry.addressablePrefab, entry.level, entry.amount);
        }
    }

    virtual void SpawnByAmount(T* prefab, const AddressablePrefab& addressablePrefab, int level, int amount) {
        for (int count = 0; count < amount; ++count) {
            Spawn(prefab, addressablePrefab, level, 0.0f);
        }
    }

    /// Spawns after `delay` real seconds, and never in this frame.
    virtual Engine::Routine Spawn(T* prefab, AddressablePrefab addressablePrefab, int level, float delay) {
        co_await Engine::RealSeconds(delay);
        SpawnInternal(prefab, addressablePrefab, level);
    }

    /// The monsters that the area has spawned; an entry reads as null once its monster is gone.
    const std::vector<Engine::Ref<BaseMonsterCharacterEntity>>& GetMonsterCharacterEntityList() const {
        return _monsterCharacterEntityList;
    }

    void AddMonsterCharacterEntityList(Engine::Ref<BaseMonsterCharacterEntity> monster) {
        if (monster.Get()) {
            // Pooled monsters come back for as long as the map runs, and must not pile up.
            std::erase_if(_monsterCharacterEntityList,
                          [&](const auto& known) { return !known.Get() || known.Get() == monster.Get(); });
            _monsterCharacterEntityList.push_back(std::move(monster));
        }
    }

protected:
    /// Null when there is no place for the entity.
    virtual T* SpawnInternal(T* prefab, const AddressablePrefab& addressablePrefab, int level) = 0;

private:
    std::vector<Engine::Ref<BaseMonsterCharacterEntity>> _monsterCharacterEntityList;
};

} // namespace Fenwyr

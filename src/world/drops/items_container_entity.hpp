#pragma once

#include "core/combat_types.hpp"
#include "entities/base/base_game_entity.hpp"
#include "records/character/sync_lists.hpp"
#include "world/drops/loot_lock.hpp"

namespace Fenwyr {

/// A corpse: a list of items that characters take from through a window. It goes when it is empty or its time is up.
class ItemsContainerEntity : public BaseGameEntity, public virtual IActivatableEntity {
public:
    static constexpr float GROUND_DETECTION_Y_OFFSETS = 3.0f;

    /// Seconds from the last entry taken to removal.
    float destroyDelay = 0.0f;
    /// "{0}" is the dropper.
    UILocaleKeySetting formatKeyCorpseTitle{UIFormatKeys::UI_FORMAT_CORPSE_TITLE};
    /// Raised on every peer when it has been emptied.
    Engine::Event<> onPickedUp;

    /// Server: spawns a filled container where the dropper stands.
    static ItemsContainerEntity* DropItems(const ItemsContainerEntity& prefab, const BaseGameEntity& dropper,
                                           RewardGivenType givenType, const std::vector<CharacterItem>& items,
                                           const std::vector<std::string>& looters, float appearDuration,
                                           bool randomPosition = false, bool randomRotation = false);
    /// The same at a point; the dropper, if there is one, only gives its name.
    static ItemsContainerEntity* DropItems(const ItemsContainerEntity& prefab, const BaseGameEntity* dropper,
                                           const Vector3& position, const Quaternion& rotation,
                                           RewardGivenType givenType, const std::vector<CharacterItem>& items,
                                           const std::vector<std::string>& looters, float appearDuration);

    void Describe(Engine::Fields& fields) override;
    std::string EntityTitle() const override;

    SyncListCharacterItem& Items() { return _items; }
    const SyncListCharacterItem& Items() const { return _items; }
    const std::string& DropperTitle() const { return _dropperTitle.Value(); }
    /// Stands in for a dropper that had no synced title.
    int DropperEntityId() const { return _dropperEntityId.Value(); }
    RewardGivenType GivenType() const { return _givenType; }
    const std::vector<std::string>& Looters() const { return _lootLock.Looters(); }

    virtual bool IsAbleToLoot(const BaseCharacterEntity& character) const;
    /// Server, after entries were taken: removes it if none is left.
    virtual void PickedUp();

    float GetActivatableDistance() const override;
    bool ShouldClearTargetAfterActivated() const override { return false; }
    bool ShouldBeAttackTarget() const override { return false; }
    bool ShouldNotActivateAfterFollowed() const override { return false; }
    bool CanActivate() const override { return true; }
    void OnActivate() override;

protected:
    virtual void RpcOnPickedUp() { onPickedUp.Raise(); }

private:
    Engine::CallToAll<> CallRpcOnPickedUp{*this, &ItemsContainerEntity::RpcOnPickedUp};
    Engine::SyncField<std::string> _dropperTitle{*this};
    Engine::SyncField<int> _dropperEntityId{*this};
    SyncListCharacterItem _items{*this};

    RewardGivenType _givenType = RewardGivenType::None;
    LootLock _lootLock;
    bool _isEmptied = false;
};

} // namespace Fenwyr

#pragma once

#include "gamedata/items/drops/item_drop_manager.hpp"
#include "gamedata/stats/amounts.hpp"
#include "records/character/character_item.hpp"
#include "world/drops/base_drop_entity.hpp"
#include "world/respawning.hpp"

namespace Fenwyr {
namespace Engine {
class Animator;
class WorldText;
} // namespace Engine

/// What clients know of an item drop.
struct ItemDropData {
    /// It shows its item's ground model instead of an authored look.
    bool putOnPlaceholder = false;
    /// The first of its items.
    CharacterItem characterItem;

    void Serialize(Engine::ByteWriter& writer) const { writer.Write(putOnPlaceholder, characterItem); }
    void Deserialize(Engine::ByteReader& reader) { reader.Read(putOnPlaceholder, characterItem); }
    bool operator==(const ItemDropData&) const = default;
};

/// Items on the ground: one that was dropped, or a placed bush or chest that rolls its own contents.
class ItemDropEntity : public BaseDropEntity {
public:
    /// A chest's; it gets the trigger "OpenChest".
    Engine::Ref<Engine::Animator> animator;
    /// Currencies that are paid with the items.
    std::vector<CurrencyAmount> rewardExp;
    /// Makes it a chest, which uses up one of this key and wakes the monsters around.
    BaseItem* requireItem = nullptr;
    Engine::Ref<Engine::WorldText> itemOwnerNameText;
    /// The ground model goes under it; by default a child of its own.
    Engine::Ref<Engine::Node> modelContainer;
    /// Rolls the contents of a placed drop.
    ItemDropManager itemDropManager;
    /// Older fields; `MigrateItemDropData` moves them into `itemDropManager`.
    std::uint8_t maxDropItems = 5;
    std::vector<ItemDrop> randomItems;
    ItemDropTable* itemDropTable = nullptr;

    // Server. Each gives null without a template.
    /// Drops an item near the dropper, with the game's template and appear duration. It outlives the dropper.
    static Engine::Task<Engine::Ref<ItemDropEntity>> Drop(const BaseGameEntity& dropper, RewardGivenType givenType,
                                                          CharacterItem item, std::vector<std::string> looters = {});
    static ItemDropEntity* Drop(const ItemDropEntity& prefab, const Vector3& position, const Quaternion& rotation,
                                RewardGivenType givenType, const CharacterItem& item,
                                const std::vector<std::string>& looters, float appearDuration);

    void Describe(Engine::Fields& fields) override;
    std::string EntityTitle() const override;
    void PrepareRelatesData() override;
    /// True when anything moved.
    bool MigrateItemDropData();

    const ItemDropData& GetItemDropData() const { return _itemDropData.Value(); }
    /// The first looter's name, if that player was on the server when it fell.
    const std::string& ItemOwnerName() const { return _itemOwnerName.Value(); }
    /// Known on the server.
    const std::vector<CharacterItem>& DropItems() const { return _dropItems; }

    /// Before the spawn: says how it is replaced.
    virtual void SetSpawnArea(Engine::Ref<GameSpawnAreaOf<ItemDropEntity>> area, ItemDropEntity* prefab,
                              const AssetReferenceItemDropEntity& addressablePrefab, int level,
                              const Vector3& position);
    /// A placed drop also rolls its contents.
    void Init(const std::vector<std::string>& looters = {}) override;

protected:
    void EntityAwake() override;
    void OnSetup() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;
    bool ProceedPickingUpAtServer_Implementation(BaseCharacterEntity& character, UITextKeys& message) override;
    bool AskAreaForReplacement(float delay) override { return _origin.AskForReplacement(delay); }
    void RpcOnPickedUp() override;
    virtual void OnItemDropDataChange(bool isInitial, const ItemDropData& data);

private:
    /// Null when the pick-up must go to a looter and there is none.
    BaseCharacterEntity* ChooseReceiver(BaseCharacterEntity& picker) const;
    /// True when luck doubled the contents.
    bool OpenChest(BaseCharacterEntity& receiver);
    /// Names the first looter on every client, late ones too, if that player is on the server.
    void SendItemOwnerInfoToClients();
    Engine::Task<> ShowDropModel(const BaseItem* item);
    void ShowLabel();

    Engine::SyncField<ItemDropData> _itemDropData{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<std::string> _itemOwnerName{*this, Engine::Delivery::ReliableOrdered};

    std::vector<CharacterItem> _dropItems;
    SpawnOrigin<ItemDropEntity> _origin;
    Engine::Ref<Engine::Node> _dropModel;
    Engine::Task<> _dropModelLoad;
    bool _putOnPlaceholder = false;
};

} // namespace Fenwyr

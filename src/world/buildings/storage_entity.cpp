/*
 * A building that holds items and shows whether it is open. For a scene object, the starting items
 * are put together from a fixed list and a random one and given to the server's storage handlers.
 * Those handlers also know who has the storage open; the server copies their answer into _isOpen
 * in each update, and changes reach OnIsOpenChange.
 */
#include "world/buildings/storage_entity.hpp"

#include "entities/player/components/player_character_building_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/related_data.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {

void StorageEntity::Describe(Engine::Fields& fields) {
    BuildingEntity::Describe(fields);
    fields.Add("storage", storage);
    fields.Add("lockable", lockable);
    fields.Add("canUseByEveryone", canUseByEveryone);
    fields.Add("sceneStorageItems", sceneStorageItems);
    fields.Add("sceneStorageRandomItemManager", sceneStorageRandomItemManager);
    openEvents.DescribeAsOpening(fields);
}

void StorageEntity::PrepareRelatesData() {
    BuildingEntity::PrepareRelatesData();
    RelatedData::Register(sceneStorageItems);
    sceneStorageRandomItemManager.PrepareRelatesData();
}

void StorageEntity::InitSceneObject() {
    BuildingEntity::InitSceneObject();
    // Works on a copy, so that the random items are not added to the configured list.
    std::vector<ItemAmount> contents = sceneStorageItems;
    sceneStorageRandomItemManager.RandomItems(
        [&contents](BaseItem* item, int level, int amount) { contents.push_back({item, level, amount}); });
    PlainList<CharacterItem> items;
    IncreaseItems(items, contents);
    GameInstance::ServerStorageHandlers->SetStorageItems(GetStorageId(), items.Items());
}

void StorageEntity::OnSetup() {
    BuildingEntity::OnSetup();
    // The listener is added before the server sets the first value.
    _isOpen.onChange.Add(this, &StorageEntity::OnIsOpenChange);
    if (IsServer()) {
        _isOpen.SetValue(false);
    }
}

void StorageEntity::EntityUpdate() {
    BuildingEntity::EntityUpdate();
    // Only the server writes the value, and it leaves it alone while there are no storage
    // handlers.
    if (IsServer() && GameInstance::ServerStorageHandlers) {
        _isOpen.SetValue(GameInstance::ServerStorageHandlers->IsStorageEntityOpen(this));
    }
}

void StorageEntity::OnActivate() {
    // The password may be given later, so the callback keeps the object id rather than the entity,
    // and looks up the player's building component only when it runs.
    AskToOpen([objectId = GetObjectId()](const std::string& password) {
        if (PlayerCharacterBuildingComponent* actions = PlayersBuildingActions()) {
            actions->CallCmdOpenStorage(objectId, password);
        }
    });
}

} // namespace Fenwyr

/*
 * Puts many items on the ground as one container and keeps it until they are gone or its time is
 * up. DropItems finds a place, takes an instance, fills it in and spawns it; the loot lock then
 * decides who may take from it, and PickedUp ends its life once the list is empty. Its title is
 * worked out from two synced values, the dropper's title and entity id.
 */
#include "world/drops/items_container_entity.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "engine/base/text/text.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "world/drops/drop_placement.hpp"
#include "world/respawning.hpp"

namespace Fenwyr {
namespace {

const BaseMonsterCharacterEntity* FindMonsterTemplate(int entityId) {
    return AddressableAssetsManager::GetOrLoadAssetOrUsePrefab(
        GameInstance::AddressableMonsterCharacterEntities.ValueOr(entityId),
        GameInstance::MonsterCharacterEntities.ValueOr(entityId));
}

} // namespace

ItemsContainerEntity* ItemsContainerEntity::DropItems(const ItemsContainerEntity& prefab, const BaseGameEntity& dropper,
                                                      RewardGivenType givenType,
                                                      const std::vector<CharacterItem>& items,
                                                      const std::vector<std::string>& looters, float appearDuration,
                                                      bool randomPosition, bool randomRotation) {
    // The random point is raised before Take looks for the ground, since the ground there may be
    // higher than at the dropper's feet.
    const Vector3 position =
        randomPosition ? DropPlacement::PointNear(dropper.Position(), GROUND_DETECTION_Y_OFFSETS) : dropper.Position();
    // In 2D a yaw would turn the container out of the picture plane, so it keeps the dropper's
    // rotation there.
    const bool isTurned = randomRotation && !CurrentGameInstance().Is2D();
    const Quaternion rotation = isTurned ? Respawning::RandomYaw() : dropper.GetNode().Rotation();
    return DropItems(prefab, &dropper, position, rotation, givenType, items, looters, appearDuration);
}

ItemsContainerEntity* ItemsContainerEntity::DropItems(const ItemsContainerEntity& prefab, const BaseGameEntity* dropper,
                                                      const Vector3& position, const Quaternion& rotation,
                                                      RewardGivenType givenType,
                                                      const std::vector<CharacterItem>& items,
                                                      const std::vector<std::string>& looters, float appearDuration) {
    ItemsContainerEntity* container = DropPlacement::Take(prefab, position, rotation);
    if (container) {
        // Everything is set before the spawn, so that clients first see a filled container with
        // its title. Clearing the emptied flag matters for an instance that has been through
        // PickedUp before, which could otherwise neither be looted nor removed.
        container->_items.Assign(items);
        container->_givenType = givenType;
        container->_lootLock.Start(looters);
        container->_isEmptied = false;
        container->_dropperTitle.SetValue(dropper ? dropper->SyncTitle() : std::string());
        // The id is sent only when the title can't serve: a titled dropper gives its title and 0,
        // an untitled one gives an empty title and its id, and no dropper gives an empty title and
        // 0.
        container->_dropperEntityId.SetValue(dropper && dropper->SyncTitle().empty() ? dropper->EntityId() : 0);
        DropPlacement::SpawnFor(*container, appearDuration);
    }
    return container;
}

void ItemsContainerEntity::Describe(Engine::Fields& fields) {
    BaseGameEntity::Describe(fields);
    fields.Add("destroyDelay", destroyDelay);
    fields.Add("formatKeyCorpseTitle", formatKeyCorpseTitle);
    fields.Add("onPickedUp", onPickedUp);
}

std::string ItemsContainerEntity::EntityTitle() const {
    if (!DropperTitle().empty()) {
        return Engine::Text::Format(formatKeyCorpseTitle.GetText(), DropperTitle());
    }
    // The name comes from the monster's template, so it can still be shown after the monster
    // itself has gone.
    if (const BaseMonsterCharacterEntity* monster = FindMonsterTemplate(DropperEntityId())) {
        return Engine::Text::Format(formatKeyCorpseTitle.GetText(), monster->Title());
    }
    return BaseGameEntity::EntityTitle();
}

bool ItemsContainerEntity::IsAbleToLoot(const BaseCharacterEntity& character) const {
    // Once emptied it admits nobody, even while destroyDelay keeps it in the world.
    return !_isEmptied && _lootLock.Admits(character.Id());
}

void ItemsContainerEntity::PickedUp() {
    // Does nothing while items remain, so it may be called after each removal: with three items,
    // the third call ends the container's life. The flag is tested last, so it is not set too
    // early, and further calls don't announce or schedule again.
    if (IsServer() && _items.IsEmpty() && !std::exchange(_isEmptied, true)) {
        CallRpcOnPickedUp();
        NetworkDestroy(destroyDelay);
    }
}

float ItemsContainerEntity::GetActivatableDistance() const {
    return CurrentGameInstance().pickUpItemDistance;
}

void ItemsContainerEntity::OnActivate() {
    // Where no such manager is set, activating has no effect.
    if (GameInstance::ItemsContainerUIVisibilityManager) {
        GameInstance::ItemsContainerUIVisibilityManager->ShowItemsContainerDialog(*this);
    }
}

} // namespace Fenwyr

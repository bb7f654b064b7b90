/*
 * Sends a player's use of a door to the server as a command: opening goes through AskToOpen for a
 * password, closing asks for none. The open state is a synced field whose changes raise the
 * authored events.
 */
#include "world/buildings/door_entity.hpp"

#include "entities/player/components/player_character_building_component.hpp"

namespace Fenwyr {

void DoorEntity::Describe(Engine::Fields& fields) {
    BuildingEntity::Describe(fields);
    fields.Add("lockable", lockable);
    openEvents.DescribeAsOpening(fields);
}

void DoorEntity::OnSetup() {
    BuildingEntity::OnSetup();
    _isOpen.onChange.Add(this, &DoorEntity::OnIsOpenChange);
    if (IsServer()) {
        SetIsOpen(false);
    }
}

void DoorEntity::OnActivate() {
    if (!IsOpen()) {
        // Captures the object id, not the door, because the answer may come later.
        AskToOpen([objectId = GetObjectId()](const std::string& password) {
            if (PlayerCharacterBuildingComponent* actions = PlayersBuildingActions()) {
                actions->CallCmdOpenDoor(objectId, password);
            }
        });
    } else if (PlayerCharacterBuildingComponent* actions = PlayersBuildingActions()) {
        actions->CallCmdCloseDoor(GetObjectId());
    }
}

} // namespace Fenwyr

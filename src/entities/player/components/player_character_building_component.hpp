#pragma once

#include "entities/base/entity_component.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;
class BuildingEntity;

/// All that a player does to buildings. The server tests each request again, except where a new building may stand.
class PlayerCharacterBuildingComponent : public BaseNetworkedGameEntityComponent<BasePlayerCharacterEntity> {
public:
    // The owner's requests. Each answers whether it was sent.
    /// The rotation is in Euler degrees; the parent is the building that it stands on, or 0.
    bool CallCmdConstructBuilding(int itemIndex, const Vector3& position, const Vector3& rotation,
                                  Engine::ObjectId parentObjectId);
    bool CallCmdRepairBuilding(Engine::ObjectId objectId) { return CanInteract(objectId) && _sendRepair(objectId); }
    bool CallCmdDestroyBuilding(Engine::ObjectId objectId) { return CanInteract(objectId) && _sendDestroy(objectId); }
    bool CallCmdOpenStorage(Engine::ObjectId objectId, const std::string& password) {
        return CanInteract(objectId) && _sendOpenStorage(objectId, password);
    }
    bool CallCmdOpenDoor(Engine::ObjectId objectId, const std::string& password) {
        return CanInteract(objectId) && _sendOpenDoor(objectId, password);
    }
    bool CallCmdCloseDoor(Engine::ObjectId objectId) { return CanInteract(objectId) && _sendCloseDoor(objectId); }
    bool CallCmdTurnOnCampFire(Engine::ObjectId objectId) { return CanInteract(objectId) && _sendTurnOn(objectId); }
    bool CallCmdTurnOffCampFire(Engine::ObjectId objectId) { return CanInteract(objectId) && _sendTurnOff(objectId); }
    /// `craftId` is the recipe's index in the workbench's `itemCrafts`.
    bool CallCmdCraftItemByWorkbench(Engine::ObjectId objectId, int craftId) { return _sendCraft(objectId, craftId); }
    /// Also locks it.
    bool CallCmdSetBuildingPassword(Engine::ObjectId objectId, const std::string& password) {
        return CanInteract(objectId) && _sendSetPassword(objectId, password);
    }
    bool CallCmdLockBuilding(Engine::ObjectId objectId) { return CanInteract(objectId) && _sendLock(objectId); }
    bool CallCmdUnlockBuilding(Engine::ObjectId objectId) { return CanInteract(objectId) && _sendUnlock(objectId); }

protected:
    virtual Engine::Task<> CmdConstructBuildingBody(int itemIndex, Vector3 position, Vector3 rotation,
                                                    Engine::ObjectId parentObjectId);

private:
    using Self = PlayerCharacterBuildingComponent;

    /// Owner: shows a refusal itself.
    bool CanInteract(Engine::ObjectId objectId) const;
    /// Null, perhaps after a message, unless the player may act on such a building now.
    template <typename Kind>
    Kind* Reach(Engine::ObjectId objectId) const;
    BuildingEntity* ReachOwnLock(Engine::ObjectId objectId) const;
    /// Tells the player when the password is wrong.
    bool PassesLock(const BuildingEntity& building, const std::string& password) const;
    void Construct(const BuildingEntity& prefab, int itemIndex, const Vector3& position, const Vector3& rotation,
                   Engine::ObjectId parentObjectId);

    /// Hands the request to the body, which may wait for the building to load.
    void CmdConstructBuilding(int itemIndex, const Vector3& position, const Vector3& rotation,
                              Engine::ObjectId parentObjectId) {
        CmdConstructBuildingBody(itemIndex, position, rotation, parentObjectId);
    }
    void CmdRepairBuilding(Engine::ObjectId objectId);
    void CmdDestroyBuilding(Engine::ObjectId objectId);
    void CmdOpenStorage(Engine::ObjectId objectId, const std::string& password);
    void CmdOpenDoor(Engine::ObjectId objectId, const std::string& password);
    void CmdCloseDoor(Engine::ObjectId objectId);
    void CmdTurnOnCampFire(Engine::ObjectId objectId);
    void CmdTurnOffCampFire(Engine::ObjectId objectId);
    void CmdCraftItemByWorkbench(Engine::ObjectId objectId, int craftId);
    void CmdSetBuildingPassword(Engine::ObjectId objectId, const std::string& password);
    void CmdLockBuilding(Engine::ObjectId objectId);
    void CmdUnlockBuilding(Engine::ObjectId objectId);

    Engine::Command<int, Vector3, Vector3, Engine::ObjectId> _sendConstruct{*this, &Self::CmdConstructBuilding};
    Engine::Command<Engine::ObjectId> _sendRepair{*this, &Self::CmdRepairBuilding};
    Engine::Command<Engine::ObjectId> _sendDestroy{*this, &Self::CmdDestroyBuilding};
    Engine::Command<Engine::ObjectId, std::string> _sendOpenStorage{*this, &Self::CmdOpenStorage};
    Engine::Command<Engine::ObjectId, std::string> _sendOpenDoor{*this, &Self::CmdOpenDoor};
    Engine::Command<Engine::ObjectId> _sendCloseDoor{*this, &Self::CmdCloseDoor};
    Engine::Command<Engine::ObjectId> _sendTurnOn{*this, &Self::CmdTurnOnCampFire};
    Engine::Command<Engine::ObjectId> _sendTurnOff{*this, &Self::CmdTurnOffCampFire};
    Engine::Command<Engine::ObjectId, int> _sendCraft{*this, &Self::CmdCraftItemByWorkbench};
    Engine::Command<Engine::ObjectId, std::string> _sendSetPassword{*this, &Self::CmdSetBuildingPassword};
    Engine::Command<Engine::ObjectId> _sendLock{*this, &Self::CmdLockBuilding};
    Engine::Command<Engine::ObjectId> _sendUnlock{*this, &Self::CmdUnlockBuilding};
};

} // namespace Fenwyr

#pragma once

#include "world/buildings/building_entity.hpp"
#include "world/buildings/switch_events.hpp"

namespace Fenwyr {

/// A building that opens and closes; its authored events move the leaf. It is closed after loading.
class DoorEntity : public BuildingEntity {
public:
    bool lockable = false;
    SwitchEvents openEvents;

    void Describe(Engine::Fields& fields) override;
    bool Lockable() const override { return lockable; }
    bool IsOpen() const { return _isOpen.Value(); }
    void SetIsOpen(bool value) { _isOpen.SetValue(value); }

    bool CanActivate() const override { return !IsDead(); }
    void OnActivate() override;

protected:
    void OnSetup() override;

private:
    void OnIsOpenChange(bool isInitial, bool isOpen) { openEvents.Raise(isInitial, isOpen); }

    Engine::SyncField<bool> _isOpen{*this, Engine::Delivery::ReliableOrdered};
};

} // namespace Fenwyr

#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

class IDamageableEntity;
class IPlayerCharacterData;

/// Shows its objects exactly while a piece of game state holds. It looks after every frame's updates.
class UIStateActivator : public Engine::Component {
public:
    NodeList activateObjects;

    void Describe(Engine::Fields& fields) override;

protected:
    /// Nothing leaves the objects as they are.
    virtual std::optional<bool> IsOn() const = 0;

private:
    void LateUpdate() override;
};

/// The activate button, while the selected entity can be activated.
class ActivateButtonActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

class HoldActivateButtonActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

class PickUpButtonActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

class CraftItemUIActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

class RefineItemUIActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

/// The button that gets the playing character off its vehicle.
class ExitVehicleActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

/// The reload button, while the weapon in hand takes ammunition.
class ReloadButtonActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

/// The zoom button, while the weapon in hand zooms.
class ZoomButtonActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

/// One set of objects for the view over the shoulder and one for the view through the eyes.
class ViewModeButtonActivator final : public Engine::Component {
public:
    NodeList tpsActivateObjects;
    NodeList fpsActivateObjects;

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;
};

// These follow the dialogs of the gameplay screen; without one they leave the objects alone.

class ShopUIActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

class StorageUIActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

class RepairItemUIActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

class DismantleItemUIActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

class EnhanceSocketItemUIActivator final : public UIStateActivator {
    std::optional<bool> IsOn() const override;
};

/// A sign of standing in a safe area: for the character it is placed under, else for the playing one.
class IsInSafeAreaActivator final : public UIStateActivator {
private:
    void OnStart() override;
    void OnDestroy() override;
    std::optional<bool> IsOn() const override;
    void Watch(IPlayerCharacterData* character);

    Engine::Ref<IDamageableEntity> _entity;
    bool _followsPlayingCharacter = false;
};

/// Signs shown while the playing character has a buff whose source is of one category.
class BuffCategoryUIActivator final : public Engine::Component {
public:
    std::string buffCategory;
    NodeList appliedSignObjects;

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;
};

} // namespace Fenwyr

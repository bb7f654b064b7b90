#pragma once

#include "engine/base/math/math.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class IWeaponItem;
class ShooterPlayerCharacterController;
struct CharacterItem;
struct CrosshairSetting;

/// Opens the crosshair on every shot and while the character moves, and closes it while it stands.
class ShooterCrosshairUpdater : public Engine::Component {
public:
    Engine::Ref<ShooterPlayerCharacterController> Controller;
    /// Width and height, in screen units.
    Vector2 CurrentCrosshairSize;
    /// The setting's rates are per fiftieth of a second.
    float spreadUpdateScale = 50.0f;

    void Describe(Engine::Fields& fields) override;
    /// On each launch of damage.
    virtual void Trigger(const CharacterItem& weapon);
    virtual void UpdateCrosshair(const CrosshairSetting& setting, float power);

protected:
    void Update() override;

private:
    BasePlayerCharacterEntity* PlayingCharacterEntity() const;
    /// What the weapons of the character make of the crosshair together; only with a playing character.
    static CrosshairSetting CurrentCrosshairSetting(const BasePlayerCharacterEntity& character);

    float _addSpread = 0.0f;
};

/// Kicks the camera on every shot, by the weapon's recoil and the character's stance.
class ShooterRecoilUpdater : public Engine::Component {
public:
    Engine::Ref<ShooterPlayerCharacterController> Controller;
    float recoilRateWhileSwimming = 1.5f;
    float recoilRateWhileSprinting = 2.0f;
    float recoilRateWhileWalking = 0.5f;
    float recoilRateWhileMoving = 1.0f;
    float recoilRateWhileCrouching = 0.5f;
    float recoilRateWhileCrawling = 0.5f;
    float recoilPitchScale = 1.0f;
    float recoilYawScale = 1.0f;
    float recoilRollScale = 1.0f;

    void Describe(Engine::Fields& fields) override;
    virtual void Trigger(const CharacterItem& weapon);
};

/// Reloads both hands, a few rounds at a time where the weapon asks for that, until they are full or the bag is empty.
class ShooterReloadUpdater : public Engine::Component {
public:
    Engine::Ref<ShooterPlayerCharacterController> Controller;

    void Describe(Engine::Fields& fields) override;
    bool IsReloading() const { return _isReloading; }
    virtual void Reload();
    virtual void Interrupt() { _isReloading = false; }
    bool ProceedReloading(bool isLeftHand, const IWeaponItem* weaponItem, int ammoAmount);

protected:
    void Update() override;

private:
    BasePlayerCharacterEntity* PlayingCharacterEntity() const;
    /// One hand's step of the cycle.
    bool ReloadHand(bool isLeftHand);

    bool _isReloading = false;
    /// The ammunition that this cycle loads into each hand, fixed by its first step.
    std::optional<int> _reloadedDataIdR;
    std::optional<int> _reloadedDataIdL;
};

} // namespace Fenwyr

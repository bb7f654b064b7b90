#pragma once

#include "models/base_character_model.hpp"
#include "models/classic/classic_animations.hpp"

namespace Fenwyr {

/// What the two older 3D models share: records of clips, and the choice among them by weapon type and skill.
class BaseRemakeCharacterModel : public BaseCharacterModel, public IModelWithSkinnedMeshRenderer {
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    DefaultAnimations defaultAnimations;
    std::vector<WeaponAnimations> weaponAnimations;
    std::vector<SkillAnimations> skillAnimations;

    void Describe(Engine::Fields& fields) override;
    Engine::SkinnedMeshRenderer* GetSkinnedMeshRenderer() const override { return skinnedMeshRenderer; }

    void SetOutfit(CharacterOutfit outfit) override;
    void SetDefaultAnimations() override;

    const WeaponAnimations* TryGetWeaponAnimations(int dataId) const;
    const SkillAnimations* TryGetSkillAnimations(int dataId) const;
    /// An empty record for an action that has no animation. An index outside the attack list means its first.
    const ActionAnimation& GetActionAnimation(AnimActionType animActionType, int dataId, int index) const;
    const SharedClip& GetWeaponChargeClip(int dataId, bool isLeftHand) const;
    const SharedClip& GetSkillCastClip(int dataId) const;
    bool IsSkillCastClipPlayingAllLayers(int dataId) const;

    int GetAttackRandomMax(int dataId, bool isLeftHand) const override;
    ActionTiming GetAttackAnimation(int dataId, bool isLeftHand, int animationIndex) const override;
    ActionTiming GetReloadAnimation(int dataId, bool isLeftHand) const override;
    ActionTiming GetSkillActivateAnimation(int dataId) const override;
    SkillActivateAnimationType GetSkillActivateAnimationType(int dataId) const override;

protected:
    void SetupComponent() override;
    void OnEnable() override;
    /// Hands the back-end the clips of a record; `ClipFor` fills its gaps.
    virtual void SetupClips(const MovementAnimations& record) = 0;
    const SharedClip& ClipFor(const MovementAnimations& record, const ClipSlot& slot) const;
    void StopAllActions();
    /// Gives the back-end the clips of the weapon in hand, or else of the game's default weapon.
    void SetClipBasedOnWeapon(const EquipWeapons& weapons);
    /// The record of the type, whose gaps the default record fills; nothing when the type's clips are shown already.
    void SetClipBasedOnWeaponType(const WeaponType* weaponType);

    /// One action or cast runs at a time.
    Engine::Task<> _actionRoutine;
    /// While this holds, hits and pickups are not played.
    bool _isDoingAction = false;

private:
    std::span<const ActionAnimation> AttackAnimations(int dataId, bool isLeftHand) const;
    const ActionAnimation& ReloadAnimation(int dataId, bool isLeftHand) const;
    const ActionAnimation& SkillActivateAnimation(int dataId) const;

    /// The weapon type whose clips the back-end has; null for the default record's.
    const WeaponType* _clipsWeaponType = nullptr;
};

} // namespace Fenwyr

#pragma once

#include "models/base_character_model.hpp"
#include "models/sprites/animations_2d.hpp"

namespace Fenwyr {

/// What both 2D models share: their records, and the choice among them by action and by the way the character faces.
template <class Clip>
class BaseCharacterModel2D : public BaseCharacterModel {
public:
    DirectionalClips<Clip> idleAnimation2D;
    DirectionalClips<Clip> moveAnimation2D;
    DirectionalClips<Clip> deadAnimation2D;
    ActionClips<Clip> defaultAttackAnimation2D;
    /// Not played: a skill without a record casts with its activation's clips.
    DirectionalClips<Clip> defaultSkillCastAnimation2D;
    ActionClips<Clip> defaultSkillActivateAnimation2D;
    ActionClips<Clip> defaultReloadAnimation2D;
    std::vector<WeaponClips<Clip>> weaponAnimations2D;
    std::vector<SkillClips<Clip>> skillAnimations2D;

    void Describe(Engine::Fields& fields) override;

    DirectionType2D GetDirectionType2D() const;
    const WeaponClips<Clip>* TryGetWeaponAnimations(int dataId) const;
    const SkillClips<Clip>* TryGetSkillAnimations(int dataId) const;
    /// Null for a kind of action that has no animation.
    const ActionClips<Clip>* GetActionAnimation(AnimActionType animActionType, int dataId) const;
    const DirectionalClips<Clip>& GetSkillCastAnimation(int dataId) const;

    ActionMotion PlayWeaponChargeClip(int dataId, bool isLeftHand) override { return {}; }
    void StopWeaponChargeAnimation() override {}

    int GetAttackRandomMax(int dataId, bool isLeftHand) const override { return 1; }
    ActionTiming GetAttackAnimation(int dataId, bool isLeftHand, int animationIndex) const override;
    ActionTiming GetReloadAnimation(int dataId, bool isLeftHand) const override;
    ActionTiming GetSkillActivateAnimation(int dataId) const override;
    SkillActivateAnimationType GetSkillActivateAnimationType(int dataId) const override;

protected:
    void OnEnable() override;
    /// The set's clip for the way that the character faces.
    const Clip& Facing(const DirectionalClips<Clip>& set) const { return set.GetClipByDirection(GetDirectionType2D()); }
    void StopActionRoutine();

    /// One action or cast runs at a time.
    Engine::Task<> _actionRoutine;

private:
    ActionTiming TimingOf(AnimActionType animActionType, int dataId) const;
};

extern template class BaseCharacterModel2D<AnimationClip2D*>;
extern template class BaseCharacterModel2D<AnimatorClip2D>;

} // namespace Fenwyr

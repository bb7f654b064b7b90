#pragma once

#include "models/classic/base_remake_character_model.hpp"

#include <bitset>

namespace Fenwyr {

namespace Engine {
class AnimatorController;
class AnimatorOverrideController;
} // namespace Engine

/// A 3D model that leaves the choice of clips to an authored state machine, whose placeholders it fills.
class AnimatorCharacterModel : public BaseRemakeCharacterModel, public IModelWithAnimator {
public:
    FENWYR_MEMBER_ENUM(AnimatorControllerType, std::uint8_t, Simple, Advance, Custom);

    /// Seconds over which the two speed parameters follow the movement.
    float movementDampingTme = 0.1f;
    /// An author's note.
    AnimatorControllerType controllerType = AnimatorControllerType::Simple;
    /// When left empty, the first on the node or below it.
    Engine::Ref<Engine::Animator> animator;
    /// When left empty, the animator's own.
    Engine::AnimatorController* animatorController = nullptr;
    /// The layer of an action that does not play on all of them, and the action's state on each layer.
    int actionStateLayer = 0;
    std::vector<std::string> actionStateNames{"Action", "Action"};
    int castSkillStateLayer = 0;
    std::vector<std::string> castSkillStateNames{"CastSkill", "CastSkill"};

    void Describe(Engine::Fields& fields) override;
    Engine::Animator* GetAnimator() const override { return animator; }

    void PlayHitAnimation() override;
    float GetJumpAnimationDuration() const override;
    void PlayJumpAnimation() override;
    void PlayPickupAnimation() override;
    ActionMotion PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                     float playSpeedMultiplier = 1.0f) override;
    ActionMotion PlaySkillCastClip(int dataId, float duration) override;
    ActionMotion PlayWeaponChargeClip(int dataId, bool isLeftHand) override;
    void StopActionAnimation() override;
    void StopSkillCastAnimation() override;
    void StopWeaponChargeAnimation() override;

protected:
    void SetupComponent() override;
    void SetupClips(const MovementAnimations& record) override;
    void PlayMoveAnimation() override;

private:
    static constexpr int kGroupCount = Engine::ToNumber(ClipGroup::Pickup) + 1;

    bool IsAnimating() const;
    float Rate(ClipGroup group) const { return _speedRates[Engine::ToNumber(group)]; }
    bool HasClip(ClipGroup group) const { return _hasClip[Engine::ToNumber(group)]; }
    void WriteStride();
    void ClearFlags(std::initializer_list<int> parameters);
    void OverrideAnimationClip(const ClipSlot& slot, const SharedClip& clip);
    void PlayStates(const std::vector<int>& stateNameHashes, int layer, bool onAllLayers);
    Engine::Task<> PlayActionAnimation_Animator(ActionAnimation animation, float speed);
    Engine::Task<> PlaySkillCastClip_Animator(int dataId, float duration);
    Engine::Task<> FireTrigger(int parameter);

    std::shared_ptr<Engine::AnimatorOverrideController> _overrides;
    /// Those of the state names, by layer, as they were when the model was set up.
    std::vector<int> _actionStateNameHashes;
    std::vector<int> _castSkillStateNameHashes;
    std::array<float, kGroupCount> _speedRates{};
    std::bitset<kGroupCount> _hasClip;
};

} // namespace Fenwyr

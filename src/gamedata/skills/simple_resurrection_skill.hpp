#pragma once

#include "core/text/ui_text_keys.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/incremental.hpp"

#include <cstdint>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseCharacterEntity;

/// Brings a dead player back to life where it lies.
class SimpleResurrectionSkill : public BaseSkill {
public:
    /// The cast distance.
    IncrementalFloat buffDistance;
    Buff buff;
    /// The shares of its maximum HP and MP that the target comes back with.
    float resurrectHpRate = 0.1f;
    float resurrectMpRate = 0.1f;

    void Describe(Engine::Fields& fields) override;
    SkillType GetSkillType() const override { return SkillType::Active; }
    bool RequiredTarget() const override { return true; }
    const Buff* TryGetBuff() const override { return &buff; }
    float GetCastDistance(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand) override;
    bool CanUse(BaseCharacterEntity& character, int level, int amount, bool isLeftHand, std::uint32_t targetObjectId,
                UITextKeys& gameMessage, bool isItem = false) override;

protected:
    void ApplySkillImplement(const SkillActivation& activation) override;
};

} // namespace Fenwyr

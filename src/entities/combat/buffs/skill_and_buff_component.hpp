#pragma once

#include "entities/combat/buffs/recovery.hpp"

#include <map>
#include <memory>
#include <string>

namespace Fenwyr {

/// Server: once a second it advances a character's summons, buffs and cooldowns, and ends those that have run out.
/// While there are none it leaves the frames; the character wakes it when its cooldowns or stats change, or it takes a
/// loss, as a death is.
class CharacterSkillAndBuffComponent final : public BaseGameEntityComponent<BaseCharacterEntity> {
public:
    static constexpr float SKILL_BUFF_UPDATE_DURATION = 1.0f;

    bool AlwaysUpdate() const override { return true; }
    void EntityUpdate() override;

    // Each rolls for the buffs that may end on that occasion.
    void OnAttack();
    void OnAttacked();
    void OnUseSkill();
    void OnUseItem();
    void OnPickupItem();

    /// Ends the buff at once, as if its time had run out.
    void EndBuff(int index);

private:
    void RunOnce(BaseCharacterEntity& character);
    bool HasNothingToTick() const;
    void TickVehicle(float seconds);
    void TickSummons(float seconds);
    void TickBuffs(float seconds);
    void TickBuff(int index, float seconds);
    void TickSkillUsages(float seconds);
    /// Applies the share of the buff that falls in that many seconds.
    void Recover(const std::string& id, const CharacterBuff& buff, const CalculatedBuff& calculated, float seconds);
    void DropEndedRecoveries();

    /// By the id of a buff or a summon.
    std::map<std::string, CharacterRecoveryData> _recoveryBuffs;
    std::optional<CharacterRecoveryData> _vehicleRecovery;
    /// What `_vehicleRecovery` was made from.
    std::shared_ptr<const CalculatedBuff> _vehicleBuff;
    float _updatingTime = 0;
    SleptFrames _slept;
};

} // namespace Fenwyr

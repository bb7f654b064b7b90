#pragma once

#include "core/amount_map.hpp"
#include "engine/scene/component.hpp"
#include "entities/combat/hits/hit_register_data.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "records/character/character_item.hpp"

#include <bitset>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace Fenwyr {

class BaseGameEntity;
class DamageableHitBox;
class DamageInfo;

/// What one attack or use of a skill may do, and what it has done so far.
struct HitValidateData {
    /// One mark for each trigger index.
    using TriggerMarks = std::bitset<256>;

    Engine::Ref<BaseGameEntity> Attacker;
    std::vector<float> TriggerDurations;
    /// The highest spread index.
    std::uint8_t FireSpread = 0;
    /// Null for a skill that delivers nothing by itself.
    DamageInfo* Delivery = nullptr;
    /// One map for each trigger that there is ammunition for.
    std::vector<DamageMap> DamageAmounts;
    bool IsLeftHand = false;
    CharacterItem Weapon;
    /// Null for an attack.
    BaseSkill* Skill = nullptr;
    int SkillLevel = 0;
    int SkillAmount = 1;
    /// The skill's target as the use was validated against it.
    Engine::ObjectId TargetObjectId = 0;
    /// The skill item, until the server has taken it.
    std::optional<int> OwedItemDataId;

    /// Accepted hits, by `GetHitId` and by `GetHitObjectId`.
    std::map<std::uint16_t, int> HitsCount;
    std::set<std::uint64_t> HitObjects;
    TriggerMarks AppliedTriggers;
    /// A skill's triggers whose costs the server has asked for, and those of them that were met.
    TriggerMarks ChargedTriggers;
    TriggerMarks PaidTriggers;

    /// How many hits of the same launch have been accepted.
    int CountHits(const HitRegisterData& hitData) const;
};

/// Remembers the characters' recent actions, and judges the hits that their owners report.
class IHitRegistrationManager {
public:
    virtual ~IHitRegistrationManager() = default;

    /// Null when there is no such action.
    virtual std::shared_ptr<HitValidateData> GetHitValidateData(const BaseGameEntity& attacker,
                                                                int simulateSeed) const = 0;
    /// Replaces an earlier action of that seed.
    virtual std::shared_ptr<HitValidateData> PrepareHitRegValidation(BaseGameEntity& attacker, int simulateSeed,
                                                                     HitValidateData action) = 0;
    /// Server: true when the hit was handed to the hit box. A refusal is silent.
    virtual bool PerformValidation(BaseGameEntity& attacker, const HitRegisterData& hitData) = 0;
    /// Server: the aim that the attacker's client gave a trigger of the action, as it may honestly have been. An aim
    /// along a direction says where the launch begins, and one that begins farther from the attacker than its client
    /// can have seen it is taken as if it began at the farthest such point on the way.
    virtual AimPosition HonestAim(const BaseGameEntity& attacker, const HitValidateData& action, AimPosition aim) = 0;
    /// For an attacker that leaves the world.
    virtual void ForgetActions(const BaseGameEntity& attacker) = 0;
    virtual void ClearData() = 0;
};

/// Accepts a hit that fits a recent action, lies near where its target was half a round trip ago, and lies within
/// the action's reach of where the attacker is.
class DefaultHitRegistrationManager final : public Engine::Component, public IHitRegistrationManager {
public:
    /// The most actions kept for one attacker.
    static constexpr int MAX_VALIDATE_QUEUE_SIZE = 16;

    /// How far beyond a hit box's largest half-size a hit may lie.
    float hitValidationBuffer = 2.0f;

    void Describe(Engine::Fields& fields) override;

    std::shared_ptr<HitValidateData> GetHitValidateData(const BaseGameEntity& attacker,
                                                        int simulateSeed) const override;
    std::shared_ptr<HitValidateData> PrepareHitRegValidation(BaseGameEntity& attacker, int simulateSeed,
                                                             HitValidateData action) override;
    bool PerformValidation(BaseGameEntity& attacker, const HitRegisterData& hitData) override;
    AimPosition HonestAim(const BaseGameEntity& attacker, const HitValidateData& action, AimPosition aim) override;
    void ForgetActions(const BaseGameEntity& attacker) override;
    void ClearData() override;

private:
    struct SeededAction {
        int simulateSeed;
        std::shared_ptr<HitValidateData> action;
    };

    /// How fast an attacker could move at one time, as this peer had it.
    struct SpeedSample {
        std::int64_t timestamp = 0;
        float speed = 0;
    };

    /// Server: notes how fast each player whose client reports its hits can move, whenever hit boxes note their poses.
    void Update() override;
    /// How long the attacker's speeds are kept: as long as its reports of its longest flight can still come.
    float SpeedSpan(const BaseGameEntity& attacker) const;
    /// The fastest that the attacker could move over the last seconds, as this peer had it.
    float FastestSpeed(const BaseGameEntity& attacker, float seconds) const;
    /// How far the attacker may have been, as its client saw it, from where this peer has it. Its position comes from
    /// that client after a delay that the lag compensation's history spans, and a missile's hit comes after its flight.
    float HonestDrift(const BaseGameEntity& attacker, float flightSeconds) const;
    /// The hit box as the attacker's client saw it, half a round trip ago.
    static Engine::Bounds SeenBounds(const BaseGameEntity& attacker, const DamageableHitBox& hitBox);
    bool IsHit(const HitRegisterData& hitData, const Engine::Bounds& seen) const;
    /// Whether the launch started where the attacker may have been, and reached no farther than the action does.
    bool IsWithinReach(const BaseGameEntity& attacker, const HitValidateData& action, const HitRegisterData& hitData,
                       const Engine::Bounds& seen);
    /// Whether one more of the attacker's reports that were refused, or aims that were taken nearer, is logged; a yes
    /// counts towards the most that are.
    bool MayLogRefusal(const BaseGameEntity& attacker);

    /// Each attacker's actions, oldest first.
    std::unordered_map<const BaseGameEntity*, std::vector<SeededAction>> _validatingHits;
    /// How many of each attacker's reports and aims beyond their reach have been logged.
    std::unordered_map<const BaseGameEntity*, int> _loggedRefusals;
    /// The speeds of each player whose client reports its hits, oldest first.
    std::unordered_map<const BaseGameEntity*, std::deque<SpeedSample>> _speeds;
};

} // namespace Fenwyr

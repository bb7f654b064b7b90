/*
 * Holds the rules that depend on where characters stand: damage from falls, whether a building
 * blocks an interaction, and where and how summons appear. ApplyFallDamage changes the character
 * it is given, while the other methods only compute an answer. Distances and the building layer
 * come from the rule and the game settings.
 */
#include "engine/base/math/random.hpp"
#include "engine/physics/physics.hpp"
#include "entities/character/base_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "world/buildings/building_entity.hpp"

namespace Fenwyr {
namespace {

constexpr std::size_t kMaxSightHits = 32;

/// Pushes a coordinate out to the edge of a square, unless it is 0.
float ToEdge(float unitCoordinate, float halfSide) {
    return unitCoordinate == 0.0f ? 0.0f : std::copysign(halfSide, unitCoordinate);
}

} // namespace

void DefaultGameplayRule::ApplyFallDamage(BaseCharacterEntity& character, const Vector3& lastGroundedPosition) {
    const float height = lastGroundedPosition.y - character.Position().y;
    // The first test stops upward or level movement from counting as a fall even when the minimum
    // distance is 0.
    if (height <= 0.0f || height < fallDamageMinDistance) {
        return;
    }
    int damage = character.MaxHp();
    if (const float range = fallDamageMaxDistance - fallDamageMinDistance; range != 0.0f) {
        // Damage grows in a straight line from the minimum distance. With distances 5 and 15 and
        // 200 MaxHp, a fall of 10 costs 5 * 200 / 10 = 100. Beyond the maximum distance it exceeds
        // MaxHp. When both distances are equal, the division is skipped and the full MaxHp is
        // taken.
        damage = std::max(0, Math::CeilToInt((height - fallDamageMinDistance) * static_cast<float>(damage) / range));
    }
    // Health must be lowered before the IsDead check below, which decides on the recovery call.
    character.SetCurrentHp(Math::SaturateToInt(std::int64_t{character.CurrentHp()} - damage));
    character.ReceivedDamage({.fromPosition = character.Position()}, {CombatAmountType::NormalDamage, damage});
    if (character.IsDead()) {
        character.ValidateRecovery(character.GetInfo());
    }
}

bool DefaultGameplayRule::CanInteractEntity(const BaseCharacterEntity& character, std::uint32_t objectId) const {
    const auto* target = character.FindSpawned<BaseGameEntity>(objectId);
    if (!target || !character.CanDoActions()) {
        return false;
    }
    const Vector3 toTarget = target->Position() - character.Position();
    const Ray sight{character.meleeDamageTransform->Position(), toTarget};
    std::array<Engine::RaycastHit, kMaxSightHits> hits;
    // The ray asks only for the building layer, so a target on another layer is not among the
    // hits, and a clear line ends in the final `return true`.
    const int hitCount =
        Engine::Physics::RaycastAll(sight, Math::Length(toTarget), hits, GameAccess::Settings().buildingLayer.Mask(),
                                    Engine::QueryTriggerInteraction::Ignore);
    for (const Engine::RaycastHit& hit : std::span(hits).first(hitCount)) {
        const auto* standIn = hit.node->FindComponent<IGameEntity>();
        const BaseGameEntity* entity = standIn ? standIn->Entity() : nullptr;
        // Tested before the building check, so that a target which is itself a building does not
        // block its own use.
        if (entity == target) {
            return true;
        }
        if (dynamic_cast<const BuildingEntity*>(entity)) {
            return false;
        }
    }
    return true;
}

Vector3 DefaultGameplayRule::GetSummonPosition(const BaseCharacterEntity& character) const {
    const GameInstance& settings = GameAccess::Settings();
    // With summon distances of 2 and 4 this is 3, and a draw of (0.2, -0.7) becomes offsets of 3
    // and -3. The draw supplies only the signs; its length has no effect.
    const float distance = (settings.minSummonDistance + settings.maxSummonDistance) * 0.5f;
    const Vector2 drawn = Engine::Random::InsideUnitCircle();
    const float across = ToEdge(drawn.x, distance);
    const float along = ToEdge(drawn.y, distance);
    // In 2D the second offset goes to y; in 3D it goes to z and the height stays the character's.
    return character.Position() + (settings.Is2D() ? Vector3(across, along, 0.0f) : Vector3(across, 0.0f, along));
}

Quaternion DefaultGameplayRule::GetSummonRotation(const BaseCharacterEntity& character) const {
    return GameAccess::Settings().Is2D() ? Quaternion() : character.GetNode().Rotation();
}

} // namespace Fenwyr

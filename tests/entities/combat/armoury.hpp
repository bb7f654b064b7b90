#pragma once

#include "records/character_data_extensions.hpp"
#include "support/game/two_players.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

/// The proving ground with a weapon or skill for every way of fighting, and without natural regeneration, so that hit
/// points tell what has happened. Its weapons deal 10, its strikes what the weapon does, and a Post is a dummy with
/// 1000 hit points that shrugs off the status effect Ward. "templates/charger" is a mount for two from whose seats one
/// may strike and use skills.
namespace Fenwyr::Testing {

inline constexpr int kPostHp = 1000;
/// Skills that strike as the weapon does, and cost nothing.
inline constexpr std::array kBlows = {"Jab", "Hook", "Chop", "Swipe", "Thrust", "Swat"};

enum class Flatness { Deep, Flat };
/// A flat armoury is a 2D game on the court of the 2D movement sampler, with "templates/flat_post" for a post.
void StartArmoury(Flatness flatness = Flatness::Deep);
/// A flat game's hero, a Runner with the Fighter's things.
BasePlayerCharacterEntity& PlayFlat();

/// Server. Each ends once the stats have been rebuilt.
CharacterItem Wield(BaseCharacterEntity& character, std::string_view weapon, int rounds = 0);
void Teach(BaseCharacterEntity& character, std::string_view skill);
BaseMonsterCharacterEntity& SpawnPost(float x, float z);
int DamageTo(const BaseMonsterCharacterEntity& post);

/// The owner's side. Each aims straight ahead; the second of each pair also waits for the end.
bool BeginAttack(BaseCharacterEntity& character);
void AttackOnce(BaseCharacterEntity& character);
bool BeginSkill(BaseCharacterEntity& character, std::string_view skill, const Vector3& point = {});
void UseSkillOnce(BaseCharacterEntity& character, std::string_view skill, const Vector3& point = {});
void AwaitRest(const BaseCharacterEntity& character);

} // namespace Fenwyr::Testing

/*
 * Revives a dead player where they lie, with a share of their maximum hit points and mana, and
 * then gives them the skill's buff. CanUse and ApplySkillImplement both find the target through
 * FindDeadPlayer, so a player who came back to life between the check and the effect is left
 * alone. The revival itself runs only on the server.
 */
#include "gamedata/skills/simple_resurrection_skill.hpp"

#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/skills/base_skill.hpp"

namespace Fenwyr {
namespace {

// Null stands for three cases alike: no entity under the id, an entity that is not a player, and a
// player who is still alive.
BasePlayerCharacterEntity* FindDeadPlayer(std::uint32_t objectId) {
    auto* player = dynamic_cast<BasePlayerCharacterEntity*>(TryGetEntityByObjectId(objectId));
    return player && player->IsDead() ? player : nullptr;
}

} // namespace

void SimpleResurrectionSkill::Describe(Engine::Fields& fields) {
    BaseSkill::Describe(fields);
    fields.Add("buffDistance", buffDistance);
    fields.Add("buff", buff);
    fields.Add("resurrectHpRate", resurrectHpRate);
    fields.Add("resurrectMpRate", resurrectMpRate);
}

float SimpleResurrectionSkill::GetCastDistance(BaseCharacterEntity&, int skillLevel, bool) {
    return buffDistance.GetAmount(skillLevel);
}

bool SimpleResurrectionSkill::CanUse(BaseCharacterEntity& character, int level, int, bool isLeftHand,
                                     std::uint32_t targetObjectId, UITextKeys& gameMessage, bool isItem) {
    return BaseSkill::CanUse(character, level, 1, isLeftHand, targetObjectId, gameMessage, isItem) &&
           FindDeadPlayer(targetObjectId);
}

void SimpleResurrectionSkill::ApplySkillImplement(const SkillActivation& activation) {
    BasePlayerCharacterEntity* target = FindDeadPlayer(activation.targetObjectId);
    if (!target || !GameAccess::IsServer()) {
        return;
    }
    // Rounding up keeps a small positive rate from coming out as zero: 0.25 of 250 is 62.5 and
    // gives 63, and 0.01 of 50 gives 1.
    const int hp = Math::CeilToInt(resurrectHpRate * static_cast<float>(GetCaches(*target).MaxHp()));
    const int mp = Math::CeilToInt(resurrectMpRate * static_cast<float>(GetCaches(*target).MaxMp()));
    target->SetCurrentHp(hp);
    target->SetCurrentMp(mp);
    target->SetCurrentFood(0);
    target->SetCurrentWater(0);
    target->StopMove();
    // Brought back with no hit points, it still lies dead and waits for its respawn.
    if (!target->IsDead()) {
        target->CancelRespawnHere();
    }
    target->CallRpcOnRespawn();
    // The buff waits until the hit points are set, so that with a rate above zero it reaches a
    // living character.
    GiveBuff(*target, activation);
}

} // namespace Fenwyr

/*
 * Applies the parts of a skill that its subclasses share: crafting, summoning, mounting, warping
 * and the effects of a hit. ApplySkill is the entry point and fixes the order: the server crafts,
 * summons and mounts, then ApplySkillImplement does the work of the subclass, and the warp comes
 * last. Which parts take effect depends on the TryGet methods, where null means that the skill
 * lacks that part. Buffs and debuffs are filed under the skill's DataId, each with its own
 * BuffType.
 */
#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/character/character_actions.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/skill_summon.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/character_summon.hpp"
#include "records/extensions/stat_extensions.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr {
namespace {

constexpr float kRandomWarpDistance = 20.0f;
/// Used so often that its crafting is left out of the players' log.
constexpr std::string_view kUnloggedSkillTitle = "Bravery Cape";

void WarpToNearbyMonster(BaseCharacterEntity& user) {
    const int layerMask = GameAccess::Settings().monsterLayer.Mask();
    const EntityFilter filter{.findForAlly = true, .findForNeutral = true};
    // The first normal monster in the order of the search is taken, with no draw among them. The
    // user keeps their own rotation, and stays put if none is in range.
    for (BaseMonsterCharacterEntity* monster :
         user.FindEntities<BaseMonsterCharacterEntity>(user.Position(), kRandomWarpDistance, layerMask, filter)) {
        const MonsterCharacter* kind = monster->characterDatabase;
        if (kind && kind->monsterType == MonsterType::Normal) {
            user.Teleport(monster->GetNode().Position(), user.GetNode().Rotation(), false);
            return;
        }
    }
}

} // namespace

void BaseSkill::ApplySkill(BaseCharacterEntity& skillUser, int skillLevel, int amount, bool isLeftHand,
                           const CharacterItem& weapon, int simulateSeed, std::uint8_t triggerIndex,
                           const std::vector<DamageMap>& damageAmounts, std::uint32_t targetObjectId,
                           const AimPosition& aimPosition) {
    if (skillLevel < 1 || skillUser.IsDead()) {
        return;
    }
    if (GameAccess::IsServer()) {
        ApplySkillItemCraft(skillUser, amount);
        ApplySkillSummon(skillUser, skillLevel);
        ApplySkillMount(skillUser, skillLevel);
    }
    // The single 0 is the spread index. The values are matched by position, so their order must
    // follow the fields of SkillActivation.
    ApplySkillImplement({skillUser, skillLevel, isLeftHand, weapon, simulateSeed, triggerIndex, 0, damageAmounts,
                         targetObjectId, aimPosition});
    // The warp has to follow the skill's own effect, because area buffs are centred on where the
    // user stands at that moment.
    if (isWarpToRandomPosition) {
        WarpToNearbyMonster(skillUser);
    }
}

void BaseSkill::ApplySkillItemCraft(BaseCharacterEntity& skillUser, int amount) {
    BasePlayerCharacterEntity* player = GameAccess::AsPlayer(skillUser);
    const ItemCraft* recipe = TryGetItemCraft();
    // Crafting belongs to skills with a single level, which is also when PlayerUseRefusal checks
    // the recipe. Characters who are not players never craft.
    if (!player || !recipe || maxLevel > 1) {
        return;
    }
    if (defaultTitle != kUnloggedSkillTitle) {
        PlayerLog::Write(*player, {.action = "USE_SKILL_CRAFT", .name = defaultTitle, .level = 1, .amount = amount});
    }
    if (recipe->IsEmpty()) {
        return;
    }
    for (int run = 0; run < amount; ++run) {
        // The recipe is checked again before each run, since an earlier run can change what the
        // player holds. If the third of five runs is refused, the first two stand and the player
        // is told why.
        if (UITextKeys message = UITextKeys::NONE; !recipe->CanCraft(*player, message)) {
            GameAccess::Tell(*player, message);
            return;
        }
        recipe->CraftItem(*player);
    }
}

void BaseSkill::ApplySkillSummon(BaseCharacterEntity& skillUser, int skillLevel) {
    const SkillSummon* summon = TryGetSummon();
    if (!summon || !summon->monsterCharacterEntity) {
        return;
    }
    IList<CharacterSummon>& summons = skillUser.Summons();
    for (int count = summon->amountEachTime.GetAmount(skillLevel); count > 0; --count) {
        CharacterSummon record = CharacterSummon::Create(SummonType::Skill, DataId());
        // A record is kept only if the summoning succeeded, so a failed one takes no place in the
        // stack.
        if (record.Summon(skillUser, summon->level.GetAmount(skillLevel), summon->duration.GetAmount(skillLevel))) {
            summons.Add(std::move(record));
        }
    }
    // Only summons made by this same skill count towards its limit; those of other skills are
    // neither counted nor removed.
    const auto isOwn = [this](const CharacterSummon& record) {
        return record.type == SummonType::Skill && record.dataId == DataId();
    };
    // Without the floor of zero, a negative limit would keep the loop running after the last own
    // summon had gone, and the lookup would then find nothing to remove.
    const int maxStack = std::max(0, summon->maxStack.GetAmount(skillLevel));
    // New records go in at the end, so the first match is the oldest. With 2 standing, 3 added and
    // a limit of 4, there are 5 and one is sent away.
    while (std::ranges::count_if(summons, isOwn) > maxStack) {
        const int index = summons.FindIndex(isOwn);
        // This has to be a copy: RemoveAt takes the element out of the list, and UnSummon still
        // needs the record afterwards.
        const CharacterSummon oldest = summons[index];
        summons.RemoveAt(index);
        oldest.UnSummon(skillUser);
    }
}

void BaseSkill::ApplySkillMount(BaseCharacterEntity& skillUser, int) {
    if (const SkillMount* mount = TryGetMount(); mount && mount->mountEntity) {
        skillUser.Mount(mount->mountEntity, mount->addressableMountEntity);
    }
}

bool BaseSkill::OnAttack(BaseCharacterEntity&, int, bool, const CharacterItem&, int, std::uint8_t,
                         const std::vector<DamageMap>&, const AimPosition&) {
    return false;
}

void BaseSkill::OnSkillAttackHit(int skillLevel, const EntityInfo& instigator, const CharacterItem& weapon,
                                 BaseCharacterEntity& target) {
    // The debuff and the status effects do not depend on each other, so a hit may bring both, one
    // or neither.
    if (TryGetDebuff()) {
        target.ApplyBuff(DataId(), BuffType::SkillDebuff, skillLevel, instigator, weapon);
    }
    if (const auto* statusEffects = TryGetAttackStatusEffectApplyings()) {
        ApplyStatusEffect(*statusEffects, skillLevel, instigator, weapon, &target);
    }
}

void BaseSkill::GiveBuff(BaseCharacterEntity& receiver, const SkillActivation& activation) const {
    receiver.ApplyBuff(DataId(), BuffType::SkillBuff, activation.skillLevel, activation.skillUser.GetInfo(),
                       activation.weapon);
}

} // namespace Fenwyr

/*
 * Brings summoned monsters into the world and takes them out again, keeping the CharacterSummon
 * record tied to its live entity. GetEntityTemplate picks a template by the record's type, and
 * SpawnBeside turns it into a spawned entity next to the summoner. Summon then links the entity to
 * the record through the shared summon cache, and from there on the readers of level, experience,
 * HP and MP prefer the entity to the stored fields. UnSummon reads that state back, returns a pet
 * to the bag as an item, and dismisses the entity last.
 */
#include "engine/base/text/text.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/caches/memory_manager.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/custom_summon_manager.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/skill_summon.hpp"
#include "records/character/character_summon.hpp"
#include "records/extensions/inventory_extensions.hpp"

namespace Fenwyr {
namespace {

/// The direct template wins over the key.
SummonTemplate TemplateOf(BaseMonsterCharacterEntity* entity, const AssetReferenceBaseMonsterCharacterEntity& key) {
    return entity ? SummonTemplate{.entity = entity} : SummonTemplate{.keyedEntity = key};
}

// The key is asked first, which leaves a direct template in charge because TemplateOf fills just
// one of the two. This counts on an unset key being invalid. The result is empty when there is
// neither a valid key nor an entity with a network identity.
std::optional<int> HashAssetIdOf(const SummonTemplate& source) {
    if (source.keyedEntity.IsValid()) {
        return source.keyedEntity.HashAssetId();
    }
    const auto* identity = source.entity ? source.entity->FindComponent<Engine::NetworkIdentity>() : nullptr;
    return identity ? std::optional(identity->HashAssetId()) : std::nullopt;
}

BaseMonsterCharacterEntity* SpawnBeside(BaseCharacterEntity& summoner, const SummonTemplate& source) {
    Engine::GameNetworkManager* manager = summoner.Manager();
    const std::optional<int> hashAssetId = HashAssetIdOf(source);
    // Both are checked before an instance is taken, so this way out has nothing to give back.
    if (!manager || !hashAssetId) {
        return nullptr;
    }
    BaseGameplayRule& rule = GameAccess::Rule();
    Engine::NetworkIdentity* instance =
        manager->Templates().Take(*hashAssetId, rule.GetSummonPosition(summoner), rule.GetSummonRotation(summoner));
    if (!instance) {
        return nullptr;
    }
    auto* entity = instance->FindComponent<BaseMonsterCharacterEntity>();
    // The instance has already been taken from the templates here. If it is no monster or cannot
    // be spawned, it has to be given back, or the failed attempt would keep hold of it.
    if (!entity || !manager->Objects().Spawn(*instance)) {
        manager->Templates().GiveBack(*instance);
        return nullptr;
    }
    return entity;
}

// Level, experience and HP come through the record's readers, so a live entity's current values go
// into the item. That needs the entity to be still linked. The HP only chooses the lock: at 0 the
// pet gets petDeadLockDuration, at 1 or more petUnSummonLockDuration.
CharacterItem PetItemOf(const CharacterSummon& summon) {
    const GameInstance& game = GameAccess::Settings();
    CharacterItem pet = CharacterItem::Create(summon.dataId, summon.Level());
    pet.exp = summon.Exp();
    pet.Lock(summon.CurrentHp() < 1 ? game.petDeadLockDuration : game.petUnSummonLockDuration);
    return pet;
}

/// A pet that falls goes back into the bag unasked, so its owner is told, and for how long it rests.
void TellOfFallenPet(const BaseCharacterEntity& summoner, const CharacterItem& pet) {
    if (IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers) {
        // A remaining time below zero is shown as 0.
        messages->SendFormattedGameMessage(summoner.GetConnectionId(), UIFormatKeys::UI_FORMAT_PET_FALLEN,
                                           {Engine::Text::N0(std::max(pet.lockRemainsDuration, 0.0f))});
    }
}

} // namespace

BaseMonsterCharacterEntity* CharacterSummon::CacheEntity() const {
    return MemoryManager::CharacterSummons().GetEntity(*this);
}

// Const because the link is kept in the shared cache and not in the record itself.
void CharacterSummon::SetCacheEntity(BaseMonsterCharacterEntity* entity) const {
    MemoryManager::CharacterSummons().SetEntity(*this, entity);
}

// The stored level counts only while no entity is linked; the readers below follow the same rule
// for their own fields.
int CharacterSummon::Level() const {
    const BaseMonsterCharacterEntity* entity = CacheEntity();
    return entity ? entity->Level() : level;
}

int CharacterSummon::Exp() const {
    const BaseMonsterCharacterEntity* entity = CacheEntity();
    return entity ? entity->Exp() : exp;
}

int CharacterSummon::CurrentHp() const {
    const BaseMonsterCharacterEntity* entity = CacheEntity();
    return entity ? entity->CurrentHp() : currentHp;
}

int CharacterSummon::CurrentMp() const {
    const BaseMonsterCharacterEntity* entity = CacheEntity();
    return entity ? entity->CurrentMp() : currentMp;
}

// Null unless the record is of type Skill and the skill really has a summon. GetEntityTemplate
// relies on this when it dereferences TryGetSummon without a check.
BaseSkill* CharacterSummon::GetSkill() const {
    BaseSkill* skill = type == SummonType::Skill ? GameInstance::Skills.ValueOr(dataId) : nullptr;
    return skill && skill->TryGetSummon() ? skill : nullptr;
}

IPetItem* CharacterSummon::GetPetItem() const {
    return type == SummonType::PetItem ? AsPet(GameInstance::Items.ValueOr(dataId)) : nullptr;
}

SummonTemplate CharacterSummon::GetEntityTemplate() const {
    if (const BaseSkill* skill = GetSkill()) {
        const SkillSummon& summon = *skill->TryGetSummon();
        return TemplateOf(summon.monsterCharacterEntity, summon.addressableMonsterCharacterEntity);
    }
    if (const IPetItem* pet = GetPetItem()) {
        return TemplateOf(pet->GetMonsterCharacterEntity(), pet->AddressableMonsterCharacterEntity());
    }
    if (type == SummonType::Custom && GameInstance::CustomSummonManager) {
        return GameInstance::CustomSummonManager->GetPrefab();
    }
    return {};
}

std::shared_ptr<const CalculatedBuff> CharacterSummon::GetBuff() const {
    return MemoryManager::CharacterSummons().GetBuff(*this);
}

bool CharacterSummon::Summon(BaseCharacterEntity& summoner, int summonLevel, float duration) {
    // On failure the record has not been touched yet, so the caller can keep or drop it as it was.
    BaseMonsterCharacterEntity* entity = SpawnBeside(summoner, GetEntityTemplate());
    if (!entity) {
        return false;
    }
    // From here on Level, Exp, CurrentHp and CurrentMp answer from the new entity.
    SetCacheEntity(entity);
    entity->Summon(summoner, type, summonLevel);
    summonRemainsDuration = duration;
    objectId = entity->GetObjectId();
    level = summonLevel;
    return true;
}

// Each longer overload builds on the shorter one and adds its values only after a successful
// spawn.
bool CharacterSummon::Summon(BaseCharacterEntity& summoner, int summonLevel, float duration, int summonExp) {
    if (!Summon(summoner, summonLevel, duration)) {
        return false;
    }
    exp = summonExp;
    // The entity needs the value too: Exp reads from it while it is linked, so setting the field
    // alone would not show.
    if (BaseMonsterCharacterEntity* entity = CacheEntity()) {
        entity->SetExp(exp);
    }
    return true;
}

bool CharacterSummon::Summon(BaseCharacterEntity& summoner, int summonLevel, float duration, int summonExp,
                             int summonCurrentHp, int summonCurrentMp) {
    if (!Summon(summoner, summonLevel, duration, summonExp)) {
        return false;
    }
    currentHp = summonCurrentHp;
    currentMp = summonCurrentMp;
    // HP and MP are likewise written to both the record and the entity, because the readers prefer
    // the entity.
    if (BaseMonsterCharacterEntity* entity = CacheEntity()) {
        entity->SetCurrentHp(currentHp);
        entity->SetCurrentMp(currentMp);
    }
    return true;
}

void CharacterSummon::UnSummon(BaseCharacterEntity& summoner) const {
    // Listeners may change the list that this record lies in, so it is read before any of them runs.
    const Engine::Ref<BaseMonsterCharacterEntity> entity = CacheEntity();
    if (type == SummonType::Custom && GameInstance::CustomSummonManager) {
        // The manager gets a copy, which stays whole even if its listeners change the list that
        // holds this record.
        GameInstance::CustomSummonManager->UnSummon(CharacterSummon(*this));
    } else if (type == SummonType::PetItem) {
        const CharacterItem pet = PetItemOf(*this);
        AddOrSetNonEquipItems(summoner, pet);
        if (CurrentHp() < 1) {
            TellOfFallenPet(summoner, pet);
        }
    }
    // Dismissed last, since the pet's item takes its level, experience and lock from the entity.
    if (entity) {
        entity->UnSummon();
    }
}

} // namespace Fenwyr

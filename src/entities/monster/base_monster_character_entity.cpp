/*
 * Carries a monster through its life: origin, stats, summoning, and the booking of the damage it
 * takes. SetSpawnArea comes before the spawn; OnSetup then settles the home and, on the server,
 * has InitStats fill the monster up. OnNetworkDestroy takes back what the next use of a pooled
 * object must not inherit. A summoner is held as a synced object id and looked up at each use, and
 * the server's EntityUpdate follows it. The damage paths note the hit points before the loss in
 * one shared field, which RecordRecivingDamage reads to limit what it books.
 */
#include "entities/monster/base_monster_character_entity.hpp"

#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/areas/spawn_areas.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/skills/base_skill.hpp"

#include <charconv>
#include <iterator>
#include <limits>

namespace Fenwyr {
namespace {

// A monster without data is treated as a normal one.
const std::vector<Engine::Node*>& MiniMapObjectsFor(const MonsterCharacter* data, const GameInstance& settings) {
    switch (data ? data->monsterType : MonsterType::Normal) {
    case MonsterType::Dravok:
        return settings.dravokStoneMiniMapObjects;
    case MonsterType::Boss:
        return settings.bossMiniMapObjects;
    default:
        return settings.monsterCharacterMiniMapObjects;
    }
}

} // namespace

void BaseMonsterCharacterEntity::Describe(Engine::Fields& fields) {
    BaseCharacterEntity::Describe(fields);
    fields.Add("characterDatabase", characterDatabase);
    fields.Add("teleportChance", teleportChance);
    fields.Add("warpPortalType", warpPortalType);
    fields.Add("warpMap", warpMap);
    fields.Add("warpPosition", warpPosition);
    fields.Add("warpOverrideRotation", warpOverrideRotation);
    fields.Add("warpRotation", warpRotation);
    fields.Add("isOverrideCharacteristic", isOverrideCharacteristic);
    fields.Add("overrideCharacteristic", overrideCharacteristic);
    fields.Add("faction", faction);
    fields.Add("destroyDelay", destroyDelay);
    fields.Add("destroyRespawnDelay", destroyRespawnDelay);
    fields.Add("dontSpawnAfterDead", dontSpawnAfterDead);
}

int BaseMonsterCharacterEntity::DataId() const {
    return characterDatabase ? characterDatabase->DataId() : 0;
}
int BaseMonsterCharacterEntity::FactionId() const {
    return faction ? faction->DataId() : 0;
}

// A title of the entity's own wins; the one from the database only fills in for an empty one.
std::string BaseMonsterCharacterEntity::EntityTitle() const {
    std::string title = BaseCharacterEntity::EntityTitle();
    return title.empty() && characterDatabase ? characterDatabase->Title() : title;
}

EntityInfo BaseMonsterCharacterEntity::GetInfo() const {
    const Engine::ObjectId objectId = GetObjectId();
    return {EntityTypes::Monster, objectId,  std::to_string(objectId), DataId(), FactionId(), 0, 0,
            IsInSafeArea(),       Summoner()};
}

bool BaseMonsterCharacterEntity::HasInfoId(std::string_view id) const {
    // `digits10` counts the digits that fit for every value, and the largest values have one more.
    // A 32-bit unsigned type, for example, has 9 and needs 10 characters. There is no terminating
    // zero, so the view is cut at `end.ptr`.
    char digits[std::numeric_limits<Engine::ObjectId>::digits10 + 1];
    const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), GetObjectId());
    return id == std::string_view(digits, end.ptr);
}

void BaseMonsterCharacterEntity::PrepareRelatesData() {
    BaseCharacterEntity::PrepareRelatesData();
    GameInstance::AddCharacters({characterDatabase});
}

// The override also serves a monster without a database, even when the flag is off.
MonsterCharacteristic BaseMonsterCharacterEntity::Characteristic() const {
    return isOverrideCharacteristic || !characterDatabase ? overrideCharacteristic : characterDatabase->characteristic;
}

int BaseMonsterCharacterEntity::RandomLevel(float spread) const {
    const int lowest = characterDatabase ? characterDatabase->defaultLevel : 1;
    // With a default level of 10 and a spread of 0.5, up to 5 levels are added, exclusive, which
    // gives 10 to 14. A negative spread is raised to 0, so the range can't turn around.
    return lowest + Engine::Random::Range(0, std::max(Math::ToInt(static_cast<float>(lowest) * spread), 0));
}

bool BaseMonsterCharacterEntity::CanFallOver() const {
    // A resistance of 1 or more rules falling out, and so does a missing database.
    return characterDatabase && characterDatabase->stats.baseStats.fallResistance < 1;
}

void BaseMonsterCharacterEntity::EntityAwake() {
    BaseCharacterEntity::EntityAwake();
    GetNode().tag = CurrentGameInstance().monsterTag.Tag();
    GetNode().SetLayer(CurrentGameInstance().monsterLayer);
    // Taken on waking, before a spawner can overwrite them, so that OnNetworkDestroy can put them
    // back.
    _authoredFaction = faction;
    _authoredDontSpawnAfterDead = dontSpawnAfterDead;
}

void BaseMonsterCharacterEntity::OnSetup() {
    BaseCharacterEntity::OnSetup();
    // A pooled object is set up again at each spawn, but its client objects stay with it. The flag
    // keeps them from being made a second time.
    if (IsClient() && !std::exchange(_hasClientObjects, true)) {
        InstantiateClientObjects();
    }
    // With an area the position came from SetSpawnArea. Without one, home is wherever the monster
    // stands now.
    if (!_spawnArea) {
        _spawnPosition = Position();
    }
    if (IsServer()) {
        InitStats();
    }
}

void BaseMonsterCharacterEntity::InstantiateClientObjects() {
    const GameInstance& settings = CurrentGameInstance();
    InstantiateChildren(settings.monsterCharacterObjects, GetNode());
    if (!settings.monsterCharacterMiniMapObjects.empty()) {
        InstantiateChildren(MiniMapObjectsFor(characterDatabase, settings), GetNode());
    }
    InstantiateUI(settings.monsterCharacterUI);
}

void BaseMonsterCharacterEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    BaseCharacterEntity::OnNetworkDestroy(reason);
    if (!IsServer()) {
        return;
    }
    _receivedDamageRecords.clear();
    SetTargetEntity(nullptr);
    Buffs().Clear();
    SkillUsages().Clear();
    // A monster of the scene comes back as the same object, so it keeps its faction, level and the
    // rest below.
    if (Identity()->IsSceneObject()) {
        return;
    }
    // From the pool it may next be spawned by another area, or summoned.
    _spawnArea = nullptr;
    _summonerObjectId.SetValue(0);
    _summonType.SetValue(SummonType::None);
    faction = _authoredFaction;
    dontSpawnAfterDead = _authoredDontSpawnAfterDead;
    // A level below 1 tells InitStats to take the default level, unless the next user sets one
    // first.
    SetLevel(0);
    SetExp(0);
}

// Must run before the spawn, since OnSetup asks for `_spawnArea` to decide whether the position
// given here stands.
void BaseMonsterCharacterEntity::SetSpawnArea(MonsterSpawnArea& area, BaseMonsterCharacterEntity* spawnTemplate,
                                              AssetReference spawnTemplateReference, int level,
                                              const Vector3& position) {
    _spawnArea = area;
    _spawnTemplate = spawnTemplate;
    _spawnTemplateReference = std::move(spawnTemplateReference);
    _spawnLevel = level;
    _spawnPosition = position;
}

void BaseMonsterCharacterEntity::InitStats() {
    _isDestroyed = false;
    if (characterDatabase) {
        characterDatabase->ClearMonsterSpawns();
        // A level that was set beforehand is kept. It has to be settled before the caches are
        // rebuilt, and these before hit points and mana are filled to their maximum.
        SetLevel(Level() < 1 ? characterDatabase->defaultLevel : Level());
    }
    ForceMakeCaches();
    SetCurrentHp(MaxHp());
    SetCurrentMp(MaxMp());
    SetCurrentStamina(0);
    SetCurrentFood(0);
    SetCurrentWater(0);
}

// Null when the id is 0 or when no such character is spawned, even while the summon type is still
// set. Callers must test the result.
BaseCharacterEntity* BaseMonsterCharacterEntity::Summoner() const {
    return FindSpawned<BaseCharacterEntity>(_summonerObjectId.Value());
}

void BaseMonsterCharacterEntity::Summon(BaseCharacterEntity& summoner, SummonType summonType, int level) {
    _summonerObjectId.SetValue(summoner.GetObjectId());
    _summonType.SetValue(summonType);
    // The spawn has already run InitStats through OnSetup, with whatever level stood then. Setting
    // the level and running it again gives the stats of the summoned level.
    SetLevel(level);
    InitStats();
}

void BaseMonsterCharacterEntity::UnSummon() {
    NetworkDestroy();
}

void BaseMonsterCharacterEntity::EntityUpdate() {
    BaseCharacterEntity::EntityUpdate();
    if (IsSummoned() && IsServer()) {
        FollowSummoner();
    }
}

void BaseMonsterCharacterEntity::PrefetchOwnUpdate(int stage) const {
    BaseCharacterEntity::PrefetchOwnUpdate(stage);
    // Done in two stages, because the pointer to the database has to be loaded before anything
    // behind it can be asked for.
    if (stage == kOwnFieldsStage) {
        __builtin_prefetch(&_summonType.Value());
        __builtin_prefetch(&_summonerObjectId.Value());
        __builtin_prefetch(&characterDatabase);
    } else if (stage == kOwnObjectsStage && characterDatabase) {
        // Its kind and its wandering speed lie together.
        __builtin_prefetch(&characterDatabase->characteristic);
    }
}

void BaseMonsterCharacterEntity::FollowSummoner() {
    BaseCharacterEntity* summoner = Summoner();
    // A summon does not outlive its summoner: it is removed when he dies or is no longer spawned.
    if (!summoner || summoner->IsDead()) {
        UnSummon();
        return;
    }
    const float now = Engine::Time::UnscaledTime();
    // Both the distance and the pause must be exceeded. After a teleport at second 100 the next
    // comes after second 105 at the earliest, however far the summoner runs.
    if (Math::Distance(Position(), summoner->Position()) > CurrentGameInstance().maxFollowSummonerDistance &&
        now - _lastTeleportToSummonerTime > TELEPORT_TO_SUMMONER_DELAY) {
        BaseGameplayRule& rule = CurrentGameplayRule();
        Teleport(rule.GetSummonPosition(*summoner), rule.GetSummonRotation(*summoner), false);
        _lastTeleportToSummonerTime = now;
    }
}

void BaseMonsterCharacterEntity::SendServerState(std::int64_t writeTimestamp) {
    if (IsUpdateEntityComponents()) {
        BaseCharacterEntity::SendServerState(writeTimestamp);
    }
}

// A target that fails a test, null included, leaves the present one in place. To drop a target,
// call SetTargetEntity with null.
void BaseMonsterCharacterEntity::SetAttackTarget(const IDamageableEntity* target) {
    if (target && target->Entity() != this && !target->IsDead() && target->CanReceiveDamageFrom(GetInfo())) {
        SetTargetEntity(target->Entity());
    }
}

void BaseMonsterCharacterEntity::AttakGroup(const DamageableEntity* attacker) {
    if (!_spawnArea || !attacker) {
        return;
    }
    for (BaseMonsterCharacterEntity* member : _spawnArea->GetMonsterCharacterEntityList()) {
        // A pooled member may since have been spawned by another area.
        if (member && member != this && member->SpawnArea() == SpawnArea() && !member->IsDead() &&
            !member->GetTargetEntity()) {
            member->SetTargetEntity(attacker);
        }
    }
}

float BaseMonsterCharacterEntity::GetMoveSpeed(MovementState movementState,
                                               ExtraMovementState extraMovementState) const {
    // Walking bypasses the base calculation, so `movementState` has no say in this speed.
    if (extraMovementState == ExtraMovementState::IsWalking && characterDatabase) {
        return characterDatabase->wanderMoveSpeed;
    }
    return BaseCharacterEntity::GetMoveSpeed(movementState, extraMovementState);
}

// Both hands give the same right-hand attack with the weapon item of the game instance, which has
// to be set.
ActionChoice BaseMonsterCharacterEntity::GetAttackingData(bool isLeftHand) const {
    const int weaponId = CurrentGameInstance().MonsterWeaponItem->DataId();
    return {.animActionType = AnimActionType::AttackRightHand, .weapon = CharacterItem::Create(weaponId)};
}

ActionChoice BaseMonsterCharacterEntity::GetUsingSkillData(const BaseSkill* skill, bool isLeftHand) const {
    // The skill keeps the weapon of the normal attack, and its animation too unless the skill uses
    // an activate animation.
    ActionChoice choice = GetAttackingData(isLeftHand);
    if (skill && UsesActivateAnimation(*skill)) {
        choice.animActionType = AnimActionType::SkillRightHand;
        choice.animationDataId = skill->DataId();
    }
    return choice;
}

float BaseMonsterCharacterEntity::GetAttackDistance(bool isLeftHand) const {
    return characterDatabase ? characterDatabase->damageInfo.GetDistance() : 0;
}
float BaseMonsterCharacterEntity::GetAttackFov(bool isLeftHand) const {
    return characterDatabase ? characterDatabase->damageInfo.GetFov() : 0;
}

void BaseMonsterCharacterEntity::ReceivingDamage(const DamageHit& hit) {
    // Has to be read before the base class goes on with the hit, as RecordRecivingDamage needs the
    // hit points from before the loss.
    _beforeDamageReceivedHp = CurrentHp();
    BaseCharacterEntity::ReceivingDamage(hit);
}

void BaseMonsterCharacterEntity::ReceivedDamage(const DamageHit& hit, DamageResult result) {
    if (hit.isDamageOverTime) {
        // It has already left the hit points, without passing `ReceivingDamage`.
        _beforeDamageReceivedHp = GenericUtils::Increase(CurrentHp(), result.totalDamage);
    }
    RecordRecivingDamage(hit.instigator, result.totalDamage);
    BaseCharacterEntity::ReceivedDamage(hit, result);
}

void BaseMonsterCharacterEntity::OnBuffHpDecrease(const EntityInfo& causer, int amount) {
    // Noted before the base call and booked after it, for the same reason as in ReceivingDamage.
    _beforeDamageReceivedHp = CurrentHp();
    BaseCharacterEntity::OnBuffHpDecrease(causer, amount);
    RecordRecivingDamage(causer, amount);
}

void BaseMonsterCharacterEntity::RecordRecivingDamage(const EntityInfo& instigator, int damage) {
    auto* attacker = instigator.TryGetEntity<BaseCharacterEntity>();
    if (const auto* summon = dynamic_cast<BaseMonsterCharacterEntity*>(attacker);
        summon && summon->IsSummonedAndSummonerExisted()) {
        // What a summon deals is credited to its summoner, so both share one record.
        attacker = summon->Summoner();
    }
    if (!attacker) {
        return;
    }
    auto record = std::ranges::find_if(_receivedDamageRecords,
                                       [attacker](const auto& known) { return known.attacker == attacker; });
    if (record == _receivedDamageRecords.end()) {
        // Inserting may move the vector's storage, so the iterator is taken anew from the result.
        // Adding at the end keeps the order of the first hits.
        record = _receivedDamageRecords.insert(record, {attacker});
    }
    // Damage beyond the remaining hit points does not count: a hit of 100 on 30 is booked as 30. A
    // negative amount is booked as 0, yet still renews the time of the last hit.
    const int booked = std::max(std::min(_beforeDamageReceivedHp, damage), 0);
    record->totalReceivedDamage = GenericUtils::Increase(record->totalReceivedDamage, booked);
    record->lastReceivedDamageTime = Engine::Time::UnscaledTime();
}

} // namespace Fenwyr

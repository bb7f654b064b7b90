/*
 * Turns a monster's death into rewards, loot, an optional warp for the killer, and removal with a
 * possible respawn. OnKilled drives it: RewardKill pays for the recorded damage through
 * GivingRewardToKillers, rolls the drops and passes them to HandOutDrops, and only then are the
 * records cleared and the monster removed. A Loot value carries the looters, their drop rate and
 * the players already credited from the paying to the handing out. The damage records are shared
 * state that is used up once per death, and _isDestroyed keeps a second removal from scheduling a
 * second respawn. The experience bubbles are the part that runs on clients.
 */
#include "core/generic_utils.hpp"
#include "engine/base/math/random.hpp"
#include "entities/areas/spawn_areas.hpp"
#include "entities/character/character_views.hpp"
#include "entities/character/dead_drops.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/party_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character_data_extensions.hpp"
#include "records/social/social_group_data.hpp"

namespace Fenwyr {
namespace {

/// A killer this many levels above the monster gets nothing.
constexpr int kLevelGapWithoutReward = 15;
constexpr float kWarpDelay = 3.0f;
// Added to the party's rate when the member who decides the bonus is not the leader.
constexpr float kMemberPartyBonus = 0.5f;

using Players = std::vector<BasePlayerCharacterEntity*>;

/// Receives each rolled drop, split into stacks.
void OnRandomDropItem(std::vector<CharacterItem>& droppingItems, const BaseItem& item, int level, int amount) {
    // At least 1, because a limit of 0 would keep the loop from ever ending. An amount of 25 with
    // a limit of 10 gives stacks of 10, 10 and 5.
    const int maxStack = std::max(item.maxStack, 1);
    for (; amount > 0; amount -= maxStack) {
        droppingItems.push_back(CharacterItem::Create(item, level, std::min(amount, maxStack), true));
    }
}

/// Deals the items round to the looters who are in the game. An item that would overwhelm the looter it is dealt to is
/// not handed out, and he is told; with `passesOn`, it goes instead to the first looter after him who can carry it,
/// and he is told only when nobody can. Returns the items that nobody took.
std::vector<CharacterItem> GiveToLooters(std::span<const CharacterItem> items, std::vector<std::string> looterIds,
                                         bool passesOn) {
    // The ids are a copy, so the caller's order is untouched. Shuffling decides who is dealt the
    // first item, and so who gets the extra one when the items do not divide evenly.
    GenericUtils::Shuffle(looterIds);
    Players looters;
    for (const std::string& id : looterIds) {
        if (BasePlayerCharacterEntity* looter = BasePlayerCharacterEntity::FindOnline(id)) {
            looters.push_back(looter);
        }
    }
    std::vector<CharacterItem> left;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const CharacterItem& item = items[index];
        if (looters.empty()) {
            left.push_back(item);
            continue;
        }
        const std::size_t dealt = index % looters.size();
        BasePlayerCharacterEntity* taker = nullptr;
        // Without passesOn only the looter dealt to is tried. With three looters and an item dealt
        // to the last, the order is 2, 0, 1, since the index wraps round.
        for (std::size_t step = 0; step < (passesOn ? looters.size() : 1) && !taker; ++step) {
            BasePlayerCharacterEntity& looter = *looters[(dealt + step) % looters.size()];
            if (!IncreasingItemsWillOverwhelming(looter, item.dataId, item.amount)) {
                taker = &looter;
            }
        }
        if (!taker) {
            looters[dealt]->SendGameMessage(UITextKeys::UI_ERROR_WILL_OVERWHELMING);
            left.push_back(item);
        } else if (IncreaseItems(*taker, item)) {
            FillEmptySlots(*taker);
            taker->OnRewardItem(RewardGivenType::KillMonster, item);
        } else {
            left.push_back(item);
        }
    }
    return left;
}

// Credits what a summon does to the player who summoned it. The result is null for a wild monster,
// for a summon whose summoner is not a player, and for null itself.
BasePlayerCharacterEntity* PlayerBehind(BaseCharacterEntity* character) {
    const auto* summon = dynamic_cast<BaseMonsterCharacterEntity*>(character);
    return dynamic_cast<BasePlayerCharacterEntity*>(summon ? summon->Summoner() : character);
}

// Null when the player has no pet summoned, and possibly when he has, so callers test the result.
BaseMonsterCharacterEntity* PetOf(const BasePlayerCharacterEntity& player) {
    const int index = IndexOfSummon(player, SummonType::PetItem);
    return index < 0 ? nullptr : player.Summons()[index].CacheEntity();
}

// Leaves out members who are offline or dead, including an attacker who has died since his hit.
// The party's order is kept, because the last member decides the experience bonus.
Players LivingMembers(const PartyData& party) {
    Players members;
    for (const std::string& id : party.GetMemberIds()) {
        if (BasePlayerCharacterEntity* member = BasePlayerCharacterEntity::FindOnline(id);
            member && !member->IsDead()) {
            members.push_back(member);
        }
    }
    return members;
}

/// A distance of 0 or less means no limit.
bool IsWithin(float distance, const BasePlayerCharacterEntity& attacker, const BasePlayerCharacterEntity& member) {
    return distance <= 0 || Math::Distance(attacker.Position(), member.Position()) <= distance;
}

/// The members that pass `shares` for the attacker, in their order.
Players Sharers(const Players& members, const BasePlayerCharacterEntity& attacker,
                bool (*shares)(const BasePlayerCharacterEntity&, const BasePlayerCharacterEntity&)) {
    Players sharers;
    std::ranges::copy_if(members, std::back_inserter(sharers),
                         [&](const BasePlayerCharacterEntity* member) { return shares(attacker, *member); });
    return sharers;
}

} // namespace

struct BaseMonsterCharacterEntity::Loot {
    /// Character ids.
    std::vector<std::string> looters;
    // The multiplier for the drop roll, taken from the player who did the most damage; it stays at
    // 1 if no player did any.
    float itemDropRate = 1.0f;
    /// Those whose quests have counted the kill.
    Players counted;

    // A player can come up several times, for his own damage and as a member of a party with
    // several attackers, yet his quests may count the kill only once.
    void CountKill(BasePlayerCharacterEntity& player, BaseMonsterCharacterEntity& monster) {
        if (std::ranges::count(counted, &player) == 0) {
            counted.push_back(&player);
            player.OnKillMonster(monster);
        }
    }
};

BasePlayerCharacterEntity* BaseMonsterCharacterEntity::FindLastAttackerPlayer(const EntityInfo& lastAttacker) {
    return PlayerBehind(lastAttacker.TryGetEntity<BaseCharacterEntity>());
}

void BaseMonsterCharacterEntity::OnKilled(const EntityInfo& lastAttacker) {
    // The base class handles the death before anything is paid out.
    BaseCharacterEntity::OnKilled(lastAttacker);
    if (BasePlayerCharacterEntity* killer = FindLastAttackerPlayer(lastAttacker)) {
        AttakGroup(killer);
        // Known before the drops are handed out, since the killer could not pick them up in the seconds before the
        // warp takes him off the map.
        const bool sendsKillerOn = warpMap && Engine::Random::Value() <= teleportChance;
        // A warp to another spot on the same map does not count as leaving, so the drops are then
        // handed out in the usual way.
        RewardKill(*killer, sendsKillerOn && WarpsOffThisMap());
        if (sendsKillerOn) {
            WarCharacterAfterDeadMonster(kWarpDelay, *killer);
        }
    }
    // RewardKill can return before it uses the records, and without a player as killer it is not
    // called at all; leftovers would otherwise be paid out in the monster's next life.
    _receivedDamageRecords.clear();
    if (!IsSummoned()) {
        DestroyAndRespawn();
    }
}

void BaseMonsterCharacterEntity::RewardKill(BasePlayerCharacterEntity& killer, bool killerLeavesMap) {
    // The gap counts from the killer's level alone: at level 40 against 25 the kill pays nobody,
    // while at 39 it pays as usual. Even then the killer's quests count it.
    if (!characterDatabase ||
        (!characterDatabase->disableDropLevel && killer.Level() - Level() >= kLevelGapWithoutReward)) {
        killer.OnKillMonster(*this);
        return;
    }
    BaseGameplayRule& rule = CurrentGameplayRule();
    Loot loot = GivingRewardToKillers(rule.MakeMonsterReward(*characterDatabase, Level()));

    std::vector<CharacterItem> droppingItems;
    characterDatabase->RandomItems(
        [&droppingItems](const BaseItem* item, int level, int amount) {
            if (item) {
                OnRandomDropItem(droppingItems, *item, level, amount);
            }
        },
        loot.itemDropRate * rule.DropRate);
    HandOutDrops(std::move(droppingItems), std::move(loot.looters), killerLeavesMap);

    // Currencies and evolution points go to whoever struck the last blow, not to the one who did
    // the most damage.
    killer.RewardCurrencies(characterDatabase->RandomCurrencies(), 1, RewardGivenType::KillMonster, 1, 1);
    if (characterDatabase->evulationScore >= 1) {
        killer.IncreaseEvulotionPoint(characterDatabase->evulationScore);
    }
}

BaseMonsterCharacterEntity::Loot BaseMonsterCharacterEntity::GivingRewardToKillers(const Reward& reward) {
    Loot loot;
    float bestRate = 0;
    // Takes the records out of the member before paying, so the loop walks a list of its own that
    // nothing called from it can change.
    for (const ReceivedDamageRecord& record : std::exchange(_receivedDamageRecords, {})) {
        BasePlayerCharacterEntity* player = PlayerBehind(record.attacker);
        if (!player) {
            continue;
        }
        loot.CountKill(*player, *this);
        const float share = static_cast<float>(record.totalReceivedDamage) / static_cast<float>(std::max(MaxHp(), 1));
        // Damage of 300 against 1000 health gives 0.3. The cap keeps a record of more than the
        // full health from paying over the whole reward.
        const float rewardRate = MaxHp() > 0 ? std::min(share, 1.0f) : 0;
        // Strictly greater, so of two equal shares the earlier record keeps the loot, and a share
        // of 0 never wins it.
        const bool makeMostDamage = rewardRate > bestRate;
        if (makeMostDamage) {
            bestRate = rewardRate;
            // Replaces the whole list, so the party members added for an earlier, smaller hitter
            // lose their claim too. GivingRewardToParty adds this player's own party below.
            loot.looters = {player->Id()};
            loot.itemDropRate = player->CachedData().Stats.itemDropRate + 1;
        }
        GivingRewardToGuild(*player, reward, rewardRate);
        if (const auto party = GameInstance::ServerPartyHandlers->TryGetParty(player->PartyId())) {
            GivingRewardToParty(*player, *party, reward, rewardRate, makeMostDamage, loot);
        } else {
            GivingExpToPlayer(*player, reward, rewardRate);
            GivingGoldToPlayer(*player, reward, rewardRate);
        }
    }
    return loot;
}

void BaseMonsterCharacterEntity::GivingExpToPlayer(BasePlayerCharacterEntity& player, const Reward& reward,
                                                   float rewardRate) {
    // Sent whatever the rewarding mode, so the bubbles show even when no experience is paid here.
    CreateExpBubblesOnClients(std::array{&player});
    if (CurrentGameInstance().monsterExpRewardingMode == RewardingMode::Immediately) {
        if (BaseMonsterCharacterEntity* pet = PetOf(player)) {
            // The pet's share is added on top and not taken from the player: with a rate of 0.3
            // and a petExp of 0.1, the pet earns at 0.4 and he still earns at 0.3.
            pet->RewardExp(reward.exp, rewardRate + player.CachedData().Stats.petExp, RewardGivenType::KillMonster,
                           Level(), Level());
        }
        player.RewardExp(reward.exp, rewardRate, RewardGivenType::KillMonster, Level(), Level());
    }
}

void BaseMonsterCharacterEntity::GivingGoldToPlayer(BasePlayerCharacterEntity& player, const Reward& reward,
                                                    float rewardRate) {
    if (CurrentGameInstance().monsterGoldRewardingMode == RewardingMode::Immediately) {
        player.RewardGold(reward.gold, rewardRate, RewardGivenType::KillMonster, Level(), Level());
    }
}

void BaseMonsterCharacterEntity::GivingRewardToParty(BasePlayerCharacterEntity& player, const PartyData& party,
                                                     const Reward& reward, float rewardRate, bool makeMostDamage,
                                                     Loot& loot) {
    const GameInstance& settings = CurrentGameInstance();
    const Players members = LivingMembers(party);
    // Every living member's quests count the kill, however far away he is; the distance limits
    // apply only to what is shared below.
    for (BasePlayerCharacterEntity* member : members) {
        loot.CountKill(*member, *this);
    }

    // A party that does not share a kind of reward pays it to each killer as if it were alone.
    if (!party.shareExp) {
        GivingExpToPlayer(player, reward, rewardRate);
    } else if (const Players expSharers = Sharers(members, player, &ShouldShareExp);
               settings.monsterExpRewardingMode == RewardingMode::Immediately && reward.exp > 0 &&
               !expSharers.empty()) {
        // The last member decides the bonus.
        const BasePlayerCharacterEntity& last = *members.back();
        const float bonus = party.IsLeader(last.Id()) ? last.CachedData().Stats.partyExp : kMemberPartyBonus;
        // The bonus needs company. At a rate of 0.4 with a bonus of 0.5, two sharers split 0.9 and
        // get 0.45 each, while a single one gets 0.4.
        ShareExp(player, expSharers, reward.exp, (expSharers.size() > 1 ? bonus : 0) + rewardRate);
    }

    const bool paysGold = settings.monsterGoldRewardingMode == RewardingMode::Immediately;
    const bool paysCurrencies = settings.monsterCurrencyRewardingMode == RewardingMode::Immediately;
    const bool hasShares = (paysGold && reward.gold > 0) || (paysCurrencies && !reward.currencies.empty());
    if (!hasShares) {
        return;
    }
    if (!party.shareItem) {
        GivingGoldToPlayer(player, reward, rewardRate);
        return;
    }
    const Players itemSharers = Sharers(members, player, &ShouldShareItem);
    for (BasePlayerCharacterEntity* member : itemSharers) {
        // The player himself is on the list already. Members of a party that did not do the most
        // damage so far gain no claim to the drops.
        if (makeMostDamage && member != &player) {
            loot.looters.push_back(member->Id());
        }
        if (paysGold) {
            // A rate of 0.6 among three sharers pays each of them 0.2 of the gold. With no sharers
            // the loop does not run, so nothing is divided by 0.
            member->RewardGold(reward.gold, rewardRate / static_cast<float>(itemSharers.size()),
                               member == &player ? RewardGivenType::KillMonster : RewardGivenType::PartyShare, Level(),
                               Level());
        }
    }
}

bool BaseMonsterCharacterEntity::ShouldShareExp(const BasePlayerCharacterEntity& attacker,
                                                const BasePlayerCharacterEntity& member) {
    return IsWithin(CurrentGameInstance().partyShareExpDistance, attacker, member);
}

bool BaseMonsterCharacterEntity::ShouldShareItem(const BasePlayerCharacterEntity& attacker,
                                                 const BasePlayerCharacterEntity& member) {
    return IsWithin(CurrentGameInstance().partyShareItemDistance, attacker, member);
}

// Splits the rate evenly among the members, but a pet that can level up earns at the undivided
// rate on top of its owner's share. The list must not be empty; the caller checks that.
void BaseMonsterCharacterEntity::ShareExp(BasePlayerCharacterEntity& player,
                                          std::span<BasePlayerCharacterEntity* const> members, int exp,
                                          float totalRate) {
    constexpr RewardGivenType kShare = RewardGivenType::PartyShare;
    const float memberRate = totalRate / static_cast<float>(members.size());
    for (BasePlayerCharacterEntity* member : members) {
        if (IndexOfSummon(*member, SummonType::PetItem) < 0) {
            member->RewardExp(exp, memberRate, member == &player ? RewardGivenType::KillMonster : kShare, Level(),
                              Level());
        } else {
            BaseMonsterCharacterEntity* pet = PetOf(*member);
            if (pet && pet->characterDatabase && pet->characterDatabase->canLevelUp) {
                pet->RewardExp(exp, totalRate, kShare, player.Level(), Level());
            }
            member->RewardExp(exp, memberRate, kShare, player.Level(), Level());
        }
        CreateExpBubblesOnClients(members);
    }
}

void BaseMonsterCharacterEntity::HandOutDrops(std::vector<CharacterItem> items, std::vector<std::string> looters,
                                              bool lootersLeaveMap) {
    GameInstance& settings = CurrentGameInstance();
    // Overrides the configured drop mode, because loot on the ground or in a corpse would be out
    // of the killer's reach once he is gone.
    if (lootersLeaveMap) {
        // None of it is lost to a full bag: what nobody can carry lies on the ground, as it would have, for those who
        // stay or make room.
        const std::vector<CharacterItem> left = GiveToLooters(items, looters, true);
        if (!left.empty()) {
            DeadDrops::OnGround(*this, RewardGivenType::KillMonster, left, looters);
        }
        return;
    }
    switch (settings.monsterDeadDropItemMode) {
    case RewardingItemMode::DropOnGround:
        DeadDrops::OnGround(*this, RewardGivenType::KillMonster, items, looters);
        break;
    case RewardingItemMode::CorpseLooting:
        DeadDrops::InCorpse(*this, settings.GetLoadedMonsterCorpsePrefab(), settings.monsterCorpseAppearDuration,
                            RewardGivenType::KillMonster, std::move(items), std::move(looters));
        break;
    case RewardingItemMode::Immediately:
        // The returned leftovers are not used, so in this mode an item that its looter cannot
        // carry does not fall to the ground.
        GiveToLooters(items, std::move(looters), false);
        break;
    }
}

// Without a current map to compare with, a set warp map counts as another map.
bool BaseMonsterCharacterEntity::WarpsOffThisMap() const {
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    return warpMap && (!map || warpMap->Id() != map->Id());
}

// Needs warpMap to be set, which OnKilled makes sure of before it calls. The lambda holds copies
// of the warp's settings instead of the monster, which may be gone when it runs.
void BaseMonsterCharacterEntity::WarCharacterAfterDeadMonster(float delay, BasePlayerCharacterEntity& player) const {
    // The player owns the timer, because the monster is removed sooner.
    player.After(delay, [&player, type = warpPortalType, mapId = warpMap->Id(), position = warpPosition,
                         overrideRotation = warpOverrideRotation, rotation = warpRotation] {
        BaseGameNetworkManager& manager = *CurrentGameManager();
        // On a timed map, the fall of the one who sends the killer off the map is the end of the run.
        const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
        // Worked out when the timer fires but before the warp, while the current map is still the
        // one being left.
        const bool endsRun = map && map->mapTime > 0 && !mapId.empty() && mapId != map->Id();
        manager.WarpCharacter(type, player, mapId, position, overrideRotation, rotation);
        if (endsRun) {
            manager.TellWhyWarped(player, mapId, UITextKeys::UI_LABEL_RUN_WON, UITextKeys::UI_LABEL_RUN_WON);
        } else {
            manager.TellWhyWarped(player, mapId, UITextKeys::UI_LABEL_FOE_FALLEN_SENT_ON);
        }
    });
}

// Returns true only for the call that really starts the removal. On a client it does nothing, and
// a repeated call on the server just sets the health to 0 again, so callers can hang one-time work
// on the result.
bool BaseMonsterCharacterEntity::ScheduleRemoval() {
    if (!IsServer()) {
        return false;
    }
    SetCurrentHp(0);
    if (std::exchange(_isDestroyed, true)) {
        return false;
    }
    NetworkDestroy(destroyDelay);
    return true;
}

void BaseMonsterCharacterEntity::DestroyNoRespawn() {
    ScheduleRemoval();
}

void BaseMonsterCharacterEntity::DestroyAndRespawn() {
    // Read first: a removal without delay ends this life inside the call.
    MonsterSpawnArea* area = _spawnArea;
    const bool respawns = !dontSpawnAfterDead;
    if (!ScheduleRemoval() || !respawns) {
        return;
    }
    // Both delays count from the death: with 2 seconds until removal and 5 until respawn, the
    // monster is back after 7.
    const float delay = destroyDelay + destroyRespawnDelay;
    // A spawn area replaces its monster from the template. Without an area, only a monster placed
    // in the scene comes back, by respawning itself; others are gone for good.
    if (area) {
        area->Spawn(_spawnTemplate, {_spawnTemplateReference}, _spawnLevel, delay);
    } else if (Identity()->IsSceneObject()) {
        RespawnRoutine(delay);
    }
}

void BaseMonsterCharacterEntity::RespawnRoutine(float delay) {
    Engine::CallAfter(Existence(), delay, [this] {
        // Checked when the delay is over, since by then the server may have stopped or the monster
        // may already be back.
        if (!IsServer() || IsSpawned()) {
            return;
        }
        // The place and the stats come first, so that the object is already whole when it is
        // spawned.
        GetNode().SetPositionAndRotation(_spawnPosition, GetRandomRotation());
        InitStats();
        Manager()->Objects().Spawn(*Identity());
        Teleport(_spawnPosition, GetNode().Rotation(), false);
        OnRespawn();
    });
}

Quaternion BaseMonsterCharacterEntity::GetRandomRotation() {
    if (CurrentGameInstance().Is2D()) {
        return Math::kIdentity;
    }
    // Turns about the vertical axis only, by a whole number of degrees, so the monster stays
    // upright.
    return Math::FromEuler(0, static_cast<float>(Engine::Random::Range(0, 360)), 0);
}

void BaseMonsterCharacterEntity::CreateExpBubblesOnClients(std::span<BasePlayerCharacterEntity* const> players) {
    // Ids travel instead of pointers, as each client has to look up its own copy of the player.
    std::vector<Engine::ObjectId> targets;
    for (const BasePlayerCharacterEntity* player : players) {
        targets.push_back(player->GetObjectId());
    }
    CallRpcCreateExpBubble(Position(), targets);
}

void BaseMonsterCharacterEntity::RpcCreateExpBubble(const Vector3& spawnPosition,
                                                    const std::vector<Engine::ObjectId>& targets) {
    const Engine::NetworkIdentity* source = CurrentGameplayRule().deadBlob;
    if (!IsClient() || !source) {
        return;
    }
    Engine::NetworkTemplates& templates = Manager()->Objects().Templates();
    // Registered on first use, and before the loop, because an instance can only be taken from a
    // known template.
    if (!templates.Contains(source->HashAssetId())) {
        templates.Register(*source);
    }
    for (const Engine::ObjectId target : targets) {
        auto* player = FindSpawned<BasePlayerCharacterEntity>(target);
        // A player who is not spawned on this client is skipped before an instance is taken, so no
        // bubble is left without someone to fly to.
        const Engine::NetworkIdentity* instance =
            player ? templates.Take(source->HashAssetId(), spawnPosition) : nullptr;
        if (auto* bubble = instance ? instance->FindComponent<IExpBubble>() : nullptr) {
            bubble->Setup(*player);
        }
    }
}

} // namespace Fenwyr

#include "characters/currencies.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "entities/character/dead_drops.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

constexpr float kAutoRespawnDelay = 10.0f;
constexpr float kAutoAttackPause = 15.0f;
constexpr float kExpLossChance = 0.5f;
constexpr int kRespawnAtRespawnPoint = 0;
constexpr int kRespawnOnTheSpot = 1;

enum class ItemDropSource : std::uint8_t { EquipWeapons, EquipItems, NonEquipItems };

/// An item that a death may take, and where it is.
struct ItemDropData {
    ItemDropSource source;
    int index;
    bool isLeftHand;
    CharacterItem item;
};

float ExpLossRate(int level) {
    struct Band {
        int highestLevel;
        float rate;
    };
    static constexpr Band kBands[] = {{30, 0.15f}, {55, 0.12f},    {75, 0.10f},
                                      {90, 0.05f}, {105, 0.0005f}, {120, 0.0001f}};
    const Band* band = std::ranges::find_if(kBands, [level](const Band& each) { return level <= each.highestLevel; });
    return band == std::end(kBands) ? kBands[0].rate : band->rate;
}

std::vector<ItemDropData> DropCandidates(const ICharacterData& player, const BaseMapInfo& map,
                                         DeadPunishmentType punishment) {
    std::vector<ItemDropData> candidates;
    const auto offer = [&](PlayerItemDropMode mode, ItemDropData candidate) {
        const bool mayDrop = mode == PlayerItemDropMode::AlwaysDrop ||
                             (mode == PlayerItemDropMode::PkPunishmentDrop && punishment == DeadPunishmentType::PK);
        if (mayDrop && !IsEmptySlot(candidate.item) && !map.ExcludeItemFromDropping(candidate.item.GetItem())) {
            candidates.push_back(std::move(candidate));
        }
    };
    for (int index = 0; index < player.SelectableWeaponSets().Count(); ++index) {
        const EquipWeapons& hands = player.SelectableWeaponSets()[index];
        offer(map.playerDeadDropsEquipWeapons, {ItemDropSource::EquipWeapons, index, false, hands.rightHand});
        offer(map.playerDeadDropsEquipWeapons, {ItemDropSource::EquipWeapons, index, true, hands.leftHand});
    }
    for (int index = player.EquipItems().Count() - 1; index >= 0; --index) {
        offer(map.playerDeadDropsEquipItems, {ItemDropSource::EquipItems, index, false, player.EquipItems()[index]});
    }
    for (int index = player.NonEquipItems().Count() - 1; index >= 0; --index) {
        offer(map.playerDeadDropsNonEquipItems,
              {ItemDropSource::NonEquipItems, index, false, player.NonEquipItems()[index]});
    }
    return candidates;
}

void TakeAway(ICharacterData& player, const ItemDropData& lost) {
    if (lost.source == ItemDropSource::EquipWeapons) {
        EquipWeapons hands = player.SelectableWeaponSets()[lost.index];
        (lost.isLeftHand ? hands.leftHand : hands.rightHand) = CharacterItem::Empty;
        player.SelectableWeaponSets().Set(lost.index, std::move(hands));
    } else {
        (lost.source == ItemDropSource::EquipItems ? player.EquipItems() : player.NonEquipItems()).RemoveAt(lost.index);
    }
}

} // namespace

void BasePlayerCharacterEntity::OnKilled(const EntityInfo& lastAttacker) {
    SetLastDeadTime(Engine::Clock::UnixSeconds());
    // A fall names the player itself.
    const EntityInfo& attacker = lastAttacker.ObjectId == GetObjectId() ? EntityInfo::Empty : lastAttacker;
    auto* killer = attacker.TryGetEntity<BasePlayerCharacterEntity>();
    const BaseMapInfo* map = CurrentMapInfo();

    lostExp = !killer && !_dueling->DuelingStarted();
    if (killer && map && map->currencyAmountOnKill.currency) {
        IncreaseCurrency(*killer, map->currencyAmountOnKill.currency, map->currencyAmountOnKill.amount);
    }
    DeadPunishmentType type = DeadPunishmentType::Unspecified;
    if (_dueling->DuelingStarted()) {
        _dueling->EndDueling(this);
        type = DeadPunishmentType::Duel;
    } else if (killer && map && map->enablePkRules) {
        type = DeadPunishmentType::PK;
    }
    const DeadPunishment punishment =
        CurrentGameplayRule().GetPlayerDeadPunishment(type, *this, attacker.TryGetEntity<BaseCharacterEntity>());
    if (type == DeadPunishmentType::PK) {
        RecordPlayerKill(*killer, punishment.attackerPkPoint);
    }
    SetGold(Gold() > punishment.decreaseGold ? Gold() - punishment.decreaseGold : 0);
    _npcAction->ClearNpcDialogData();
    KilledDropItems(attacker, type, punishment.decreaseItems);

    BaseCharacterEntity::OnKilled(attacker);

    // Replacing a timer does not stop it, and the wait of an earlier death would cut this one short.
    CancelRespawnHere();
    if (autoRespawnHere) {
        _respawnHereTimer = After(kAutoRespawnDelay, [this] { RespawnHere(); });
    }
    if (std::exchange(autoAttack, false)) {
        _restartAutoAttackTimer.Stop();
        _restartAutoAttackTimer = After(kAutoAttackPause, [this] { RestartAutoAttack(); });
    }
    if (map && map->AutoRespawnWhenDead()) {
        // Without a word, the fallen only find themselves elsewhere: the death screen is gone before it is seen.
        GameInstance::ServerCharacterHandlers->Respawn(kRespawnAtRespawnPoint, *this);
        CurrentGameManager()->TellWhyWarped(*this, CurrentMapName(), UITextKeys::UI_LABEL_FELL_AND_CARRIED_BACK);
    }
}

void BasePlayerCharacterEntity::RecordPlayerKill(BasePlayerCharacterEntity& killer, int pkPoints) {
    killer.SetPkPoint(GenericUtils::Increase(killer.PkPoint(), pkPoints));
    killer.SetConsecutivePkKills(GenericUtils::Increase(killer.ConsecutivePkKills(), 1));
    killer.SetHighestPkPoint(std::max(killer.HighestPkPoint(), killer.PkPoint()));
    killer.SetHighestConsecutivePkKills(std::max(killer.HighestConsecutivePkKills(), killer.ConsecutivePkKills()));
    SetPkPoint(0);
    SetConsecutivePkKills(0);
}

void BasePlayerCharacterEntity::KilledDropItems(const EntityInfo& lastAttacker, DeadPunishmentType punishment,
                                                int itemCount) {
    if (itemCount < 1 || !CurrentMapInfo()) {
        return;
    }
    std::vector<ItemDropData> lost = DropCandidates(*this, *CurrentMapInfo(), punishment);
    if (lost.empty()) {
        return;
    }
    GenericUtils::Shuffle(lost);
    lost.resize(std::min<std::size_t>(lost.size(), itemCount));
    // From the highest index down, so that the lower ones stay good.
    std::ranges::stable_sort(lost, std::greater(), &ItemDropData::index);
    std::vector<CharacterItem> items;
    for (const ItemDropData& entry : lost) {
        TakeAway(*this, entry);
        items.push_back(entry.item);
    }
    FillEmptySlots(*this);

    std::vector<std::string> looters{Id()};
    if (const std::string& killerId = lastAttacker.HasSummoner ? lastAttacker.SummonerId : lastAttacker.Id;
        !killerId.empty()) {
        looters.push_back(killerId);
    }
    GameInstance& settings = CurrentGameInstance();
    if (settings.playerDeadDropItemMode == DeadDropItemMode::CorpseLooting) {
        DeadDrops::InCorpse(*this, settings.GetLoadedPlayerCorpsePrefab(), settings.playerCorpseAppearDuration,
                            RewardGivenType::PlayerDead, std::move(items), std::move(looters));
    } else {
        DeadDrops::OnGround(*this, RewardGivenType::PlayerDead, items, looters);
    }
}

void BasePlayerCharacterEntity::RespawnHere() {
    if (IsDead()) {
        GameInstance::ServerCharacterHandlers->Respawn(kRespawnOnTheSpot, *this);
    }
}

void BasePlayerCharacterEntity::OnRespawn() {
    CancelRespawnHere();
    BaseCharacterEntity::OnRespawn();
}

int BasePlayerCharacterEntity::LostExp() {
    if (autoAttack || Engine::Random::Value() >= kExpLossChance) {
        return 0;
    }
    const int before = Exp();
    SetExp(std::max(before - Math::ToInt(ExpLossRate(Level()) * static_cast<float>(before)), 0));
    return before - Exp();
}

} // namespace Fenwyr

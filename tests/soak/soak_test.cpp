/*
 * Plays the same cycle of rounds over and over and compares the cost of a late period with that of
 * an early one. The test body divides the hours into eight periods, and after each it notes the
 * highest memory seen and the busy time for each frame of the host. Soak does the playing: it owns
 * the two guests, and sends them functions to run on their side while it acts for the host
 * directly. Its tally is checked at the end, since a run in which trades or deaths silently failed
 * would look steady too.
 */
#include "../../bench/busy_seconds.hpp"
#include "engine/base/math/random.hpp"
#include "engine/scene/frame.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "game/game_instance.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "support/game/two_players.hpp"
#include "support/logged_errors.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

/// A headless host and two guests play the starter game for hours of simulated time: they fight, trade, build, die,
/// change map, and one of them leaves and comes back. Memory and the host's step time must hold steady. It takes long,
/// so it runs only from `tools/soak`, which sets the number of hours.
namespace Fenwyr::Testing {
namespace {

using namespace Engine;

constexpr float kRoundSeconds = 120.0f;
constexpr const char* kTown = "Drykeel";
constexpr const char* kField = "Wrackweed Shoals";
constexpr const char* kFoes[] = {"silt_nipper", "cockle_hopper", "dab_waddler"};

// Counts the frames of this process alone, which is the host; it divides the busy time into the
// time of one step.
std::int64_t s_frames = 0;

// A fraction is allowed, for a short trial. Text that is not a number makes stof throw and fails
// the test.
float Hours() {
    const char* hours = std::getenv("FENWYR_SOAK_HOURS");
    return hours ? std::stof(hours) : 8.0f;
}

/// The resident memory of this process.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The second number is the resident size, counted in pages: 25600 pages of 4096 bytes come to
    // 100 MB. If the file cannot be read, both stay 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Each player turns to the nearest monster and swings at it, frame by frame.
void FightTheNearest() {
    static bool s_isFighting = false;
    // Fight sends this function again with every wave, but the handler added below stays for good.
    // Without the flag each wave would add another, and the growing work for each frame would
    // spoil the measurement.
    if (std::exchange(s_isFighting, true)) {
        return;
    }
    Frame::On(Phase::Input).Add([] {
        BasePlayerCharacterEntity* me = Network().OwnCharacterEntity();
        // The character is looked up in every frame because it may be missing during a change of
        // map, and a different one afterwards.
        if (!me || me->IsDead()) {
            return;
        }
        const BaseMonsterCharacterEntity* nearest = nullptr;
        // Also the reach: a monster 8 units away or more is left alone, and each nearer one
        // narrows the limit for the rest.
        float nearestDistance = 8.0f;
        for (const BaseMonsterCharacterEntity* monster : AllSpawned<BaseMonsterCharacterEntity>()) {
            const float distance = Math::Distance(monster->Position(), me->Position());
            if (!monster->IsDead() && distance < nearestDistance) {
                nearest = monster;
                nearestDistance = distance;
            }
        }
        if (nearest) {
            me->GetNode().LookAt(nearest->Position(), Math::kUp);
            bool isLeftHand = false;
            me->Attack(isLeftHand);
        }
    });
}

// Does nothing for the living, so it can be sent to both guests after every wave without asking
// who fell.
void RespawnWhenDead() {
    if (Me().IsDead()) {
        WaitUntil([] { return ShowsText("You have fallen"); }, 5);
        PassTime(10.5f);
        Click("Respawn in safety");
        WaitUntil([] { return !Me().IsDead(); }, 10);
    }
}

// This and the steps below are plain functions without arguments, so the host can call them itself
// and also send them to a guest.
void AcceptTrade() {
    Me().Dealing().CallCmdAcceptDealingRequest();
}
void LockTrade() {
    Me().Dealing().CallCmdLockDealing();
}
void ConfirmTrade() {
    Me().Dealing().CallCmdConfirmDealing();
}
// The offer names the id of the stack that is held and not the kind of item, so the broth must
// already be in the bag.
void OfferBroth() {
    Me().Dealing().CallCmdSetDealingItem(Me().NonEquipItems()[IndexOfNonEquipItem(Me(), IdOf("Kelp Broth"))].id, 1);
}

/// What happened, so that a run that quietly did nothing shows.
struct Tally {
    int kills = 0;
    int trades = 0;
    int buildings = 0;
    int deaths = 0;
    int journeys = 0;
    int returns = 0;
};

// Holds the host's view of the game. The guests' characters are kept as pointers to the host's own
// copies, which are good only until the next journey or departure and are then fetched anew.
class Soak {
public:
    Tally tally;

    // Both guests are started before the host's own game, since members are initialised in the
    // order of their declaration. They join only in the body, when the host is listening.
    Soak()
        : _first([] { StartStarterGame(); }), _second([] { StartStarterGame(); }),
          _host((StartStarterGame({.isHeadless = true}), HostOnLan(NewDeckhand("Warrior")))) {
        _firstGuest = &AdmitDeckhand(_first, "Sura");
        Rejoin();
    }

    /// One round of a couple of minutes, each with one thing besides the fighting.
    void PlayRound(int round) {
        ReviveEveryone();
        // Six kinds of round take turns: round 8 gives 2 and kills the second guest, and round 5
        // has nothing but the fight. Any six rounds in a row do everything once.
        switch (round % 6) {
        case 0:
            TradeBroth();
            break;
        case 1:
            BuildAndTearDown();
            break;
        case 2:
            KillTheSecondGuest();
            break;
        case 3:
            ChangeMap();
            break;
        case 4:
            LeaveAndComeBack();
            break;
        default:
            break;
        }
        Fight();
    }

private:
    // Asks for the character on each call, so it stays right after a change of map.
    BasePlayerCharacterEntity& Host() { return Me(); }

    void Rejoin() {
        _second.Do(
            [](const std::string& port) {
                // Static, so the character is made once at the guest, and each later return brings
                // back the same one rather than a newcomer.
                static PlayerCharacterData& s_character = NewDeckhand("Ninja", "Wanderer");
                JoinHost(std::stoi(port), s_character);
            },
            std::to_string(Network().Server().Port()));
        // A pointer means nothing to another peer, so the guest tells its id and the host finds
        // its own copy by that.
        _secondGuest = BasePlayerCharacterEntity::FindOnline(_second.Ask([] { return Me().Id(); }));
    }

    void GatherEveryone() {
        for (BasePlayerCharacterEntity* guest : {_firstGuest, _secondGuest}) {
            guest->Teleport(Host().Position() + Vector3(Random::Range(-2.0f, 2.0f), 0, 2), Math::kIdentity, false);
        }
        PassTime(1);
    }

    void Fight() {
        GatherEveryone();
        for (int wave = 0; wave < 6; ++wave) {
            for (int foe = 0; foe < 3; ++foe) {
                const Vector3 around(Random::Range(-4.0f, 4.0f), 0, Random::Range(2.0f, 5.0f));
                Spawn(fmt::format("templates/monsters/{}", kFoes[foe]), Host().Position() + around);
            }
            for (Peer* guest : {&_first, &_second}) {
                guest->Do(FightTheNearest);
            }
            FightTheNearest();
            // Ten seconds for each wave, so the six waves fight for a minute.
            PassTime(kRoundSeconds / 12);
            ClearTheField();
            ReviveEveryone();
        }
    }

    void ReviveEveryone() {
        Host().SetCurrentHp(Host().MaxHp());
        for (Peer* guest : {&_first, &_second}) {
            guest->Do(RespawnWhenDead);
        }
    }

    /// Leaves no monster behind, nor its drops, so that each round starts as the last did.
    void ClearTheField() {
        for (BaseMonsterCharacterEntity* monster : AllSpawned<BaseMonsterCharacterEntity>()) {
            // Kills are counted here, before the bodies are removed; a body that has already
            // vanished by itself is not counted.
            tally.kills += monster->IsDead() ? 1 : 0;
            // Monsters that belong to a spawn area are part of the map and stay; only those that
            // Fight and KillTheSecondGuest put there go.
            if (!monster->SpawnArea()) {
                monster->NetworkDestroy();
            }
        }
        for (ItemDropEntity* drop : AllSpawned<ItemDropEntity>()) {
            drop->NetworkDestroy();
        }
    }

    void TradeBroth() {
        GatherEveryone();
        Give(Host(), "Kelp Broth");
        Host().Dealing().CallCmdSendDealingRequest(_firstGuest->GetObjectId());
        PassTime(0.5f);
        _first.Do(AcceptTrade);
        PassTime(0.5f);
        OfferBroth();
        PassTime(0.5f);
        // Read before either side locks. The tally grows by what really arrived, so a trade that
        // fell through adds 0.
        const int before = Held(*_firstGuest, "Kelp Broth");
        // Both sides lock before either confirms, with time after each step for the messages to
        // arrive.
        for (auto* step : {LockTrade, ConfirmTrade}) {
            step();
            _first.Do(step);
            PassTime(0.5f);
        }
        tally.trades += Held(*_firstGuest, "Kelp Broth") - before;
    }

    void BuildAndTearDown() {
        const Vector3 plot = Host().Position() + Host().GetNode().Forward() * 4.0f;
        Host().Building()->CallCmdConstructBuilding(Give(Host(), "Deck"), plot, {}, 0);
        PassTime(1);
        // Everything that stands is counted and then torn down, so the next time starts from an
        // empty plot and counts no building twice.
        tally.buildings += static_cast<int>(AllSpawned<BuildingEntity>().size());
        for (BuildingEntity* building : AllSpawned<BuildingEntity>()) {
            Host().Building()->CallCmdDestroyBuilding(building->GetObjectId());
        }
        PassTime(1);
    }

    void KillTheSecondGuest() {
        const BaseMonsterCharacterEntity& foe =
            Spawn("templates/monsters/silt_nipper", _secondGuest->Position() + Vector3(0, 0, 2));
        DamageHit hit{.fromPosition = foe.Position(),
                      .instigator = foe.GetInfo(),
                      .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
        hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {100000, 100000};
        // One blow is far more than enough, but it may not take effect, so it is repeated for up
        // to two seconds, 20 times 0.1.
        for (int swing = 0; swing < 20 && !_secondGuest->IsDead(); ++swing) {
            _secondGuest->ApplyDamage(hit);
            PassTime(0.1f);
        }
        // Has to be noted before the respawn on the next line, which undoes it.
        tally.deaths += _secondGuest->IsDead() ? 1 : 0;
        _second.Do(RespawnWhenDead);
    }

    void ChangeMap() {
        _isInField = !_isInField;
        // The flag starts as false, so the first journey leads to the field and the second back to
        // town.
        TravelTo(_isInField ? kField : kTown);
        ++tally.journeys;
        _firstGuest = &TheGuestIn(_first);
        _secondGuest = &TheGuestIn(_second);
    }

    static BasePlayerCharacterEntity& TheGuestIn(Peer& guest) {
        const std::string id = guest.Ask([] {
            // Waits at the guest until it has a character on the new map, and then at the host
            // until that character is known there too; asking sooner would follow a null pointer.
            WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
            return Me().Id();
        });
        WaitUntil([&] { return BasePlayerCharacterEntity::FindOnline(id) != nullptr; });
        return *BasePlayerCharacterEntity::FindOnline(id);
    }

    void LeaveAndComeBack() {
        _second.Do([] { Network().StopClient(); });
        // Gives the host time to let the old character go, so that Rejoin does not find the one
        // that left.
        PassTime(5);
        Rejoin();
        ++tally.returns;
    }

    Peer _first;
    Peer _second;
    BasePlayerCharacterEntity& _host;
    BasePlayerCharacterEntity* _firstGuest = nullptr;
    BasePlayerCharacterEntity* _secondGuest = nullptr;
    bool _isInField = false;
};

TEST(Soak, HostAndTwoGuestsHoldSteadyForHours) {
    // Nothing here keeps a database, so every trade and every building is logged as unrecorded.
    const ExpectedErrors unrecorded("ITEM_DEAL_BETWEEN_PLAYERS");
    Soak soak;
    Frame::On(Phase::Input).Add([] { ++s_frames; });
    // Eight periods, an hour each in a full run: the last is compared with the second.
    constexpr int kPeriods = 8;
    // A full run of 8 hours gives 28800 / 120 / 8, or 30 rounds in each period. A very short run
    // would give 0 and is raised to 1, which still makes eight rounds and so covers all six kinds.
    const int roundsEach = std::max(1, static_cast<int>(Hours() * 3600.0f / kRoundSeconds / kPeriods));
    std::vector<double> megabytes;
    std::vector<double> stepMilliseconds;
    for (int period = 1; period <= kPeriods; ++period) {
        const double busyBefore = BusySeconds();
        const std::int64_t framesBefore = s_frames;
        // The highest of the period: the heap gives back what a map's loading freed, so between journeys the
        // resident memory falls and rises again without growing.
        double highest = 0;
        for (int round = 0; round < roundsEach; ++round) {
            // The number runs on across the periods, so that with one round in each the kinds
            // still take turns instead of starting over with a trade.
            soak.PlayRound((period - 1) * roundsEach + round);
            highest = std::max(highest, ResidentMegabytes());
        }
        megabytes.push_back(highest);
        // Only busy time is divided by the frames, so the waiting between frames does not hide a
        // step that grows slower.
        stepMilliseconds.push_back((BusySeconds() - busyBefore) * 1000.0 /
                                   static_cast<double>(s_frames - framesBefore));
        std::printf("after %.2f h: at most %.1f MB resident, %.3f ms a host step\n",
                    static_cast<float>(period * roundsEach) * kRoundSeconds / 3600.0f, megabytes.back(),
                    stepMilliseconds.back());
        // Shows each line as it comes, even when the output goes to a file, since the next may be
        // an hour away.
        std::fflush(stdout);
    }
    const Tally& tally = soak.tally;
    std::printf("%d kills, %d trades, %d buildings, %d deaths, %d journeys, %d returns\n", tally.kills, tally.trades,
                tally.buildings, tally.deaths, tally.journeys, tally.returns);
    for (const int count : {tally.kills, tally.trades, tally.buildings, tally.deaths, tally.journeys, tally.returns}) {
        EXPECT_GT(count, 0);
    }
    // The first period fills caches and pools; from the second on nothing should grow.
    EXPECT_LE(megabytes.back(), megabytes[1] * 1.05);
    // Index 1 is the second period. A twentieth is allowed for noise: a step of 2 ms may grow to
    // 2.1 ms.
    EXPECT_LE(stepMilliseconds.back(), stepMilliseconds[1] * 1.05);
}

} // namespace
} // namespace Fenwyr::Testing

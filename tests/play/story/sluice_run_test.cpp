#include "control/camera/follow_camera_controls.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/items/drops/item_drop_manager.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/slow_line.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <regex>

namespace Fenwyr::Testing {
namespace {

/// The dungeon's clock beside the player's name.
std::string TimeLeft() {
    const Engine::Node* clock = FindWidget("Vitals/LeftTime");
    return clock ? clock->FindComponent<Engine::Label>()->GetText() : "";
}

/// A deckhand of the dungeon's level, in it.
BasePlayerCharacterEntity& EnterTheSluice(std::string_view language = "ENG") {
    EnterTown().SetLevel(20);
    LanguageManager::ChangeLanguage(std::string(language));
    PassTime(0.5f);
    BasePlayerCharacterEntity& hero = TravelTo("Ninefold Sluice");
    WaitUntil([] { return std::regex_match(TimeLeft(), std::regex("5:5[0-9]")); }, 5);
    return hero;
}

// The clock reads as a clock, and when it runs out the player, back in town, is told why.
TEST(SluiceRun, ItsClockReadsMinutesAndTwoDigitsAndItsEndIsTold) {
    EnterTheSluice();
    WaitUntil([] { return std::regex_match(TimeLeft(), std::regex("5:0[0-9]")); }, 60);
    SavePicture("sluice_clock");

    PassTime(5 * 60);
    ArriveIn("Drykeel");
    WaitUntil([] { return ShowsText("Time is up: the run is over"); }, 5);
    SavePicture("sluice_time_is_up");
    // It comes while the town is still loading in at a few frames a second, so it stays a while.
    PassTime(7);
    EXPECT_TRUE(ShowsText("Time is up: the run is over"));
    EXPECT_EQ(FindWidget("Vitals/LeftTime"), nullptr);
}

/// The end of a run as the clock tells it, in a language, and what the last of the keys pressed after it says there.
struct RunsEndWords {
    const char* language;
    const char* timeIsUp;
    const char* nothingToPickUp;
};

constexpr RunsEndWords kRunsEndWords[] = {
    {"ENG", "Time is up: the run is over, and you have been sent back.", "Nothing to pick up within 3 m."},
    {"TR", "Süre doldu: sefer bitti ve geri gönderildin.", "3 m içinde alınacak bir şey yok."},
};

class SluiceRunsEnd : public testing::TestWithParam<std::tuple<RunsEndWords, float>> {};

// A player sent back to town when the clock runs out goes on pressing the keys of the fight he was in: a skill and a
// broth that are cooling down, Attack, Use and Pick up, more refusals than the notices have rows. Each says why, and
// the run's end stays where it was read, most of its time.
TEST_P(SluiceRunsEnd, StaysToBeReadWhileTheKeysOfTheFightAreRefusedInTown) {
    const auto& [words, framesPerSecond] = GetParam();
    BasePlayerCharacterEntity& fighter = EnterTheSluice(words.language);
    fighter.Skills().Add(CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    fighter.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Keelsplitter");
    Give(fighter, "Kelp Broth", 3);
    fighter.CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, "Kelp Broth");
    PassTime(6 * 60);
    BasePlayerCharacterEntity& hero = ArriveIn("Drykeel");
    // Both were used as the clock ran out.
    hero.SkillUsages().Add(
        {.type = SkillUsageType::Skill, .dataId = IdOf("Keelsplitter"), .coolDownRemainsDuration = 30});
    hero.SkillUsages().Add(
        {.type = SkillUsageType::UsableItem, .dataId = IdOf("Kelp Broth"), .coolDownRemainsDuration = 30});
    WaitUntil([&] { return ShowsText(words.timeIsUp); }, 5);

    const SlowFrames slow(framesPerSecond);
    using Engine::KeyCode;
    const KeyCode keys[] = {KeyCode::Digit1, KeyCode::Digit2, KeyCode::F, KeyCode::E, KeyCode::Z};
    float pressedFor = 0;
    int frame = 0;
    while (pressedFor < 7) {
        QuickPress(keys[frame % std::size(keys)]);
        pressedFor += FrameSeconds();
        ++frame;
        ASSERT_TRUE(ShowsText(words.timeIsUp))
            << frame << " frames after it came: " << fmt::format("{}", fmt::join(ToastsShown(), " | "));
    }
    // And the last key's answer is read beside it.
    EXPECT_TRUE(HoldsWithin([&] { return ShowsText(words.nothingToPickUp); }, 1));
    EXPECT_TRUE(ShowsText(words.timeIsUp));
    SavePicture(std::string("sluice_time_is_up_through_refusals_") + words.language);
}

INSTANTIATE_TEST_SUITE_P(Each, SluiceRunsEnd,
                         testing::Combine(testing::ValuesIn(kRunsEndWords), testing::Values(5.0f, 15.0f)),
                         [](const auto& info) {
                             return fmt::format("{}_At{}FramesASecond", std::get<0>(info.param).language,
                                                static_cast<int>(std::get<1>(info.param)));
                         });

// The fallen of the dungeon learn that they rise in town, and are offered no choice of another place; one who comes
// back after his run's time has gone by starts another, rather than being sent out again at once.
TEST(SluiceRun, TheFallenAreToldWhereTheyRiseAndComeBackToAFreshRun) {
    BasePlayerCharacterEntity& hero = EnterTheSluice("TR");
    hero.SetCurrentHp(0);
    hero.Killed(EntityInfo::Empty);
    WaitUntil([] { return ShowsText("Düştün"); }, 5);
    PassTime(0.5f);
    SavePicture("sluice_dead_tr");
    EXPECT_TRUE(ShowsText("Yeniden kalkacağın yer: Kurukarina."));
    EXPECT_FALSE(ShowsText("Burada yeniden kalk"));
    EXPECT_FALSE(ShowsText("Burada diril")) << "a button offers to rise where the player fell";
    PassTime(10);
    Click("Güvende diril");
    ArriveIn("Drykeel");
    PassTime(2);

    PassTime(7 * 60);
    TravelTo("Ninefold Sluice");
    PassTime(4);
    EXPECT_TRUE(std::regex_match(TimeLeft(), std::regex("5:5[0-9]"))) << TimeLeft();
    EXPECT_FALSE(ShowsText("Süre doldu"));
}

// A guest goes where the host leads, so no respawn of its own takes it out of the dungeon: its death box names the
// dungeon, and it rises there.
TEST(SluiceRun, AFallenGuestIsToldThatItRisesInTheDungeonAndDoes) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand()).SetLevel(20);
    AdmitDeckhand(guest);
    TravelTo("Ninefold Sluice");
    guest.Do([] { ArriveIn("Ninefold Sluice"); });
    BasePlayerCharacterEntity& fallen = GuestHere(guest);
    fallen.SetCurrentHp(0);
    fallen.Killed(EntityInfo::Empty);
    guest.Do([] {
        WaitUntil([] { return ShowsText("You have fallen"); }, 5);
        PassTime(0.5f);
        SavePicture("sluice_dead_guest");
    });
    EXPECT_TRUE(guest.Holds([] { return ShowsText("You will rise again in Ninefold Sluice."); }))
        << "the death box names another map";
    EXPECT_FALSE(guest.Holds([] { return ShowsText("Respawn here"); }));
    guest.Do([] {
        PassTime(10);
        Click("Respawn in safety");
        PassTime(2);
    });
    EXPECT_FALSE(GuestHere(guest).IsDead());
    EXPECT_EQ(BaseGameNetworkManager::CurrentMapInfo()->Id(), "Ninefold Sluice");
}

// From the first frame of a run, its clock shows nothing until the time of entry is known, and then the true time
// left: never the "00:00" of a run that is over.
TEST(SluiceRun, ItsClockShowsOnlyTheTrueTimeFromTheFirstFrame) {
    EnterTown().SetLevel(20);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        PassTime(0.5f);
        const SlowFrames slow(framesPerSecond);
        Network().WarpCharacter(Me(), "Ninefold Sluice", {}, false, {});
        std::vector<std::string> shown;
        for (int frame = 0; frame < framesPerSecond * 8; ++frame) {
            StepFrames(1);
            const Engine::Node* clock = FindWidget("Vitals/LeftTime");
            if (clock && MapNow() == std::string_view("Ninefold Sluice") &&
                (shown.empty() || shown.back() != TimeLeft())) {
                shown.push_back(TimeLeft());
            }
        }
        ASSERT_FALSE(shown.empty()) << "no clock came";
        for (const std::string& reading : shown) {
            EXPECT_TRUE(std::regex_match(reading, std::regex("(6:0|5:5)[0-9]")))
                << fmt::format("{}", fmt::join(shown, " "));
        }
        // Out, and back once the run's time has gone by, for a fresh run.
        TravelTo("Drykeel");
        PassTime(7 * 60);
    }
}

/// The Ninth Gatewright in the Sluice's last room; throws when there is none.
BaseMonsterCharacterEntity& TheGuardian() {
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (monster->characterDatabase && monster->characterDatabase->defaultTitle == "The Ninth Gatewright") {
            return *monster;
        }
    }
    throw std::runtime_error("the Sluice holds no Gatewright");
}

/// Strikes the Ninth Gatewright down with the hero's blows.
void FellTheGuardian(BasePlayerCharacterEntity& hero) {
    BaseMonsterCharacterEntity* guardian = &TheGuardian();
    StandBy(*guardian);
    DamageHit hit{.fromPosition = hero.Position(),
                  .instigator = hero.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Deckhand Cutlass"), 1, 1)};
    hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {1000000, 1000000};
    for (int blow = 0; blow < 20 && !guardian->IsDead(); ++blow) {
        guardian->ApplyDamage(hit);
        PassTime(0.1f);
    }
    ASSERT_TRUE(guardian->IsDead());
}

// The fall of the Ninth Gatewright ends the run in a win, and the player, carried back to town, hears so.
TEST(SluiceRun, ItsGuardiansFallIsToldAsAWin) {
    FellTheGuardian(EnterTheSluice());
    ArriveIn("Drykeel");
    WaitUntil([] { return ShowsText("The run is won!"); }, 5);
    SavePicture("sluice_won");
}

// The winner sees the Gatewright fall and its rewards come for the seconds before the way out takes him, and what it
// lets fall, which he could not pick up in that time, goes out with him: here a certain drop, such as the Bilge Iron
// that an event lets every monster carry.
TEST(SluiceRun, TheWinnerSeesTheGuardianFallAndTakesWhatItLetFall) {
    BasePlayerCharacterEntity& hero = EnterTheSluice();
    ItemDropManager& drops = TheGuardian().characterDatabase->itemDropManager;
    ItemDrop iron;
    iron.item = GameInstance::Items.ValueOr(IdOf("Bilge Iron"));
    iron.minAmount = iron.maxAmount = 2;
    iron.dropRate = 1;
    drops.randomItems.push_back(iron);
    drops.UpdateDropItems();
    SlowFrames slow(8);
    FellTheGuardian(hero);
    EXPECT_FALSE(
        HoldsWithin([] { return MapNow() != std::string_view("Ninefold Sluice") || !ShowsText("Gold"); }, 2.5f))
        << "the way out came before the fall and its gold could be seen";
    EXPECT_TRUE(TheGuardian().IsDead());

    BasePlayerCharacterEntity& home = ArriveIn("Drykeel");
    WaitUntil([] { return ShowsText("The run is won!"); }, 5);
    EXPECT_EQ(CountNonEquipItems(home, IdOf("Bilge Iron")), 2) << "what the Gatewright let fall stayed in the Sluice";
}

class SluiceWonByHand : public testing::TestWithParam<float> {};

// The Gatewright struck down by the player's own click lets nothing fall: its gold, its Wrackpennies and its
// experience come straight to the winner, nothing is left lying in the Sluice for the seconds before the way out, and
// all of it is his in town.
TEST_P(SluiceWonByHand, EveryRewardOfTheGatewrightIsTheWinnersInTown) {
    BasePlayerCharacterEntity& hero = EnterTheSluice();
    BaseMonsterCharacterEntity& guardian = TheGuardian();
    StandBy(guardian);
    // The hero's own blows bring it low, so that the rewards that go by the share of the harm are all his.
    DamageHit hit{.fromPosition = hero.Position(),
                  .instigator = hero.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Deckhand Cutlass"), 1, 1)};
    hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {100, 100};
    while (guardian.CurrentHp() > 100) {
        guardian.ApplyDamage(hit);
    }
    const auto wrackpennies = [](const BasePlayerCharacterEntity& player) {
        const int index = IndexOf(player.Currencies().Items(), IdOf("Wrackpenny"));
        return index < 0 ? 0 : player.Currencies()[index].amount;
    };
    const int gold = hero.Gold();
    const int pennies = wrackpennies(hero);
    const int level = hero.Level();
    const int exp = hero.Exp();
    const std::size_t lying = Engine::Scenes::FindAll<ItemDropEntity>().size();
    {
        SlowFrames slow(GetParam());
        ClickOnArrival(OnScreen(guardian));
        ASSERT_TRUE(HoldsWithin([&] { return guardian.IsDead(); }, 15)) << "the click did not strike it down";
        EXPECT_FALSE(HoldsWithin(
            [&] {
                return MapNow() != std::string_view("Ninefold Sluice") ||
                       Engine::Scenes::FindAll<ItemDropEntity>().size() != lying;
            },
            2.5f))
            << "something fell to the ground, or the way out came before it could be seen";
    }
    BasePlayerCharacterEntity& home = ArriveIn("Drykeel");
    WaitUntil([] { return ShowsText("The run is won!"); }, 5);
    EXPECT_GE(home.Gold() - gold, 540) << "600 to 900 gold for nearly all the harm";
    EXPECT_EQ(wrackpennies(home) - pennies, 15);
    EXPECT_TRUE(home.Level() > level || home.Exp() > exp) << "no experience for the win";
}

INSTANTIATE_TEST_SUITE_P(Rates, SluiceWonByHand, testing::Values(5.0f, 15.0f),
                         [](const auto& info) { return fmt::format("At{}", static_cast<int>(info.param)); });

// A guest whom the host's way out takes along hears how the run ended, as the host does.
TEST(SluiceRun, AGuestTakenOutWithTheHostIsToldHowTheRunEnded) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand()).SetLevel(20);
    AdmitDeckhand(guest);
    TravelTo("Ninefold Sluice");
    guest.Do([] { ArriveIn("Ninefold Sluice"); });
    FellTheGuardian(*Network().OwnCharacterEntity());
    ArriveIn("Drykeel");
    guest.Do([] {
        ArriveIn("Drykeel");
        WaitUntil([] { return ShowsText("The run is won!"); }, 5);
        SavePicture("sluice_won_guest");
    });
}

// Over a slow line as well, a guest taken out of the dungeon with the host hears why in town: when the time runs out,
// and when the host fell there and chose to rise in safety.
TEST(SluiceRun, AGuestTakenOutByTheClockOrTheHostsFallIsToldWhy) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand()).SetLevel(20);
    SlowLine line(guest);
    guest.Do([] { PassTime(1); });
    auto intoTheSluice = [&guest] {
        TravelTo("Ninefold Sluice");
        guest.Do([] { ArriveIn("Ninefold Sluice"); });
        WaitUntil([] { return std::regex_match(TimeLeft(), std::regex("5:5[0-9]")); }, 5);
    };

    intoTheSluice();
    PassTime(6 * 60);
    ArriveIn("Drykeel");
    WaitUntil([] { return ShowsText("Time is up: the run is over"); }, 5);
    guest.Do([] {
        ArriveIn("Drykeel");
        WaitUntil([] { return ShowsText("Time is up: the run is over, and you have been sent back."); }, 5);
        SavePicture("sluice_time_is_up_guest");
    });

    intoTheSluice();
    Me().SetCurrentHp(0);
    Me().Killed(EntityInfo::Empty);
    WaitUntil([] { return ShowsText("You have fallen"); }, 5);
    PassTime(10);
    Click("Respawn in safety");
    ArriveIn("Drykeel");
    guest.Do([] {
        ArriveIn("Drykeel");
        WaitUntil([] { return ShowsText("The host has gone on to another map, and has taken you along."); }, 5);
    });
}

/// The way a player comes to the Sluice's gate on the Shoals: on foot or riding, aiming at its middle or at a spot of
/// the drawn ring beside it, by the stick or by W with the view turned that way, at so many frames a second.
struct WayToTheGate {
    std::string name;
    bool rides;
    Vector3 aim;
    bool byKeys = false;
    float framesPerSecond = 60;
};

class SluiceGate : public testing::TestWithParam<WayToTheGate> {};

constexpr Vector3 kSluiceGate{11, 0, -4};

/// Steers this process's player to a point and keeps him there until he stands in the Sluice: by the stick, or by W
/// with the view turned towards the point.
void HeadIntoTheSluiceFor(const Vector3& aim, float limitSeconds, bool byKeys = false) {
    WaitUntil(
        [&] {
            if (BaseGameNetworkManager::CurrentMapInfo()->Id() == "Ninefold Sluice") {
                return true;
            }
            const Vector3 remaining = Math::Flattened(aim - Me().MovementTransform().Position());
            const bool isThere = Math::Length(remaining) <= 0.2f;
            if (!byKeys) {
                Steer(isThere ? Vector3{} : remaining);
            } else if (isThere) {
                ReleaseKey(Engine::KeyCode::W);
            } else {
                CameraRig().yRotation = std::atan2(remaining.x, remaining.z) * Math::kRadiansToDegrees;
                HoldKey(Engine::KeyCode::W);
            }
            return false;
        },
        limitSeconds);
    if (byKeys) {
        ReleaseKey(Engine::KeyCode::W);
    } else {
        PushStick({});
    }
    ArriveIn("Ninefold Sluice");
}

// One who fell in the Sluice, rose in town and came back to the Shoals within his run's time is taken in again by
// its gate, however he comes onto its ring.
TEST_P(SluiceGate, TakesTheFallenBackIn) {
    BasePlayerCharacterEntity& hero = EnterTheSluice();
    hero.SetLevel(30);
    Give(hero, "Sluice Tally");
    PassTime(20);
    hero.SetCurrentHp(0);
    hero.Killed(EntityInfo::Empty);
    WaitUntil([] { return ShowsText("Respawn in safety"); }, 5);
    PassTime(10);
    Click("Respawn in safety");
    ArriveIn("Drykeel");
    PassTime(2);

    TravelTo("Wrackweed Shoals", kSluiceGate + GetParam().aim + Vector3{0, 0, -8});
    PassTime(1);
    Give(Me(), "Stiltcrab");
    if (GetParam().rides) {
        Me().CallCmdUseItem(IndexOfNonEquipItem(Me(), IdOf("Stiltcrab")));
        WaitUntil([] { return Me().PassengingVehicleEntity() != nullptr; }, 5);
        PassTime(1);
    }
    SlowFrames frames(GetParam().framesPerSecond);
    HeadIntoTheSluiceFor(kSluiceGate + GetParam().aim, 20, GetParam().byKeys);
}

// One who arrives standing on the gate's ring without what the Sluice asks for is told why; given it, he is taken as
// soon as he moves about on the ring, without stepping off it first.
TEST(SluiceRun, ItsGateTakesOneWhoArrivedOnItOnceHeMayGo) {
    KeepGameMessages();
    EnterTown().SetLevel(30);
    TravelTo("Wrackweed Shoals", kSluiceGate);
    WaitUntil([] { return ShowsText("You need 1 Sluice Tally for that."); }, 5);
    PassTime(2);
    EXPECT_EQ(BaseGameNetworkManager::CurrentMapInfo()->Id(), "Wrackweed Shoals");

    Give(Me(), "Sluice Tally");
    PassTime(1);
    HeadIntoTheSluiceFor(kSluiceGate + Vector3{0.5f, 0, 0.5f}, 10);
}

INSTANTIATE_TEST_SUITE_P(, SluiceGate,
                         testing::Values(WayToTheGate{"OnFoot", false, {}}, WayToTheGate{"Riding", true, {}},
                                         WayToTheGate{"RidingOntoTheRingsEdge", true, {1.5f, 0, 0}},
                                         WayToTheGate{"OnTheRingsEdge", false, {1.25f, 0, 0}},
                                         WayToTheGate{"ByKeysAtEightFramesASecond", false, {}, true, 8}),
                         [](const auto& way) { return way.param.name; });

} // namespace
} // namespace Fenwyr::Testing

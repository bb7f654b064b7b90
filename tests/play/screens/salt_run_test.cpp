#include "control/base_player_character_controller.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "core/physics/physic_functions.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "support/second_process.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kOshka = "Mudguide Oshka";
constexpr const char* kShoals = "Wrackweed Shoals";

bool HasQuest(std::string_view quest) {
    return IndexOf(Me().Quests(), IdOf(quest)) >= 0;
}

void TalkToOshka() {
    StandBy(NpcNamed(kOshka));
    Me().NpcAction().CallCmdNpcActivate(NpcNamed(kOshka).GetObjectId());
    WaitUntil(IsTalking);
}

std::vector<VehicleEntity*> Vehicles() {
    return Engine::Scenes::FindAll<VehicleEntity>();
}

bool IsRiding() {
    return Me().PassengingVehicleEntity() != nullptr;
}

/// The key that the key hints name for getting off, or none while they name none.
std::optional<Engine::KeyCode> GetOffKeyShown() {
    for (const Engine::Label* label : Engine::Scenes::FindAll<Engine::Label>()) {
        const std::string text = label->PlainText();
        if (const std::size_t colon = text.find(": get off"); colon != std::string::npos && FindText(text)) {
            return Engine::ParseEnum<Engine::KeyCode>(text.substr(0, colon));
        }
    }
    return std::nullopt;
}

BaseMonsterCharacterEntity& NearestLive(std::string_view monsterId) {
    BaseMonsterCharacterEntity* nearest = nullptr;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        const float distance = Math::Distance(monster->Position(), Me().Position());
        if (!monster->IsDead() && monster->characterDatabase->Id() == monsterId &&
            (!nearest || distance < Math::Distance(nearest->Position(), Me().Position()))) {
            nearest = monster;
        }
    }
    if (!nearest) {
        throw std::runtime_error(fmt::format("No {} lives on the shoals", monsterId));
    }
    return *nearest;
}

BaseMonsterCharacterEntity& NearestStone() {
    return NearestLive("Thirsting Dravok Stone");
}

/// Takes Salt Run from Oshka and waits until the player sits on the caravan.
VehicleEntity& SetOffOnTheCaravan() {
    TalkToOshka();
    Click("Salt Run");
    WaitUntil([] { return FindText("Accept") != nullptr; });
    Click("Accept");
    WaitUntil([] { return HasQuest("Salt Run") && IsRiding(); });
    return *dynamic_cast<VehicleEntity*>(Me().PassengingVehicleEntity());
}

/// Shoals with Salt Run open to a new warrior.
void ReachTheShoalsAfterThriceHammered(const Options& options = {}) {
    EnterTown("Warrior", options);
    CharacterQuest done = CharacterQuest::Create(IdOf("Thrice Hammered"), 0);
    done.isComplete = true;
    Me().Quests().Add(done);
    TravelTo(kShoals);
    PassTime(1);
}

// Salt Run puts the player on Oshka's caravan; getting off loses the caravan and the quest. Her short cut to town
// then takes its fare once from a player who has it, and leaves one who has not where they stand.
TEST(SaltRun, GettingOffFailsTheRunAndAShortCutChargesOnceOrNotAtAll) {
    EnterTown("Warrior");
    CharacterQuest done = CharacterQuest::Create(IdOf("Thrice Hammered"), 0);
    done.isComplete = true;
    Me().Quests().Add(done);
    TravelTo(kShoals);
    PassTime(1);

    TalkToOshka();
    Click("Salt Run");
    WaitUntil([] { return FindText("Accept") != nullptr; });
    SavePicture("s30_salt_run_offer");
    Click("Accept");
    WaitUntil([] { return HasQuest("Salt Run") && Me().PassengingVehicleEntity() != nullptr; });
    PassTime(1);
    SavePicture("s30_on_the_caravan");
    ASSERT_EQ(Vehicles().size(), 1u);

    PressKey(Engine::KeyCode::V);
    WaitUntil([] { return Me().PassengingVehicleEntity() == nullptr; });
    WaitUntil([] { return !HasQuest("Salt Run"); });
    WaitUntil([] { return Vehicles().empty(); }, 30);

    // Oshka's short cut to the town costs 25 gold, taken once.
    Me().SetGold(40);
    TalkToOshka();
    Click("Guide me back to town.");
    WaitUntil([] { return FindText("Confirm") != nullptr; });
    SavePicture("s30_short_cut");
    Click("Confirm");
    BasePlayerCharacterEntity& arrived = ArriveIn("Drykeel");
    PassTime(1);
    EXPECT_EQ(arrived.Gold(), 15);

    // Without the fare, the player stays on the shoals and keeps what little gold there is.
    TravelTo(kShoals).SetGold(10);
    PassTime(1);
    TalkToOshka();
    Click("Guide me back to town.");
    WaitUntil([] { return FindText("Confirm") != nullptr; });
    Click("Confirm");
    PassTime(3);
    EXPECT_EQ(Me().Gold(), 10);
    EXPECT_NO_THROW(NpcNamed(kOshka)) << "moved off the shoals";
    SavePicture("s30_short_cut_refused");
}

// A newcomer hands in Salt Run on the caravan. Pell and the key hints say how to get off, a fight from the seat says
// why it does not start, and off the caravan a stone breaks. The Stiltcrab, used again while ridden, says why
// nothing changes.
TEST(SaltRun, HandingItInTellsHowToGetOffAndAStoneBreaksOnFoot) {
    KeepGameMessages();
    EnterTown("Warrior");
    CharacterQuest done = CharacterQuest::Create(IdOf("Thrice Hammered"), 0);
    done.isComplete = true;
    Me().Quests().Add(done);
    Me().Hotkeys().Add({"Hotkey1", HotkeyType::Skill, "Keelsplitter"});
    Me().Hotkeys().Add({"Hotkey2", HotkeyType::Item, "Stiltcrab"});
    TravelTo(kShoals);
    PassTime(1);
    EXPECT_EQ(GetOffKeyShown(), std::nullopt) << "on foot";

    TalkToOshka();
    Click("Salt Run");
    WaitUntil([] { return FindText("Accept") != nullptr; });
    Click("Accept");
    WaitUntil(IsRiding);
    PassTime(0.5f);
    EXPECT_EQ(GetOffKeyShown(), Engine::KeyCode::V);
    // The seated character's plate stays just above its head.
    EXPECT_LT(Me().characterUiTransform->Position().y - Me().GetNode().FindDescendant("HeadSocket")->Position().y,
              0.7f);

    StandBy(NpcNamed("Saltraker Pell"));
    Me().NpcAction().CallCmdNpcActivate(NpcNamed("Saltraker Pell").GetObjectId());
    WaitUntil([] { return FindText("Complete") != nullptr; });
    Click("Complete");
    WaitUntil([] { return ShowsText("Get off the caravan (while you ride, the screen shows how)"); });
    SavePicture("s30_pell_tells_how_to_get_off");
    Click("Farewell.");
    PassTime(0.5f);
    ASSERT_TRUE(IsRiding());
    SavePicture("s30_handed_in_on_the_caravan");

    // From the seat, neither the weapon nor a skill starts, and the player is told why.
    BaseMonsterCharacterEntity& stone = NearestStone();
    StandBy(stone);
    Me().SetCurrentMp(Me().MaxMp());
    HoldKey(Engine::KeyCode::F);
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_GET_OFF_FIRST); }, 5);
    ReleaseKey(Engine::KeyCode::F);
    SavePicture("s30_told_to_get_off");
    PassTime(3.5f);
    PressKey(Engine::KeyCode::Digit1);
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_GET_OFF_FIRST); }, 5);
    EXPECT_EQ(stone.CurrentHp(), stone.MaxHp());

    // Getting off as the hints say leaves the caravan; the run is already handed in, so it is not failed.
    PressKey(*GetOffKeyShown());
    WaitUntil([] { return !IsRiding(); });
    PassTime(0.5f);
    EXPECT_EQ(GetOffKeyShown(), std::nullopt);
    EXPECT_TRUE(Me().Quests()[IndexOf(Me().Quests(), IdOf("Salt Run"))].isComplete);

    // A stone that is nearly broken, so that the weapon ends it.
    stone.SetCurrentHp(5);
    StandBy(stone);
    HoldKey(Engine::KeyCode::F);
    WaitUntil([&] { return stone.IsDead(); }, 10);
    ReleaseKey(Engine::KeyCode::F);

    // The Stiltcrab from its hotkey; again while on it, the player learns that it is ridden already.
    PassTime(1);
    PressKey(Engine::KeyCode::Digit2);
    WaitUntil(IsRiding);
    PassTime(2.5f);
    PressKey(Engine::KeyCode::Digit2);
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_ALREADY_RIDING_IT); }, 5);
    SavePicture("s30_riding_it_already");
    PressKey(*GetOffKeyShown());
    WaitUntil([] { return !IsRiding(); });
}

// A guest on a Stiltcrab sees the same: the hints name the key, an attack from the saddle says to get off first, and
// the key named takes the guest off on the host too.
TEST(SaltRun, AGuestIsShownHowToGetOffAMount) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    const int crab = Give(visitor, "Stiltcrab");
    PassTime(1);
    guest.Do(
        [](const std::string& crab) {
            KeepGameMessages();
            EXPECT_EQ(GetOffKeyShown(), std::nullopt);
            Me().CallCmdUseItem(std::stoi(crab), 1);
            WaitUntil([] { return IsRiding() && GetOffKeyShown() == Engine::KeyCode::V; }, 10);
            PressKey(Engine::KeyCode::F);
            WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_GET_OFF_FIRST); }, 5);
        },
        std::to_string(crab));
    ASSERT_NE(visitor.PassengingVehicleEntity(), nullptr);
    guest.Do([] {
        PressKey(*GetOffKeyShown());
        WaitUntil([] { return !IsRiding() && GetOffKeyShown() == std::nullopt; }, 10);
    });
    WaitUntil([&] { return visitor.PassengingVehicleEntity() == nullptr; }, 5);
}

// Arriving on the caravan, a newcomer clicks Pell where she stands behind the cart and its driver, as seen from the
// camera. The click passes the player's own character and the cart and talks to her.
TEST(SaltRun, AClickOnPellBehindTheCaravanAndItsDriverTalksToHer) {
    ReachTheShoalsAfterThriceHammered();
    VehicleEntity& caravan = SetOffOnTheCaravan();
    const NpcEntity& pell = NpcNamed("Saltraker Pell");
    const Vector3 facing = pell.GetNode().Forward();
    // Before her, the cart covers her from a camera that looks down the lowest that the player may turn it; from
    // farther off, the driver and his plate do.
    struct Stand {
        float distance;
        float pitch;
        const BaseGameEntity* covers;
        bool onPlate;
    };
    for (const Stand stand :
         {Stand{3.5f, CameraRig().xRotation, &Me(), false}, Stand{3.5f, CameraRig().xRotation, &Me(), true},
          Stand{2.5f, CameraRig().minXRotation, &caravan, false}}) {
        SCOPED_TRACE(fmt::format("{} m{}", stand.distance, stand.onPlate ? " on the plate" : ""));
        Me().Teleport(pell.Position() + facing * stand.distance, Math::LookRotation(-facing), false);
        CameraRig().yRotation = Math::ToEuler(Math::LookRotation(-facing)).y;
        CameraRig().xRotation = stand.pitch;
        PassTime(1);
        const Vector2 spot = stand.onPlate ? OnScreen(Me().characterUiTransform->Position()) : OnScreen(pell);

        PhysicFunctions ray(16);
        Vector3 unused;
        ray.RaycastPickObjects(*Controller().GameplayCamera(), spot, GameInstance::Singleton()->GetTargetLayerMask(),
                               100.0f, unused);
        const auto entityOf = [](const Engine::RaycastHit& hit) { return hit.node->FindInParents<BaseGameEntity>(); };
        const auto first = std::ranges::find_if(ray.Hits(), entityOf);
        ASSERT_NE(first, ray.Hits().end());
        EXPECT_EQ(entityOf(*first), stand.covers) << entityOf(*first)->entityTitle;
        EXPECT_TRUE(std::ranges::any_of(ray.Hits(), [&](const auto& hit) { return entityOf(hit) == &pell; }));
        SavePicture(fmt::format("s30_pell_behind_the_caravan_{}{}", stand.distance, stand.onPlate ? "_plate" : ""));

        Click(spot);
        WaitUntil([] { return FindText("Complete") != nullptr; }, 5);
        EXPECT_TRUE(IsRiding());
        PressKey(Engine::KeyCode::Escape);
        PassTime(0.3f);
    }
}

// On the caravan, a newcomer taps a stone beyond Pell, and taps Use as its button shows while the caravan rolls past
// her: the caravan stops beside her and she talks, at 5 and at 15 frames a second. Before, the talk opened while the
// caravan rolled on toward the stone and left her behind.
TEST(SaltRun, UseWhileTheCaravanRollsPastPellStopsItAndTalksToHer) {
    ReachTheShoalsAfterThriceHammered(Options{.usesTouch = true});
    SetOffOnTheCaravan();
    // The map's name, shown over the middle of the screen on arrival, has gone.
    PassTime(5);
    const NpcEntity& pell = NpcNamed("Saltraker Pell");
    const Vector3 ahead = Math::Normalized(pell.GetNode().Forward());
    const Vector3 side = Math::Cross(ahead, Vector3(0, 1, 0));
    // A stone that stands still some way beyond her.
    auto& stone = Spawn<BaseMonsterCharacterEntity>("templates/monsters/thirsting_dravok_stone",
                                                    pell.Position() + ahead * 10.0f + side * 2.0f);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("at {} frames a second", framesPerSecond));
        const Vector3 start = pell.Position() - ahead * 8.0f + side * 2.0f;
        Me().StopMove();
        Me().Teleport(start, Math::LookRotation(ahead), false);
        CameraRig().yRotation = glm::degrees(std::atan2(ahead.x, ahead.z));
        PassTime(1.5f);
        SlowFrames slow(framesPerSecond);
        QuickTap(OnScreen(stone));
        ASSERT_TRUE(HoldsWithin([] { return FindWidget("Use") != nullptr; }, 10)) << "no Use button beside her";
        QuickTap("Use");
        PassTime(2);
        EXPECT_TRUE(IsTalking());
        EXPECT_NE(FindText("Complete"), nullptr);
        EXPECT_TRUE(IsRiding());
        EXPECT_LT(glm::distance(Me().Position(), pell.Position()), 3.5f) << "the caravan rolled on";
        if (IsTalking()) {
            QuickTap("NpcDialog/Close");
            PassTime(0.5f);
        }
    }
}

// From the caravan some way off, a newcomer taps Pell once: the caravan drives up to her and she talks, whichever
// side it comes from, at 5 and at 15 frames a second.
TEST(SaltRun, OneTapOnPellFromTheCaravanDrivesUpAndTalksToHer) {
    ReachTheShoalsAfterThriceHammered(Options{.usesTouch = true});
    VehicleEntity& caravan = SetOffOnTheCaravan();
    PassTime(5);
    const NpcEntity& pell = NpcNamed("Saltraker Pell");
    const Vector3 facing = Math::Normalized(pell.GetNode().Forward());
    for (const float side : {0.0f, 40.0f, -40.0f, 90.0f}) {
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("{} degrees round from her front, at {} frames a second", side, framesPerSecond));
            const Vector3 away = Math::AngleAxis(side, Vector3(0, 1, 0)) * facing;
            dynamic_cast<PlayerCharacterController&>(Controller()).ClearTarget();
            caravan.StopMove();
            caravan.Teleport(pell.Position() + away * 12.0f, Math::LookRotation(-away), false);
            CameraRig().yRotation = glm::degrees(std::atan2(-away.x, -away.z));
            PassTime(1.5f);
            const Vector3 start = Me().Position();
            ASSERT_GT(glm::distance(start, pell.Position()), 8.0f);
            SlowFrames slow(framesPerSecond);
            QuickTap(OnScreen(pell));
            if (!HoldsWithin(IsTalking, 12)) {
                ADD_FAILURE() << "no talk; the caravan stopped " << glm::distance(Me().Position(), pell.Position())
                              << " m from her";
                continue;
            }
            EXPECT_TRUE(IsRiding());
            EXPECT_GT(glm::distance(start, Me().Position()), 4.0f) << "the caravan did not drive";
            QuickTap("NpcDialog/Close");
            PassTime(0.5f);
        }
    }
}

// The caravan lasts as long as a newcomer takes for the run. When it goes under its driver, as its time runs out or
// as the Snippers break it, the player is told why, and that the run has failed with it.
TEST(SaltRun, ACaravanThatGoesUnderItsDriverSaysWhyAndTheRunFails) {
    KeepGameMessages();
    ReachTheShoalsAfterThriceHammered();
    struct Ending {
        const char* name;
        std::function<void(VehicleEntity&)> end;
        UITextKeys why;
        const char* shown;
    };
    const Ending endings[] = {
        {"time_up",
         [](VehicleEntity& caravan) {
             // A newcomer took nine minutes from Oshka to Pell.
             EXPECT_GE(caravan.destroyTime, 9 * 60);
             caravan.destroyTime = 2;
             caravan.InitStats();
         },
         UITextKeys::UI_LABEL_CARAVAN_TIME_IS_UP, "The caravan's time is up"},
        {"broken",
         [](VehicleEntity& caravan) {
             StandBy(NearestLive("Wrack Snipper"));
             caravan.SetCurrentHp(1);
         },
         UITextKeys::UI_LABEL_RIDE_BROKEN, "Your ride has been broken"},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        VehicleEntity& caravan = SetOffOnTheCaravan();
        ending.end(caravan);
        WaitUntil([] { return !IsRiding(); }, 60);
        WaitUntil([&] { return WasTold(ending.why); }, 2);
        WaitUntil([] { return WasTold(UITextKeys::UI_LABEL_QUEST_FAILED_OFF_RIDE); }, 2);
        EXPECT_FALSE(HasQuest("Salt Run"));
        EXPECT_TRUE(ShowsText(ending.shown));
        SavePicture(fmt::format("s30_caravan_gone_{}", ending.name));
        WaitUntil([] { return Vehicles().empty(); }, 30);
    }
}

// A player who leaves the game while driving the caravan comes back on foot: the run was bound to the caravan, so it
// has ended, and Oshka offers it again.
TEST(SaltRun, LeavingOnTheCaravanEndsTheRunAndThePlayerComesBackOnFoot) {
    ReachTheShoalsAfterThriceHammered();
    SetOffOnTheCaravan();
    // Long enough to be saved on the seat.
    PassTime(3);
    PressKey(Engine::KeyCode::F10);
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home" && FindWidget("Menu") != nullptr; }, 30);

    Click("Play alone");
    Click("Start");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    PassTime(1);
    EXPECT_EQ(Engine::Scenes::ActiveName(), "wrackweed_shoals");
    EXPECT_FALSE(IsRiding());
    EXPECT_FALSE(HasQuest("Salt Run"));
    EXPECT_TRUE(Vehicles().empty());
    EXPECT_TRUE(SetOffOnTheCaravan().IsCaravan);
}

class LeftOnTheCaravan : public testing::TestWithParam<const char*> {};

// A player who leaves the game while driving the caravan and starts it again is told, once back on the shoals, what
// became of the run and why, in the language he plays in.
TEST_P(LeftOnTheCaravan, IsToldOnComingBackThatTheRunFailedAndWhy) {
    {
        const SecondProcess firstRun([](Partner&) {
            ReachTheShoalsAfterThriceHammered();
            SetOffOnTheCaravan();
            // Long enough to be saved on the seat.
            PassTime(3);
            PressKey(Engine::KeyCode::F10);
            WaitUntil([] { return Engine::Scenes::ActiveName() == "home" && FindWidget("Menu") != nullptr; }, 30);
        });
    }
    const bool isTurkish = std::string_view(GetParam()) == "TR";
    StartStarterGame();
    Click("Play alone");
    Click("Start");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    LanguageManager::ChangeLanguage(GetParam());
    WaitUntil(
        [&] {
            return ShowsText(isTurkish ? "Sen yokken binek beklemedi: binekte kalmanı isteyen görev başarısız oldu."
                                       : "Your ride did not wait while you were away: the quest that needed you on "
                                         "it has failed.");
        },
        5);
    EXPECT_FALSE(HasQuest("Salt Run"));
}

INSTANTIATE_TEST_SUITE_P(Each, LeftOnTheCaravan, testing::Values("ENG", "TR"),
                         [](const auto& info) { return std::string(info.param); });

struct FightFromTheSeat {
    const char* name;
    const char* language;
    bool usesTouch;
    float framesPerSecond;
    /// Given where the last frame drew the foe.
    void (*press)(Vector2 foe);
};

class FightFromTheSeatOnTheRun : public testing::TestWithParam<FightFromTheSeat> {};

// Driving Oshka's caravan on Salt Run, a newcomer goes for a Snipper ahead: by the fight's key or button, or by a click
// or a tap on its body. Each says that nothing is struck from the seat, and that getting off would fail the run, not
// that getting off is the way to fight; the run goes on.
TEST_P(FightFromTheSeatOnTheRun, SaysThatGettingOffFailsTheRun) {
    const FightFromTheSeat& fight = GetParam();
    ReachTheShoalsAfterThriceHammered(Options{.usesTouch = fight.usesTouch});
    VehicleEntity& caravan = SetOffOnTheCaravan();
    LanguageManager::ChangeLanguage(fight.language);
    // North of the camp, on the trail past the Hoppers.
    caravan.Teleport({20, 0, 60}, Math::LookRotation(Vector3(0, 0, 1)), false);
    PassTime(2);
    auto& snipper =
        Spawn<BaseMonsterCharacterEntity>("templates/monsters/wrack_snipper", caravan.Position() + Vector3(0, 0, 7));
    PassTime(0.5f);
    snipper.StopMove();
    const SlowFrames slow(fight.framesPerSecond);
    PassTime(0.4f);
    fight.press(OnScreen(snipper));
    const std::string_view words =
        std::string_view(fight.language) == "TR"
            ? "Binekteyken savaşamaz, beceri kullanamazsın; şimdi inersen seni binekte isteyen görev başarısız olur: "
              "sürmeye devam et."
            : "You cannot fight or use skills while riding, and getting off now fails the quest that needs you on "
              "this ride: drive on.";
    EXPECT_TRUE(HoldsWithin([&] { return ShowsText(words); }, 2));
    SavePicture(fmt::format("s30_fight_from_the_seat_{}", fight.name));
    EXPECT_FALSE(ShowsText(std::string_view(fight.language) == "TR" ? "Önce in" : "Get off first"));
    EXPECT_EQ(snipper.CurrentHp(), snipper.MaxHp());
    EXPECT_TRUE(IsRiding());
    EXPECT_TRUE(HasQuest("Salt Run"));
}

INSTANTIATE_TEST_SUITE_P(
    Hands, FightFromTheSeatOnTheRun,
    testing::Values(FightFromTheSeat{"KeyAt15", "ENG", false, 15, [](Vector2) { QuickPress(Engine::KeyCode::F); }},
                    FightFromTheSeat{"ButtonAt5", "TR", true, 5, [](Vector2) { QuickTap("Actions/Attack"); }},
                    FightFromTheSeat{"ClickAt5", "ENG", false, 5, [](Vector2 foe) { ClickOnArrival(foe); }},
                    FightFromTheSeat{"ClickAt15", "TR", false, 15, [](Vector2 foe) { ClickOnArrival(foe); }},
                    FightFromTheSeat{"TapAt5", "TR", true, 5, [](Vector2 foe) { QuickTap(foe); }},
                    FightFromTheSeat{"TapAt15", "ENG", true, 15, [](Vector2 foe) { QuickTap(foe); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr

#include "control/base_player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

// Picking a drop up, which waits for the bow to the ground, by each of the ways a player has, at the frame rates of a
// loaded machine.

namespace Fenwyr {
namespace {

using namespace Testing;

/// Server: drops one Driftwood on the ground a step and a half before the character, for anyone to take.
void DropDriftwoodBefore(const BasePlayerCharacterEntity& character) {
    DropOnTheGround("Driftwood", character.Position() + character.GetNode().Forward() * 1.5f);
}

/// The drop that lies nearest to this process's player.
const ItemDropEntity& TheDrop() {
    const ItemDropEntity* nearest = nullptr;
    for (const ItemDropEntity* drop : Engine::Scenes::FindAll<ItemDropEntity>()) {
        if (!nearest ||
            Math::Distance(drop->Position(), Me().Position()) < Math::Distance(nearest->Position(), Me().Position())) {
            nearest = drop;
        }
    }
    if (!nearest) {
        throw std::runtime_error("no drop lies on the ground");
    }
    return *nearest;
}

void TapTheDropInTheWorld() {
    QuickTap(OnScreen(TheDrop()));
}

void PressZ() {
    QuickPress(Engine::KeyCode::Z);
}

void TapPickUp() {
    QuickTap("Actions/PickUpButton");
}

/// With one Driftwood lying before the player, presses once, and once more two seconds later while the bow to the
/// ground is under way. Each press tells at once what is being taken and how long that still takes; the Driftwood comes
/// once, and the second press started nothing that is still under way after it came.
void PressTwiceWhileItIsTaken(void (*press)()) {
    const BasePlayerCharacterEntity& me = Me();
    const int before = Held(me, "Driftwood");
    const std::vector<std::string> taking{Engine::Text::ToString(IdOf("Driftwood")), "5"};
    std::optional<std::vector<std::string>> told;
    const auto isTold = [&] { return (told = WasTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND)).has_value(); };

    press();
    EXPECT_TRUE(HoldsWithin(isTold, 0.3f)) << "the first press";
    EXPECT_EQ(told.value_or(std::vector<std::string>{}), taking);
    PassTime(2);
    ForgetTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND);
    press();
    EXPECT_TRUE(HoldsWithin(isTold, 0.3f)) << "the second press, while the first is under way";
    EXPECT_EQ(told.value_or(std::vector<std::string>{}),
              (std::vector<std::string>{Engine::Text::ToString(IdOf("Driftwood")), "3"}))
        << "the second press tells the seconds that are left";

    EXPECT_TRUE(HoldsWithin([&] { return Held(me, "Driftwood") > before; }, 4));
    ForgetTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND);
    PassTime(1);
    EXPECT_EQ(Held(me, "Driftwood"), before + 1);
    EXPECT_FALSE(me.IsPickingUp()) << "the second press started another pick-up";
    EXPECT_FALSE(isTold());
}

struct Way {
    const char* name;
    bool usesTouch;
    void (*press)();
};

class PickingUp : public testing::TestWithParam<Way> {};

// At 5 frames a second: quick taps on a Driftwood bag lying in the world in touch play, Z by keys, and quick taps on
// the touch Pick up button.
TEST_P(PickingUp, EachPressTellsWhatIsTakenAndASecondStartsNothingMore) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = GetParam().usesTouch});
    KeepGameMessages();
    PassTime(0.5f);
    DropDriftwoodBefore(hero);
    PassTime(1);
    SlowFrames slow(5);
    PressTwiceWhileItIsTaken(GetParam().press);
}

INSTANTIATE_TEST_SUITE_P(Ways, PickingUp,
                         testing::Values(Way{"ATapOnItInTheWorld", true, TapTheDropInTheWorld},
                                         Way{"TheKeyZ", false, PressZ}, Way{"ThePickUpButton", true, TapPickUp}),
                         [](const auto& info) { return std::string(info.param.name); });

// A placed Wrack Bush, which holds what it rolls, is named by its own title, here in Turkish.
TEST(PickingUp, ABushIsNamedByItsOwnTitle) {
    EnterTown("Warrior");
    LanguageManager::ChangeLanguage("TR");
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {22, 0, -18});
    PassTime(2);
    const ItemDropEntity& bush = TheDrop();
    ASSERT_EQ(bush.EntityTitle(), "Yosun Çalısı");
    hero.Teleport(bush.Position() + Vector3(1, 0, 0), Math::kIdentity, false);
    PassTime(1);
    SlowFrames slow(5);
    PressZ();
    std::optional<std::vector<std::string>> told;
    EXPECT_TRUE(HoldsWithin(
        [&] { return (told = WasTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND)).has_value(); }, 0.3f));
    EXPECT_EQ(told.value_or(std::vector<std::string>{}), (std::vector<std::string>{"Yosun Çalısı", "5"}));
}

// A guest on a phone is told by its own screen, whose pick-up it is.
TEST(PickingUp, AGuestsTapsOnPickUpTellWhatIsTakenAndASecondStartsNothingMore) {
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    guest.Do([] { KeepGameMessages(); });
    PassTime(1);
    DropDriftwoodBefore(visitor);
    guest.Do([] {
        PassTime(1);
        SlowFrames slow(5);
        PressTwiceWhileItIsTaken(TapPickUp);
    });
}

// A guest on a phone, in Turkish, has the host's Bilge Iron and a Driftwood for anyone lying beside it, and taps Take
// All in the list of what lies on the ground. The Driftwood comes; the iron stays, and the guest is told whose it is
// and for how many seconds more. Once that time is out, Take All takes it.
TEST(PickingUp, AGuestsTakeAllTellsWhoseTheDropItLeavesIsAndForHowLong) {
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior", "Mira"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    guest.Do([] {
        LanguageManager::ChangeLanguage("TR");
        KeepGameMessages();
    });
    PassTime(1);
    const Vector3 before = visitor.Position() + visitor.GetNode().Forward() * 1.5f;
    DropOnTheGround("Bilge Iron", before, {host.Id()});
    DropOnTheGround("Driftwood", before + visitor.GetNode().Right());
    guest.Do([] {
        SlowFrames slow(5);
        if (!HoldsWithin([] { return FindWidget("PickUp/Buttons/TakeAll") != nullptr; }, 3)) {
            QuickTap("Actions/PickUpButton");
        }
        WaitUntil([] { return FindWidget("PickUp/Buttons/TakeAll") != nullptr; }, 3);
        const int driftwood = Held(Me(), "Driftwood");
        QuickTap("PickUp/Buttons/TakeAll");
        std::optional<std::vector<std::string>> told;
        EXPECT_TRUE(
            HoldsWithin([&] { return (told = WasTold(UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_LOOTER)).has_value(); }, 1));
        ASSERT_TRUE(told.has_value());
        ASSERT_EQ(told->size(), 3u);
        EXPECT_EQ((*told)[0], Engine::Text::ToString(IdOf("Bilge Iron")));
        EXPECT_EQ((*told)[1], "Mira");
        const int seconds = Engine::Text::ParseInt((*told)[2]).value_or(0);
        EXPECT_GE(seconds, 2);
        EXPECT_LE(seconds, 5);
        const std::vector<std::string> toasts = ToastsShown();
        EXPECT_TRUE(std::ranges::any_of(toasts, [&](const std::string& toast) {
            return toast == "Sintine Demiri " + (*told)[2] + " sn daha Mira adlı oyuncuya ait.";
        })) << toasts.size();
        EXPECT_TRUE(HoldsWithin([&] { return Held(Me(), "Driftwood") > driftwood; }, 1));
        EXPECT_EQ(Held(Me(), "Bilge Iron"), 0);

        PassTime(static_cast<float>(seconds) + 0.5f);
        if (!FindWidget("PickUp/Buttons/TakeAll")) {
            QuickTap("Actions/PickUpButton");
            WaitUntil([] { return FindWidget("PickUp/Buttons/TakeAll") != nullptr; }, 3);
        }
        QuickTap("PickUp/Buttons/TakeAll");
        EXPECT_TRUE(HoldsWithin([] { return Held(Me(), "Bilge Iron") == 1; }, 2));
    });
}

/// With a Bilge Iron before the player that the host keeps for another, taps Pick up at a few frames a second; the bow
/// ends in the host's refusal. A tap at once after it asks again, and the host says again whose the drop is.
void TapAgainAtOnceAfterTheHostRefused(UIFormatKeys refusal, float framesPerSecond) {
    SlowFrames slow(framesPerSecond);
    const auto isRefused = [&] { return WasTold(refusal).has_value(); };
    TapPickUp();
    EXPECT_TRUE(HoldsWithin([] { return WasTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND).has_value(); }, 0.3f));
    ASSERT_TRUE(HoldsWithin(isRefused, 6.5f)) << "the first pick-up";
    TapPickUp();
    EXPECT_TRUE(HoldsWithin([] { return Me().IsPickingUp(); }, 0.3f)) << "the tap after the refusal asked nothing";
    EXPECT_TRUE(HoldsWithin(isRefused, 6.5f)) << "the second pick-up";
    EXPECT_EQ(Held(Me(), "Bilge Iron"), 0);
}

// Playing alone at 5 frames a second, a drop kept for somebody else.
TEST(PickingUp, ATapRightAfterTheHostRefusedTheDropAsksAgain) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    GameInstance::Singleton()->itemLootLockDuration = 30;
    KeepGameMessages();
    PassTime(0.5f);
    DropOnTheGround("Bilge Iron", hero.Position() + hero.GetNode().Forward() * 1.5f, {"somebody-else"});
    PassTime(1);
    TapAgainAtOnceAfterTheHostRefused(UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_ANOTHER, 5);
}

// A guest on a phone at 15 frames a second, with the host Mira's drop before it.
TEST(PickingUp, AGuestsTapRightAfterTheHostRefusedTheDropAsksAgain) {
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior", "Mira"));
    GameInstance::Singleton()->itemLootLockDuration = 30;
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    guest.Do([] { KeepGameMessages(); });
    PassTime(1);
    DropOnTheGround("Bilge Iron", visitor.Position() + visitor.GetNode().Forward() * 1.5f, {host.Id()});
    guest.Do([] {
        PassTime(1);
        TapAgainAtOnceAfterTheHostRefused(UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_LOOTER, 15);
    });
}

/// The language a player reads and the frames a second that his machine draws.
struct Reader {
    const char* language;
    float framesPerSecond;
};

class PickingUpAsRead : public testing::TestWithParam<Reader> {
protected:
    void SetUp() override {
        EnterTown("Sura", Options{.usesTouch = true});
        LanguageManager::ChangeLanguage(GetParam().language);
        ASSERT_EQ(LanguageManager::CurrentLanguageKey(), GetParam().language) << "no such language";
        KeepGameMessages();
        PassTime(0.5f);
    }

    /// The words that the player reads, in his language.
    static std::string Words(const std::string& english, const std::string& turkish) {
        return std::string_view(GetParam().language) == "TR" ? turkish : english;
    }

    static bool IsShown(const std::string& words) {
        const std::vector<std::string> toasts = ToastsShown();
        return std::ranges::find(toasts, words) != toasts.end();
    }
};

// A Tailwind Tea and a Bilge Iron lie beside a Sura. She takes the tea from the list of what lies on the ground, and
// two seconds later the iron: she is told that the iron is taken too, in 5 s, and that what she was taking comes in 3
// s. The tea comes then, and the iron after it.
TEST_P(PickingUpAsRead, ASecondDropAskedWhileOneIsTakenIsToldWithTheFirstsTime) {
    BasePlayerCharacterEntity& hero = Me();
    DropOnTheGround("Tailwind Tea", hero.Position() + hero.GetNode().Right() * 0.6f, {hero.Id()});
    DropOnTheGround("Bilge Iron", hero.Position() + hero.GetNode().Right() * 1.2f, {hero.Id()});
    WaitUntil(
        [] { return FindWidget("PickUp/Buttons/Take") && ListedCell("Tailwind Tea") && ListedCell("Bilge Iron"); }, 5);
    SlowFrames slow(GetParam().framesPerSecond);
    QuickTap(*ListedCell("Tailwind Tea"));
    PassTime(0.4f);
    QuickTap("PickUp/Buttons/Take");
    ASSERT_TRUE(HoldsWithin([] { return WasTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND).has_value(); }, 0.3f));
    PassTime(1.6f);
    QuickTap(*ListedCell("Bilge Iron"));
    PassTime(0.4f);
    ForgetTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND);
    QuickTap("PickUp/Buttons/Take");
    std::optional<std::vector<std::string>> told;
    EXPECT_TRUE(HoldsWithin(
        [&] { return (told = WasTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND_TOO)).has_value(); }, 0.3f));
    EXPECT_EQ(told.value_or(std::vector<std::string>{}),
              (std::vector<std::string>{Engine::Text::ToString(IdOf("Bilge Iron")), "5", "3"}));
    EXPECT_TRUE(IsShown(Words("Taking Bilge Iron from the ground too: that takes 5 s, and what you were already taking "
                              "comes in 3 s.",
                              "Ayrıca Sintine Demiri yerden alınıyor: bu 5 sn sürer; önce aldığın 3 sn içinde gelir.")))
        << fmt::format("{}", fmt::join(ToastsShown(), " / "));
    // The tea's wait may be told again meanwhile; the iron is told only as the second.
    while (const std::optional<std::vector<std::string>> plain =
               WasTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND)) {
        EXPECT_NE(plain->at(0), Engine::Text::ToString(IdOf("Bilge Iron")));
    }
    EXPECT_TRUE(HoldsWithin([&] { return Held(hero, "Tailwind Tea") == 1; }, 3.5f));
    EXPECT_EQ(Held(hero, "Bilge Iron"), 0);
    EXPECT_TRUE(HoldsWithin([&] { return Held(hero, "Bilge Iron") == 1; }, 2.5f));
}

// The Sura taps Pick up with a Driftwood before her, and walks off with the stick while she bows for it. When the bow
// ends the Driftwood stays where it lay, and she is told so: how far off it lies and how near she must stay.
TEST_P(PickingUpAsRead, APickUpLeftByAWalkSaysHowFarTheDropLies) {
    BasePlayerCharacterEntity& hero = Me();
    const ItemDropEntity& driftwood =
        DropOnTheGround("Driftwood", hero.Position() + hero.GetNode().Forward() * 1.5f, {hero.Id()});
    PassTime(1);
    SlowFrames slow(GetParam().framesPerSecond);
    QuickTap("Actions/PickUpButton");
    ASSERT_TRUE(HoldsWithin([] { return WasTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND).has_value(); }, 0.3f));
    const Vector2 stick = ScreenRectOf("Gameplay/MoveJoystick/Base").Center();
    PutFinger(stick);
    SlideFinger(stick + Vector2(0, 60));
    PassTime(2);
    LiftFinger();
    const float away = Math::Distance(hero.Position(), driftwood.Position());
    ASSERT_GT(away, 4.5f);
    std::optional<std::vector<std::string>> told;
    EXPECT_TRUE(
        HoldsWithin([&] { return (told = WasTold(UIFormatKeys::UI_FORMAT_DROP_OUT_OF_REACH)).has_value(); }, 4));
    const std::string metres = std::to_string(static_cast<int>(std::ceil(away)));
    EXPECT_EQ(told.value_or(std::vector<std::string>{}),
              (std::vector<std::string>{Engine::Text::ToString(IdOf("Driftwood")), metres, "4"}));
    EXPECT_TRUE(
        IsShown(Words("Driftwood stays on the ground: it lies " + metres +
                          " m from you, and you must stay within 4 m while you take it.",
                      "Kıyı Odunu yerde kaldı: senden " + metres + " m uzakta; alırken en çok 4 m uzakta durmalısın.")))
        << fmt::format("{}", fmt::join(ToastsShown(), " / "));
    EXPECT_FALSE(WasTold(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR));
    EXPECT_EQ(Held(hero, "Driftwood"), 0);
    EXPECT_FALSE(hero.IsPickingUp());
}

// The Sura taps Pick up with a Driftwood before her. While she bows for it the notice stands and tells the seconds
// truly left, as a player who looks at it a few seconds later reads it, and it goes once the Driftwood has come.
TEST_P(PickingUpAsRead, TheWordsCountDownTheSecondsTrulyLeft) {
    BasePlayerCharacterEntity& hero = Me();
    DropOnTheGround("Driftwood", hero.Position() + hero.GetNode().Forward() * 1.5f, {hero.Id()});
    PassTime(1);
    SlowFrames slow(GetParam().framesPerSecond);
    const float tapped = Engine::Time::UnscaledTime();
    QuickTap("Actions/PickUpButton");
    const std::string opening =
        Words("Taking Driftwood from the ground: that takes ", "Kıyı Odunu yerden alınıyor: bu ");
    const auto secondsTold = [](const std::string& opening) -> std::optional<int> {
        for (const std::string& toast : ToastsShown()) {
            if (toast.starts_with(opening)) {
                return std::stoi(toast.substr(opening.size()));
            }
        }
        return std::nullopt;
    };
    while (Held(hero, "Driftwood") == 0 && Engine::Time::UnscaledTime() - tapped < 7) {
        PassTime(0.5f);
        const float left = BaseCharacterEntity::PICKUP_DELAY - (Engine::Time::UnscaledTime() - tapped);
        if (Held(hero, "Driftwood") > 0 || left <= 0.3f) {
            continue;
        }
        const std::optional<int> told = secondsTold(opening);
        ASSERT_TRUE(told.has_value()) << fmt::format("{:.1f} s left: {}", left, fmt::join(ToastsShown(), " / "));
        EXPECT_GE(*told + 0.25f, left) << "told too few seconds";
        EXPECT_LT(*told, left + 1.25f) << fmt::format("{} s told with {:.1f} s left", *told, left);
    }
    ASSERT_EQ(Held(hero, "Driftwood"), 1);
    PassTime(1.2f);
    EXPECT_FALSE(secondsTold(opening).has_value()) << "the wait is still told once the Driftwood has come";
}

// The bow lasts as long at an uneven frame rate as at any other: telling the seconds as they go by does not add a
// frame's lateness for each one told.
TEST_P(PickingUpAsRead, TheBowLastsItsTimeWhateverTheFrameRate) {
    BasePlayerCharacterEntity& hero = Me();
    DropOnTheGround("Driftwood", hero.Position() + hero.GetNode().Forward() * 1.5f, {hero.Id()});
    PassTime(1);
    constexpr float kFramesASecond = 5.5f;
    SlowFrames slow(kFramesASecond);
    QuickTap("Actions/PickUpButton");
    ASSERT_TRUE(HoldsWithin([&] { return hero.IsPickingUp(); }, 0.5f));
    const float bowed = Engine::Time::ScaledTime();
    ASSERT_TRUE(HoldsWithin([&] { return !hero.IsPickingUp(); }, 7));
    EXPECT_LE(Engine::Time::ScaledTime() - bowed, BaseCharacterEntity::PICKUP_DELAY + 2.0f / kFramesASecond);
}

INSTANTIATE_TEST_SUITE_P(Readers, PickingUpAsRead, testing::Values(Reader{"ENG", 5}, Reader{"TR", 15}),
                         [](const auto& info) {
                             return fmt::format("{}At{}", info.param.language,
                                                static_cast<int>(info.param.framesPerSecond));
                         });

// A Warrior on the shoals taps Attack on a Cockle Hopper 8 m off and walks to it; a step on, with a Driftwood still at
// her heels, she taps Pick up. She stops for it, and the Driftwood comes, at 5 and at 15 frames a second.
TEST(PickingUp, PickUpTappedOnTheWayToAFoeStopsTheWalkAndTakesTheDrop) {
    EnterTown("Warrior", Options{.usesTouch = true});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {24, 0, 14});
    KeepGameMessages();
    PassTime(2);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        const Vector3 ahead = Math::Normalized(Math::Flattened(Controller().GameplayCamera()->GetNode().Forward()));
        auto& hopper =
            Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", hero.Position() + ahead * 8.0f);
        DropOnTheGround("Driftwood", hero.Position() - ahead * 0.3f, {hero.Id()});
        PassTime(1);
        hopper.StopMove();
        const int driftwood = Held(hero, "Driftwood");
        SlowFrames slow(framesPerSecond);
        const Vector3 start = hero.Position();
        QuickTap("Actions/Attack");
        ASSERT_TRUE(HoldsWithin([&] { return Math::Distance(hero.Position(), start) > 0.3f; }, 1))
            << "she did not set off";
        QuickTap("Actions/PickUpButton");
        EXPECT_TRUE(HoldsWithin([&] { return Held(hero, "Driftwood") == driftwood + 1; }, 6));
        EXPECT_FALSE(WasTold(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR));
        EXPECT_FALSE(WasTold(UIFormatKeys::UI_FORMAT_DROP_OUT_OF_REACH).has_value());
        hopper.NetworkDestroy();
        PassTime(1);
    }
}

} // namespace
} // namespace Fenwyr

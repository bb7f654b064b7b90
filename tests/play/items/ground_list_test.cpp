#include "core/text/language_manager.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list of what lies on the ground, on a phone, at the frame rates of a loaded machine.

namespace Fenwyr {
namespace {

using namespace Testing;

bool ShowsTheGround() {
    return FindWidget("PickUp/Buttons/Take") != nullptr;
}

/// Drops a stack at the player's feet, this far to the side, for the looters given (anyone when none).
void DropBeside(const BasePlayerCharacterEntity& hero, std::string_view item, float side,
                std::vector<std::string> looters) {
    DropOnTheGround(item, hero.Position() + hero.GetNode().Right() * side, looters);
}

/// The notices on screen that lie over the widget.
int NoticesOver(std::string_view widget) {
    const Engine::Rect covered = ScreenRectOf(widget);
    int count = 0;
    for (const Engine::Node* notice : WidgetNamed("Messages").Children()) {
        count += notice->IsActive() && notice->FindComponent<Engine::RectTransform>()->WorldRect().Overlaps(covered);
    }
    return count;
}

/// Whether a tap on any notice on screen meets the notice rather than what lies under it.
bool ANoticeTakesThePointer() {
    for (const Engine::Node* notice : WidgetNamed("Messages").Children()) {
        const auto& rect = *notice->FindComponent<Engine::RectTransform>();
        const std::vector<Engine::WidgetHit> hits = Engine::Canvas::Raycast(rect.WorldRect().Center());
        if (notice->IsActive() && !hits.empty() && hits.front().node->IsChildOf(*notice)) {
            return true;
        }
    }
    return false;
}

/// Fells a Cockle Hopper before the player by taps, each of its drops falling when its chance is above the roll, and
/// waits for the list of what lies on the ground.
void FellAHopperBeside(const BasePlayerCharacterEntity& hero, double roll) {
    auto& hopper = Spawn("templates/monsters/cockle_hopper", hero.Position() + hero.GetNode().Forward() * 2.0f);
    PassTime(0.5f);
    QuickTap("Actions/Target");
    PassTime(0.3f);
    hopper.SetCurrentHp(1);
    Engine::Random::SetSource([roll] { return roll; });
    PutFinger("Actions/Attack");
    WaitUntil([&] { return hopper.IsDead(); }, 5);
    LiftFinger();
    Engine::Random::SetSource({});
    WaitUntil(ShowsTheGround, 8);
}

class GroundList : public testing::TestWithParam<float> {};

// Take all brings a notice for each stack taken and one for the stack that another's kill keeps, and the list stays
// open with that stack. None of the notices lies over the list's close button, none takes a tap meant for what lies
// under it, and one quick tap on the close button closes the list.
TEST_P(GroundList, ATapClosesItUnderTheNoticesThatTakingBrings) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(0.5f);
    const char* items[] = {"Driftwood", "Raw Fish", "Kelp Broth", "Bilge Iron", "Tailwind Tea"};
    for (int index = 0; index < 5; ++index) {
        DropBeside(hero, items[index], -1.0f + 0.5f * index, {});
    }
    DropBeside(hero, "Driftwood", 0.2f, {"someone else"});
    WaitUntil(ShowsTheGround, 5);
    SlowFrames slow(GetParam());
    QuickTap("PickUp/Buttons/TakeAll");
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Tailwind Tea")) > 0; }, 3);
    PassTime(0.4f);
    SavePicture(fmt::format("ground_list_notices_{}", static_cast<int>(GetParam())));
    ASSERT_TRUE(ShowsTheGround());
    EXPECT_EQ(NoticesOver("PickUp/Close"), 0);
    EXPECT_FALSE(ANoticeTakesThePointer());
    QuickTap("PickUp/Close");
    EXPECT_TRUE(HoldsWithin([] { return !ShowsTheGround(); }, 0.5f));
}

// A Ninja on a phone, in Turkish, fells a Cockle Hopper, whose broth and driftwood fall on one spot beside her. She
// chooses the broth in the list and taps Pick up: the broth is what she takes, and the driftwood stays.
TEST_P(GroundList, PickUpTakesTheStackChosenInIt) {
    EnterTown("Ninja", Options{.usesTouch = true}).SetLevel(14);
    LanguageManager::ChangeLanguage("TR");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(2);
    SlowFrames slow(GetParam());
    // Its broth and driftwood fall.
    FellAHopperBeside(hero, 0.1);

    ASSERT_NE(ListedCell("Driftwood"), nullptr);
    Engine::Node* broth = ListedCell("Kelp Broth");
    ASSERT_NE(broth, nullptr);
    QuickTap(*broth);
    PassTime(0.5f);
    const int broths = Held(hero, "Kelp Broth");
    const int driftwood = Held(hero, "Driftwood");
    QuickTap("Actions/PickUpButton");
    // The pick-up comes after the bow to the ground.
    WaitUntil([&] { return Held(hero, "Kelp Broth") == broths + 1; }, 7);
    EXPECT_EQ(Held(hero, "Driftwood"), driftwood);
    EXPECT_EQ(std::ranges::count_if(Engine::Scenes::FindAll<ItemDropEntity>(),
                                    [&](const ItemDropEntity* drop) {
                                        return drop->GetItemDropData().characterItem.dataId == IdOf("Driftwood") &&
                                               Math::Distance(drop->Position(), hero.Position()) < 3;
                                    }),
              1);
}

// The same Ninja fells a hopper whose every drop falls, chooses the boots and taps Take. She is told at once what is
// being taken and how long that takes; a second tap while it is under way tells her again and asks for nothing more,
// and the boots alone come. Then nothing is chosen: a tap on Take says to choose first and takes nothing.
TEST_P(GroundList, TakeTellsWhatItTakesAndASecondTapWhileItDoesRefusesNothing) {
    EnterTown("Ninja", Options{.usesTouch = true}).SetLevel(14);
    LanguageManager::ChangeLanguage("TR");
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(2);
    SlowFrames slow(GetParam());
    // Every drop of its table falls.
    FellAHopperBeside(hero, 0.01);
    ASSERT_NE(ListedCell("Driftwood"), nullptr);
    ASSERT_NE(ListedCell("Oilcloth Boots"), nullptr);
    const int driftwood = Held(hero, "Driftwood");

    QuickTap(*ListedCell("Oilcloth Boots"));
    PassTime(0.4f);
    QuickTap("PickUp/Buttons/Take");
    const auto told = [] { return WasTold(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND); };
    std::optional<std::vector<std::string>> taking;
    EXPECT_TRUE(HoldsWithin([&] { return (taking = told()).has_value(); }, 0.3f));
    if (taking) {
        EXPECT_EQ(*taking, (std::vector<std::string>{std::to_string(IdOf("Oilcloth Boots")), "5"}));
    }
    PassTime(2);
    QuickTap("PickUp/Buttons/Take");
    EXPECT_TRUE(HoldsWithin([&] { return told().has_value(); }, 0.3f));
    // Taps until the boots come and as they come: none is refused.
    for (int tap = 0; tap < 12 && Held(hero, "Oilcloth Boots") == 0; ++tap) {
        PassTime(0.25f);
        QuickTap("PickUp/Buttons/Take");
    }
    PassTime(0.5f);
    EXPECT_EQ(Held(hero, "Oilcloth Boots"), 1);
    EXPECT_FALSE(WasTold(UITextKeys::UI_ERROR_CHOOSE_LOOT_FIRST));
    EXPECT_EQ(ListedCell("Oilcloth Boots"), nullptr);

    PassTime(1.5f);
    while (told()) {
    }
    QuickTap("PickUp/Buttons/Take");
    EXPECT_TRUE(HoldsWithin([] { return WasTold(UITextKeys::UI_ERROR_CHOOSE_LOOT_FIRST); }, 0.3f));
    EXPECT_FALSE(told());
    PassTime(7);
    EXPECT_EQ(Held(hero, "Driftwood"), driftwood);
    EXPECT_EQ(Held(hero, "Oilcloth Boots"), 1);
}

// A Warrior on a phone, in Turkish at 1024 x 768, whose bag has no free slot, fells a Wrack Snipper by taps; a Bilge
// Iron and a Flotsam Crate fall where it lies. The list shows both. One quick tap on Take All takes the crate, which
// joins the crates she has, and leaves the iron, for which no slot is free: she is told so, with the bag's slots.
TEST_P(GroundList, TakeAllSaysWhatItLeftForWantOfRoomInTheBag) {
    BasePlayerCharacterEntity& town = EnterTown("Warrior", Options{.usesTouch = true});
    town.SetLevel(8);
    LanguageManager::ChangeLanguage("TR");
    KeepGameMessages();
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {36, 0, 30});
    Give(hero, "Flotsam Crate");
    while (!IncreasingItemsWillOverwhelming(hero, IdOf("Bilge Iron"), 1)) {
        Give(hero, "Oilcloth Hat");
    }
    PassTime(2);
    SlowFrames slow(GetParam());
    auto& snipper = Spawn<BaseMonsterCharacterEntity>("templates/monsters/wrack_snipper",
                                                      hero.Position() + hero.GetNode().Forward() * 2.0f);
    PassTime(0.5f);
    QuickTap("Actions/Target");
    PassTime(0.3f);
    snipper.SetCurrentHp(1);
    // Its own table drops nothing; its iron and crate fall where it lies, as a kill places them.
    Engine::Random::SetSource([] { return 0.99; });
    PutFinger("Actions/Attack");
    WaitUntil([&] { return snipper.IsDead(); }, 5);
    LiftFinger();
    Engine::Random::SetSource([] { return 0.5; });
    for (const char* item : {"Bilge Iron", "Flotsam Crate"}) {
        ItemDropEntity::Drop(snipper, RewardGivenType::KillMonster, CharacterItem::Create(IdOf(item), 1, 1),
                             {hero.Id()});
    }
    Engine::Random::SetSource({});
    WaitUntil(ShowsTheGround, 8);
    ASSERT_NE(ListedCell("Bilge Iron"), nullptr);
    ASSERT_NE(ListedCell("Flotsam Crate"), nullptr);

    const std::string slots = std::to_string(GetCaches(hero).LimitItemSlot);
    QuickTap("PickUp/Buttons/TakeAll");
    std::optional<std::vector<std::string>> told;
    EXPECT_TRUE(
        HoldsWithin([&] { return (told = WasTold(UIFormatKeys::UI_FORMAT_NO_ROOM_FOR_DROP)).has_value(); }, 1.0f));
    EXPECT_EQ(told.value_or(std::vector<std::string>{}),
              (std::vector<std::string>{Engine::Text::ToString(IdOf("Bilge Iron")), slots}));
    const std::vector<std::string> toasts = ToastsShown();
    EXPECT_TRUE(std::ranges::any_of(toasts, [&](const std::string& toast) {
        return toast == "Çantanda Sintine Demiri için yer yok: " + slots + " yuvanın hepsi dolu.";
    })) << fmt::format("{}", fmt::join(toasts, " / "));
    EXPECT_EQ(Held(hero, "Flotsam Crate"), 2);
    EXPECT_EQ(Held(hero, "Bilge Iron"), 0);
    EXPECT_NE(ListedCell("Bilge Iron"), nullptr);
}

// With the list open over a Driftwood and the boots, the Ninja takes the boots, which takes 5 s; meanwhile a Raw Fish
// falls beside her, and she taps Take All. Everything that lies there comes at once, the boots too, and nothing is
// refused then or when the first pick-up's time is out.
TEST_P(GroundList, TakeAllWhileATakeIsUnderWayTakesThatDropAndOneJustFallen) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = true});
    KeepGameMessages();
    PassTime(0.5f);
    DropBeside(hero, "Driftwood", -0.5f, {hero.Id()});
    DropBeside(hero, "Oilcloth Boots", 0.5f, {hero.Id()});
    WaitUntil(ShowsTheGround, 5);
    SlowFrames slow(GetParam());
    QuickTap(*ListedCell("Oilcloth Boots"));
    PassTime(0.4f);
    QuickTap("PickUp/Buttons/Take");
    PassTime(1);
    DropBeside(hero, "Raw Fish", 1.0f, {hero.Id()});
    WaitUntil([] { return ListedCell("Raw Fish") != nullptr; }, 2);
    const int fish = Held(hero, "Raw Fish");
    const int driftwood = Held(hero, "Driftwood");
    QuickTap("PickUp/Buttons/TakeAll");
    EXPECT_TRUE(HoldsWithin(
        [&] {
            return Held(hero, "Raw Fish") == fish + 1 && Held(hero, "Driftwood") == driftwood + 1 &&
                   Held(hero, "Oilcloth Boots") == 1;
        },
        1));
    PassTime(5);
    EXPECT_EQ(Held(hero, "Oilcloth Boots"), 1);
    EXPECT_FALSE(WasTold(UITextKeys::UI_ERROR_NOT_ABLE_TO_LOOT));
    EXPECT_FALSE(WasTold(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR));
    EXPECT_FALSE(hero.IsPickingUp());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, GroundList, testing::Values(5.0f, 15.0f),
                         [](const auto& info) { return fmt::format("At{}", static_cast<int>(info.param)); });

/// How the player points, how many frames a second the game draws, and how long after a row went the hand comes down.
struct Hand {
    bool usesTouch = true;
    float framesPerSecond = 5;
    float lateSeconds = 0;
};

class GroundRows : public testing::TestWithParam<Hand> {
protected:
    void Press(Spot spot) const {
        if (GetParam().usesTouch) {
            QuickTap(spot);
        } else {
            ClickOnArrival(spot);
        }
    }
};

/// The item whose details the list shows, if any.
std::optional<int> DetailsShown() {
    const Engine::Node* details = FindWidget("PickUp/Details");
    if (!details) {
        return std::nullopt;
    }
    return details->FindComponent<UICharacterItem>()->GetCharacterItem().dataId;
}

// In Turkish at 1024 x 768, four drops lie beside a Warrior, the driftwood nearest, then the tea, the iron and the
// fish. She takes the driftwood, and as its 5 s end she reaches for the tea where she saw it: the tea is what she
// chooses, whether the hand comes down in the first frame after the driftwood went or a moment later. The iron and the
// fish stand where they stood, and the driftwood's cell is left empty until the list closes; opened again by a stack
// that falls, it closes up.
TEST_P(GroundRows, ARowTakenByItselfLeavesItsPlaceAndTheNextStaysUnderTheFinger) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = GetParam().usesTouch});
    LanguageManager::ChangeLanguage("TR");
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    PassTime(0.5f);
    const char* items[] = {"Driftwood", "Tailwind Tea", "Bilge Iron", "Raw Fish"};
    for (int index = 0; index < 4; ++index) {
        DropBeside(hero, items[index], 0.3f + 0.3f * index, {hero.Id()});
    }
    WaitUntil([&] { return ShowsTheGround() && ListedCell("Raw Fish"); }, 5);
    SlowFrames slow(GetParam().framesPerSecond);
    const auto placeOf = [](std::string_view item) {
        return Engine::RectTransform::Of(*ListedCell(item)).WorldRect().Center();
    };
    const Vector2 tea = placeOf("Tailwind Tea");
    const Vector2 iron = placeOf("Bilge Iron");
    const Vector2 fish = placeOf("Raw Fish");
    const Vector2 driftwood = placeOf("Driftwood");
    ASSERT_LT(driftwood.x, tea.x);

    Press(*ListedCell("Driftwood"));
    PassTime(0.4f);
    Press("PickUp/Buttons/Take");
    StepUntil([] { return ListedCell("Driftwood") == nullptr; });
    PassTime(GetParam().lateSeconds);
    Press(tea);
    PassTime(0.4f);
    EXPECT_EQ(DetailsShown(), IdOf("Tailwind Tea"));
    ASSERT_NE(ListedCell("Bilge Iron"), nullptr);
    EXPECT_EQ(placeOf("Bilge Iron"), iron);
    EXPECT_EQ(placeOf("Raw Fish"), fish);

    Press("PickUp/Close");
    WaitUntil([] { return !ShowsTheGround(); }, 2);
    // A stack that falls opens it again.
    DropBeside(hero, "Kelp Broth", 1.5f, {hero.Id()});
    WaitUntil(ShowsTheGround, 3);
    PassTime(0.4f);
    EXPECT_EQ(placeOf("Tailwind Tea"), driftwood) << "the list did not close up";
}

INSTANTIATE_TEST_SUITE_P(Hands, GroundRows,
                         testing::Values(Hand{.usesTouch = true, .framesPerSecond = 5},
                                         Hand{.usesTouch = true, .framesPerSecond = 15, .lateSeconds = 0.2f},
                                         Hand{.usesTouch = false, .framesPerSecond = 5, .lateSeconds = 0.2f},
                                         Hand{.usesTouch = false, .framesPerSecond = 15}),
                         [](const auto& info) {
                             return fmt::format("{}At{}{}", info.param.usesTouch ? "Tap" : "Click",
                                                static_cast<int>(info.param.framesPerSecond),
                                                info.param.lateSeconds > 0 ? "AMomentLate" : "AtOnce");
                         });

} // namespace
} // namespace Fenwyr

#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/quests/quest.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/guides/path_drawer.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/story/ui_character_quest.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A player who has pressed a window's button and presses again at the same place, as a quick hand does while the game
// draws few frames a second, presses the same button again, though the lines above it came or went in between.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr float kFramesPerSecond[] = {5.0f, 15.0f};

/// Where a widget lies on the screen, whatever lies over it.
Engine::Rect Box(std::string_view path) {
    return WidgetNamed(path).FindComponent<Engine::RectTransform>()->WorldRect();
}

/// Expects the widget to lie where it lay before.
void ExpectStill(std::string_view path, const Engine::Rect& before) {
    const Engine::Rect now = Box(path);
    EXPECT_EQ(now, before) << path << " moved from " << before.x << ", " << before.y << " (" << before.width << " by "
                           << before.height << ") to " << now.x << ", " << now.y << " (" << now.width << " by "
                           << now.height << ")";
}

int LevelOf(std::string_view skill) {
    return LearntSkillLevel(Me(), IdOf(skill));
}

/// Sets the level of a skill as the host does when a point is spent on it.
void SetLevel(std::string_view skill, int level) {
    const CharacterSkill record = CharacterSkill::Create(*GameInstance::Skills.ValueOr(IdOf(skill)), level);
    if (const int index = IndexOf(Me().Skills(), IdOf(skill)); index >= 0) {
        Me().Skills().Set(index, record);
    } else {
        Me().Skills().Add(record);
    }
}

// The first point spent on a skill brings its costs and effects into the details; Raise stays where it was clicked,
// and a second click there spends the next point.
TEST(ButtonsInPlace, RaiseClickedTwiceAtOnePlaceRaisesTwice) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetLevel(12);
    hero.SetSkillPoint(10);
    PressKey(Engine::KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
    for (const auto& [skill, framesPerSecond] :
         {std::pair{"Capstan Turn", kFramesPerSecond[0]}, std::pair{"Tarred Hide", kFramesPerSecond[1]}}) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second", skill, framesPerSecond));
        Click(skill);
        PassTime(0.6f);
        SlowFrames slow(framesPerSecond);
        const Engine::Rect raise = Box("SkillDetails/Actions/Raise");
        ClickOnArrival(raise.Center());
        WaitUntil([&] { return LevelOf(skill) == 1; }, 3);
        PassTime(1);
        ExpectStill("SkillDetails/Actions/Raise", raise);
        ClickOnArrival(raise.Center());
        WaitUntil([&] { return LevelOf(skill) == 2; }, 3);
    }
}

// The town shows no level or battle power, the shoals both, and a player short of the level is told why; "Travel
// there" stands where it stood for the map chosen before, and a click there travels to the map chosen now.
TEST(ButtonsInPlace, TravelThereStaysWhereItStoodForTheMapChosenBefore) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    PressKey(Engine::KeyCode::F2);
    WaitUntil([] { return FindWidget("Teleport/Go") != nullptr; }, 2);
    Click("Drykeel");
    PassTime(0.3f);
    const Engine::Rect go = Box("Teleport/Go");
    Click("Wrackweed Shoals");
    PassTime(0.3f);
    ASSERT_TRUE(ShowsText("You need level 2 to travel there; you are level 1."));
    ExpectStill("Teleport/Go", go);
    LanguageManager::ChangeLanguage("TR");
    Click("Kurukarina");
    Click("Yosunlu Sığlık");
    PassTime(0.3f);
    ASSERT_TRUE(ShowsText("Oraya gitmek için 2. seviye gerekir; sen 1. seviyedesin."));
    SavePicture("travel_there_in_place_TR");
    ExpectStill("Teleport/Go", go);
    LanguageManager::ChangeLanguage("ENG");
    hero.SetLevel(2);
    const std::pair<const char*, const char*> kTrips[] = {{"Drykeel", "Wrackweed Shoals"},
                                                          {"Wrackweed Shoals", "Drykeel"}};
    for (std::size_t trip = 0; trip < std::size(kTrips); ++trip) {
        const auto& [before, after] = kTrips[trip];
        SCOPED_TRACE(fmt::format("to {} at {} frames a second", after, kFramesPerSecond[trip]));
        if (!FindWidget("Teleport/Go")) {
            PressKey(Engine::KeyCode::F2);
            WaitUntil([] { return FindWidget("Teleport/Go") != nullptr; }, 2);
        }
        SlowFrames slow(kFramesPerSecond[trip]);
        ClickOnArrival(before);
        PassTime(0.6f);
        const Engine::Rect there = Box("Teleport/Go");
        ClickOnArrival(after);
        PassTime(0.6f);
        ExpectStill("Teleport/Go", there);
        ClickOnArrival(there.Center());
        ArriveIn(after);
    }
}

// A quest whose tasks are done can no longer be tracked, so its Track box goes; "Show the way" stays where it was
// tapped, and a second tap there draws the way again. The journal steps aside each time the way is drawn, and opens
// again where it stood.
TEST(ButtonsInPlace, ShowTheWayStaysWhereItWasTappedWhenTheTasksAreDone) {
    EnterTown("Warrior", Options{.usesTouch = true});
    TravelTo("Wrackweed Shoals");
    PassTime(1);
    const Quest& trick = *GameInstance::Quests.ValueOr(IdOf("A Trick of the Trade"));
    Me().Quests().Add(CharacterQuest::Create(trick));
    PassTime(0.5f);
    const auto openTheJournal = [&trick] {
        Tap("Gameplay/MenuButton");
        Tap("TouchMenu/OpenQuests");
        Tap(JournalRowOf(trick));
        PassTime(0.6f);
    };
    openTheJournal();
    auto& drawer = dynamic_cast<PathDrawer&>(*Me().pathDrawer.Get());
    const auto& line = *Me().FindInChildren<Engine::LineRenderer>();
    for (const float framesPerSecond : kFramesPerSecond) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        Me().Quests().Set(IndexOf(Me().Quests(), trick.DataId()), CharacterQuest::Create(trick));
        SetLevel("Deck Legs", 0);
        PassTime(0.6f);
        Tap(JournalRowOf(trick));
        PassTime(0.6f);
        ASSERT_TRUE(FindWidget("Quests/QuestDetails/Actions/Track"));
        SlowFrames slow(framesPerSecond);
        const Engine::Rect way = Box("Quests/QuestDetails/Actions/Way");
        QuickTap(way.Center());
        WaitUntil([&] { return line.points.size() >= 2; }, 2);
        openTheJournal();

        SetLevel("Deck Legs", 1);
        WaitUntil([] { return FindWidget("Quests/QuestDetails/ReadyActions/Way") != nullptr; }, 2);
        drawer.SetTarget(nullptr);
        PassTime(0.6f);
        ASSERT_TRUE(line.points.empty());
        ExpectStill("Quests/QuestDetails/ReadyActions/Way", way);
        QuickTap(way.Center());
        WaitUntil([&] { return line.points.size() >= 2; }, 2);
        openTheJournal();
    }
}

/// The bag's cell of an item of this level, where a finger can reach it.
Engine::Node& ReachableCellOf(std::string_view item, int level) {
    for (UICharacterItem* view : Engine::Scenes::FindAll<UICharacterItem>()) {
        if (view->GetItem() && view->GetItem()->Id() == item && view->GetCharacterItem().level == level &&
            ReachablePoint(view->GetNode())) {
            return view->GetNode();
        }
    }
    throw std::runtime_error("no cell shows " + std::string(item));
}

constexpr int kGold = 10'000;

/// A smith's window that works on one item of the bag.
struct Workshop {
    const char* window;
    int menu;
    const char* item;
    /// How the window gets the item at this place of the bag, as the player chooses it.
    std::function<void(int index)> choose;
    /// Whether the window's button has done its work on the item at this place.
    std::function<bool(int index)> done;
};

/// Taps the item in the bag and then the button of its details that sends it to the open window.
void ChooseThroughTheDetails(int index, const char* button) {
    Tap(ReachableCellOf(GameInstance::Items.ValueOr(Me().NonEquipItems()[index].dataId)->Id(),
                        Me().NonEquipItems()[index].level));
    Tap(fmt::format("Buttons/{}", button));
}

const Workshop kWorkshops[] = {
    {"Refine", 2, "Deckhand Cutlass", [](int index) { ChooseThroughTheDetails(index, "Refine"); },
     // It may fail, but it is paid for either way.
     [](int) { return Me().Gold() < kGold; }},
    {"Dismantle", 3, "Oilcloth Hat",
     [](int index) {
         // What the item view's dismantle button does.
         GameInstance::ItemUIVisibilityManager->ShowDismantleItemDialog(InventoryType::NonEquipItems, index);
     },
     [](int) { return CountNonEquipItems(Me(), IdOf("Oilcloth Hat")) == 0; }},
    {"Repair", 0, "Deckhand Cutlass", [](int index) { ChooseThroughTheDetails(index, "Repair"); },
     // Nothing of the starter game wears, so the host turns every repair down.
     [](int) { return ShowsText("Cannot repair the item"); }},
};

// Choosing the item brings its level, chance, price or returns into a smith's window; the window's button stays where
// it stood before, and a tap there does its work.
TEST(ButtonsInPlace, ASmithsButtonStaysWhereItStoodBeforeAnItemWasChosen) {
    EnterTown("Warrior", Options{.usesTouch = true});
    Tap("Gameplay/MenuButton");
    Tap("TouchMenu/OpenBag");
    for (const Workshop& workshop : kWorkshops) {
        for (const float framesPerSecond : kFramesPerSecond) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", workshop.window, framesPerSecond));
            Me().SetGold(kGold);
            const int index = Give(Me(), workshop.item, 1, 5);
            Give(Me(), "Bilge Iron", 2);
            if (workshop.menu > 0) {
                AskAt("Anchorsmith Borrun", workshop.menu);
            } else {
                Me().NpcAction().onShowNpcRepairItem.Raise();
            }
            const std::string window = fmt::format("Workshop/{}", workshop.window);
            WaitUntil([&] { return FindWidget(window + "/NoItem") != nullptr; }, 5);
            PassTime(0.5f);
            if (!FindWidget("Items/Bag")) {
                Tap("Gameplay/MenuButton");
                Tap("TouchMenu/OpenBag");
            }
            SlowFrames slow(framesPerSecond);
            const std::string button = fmt::format("{}/{}Button", window, workshop.window);
            const Engine::Rect before = Box(button);
            workshop.choose(index);
            WaitUntil([&] { return FindWidget(window + "/HasItem") != nullptr; }, 2);
            ExpectStill(button, before);
            WaitUntil([&] { return !workshop.done(index); }, 5);
            QuickTap(before.Center());
            WaitUntil([&] { return workshop.done(index); }, 3);
            if (FindWidget(window)) {
                Tap(window + "/TitleBar/Close");
            }
            PassTime(1);
            while (IndexOfNonEquipItem(Me(), IdOf(workshop.item)) >= 0) {
                Me().NonEquipItems().RemoveAt(IndexOfNonEquipItem(Me(), IdOf(workshop.item)));
            }
        }
    }
}

/// A hand that works the game's controls, quickly while few frames a second are drawn.
struct Hand {
    const char* name;
    bool usesTouch;
    void (*quickly)(Spot);
};

constexpr Hand kFinger{"finger", true, QuickTap};
constexpr Hand kMouse{"mouse", false, ClickOnArrival};

void OpenTheBag(const Hand& hand) {
    OpenByHand(hand.usesTouch, "TouchMenu/OpenBag", Engine::KeyCode::I, "Items/Bag");
}

/// Enters the town at 1280 by 720 as this hand plays, with the bag open.
void EnterWithTheBagOpen(const Hand& hand) {
    EnterTown("Warrior", Options{.usesTouch = hand.usesTouch});
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    PassTime(0.5f);
    OpenTheBag(hand);
}

/// The level of the first stack of an item in the bag, or 0.
int LevelInTheBag(std::string_view item) {
    const int index = IndexOfNonEquipItem(Me(), IdOf(item));
    return index >= 0 ? Me().NonEquipItems()[index].level : 0;
}

/// The top edge of a widget on the screen.
float TopOf(std::string_view path) {
    return Box(path).Max().y;
}

bool Wears(std::string_view item) {
    return IndexOf(Me().EquipItems(), IdOf(item)) >= 0;
}

// A coat's details hold more lines than a hat's. Chosen one after the other, the details keep their top where they
// opened and Equip where it stood for the coat, so a quick tap there puts the hat on.
void EquipStandsInOnePlaceForEveryItem(const Hand& hand) {
    EnterWithTheBagOpen(hand);
    Give(Me(), "Oilcloth Coat");
    Give(Me(), "Oilcloth Hat");
    PassTime(0.5f);
    SlowFrames slow(kFramesPerSecond[0]);
    hand.quickly(ReachableCellOf("Oilcloth Coat", 1));
    WaitUntil([] { return FindWidget("Bag/Details/Buttons/Equip") != nullptr; }, 2);
    PassTime(0.6f);
    const Engine::Rect equip = Box("Bag/Details/Buttons/Equip");
    const float top = TopOf("Bag/Details");
    hand.quickly(ReachableCellOf("Oilcloth Hat", 1));
    WaitUntil([] { return ShowsText("Keeps off the drizzle"); }, 2);
    PassTime(0.6f);
    EXPECT_EQ(TopOf("Bag/Details"), top) << "the details' top moved";
    ExpectStill("Bag/Details/Buttons/Equip", equip);
    hand.quickly(equip.Center());
    EXPECT_TRUE(HoldsWithin([] { return Wears("Oilcloth Hat"); }, 3)) << "a tap where Equip stood left the hat off";
    EXPECT_FALSE(Wears("Oilcloth Coat"));
}

void OpenTheSkills(const Hand& hand) {
    OpenByHand(hand.usesTouch, "TouchMenu/OpenSkills", Engine::KeyCode::K, "Skills/Close");
}

// With no skill point left, Raise says why and leaves the details; Use stands where it stood, so a second quick click
// or tap where Raise was uses nothing and closes nothing.
void UseStandsWhereItStoodWhenRaiseIsRefused(const Hand& hand) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = hand.usesTouch});
    hero.SetLevel(12);
    hero.SetSkillPoint(0);
    for (const float rate : kFramesPerSecond) {
        SCOPED_TRACE(fmt::format("at {} frames a second", rate));
        OpenTheSkills(hand);
        hand.quickly(GameInstance::Skills.ValueOr(IdOf("Keelsplitter"))->Title());
        PassTime(0.6f);
        ASSERT_TRUE(FindWidget("SkillDetails/Actions/Use"));
        const Engine::Rect raise = Box("SkillDetails/Actions/Raise");
        const Engine::Rect use = Box("SkillDetails/Actions/Use");
        SlowFrames slow(rate);
        hand.quickly(raise.Center());
        hand.quickly(raise.Center());
        PassTime(1);
        EXPECT_TRUE(ShowsText("Not enough skill points: that needs 1, and you have 0."));
        EXPECT_TRUE(FindWidget("SkillDetails")) << "a second press where Raise stood closed the details";
        EXPECT_LT(IndexOfSkillUsage(hero, SkillUsageType::Skill, IdOf("Keelsplitter")), 0);
        EXPECT_FALSE(ShowsText("safe area")) << "a second press where Raise stood used the skill";
        ExpectStill("SkillDetails/Actions/Use", use);
        hand.quickly(MiddleOf("Skills/Close"));
        PassTime(0.6f);
        ASSERT_FALSE(FindWidget("Skills/Close"));
    }
}

TEST(ButtonsInPlace, UseStandsWhereItStoodWhenRaiseIsRefusedOnAPhone) {
    UseStandsWhereItStoodWhenRaiseIsRefused(kFinger);
}

TEST(ButtonsInPlace, UseStandsWhereItStoodWhenRaiseIsRefusedWithAMouse) {
    UseStandsWhereItStoodWhenRaiseIsRefused(kMouse);
}

TEST(ButtonsInPlace, EquipStandsInOnePlaceForEveryItemOnAPhone) {
    EquipStandsInOnePlaceForEveryItem(kFinger);
}

TEST(ButtonsInPlace, EquipStandsInOnePlaceForEveryItemWithAMouse) {
    EquipStandsInOnePlaceForEveryItem(kMouse);
}

// On a smaller screen a coat's possible bonuses listed grow the details with their top where it was, though the touch
// hotbar lies below them; another item chosen closes the list, and the details stand where they opened, so Equip
// stands where it stood for the coat.
TEST(ButtonsInPlace, TheDetailsComeBackWhereTheyOpenedWhenAListCloses) {
    EnterWithTheBagOpen(kFinger);
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    Give(Me(), "Oilcloth Coat");
    Give(Me(), "Oilcloth Hat");
    PassTime(0.5f);
    SlowFrames slow(kFramesPerSecond[0]);
    QuickTap(ReachableCellOf("Oilcloth Coat", 1));
    WaitUntil([] { return FindWidget("Bag/Details/Buttons/Equip") != nullptr; }, 2);
    PassTime(0.6f);
    const Engine::Rect equip = Box("Bag/Details/Buttons/Equip");
    const float top = TopOf("Bag/Details");
    QuickTap("Bag/Details/Buttons/BonusList");
    WaitUntil([] { return FindWidget("Details/BonusRows") != nullptr; }, 2);
    PassTime(0.6f);
    EXPECT_NEAR(TopOf("Bag/Details"), top, 0.5f) << "the list raised the details";
    QuickTap(ReachableCellOf("Oilcloth Hat", 1));
    WaitUntil([] { return ShowsText("Keeps off the drizzle"); }, 2);
    PassTime(0.6f);
    EXPECT_EQ(TopOf("Bag/Details"), top) << "the details' top stayed where the list raised it";
    ExpectStill("Bag/Details/Buttons/Equip", equip);
    QuickTap(equip.Center());
    EXPECT_TRUE(HoldsWithin([] { return Wears("Oilcloth Hat"); }, 3)) << "a tap where Equip stood left the hat off";
}

// The refine window closes after a refine, and the ring's details lose Refine with it. A quick tap where Refine stood
// works no other button: the socket window stays shut and the ring stays in the bag.
void NoButtonTakesThePlaceOfRefine(const Hand& hand) {
    EnterWithTheBagOpen(hand);
    Me().SetGold(kGold);
    Give(Me(), "Ropeknot Ring");
    Give(Me(), "Bilge Iron", 2);
    AskAt("Anchorsmith Borrun", 2);
    WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; }, 5);
    PassTime(0.5f);
    if (!FindWidget("Items/Bag")) {
        OpenTheBag(hand);
    }
    SlowFrames slow(kFramesPerSecond[0]);
    hand.quickly(ReachableCellOf("Ropeknot Ring", 1));
    WaitUntil([] { return FindWidget("Bag/Details/Buttons/Refine") != nullptr; }, 2);
    PassTime(0.6f);
    const Engine::Rect refine = Box("Bag/Details/Buttons/Refine");
    hand.quickly(refine.Center());
    WaitUntil([] { return FindWidget("Workshop/Refine/HasItem") != nullptr; }, 2);
    hand.quickly(MiddleOf("Workshop/Refine/RefineButton"));
    WaitUntil([] { return LevelInTheBag("Ropeknot Ring") == 2; }, 5);
    WaitUntil([] { return FindWidget("Workshop/Refine") == nullptr; }, 2);
    PassTime(0.6f);
    if (!FindWidget("Bag/Details")) {
        hand.quickly(ReachableCellOf("Ropeknot Ring", 2));
        PassTime(0.6f);
    }
    ASSERT_TRUE(FindWidget("Bag/Details/Buttons/Sockets")) << "the ring's details offer no sockets";
    ASSERT_FALSE(FindWidget("Bag/Details/Buttons/Refine"));
    hand.quickly(refine.Center());
    PassTime(1);
    EXPECT_FALSE(FindWidget("Workshop/Sockets")) << "a tap where Refine stood opened the socket window";
    EXPECT_FALSE(Wears("Ropeknot Ring"));
    EXPECT_TRUE(FindWidget("Bag/Details")) << "a tap where Refine stood closed the details";
}

TEST(ButtonsInPlace, NoButtonTakesThePlaceOfRefineAfterARefineOnAPhone) {
    NoButtonTakesThePlaceOfRefine(kFinger);
}

TEST(ButtonsInPlace, NoButtonTakesThePlaceOfRefineAfterARefineWithAMouse) {
    NoButtonTakesThePlaceOfRefine(kMouse);
}

void OpenTheEquipment(const Hand& hand) {
    OpenByHand(hand.usesTouch, "TouchMenu/OpenEquipment", Engine::KeyCode::O, "Items/Equipment");
    PassTime(0.5f);
}

/// Shows an item's details by a quick tap or click on its stack in the bag, and gives where Equip stands.
Engine::Rect EquipOf(const Hand& hand, std::string_view item, std::string_view text) {
    hand.quickly(ReachableCellOf(item, 1));
    WaitUntil([&] { return ShowsText(text); }, 2);
    PassTime(0.6f);
    return Box("Bag/Details/Buttons/Equip");
}

// A cutlass's details set the worn cutlass beside them, where the Equipment window's close button stands when that
// window is open too. The details keep Equip where the bag alone puts them, whether they open with the Equipment window
// open or the cutlass is chosen after a hat, and the worn cutlass moves off the close button instead: a quick tap or
// click where Equip stood puts the cutlass on, and the Equipment window still closes by its own button.
void TheDetailsKeepEquipInPlaceBesideTheEquipmentWindow(const Hand& hand) {
    EnterWithTheBagOpen(hand);
    Me().SetLevel(20);
    Give(Me(), "Pilot Cutlass");
    Give(Me(), "Oilcloth Hat");
    PassTime(0.5f);
    // The cutlass taken off is in the bag for the second round.
    for (const auto& [rate, cutlass] : {std::pair{5.0f, "Pilot Cutlass"}, std::pair{15.0f, "Deckhand Cutlass"}}) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second", cutlass, rate));
        SlowFrames slow(rate);
        const Engine::Rect alone = EquipOf(hand, cutlass, "Worn now");
        hand.quickly(MiddleOf("Bag/Details/Buttons/Close"));
        PassTime(0.6f);
        ASSERT_FALSE(FindWidget("Bag/Details"));
        OpenTheEquipment(hand);
        EquipOf(hand, cutlass, "Worn now");
        ExpectStill("Bag/Details/Buttons/Equip", alone);
        EXPECT_TRUE(ReachablePoint(WidgetNamed("Items/Equipment/TitleBar/Close")));
        EquipOf(hand, "Oilcloth Hat", "Keeps off the drizzle");
        EquipOf(hand, cutlass, "Worn now");
        ExpectStill("Bag/Details/Buttons/Equip", alone);
        EXPECT_TRUE(ReachablePoint(WidgetNamed("Items/Equipment/TitleBar/Close")));
        hand.quickly(alone.Center());
        EXPECT_TRUE(HoldsWithin([&] { return Me().GetEquipWeapons().rightHand.dataId == IdOf(cutlass); }, 3))
            << "a tap where Equip stood left the cutlass off";
        hand.quickly(MiddleOf("Items/Equipment/TitleBar/Close"));
        PassTime(0.6f);
        EXPECT_FALSE(FindWidget("Items/Equipment")) << "the Equipment window stayed open";
        if (FindWidget("Bag/Details")) {
            hand.quickly(MiddleOf("Bag/Details/Buttons/Close"));
            PassTime(0.6f);
        }
    }
}

TEST(ButtonsInPlace, TheDetailsKeepEquipInPlaceBesideTheEquipmentWindowOnAPhone) {
    TheDetailsKeepEquipInPlaceBesideTheEquipmentWindow(kFinger);
}

TEST(ButtonsInPlace, TheDetailsKeepEquipInPlaceBesideTheEquipmentWindowWithAMouse) {
    TheDetailsKeepEquipInPlaceBesideTheEquipmentWindow(kMouse);
}

Engine::Rect Moved(Engine::Rect box, Vector2 move) {
    box.x += move.x;
    box.y += move.y;
    return box;
}

/// Expects the widget to lie at this place, to a hundredth of a pixel.
void ExpectAt(std::string_view path, const Engine::Rect& place) {
    constexpr float kTolerance = 0.01f;
    const Engine::Rect now = Box(path);
    EXPECT_TRUE(std::abs(now.x - place.x) < kTolerance && std::abs(now.y - place.y) < kTolerance &&
                std::abs(now.width - place.width) < kTolerance && std::abs(now.height - place.height) < kTolerance)
        << path << " stands " << now.x - place.x << " across and " << now.y - place.y << " up from where it stood";
}

/// A window that stands open beside the bag while an item's details are shown, and what of it a finger must reach.
struct Beside {
    const char* name;
    void (*open)();
    const char* window;
    std::vector<const char*> reached;
};

const Beside kBeside[] = {
    {"a shop's talk",
     [] { StayInTalkAt("Chandler Pimsa", 0, "NpcDialog/Goods"); },
     "NpcDialog/Goods",
     {"Talk/NpcDialog/TitleBar/Close"}},
    {"a refine window that waits for an item",
     [] { AskAt("Anchorsmith Borrun", 2); },
     "Workshop/Refine/NoItem",
     {"Workshop/Refine/TitleBar/Close", "Workshop/Refine/NoItem"}},
    {"the character window",
     [] {
         if (GameInstance::UseMobileInput()) {
             Tap("Gameplay/MenuButton");
             PassTime(0.3f);
             Tap("TouchMenu/OpenCharacter");
         } else {
             PressKey(Engine::KeyCode::C);
         }
     },
     "Character/TitleBar/Close",
     {"Character/TitleBar/Close"}},
};

/// Opens the other window and the bag beside it, as a player who wants an item's details does: with the window that
/// sells many open, a stack tapped is chosen for selling, so that is closed first.
void OpenBesideTheBag(const Hand& hand, const Beside& beside) {
    beside.open();
    WaitUntil([&] { return FindWidget(beside.window) != nullptr; }, 5);
    PassTime(0.5f);
    if (!FindWidget("Items/Bag")) {
        OpenTheBag(hand);
    }
    if (FindWidget("Shops/BulkSell")) {
        hand.quickly(MiddleOf("Shops/BulkSell/TitleBar/Close"));
        PassTime(0.6f);
    }
}

/// An item shown in the details, and what a player reads in them, in the language the row plays in.
struct ShownItem {
    const char* name;
    const char* item;
    const char* language;
    const char* text;
    /// The bonuses that it rolled, each a line of its details.
    std::vector<const char*> bonuses;
    /// Stones set in its sockets after its bonuses.
    std::vector<const char*> stones;
    bool isWeapon = false;
    /// Worn before the details open: another of the item is compared beside them, and the pieces of its set add their
    /// bonuses to its lines.
    std::vector<const char*> worn;
    /// Shown in the details just before, as a player looks over the bag with the details open; in the bag too.
    const char* shownBefore = nullptr;
    const char* shownBeforeText = nullptr;
};

const ShownItem kPlainHat{.name = "a hat", .item = "Oilcloth Hat", .language = "ENG", .text = "Keeps off the drizzle"};
const ShownItem kHatWithABonus{
    .name = "a hat with a bonus line",
    .item = "Oilcloth Hat",
    .language = "ENG",
    .text = "Keeps off the drizzle",
    .bonuses = {"Stout"},
};
const ShownItem kWeaponOfManyLines{
    .name = "a weapon of many lines",
    .item = "Pilot Cutlass",
    .language = "TR",
    .text = "Kısa, enli",
    .bonuses = {"Stout", "Keen", "Deep"},
    .stones = {"Surge Tidebead"},
    .isWeapon = true,
};
const ShownItem kCoatOfAWornSet{.name = "a coat of a set worn",
                                .item = "Oilcloth Coat",
                                .language = "TR",
                                .text = "Sert, sarı",
                                .worn = {"Oilcloth Hat", "Oilcloth Boots"},
                                .shownBefore = "Ropeknot Ring",
                                .shownBeforeText = "Halat Yüzük"};
const ShownItem kCoatBesideAWornOne{.name = "a coat beside a worn one",
                                    .item = "Oilcloth Coat",
                                    .language = "TR",
                                    .text = "Şu an kuşanılan",
                                    .worn = {"Oilcloth Coat", "Oilcloth Hat", "Oilcloth Boots"},
                                    .shownBefore = "Ropeknot Ring",
                                    .shownBeforeText = "Halat Yüzük"};

/// Puts the item in the bag with its bonuses and stones, and one like it on the character where asked.
void GiveShown(const ShownItem& shown) {
    if (shown.shownBefore) {
        Give(Me(), shown.shownBefore);
    }
    for (const char* worn : shown.worn) {
        Me().EquipItems().Add(CharacterItem::Create(IdOf(worn), 2, 1));
    }
    const int index = Give(Me(), shown.item);
    CharacterItem record = Me().NonEquipItems()[index];
    if (!shown.bonuses.empty() || !shown.stones.empty()) {
        const std::size_t bonusSlots = record.GetEquipmentItem()->RandomBonus()->maxBonus;
        record.sockets.assign(bonusSlots + shown.stones.size(), 0);
        for (std::size_t line = 0; line < shown.bonuses.size(); ++line) {
            record.sockets[line] = IdOf(shown.bonuses[line]);
        }
        for (std::size_t stone = 0; stone < shown.stones.size(); ++stone) {
            record.sockets[bonusSlots + stone] = IdOf(shown.stones[stone]);
        }
        Me().NonEquipItems().Set(index, record);
    }
}

bool WearsShown(const ShownItem& shown) {
    if (shown.isWeapon) {
        return Me().GetEquipWeapons().rightHand.dataId == IdOf(shown.item);
    }
    // The one from the bag, not the one worn before it.
    const int worn = IndexOf(Me().EquipItems(), IdOf(shown.item));
    return worn >= 0 && Me().EquipItems()[worn].level == 1;
}

/// Expects the item's details, and the worn items compared beside them, to leave every hotbar slot free.
void ExpectTheHotbarFree(const Hand& hand) {
    const char* bar = hand.usesTouch ? "TouchHotkeyBar" : "HotkeyBar";
    for (int slot = 1; slot <= 10; ++slot) {
        const std::string path = fmt::format("{}/Hotkey{}", bar, slot);
        for (const char* panel : {"Bag/Details", "Bag/Details/Compared/First", "Bag/Details/Compared/Second"}) {
            if (FindWidget(panel) && FindWidget(path)) {
                EXPECT_FALSE(Box(panel).Overlaps(Box(path))) << panel << " covers " << path;
            }
        }
    }
}

/// The other window beside the bag, and the item whose details are shown.
struct BesideRow {
    const Beside& beside;
    const ShownItem& shown;
};

const BesideRow kBesideRows[] = {
    {kBeside[0], kPlainHat},          {kBeside[1], kPlainHat},           {kBeside[0], kHatWithABonus},
    {kBeside[0], kWeaponOfManyLines}, {kBeside[1], kWeaponOfManyLines},  {kBeside[1], kHatWithABonus},
    {kBeside[2], kCoatOfAWornSet},    {kBeside[2], kCoatBesideAWornOne},
};

// An item's details stand where the bag alone puts them while a shop's talk, a refine window that waits for an item or
// the character window is open beside the bag too, at the shapes of a desktop window, an old tablet (whole, and with a
// band above and below) and a phone, however many lines the item's details hold, and when another item's details were
// open just before, so a quick tap or click where Equip stood puts it on and one where Close stood closes the
// details; what of the other window a finger must reach, and every hotbar slot, stays free.
void TheDetailsKeepTheirButtonsInPlaceBesideAnotherWindow(const Hand& hand) {
    EnterWithTheBagOpen(hand);
    Me().SetLevel(20);
    const EquipWeapons weapons = Me().GetEquipWeapons();
    const std::pair<int, int> kSizes[] = {{1280, 720}, {1024, 768}, {1024, 720}, {2400, 1080}};
    for (std::size_t size = 0; size < std::size(kSizes); ++size) {
        const auto [width, height] = kSizes[size];
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.5f);
        for (std::size_t row = 0; row < std::size(kBesideRows); ++row) {
            const Beside& beside = kBesideRows[row].beside;
            const ShownItem& shown = kBesideRows[row].shown;
            const float rate = kFramesPerSecond[(row + size) % 2];
            SCOPED_TRACE(
                fmt::format("{} beside {} at {}x{}, {} frames a second", shown.name, beside.name, width, height, rate));
            LanguageManager::ChangeLanguage(shown.language);
            GiveShown(shown);
            PassTime(0.3f);
            // The bag opened by the player alone, not one that a shop opened before.
            if (FindWidget("Items/Bag")) {
                hand.quickly(MiddleOf("Items/Bag/TitleBar/Close"));
                PassTime(0.6f);
            }
            OpenTheBag(hand);
            SlowFrames slow(rate);
            const Engine::Rect bag = Box("Items/Bag/TitleBar/Close");
            Engine::Rect equip = EquipOf(hand, shown.item, shown.text);
            Engine::Rect close = Box("Bag/Details/Buttons/Close");
            hand.quickly(close.Center());
            PassTime(0.6f);
            ASSERT_FALSE(FindWidget("Bag/Details"));
            // The shop and the smith open the bag beside their own windows, as a player meets it.
            hand.quickly(MiddleOf("Items/Bag/TitleBar/Close"));
            PassTime(0.6f);
            ASSERT_FALSE(FindWidget("Items/Bag"));
            OpenBesideTheBag(hand, beside);
            // Where the bag that the shop opens stands higher, to leave the touch hotbar free below "Sell many" at its
            // foot, the details hang from its top there.
            const Vector2 bagMoved = Box("Items/Bag/TitleBar/Close").Min() - bag.Min();
            equip = Moved(equip, bagMoved);
            close = Moved(close, bagMoved);
            if (shown.shownBefore) {
                EquipOf(hand, shown.shownBefore, shown.shownBeforeText);
            }
            EquipOf(hand, shown.item, shown.text);
            ExpectAt("Bag/Details/Buttons/Equip", equip);
            ExpectAt("Bag/Details/Buttons/Close", close);
            for (const char* reached : beside.reached) {
                EXPECT_TRUE(ReachablePoint(WidgetNamed(reached))) << reached << " is covered";
            }
            ExpectTheHotbarFree(hand);
            hand.quickly(close.Center());
            PassTime(0.6f);
            EXPECT_FALSE(FindWidget("Bag/Details")) << "a tap where Close stood left the details open";
            if (FindWidget("Bag/Details")) {
                hand.quickly(MiddleOf("Bag/Details/Buttons/Close"));
                PassTime(0.6f);
            }
            EquipOf(hand, shown.item, shown.text);
            hand.quickly(equip.Center());
            EXPECT_TRUE(HoldsWithin([&] { return WearsShown(shown); }, 3))
                << "a tap where Equip stood left " << shown.item << " off";
            PassTime(0.6f);
            if (FindWidget("Bag/Details")) {
                hand.quickly(MiddleOf("Bag/Details/Buttons/Close"));
                PassTime(0.6f);
            }
            hand.quickly(MiddleOf(beside.reached.front()));
            PassTime(0.6f);
            EXPECT_FALSE(FindWidget(beside.window)) << "a tap on its close button left " << beside.name << " open";
            std::vector<const char*> worn = shown.worn;
            worn.push_back(shown.item);
            for (const char* item : worn) {
                while (IndexOf(Me().EquipItems(), IdOf(item)) >= 0) {
                    Me().EquipItems().RemoveAt(IndexOf(Me().EquipItems(), IdOf(item)));
                }
            }
            // The weapon worn before is worn again, and neither item is left in the bag for the next row, whether
            // the tap put it on or not.
            const int before = weapons.rightHand.dataId;
            if (shown.isWeapon) {
                Me().SetEquipWeapons(weapons);
            }
            for (const int id :
                 {IdOf(shown.item), shown.isWeapon ? before : 0, shown.shownBefore ? IdOf(shown.shownBefore) : 0}) {
                while (id != 0 && IndexOfNonEquipItem(Me(), id) >= 0) {
                    Me().NonEquipItems().RemoveAt(IndexOfNonEquipItem(Me(), id));
                }
            }
            LanguageManager::ChangeLanguage("ENG");
        }
    }
}

TEST(ButtonsInPlace, TheDetailsKeepTheirButtonsInPlaceBesideAShopOrARefineWindowOnAPhone) {
    TheDetailsKeepTheirButtonsInPlaceBesideAnotherWindow(kFinger);
}

TEST(ButtonsInPlace, TheDetailsKeepTheirButtonsInPlaceBesideAShopOrARefineWindowWithAMouse) {
    TheDetailsKeepTheirButtonsInPlaceBesideAnotherWindow(kMouse);
}

} // namespace
// Beside a shop's talk the details give up room at their top to clear its close button, as much as the item shown
// leaves. A coat chosen after a hat, with the details still open, stands where the coat's own details open there, and
// not where the room that the hat left puts it, so Equip has one place for the coat beside a shop, the talk's close
// button stays free and a quick tap where Equip stands puts the coat on.
void EquipStandsWhereTheItemsOwnDetailsPutItBesideAShop(const Hand& hand) {
    EnterWithTheBagOpen(hand);
    Give(Me(), "Oilcloth Coat");
    Give(Me(), "Oilcloth Hat");
    PassTime(0.3f);
    hand.quickly(MiddleOf("Items/Bag/TitleBar/Close"));
    PassTime(0.6f);
    OpenBesideTheBag(hand, kBeside[0]);
    SlowFrames slow(kFramesPerSecond[0]);
    const Engine::Rect coat = EquipOf(hand, "Oilcloth Coat", "Oilcloth Coat");
    hand.quickly(MiddleOf("Bag/Details/Buttons/Close"));
    PassTime(0.6f);
    ASSERT_FALSE(FindWidget("Bag/Details"));
    EquipOf(hand, "Oilcloth Hat", "Keeps off the drizzle");
    hand.quickly(ReachableCellOf("Oilcloth Coat", 1));
    WaitUntil([] { return !ShowsText("Keeps off the drizzle"); }, 2);
    PassTime(0.6f);
    ExpectStill("Bag/Details/Buttons/Equip", coat);
    EXPECT_TRUE(ReachablePoint(WidgetNamed(kBeside[0].reached.front()))) << "the talk's close button is covered";
    hand.quickly(coat.Center());
    EXPECT_TRUE(HoldsWithin([] { return Wears("Oilcloth Coat"); }, 3)) << "a tap where Equip stood left the coat off";
}

TEST(ButtonsInPlace, EquipStandsWhereTheItemsOwnDetailsPutItBesideAShopOnAPhone) {
    EquipStandsWhereTheItemsOwnDetailsPutItBesideAShop(kFinger);
}

TEST(ButtonsInPlace, EquipStandsWhereTheItemsOwnDetailsPutItBesideAShopWithAMouse) {
    EquipStandsWhereTheItemsOwnDetailsPutItBesideAShop(kMouse);
}

} // namespace Fenwyr

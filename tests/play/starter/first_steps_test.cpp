#include "characters/player_character.hpp"
#include "control/base_player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "models/effects/game_effect.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "records/character/character_item.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "ui/hud/ui_combat_text.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

Engine::Rect Box(std::string_view path) {
    return WidgetNamed(path).FindComponent<Engine::RectTransform>()->WorldRect();
}

Engine::Rect Box(const Engine::Node& node) {
    return node.FindComponent<Engine::RectTransform>()->WorldRect();
}

bool Open(std::string_view path) {
    const Engine::Node* node = FindWidget(path);
    return node && node->IsActive();
}

void TalkTo(std::string_view npc) {
    NpcEntity& entity = NpcNamed(npc);
    StandBy(entity);
    Me().NpcAction().CallCmdNpcActivate(entity.GetObjectId());
    PassTime(0.5f);
}

/// The row of the quest window's list, since the tracker shows the same titles.
Engine::Node& JournalRow(std::string_view title) {
    for (Engine::Label* label : Engine::Scenes::FindAll<Engine::Label>()) {
        for (const Engine::Node* above = label->GetNode().Parent(); above; above = above->Parent()) {
            if (above->name == "Journal" && label->GetText() == title && label->GetNode().IsActive()) {
                return label->GetNode();
            }
        }
    }
    throw std::runtime_error("the quest list shows no " + std::string(title));
}

DamageHit HitOf(const BaseCharacterEntity& from, int amount) {
    DamageHit hit{.fromPosition = from.Position(),
                  .instigator = from.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
    hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {static_cast<float>(amount),
                                                                          static_cast<float>(amount)};
    return hit;
}

// Coming back to a character who was saved holding the two-handed boathook, a click on a monster beyond the camp
// picks it as the target, and the character walks out of the camp's safety and strikes it.
TEST(FirstSteps, AReloadedBoathookWarriorGoesOutOfTheCampToTheMonsterThatIsClicked) {
    StartStarterGame();
    PlayerCharacterData& saved = NewDeckhand("Warrior", "Gunwale");
    EquipWeapons weapons;
    weapons.rightHand = CharacterItem::Create(IdOf("Deckhand Boathook"), 1, 1);
    saved.SetEquipWeapons(weapons);
    LanRpgNetworkManager::SaveSystem().SaveCharacter(saved);
    PassTime(1.5f);
    Click("Play alone");
    Click("Set sail");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    PassTime(1);
    ASSERT_EQ(Me().GetEquipWeapons().rightHand.GetItem()->Title(), "Deckhand Boathook");

    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    PassTime(1);
    ASSERT_TRUE(hero.IsInSafeArea());
    BaseMonsterCharacterEntity& hopper = Spawn("templates/monsters/cockle_hopper", Vector3(0, 0, 24));
    PassTime(0.5f);
    ASSERT_FALSE(hopper.IsInSafeArea());
    const int fullHp = hopper.CurrentHp();
    SavePicture("first_steps_boathook_camp");
    Click(OnScreen(hopper));
    EXPECT_EQ(Me().GetTargetEntity(), &hopper);
    WaitUntil([&] { return hopper.CurrentHp() < fullHp; }, 20);
    EXPECT_FALSE(hero.IsInSafeArea());
    SavePicture("first_steps_boathook_strikes");
}

// Arriving anywhere names the place for a few seconds, and the keys are on the screen until the player hides them.
TEST(FirstSteps, ArrivalNamesTheMapAndTheKeysAreShown) {
    EnterTown("Warrior");
    PassTime(1);
    SavePicture("first_steps_arrival");
    EXPECT_TRUE(FindText("Drykeel"));
    EXPECT_TRUE(ShowsText("W A S D: walk"));
    PassTime(6);
    EXPECT_FALSE(FindText("Drykeel"));
    PressKey(KeyCode::F1);
    PassTime(0.3f);
    EXPECT_FALSE(ShowsText("W A S D: walk"));
    PressKey(KeyCode::F1);
    PassTime(0.3f);
    EXPECT_TRUE(ShowsText("W A S D: walk"));

    LanguageManager::ChangeLanguage("TR");
    TravelTo("Wrackweed Shoals");
    PassTime(1);
    SavePicture("first_steps_arrival_tr");
    EXPECT_TRUE(FindText("Yosunlu Sığlık"));
    EXPECT_TRUE(ShowsText("W A S D: yürü"));
}

// Windows that a newcomer opens at once keep clear of the chat and of the parts of the screen that always show.
TEST(FirstSteps, TheTalkingAndCharacterWindowsLeaveTheChatClear) {
    EnterTown("Warrior");
    struct Opening {
        const char* window;
        std::function<void()> open;
        std::function<void()> close;
    };
    const std::vector<Opening> openings{
        {"Gameplay/Character", [] { PressKey(KeyCode::C); }, [] { PressKey(KeyCode::C); }},
        {"Gameplay/Skills", [] { PressKey(KeyCode::K); }, [] { PressKey(KeyCode::K); }},
        {"Talk/Quests", [] { PressKey(KeyCode::J); }, [] { PressKey(KeyCode::J); }},
        {"Talk/NpcDialog", [] { TalkTo("Harbourmistress Nuvela"); }, [] { PressKey(KeyCode::Escape); }},
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        for (const Opening& opening : openings) {
            SCOPED_TRACE(std::string(opening.window) + " at " + std::to_string(width));
            opening.open();
            PassTime(0.3f);
            ASSERT_TRUE(Open(opening.window));
            SavePicture("first_steps_clear_" + std::string(WidgetNamed(opening.window).name) + "_" +
                        std::to_string(width));
            const Engine::Rect box = Box(opening.window);
            for (const char* shown : {"Gameplay/Chat", "Gameplay/Vitals", "Gameplay/PkMode", "Gameplay/Corner",
                                      "Gameplay/QuestTracker", "Gameplay/HotkeyBar"}) {
                EXPECT_FALSE(box.Overlaps(Box(shown))) << shown;
            }
            opening.close();
            PassTime(0.3f);
        }
    }
}

// A quest that has been handed in offers neither tracking nor a way; one whose tasks are done still shows the way.
TEST(FirstSteps, AFinishedQuestOffersNoTracking) {
    EnterTown("Warrior");
    TalkTo("Harbourmistress Nuvela");
    ASSERT_TRUE(ShowsText("Ready to hand in"));
    EXPECT_FALSE(FindWidget("NpcDialog/Actions/Track"));
    EXPECT_TRUE(FindWidget("NpcDialog/ReadyActions/Way"));
    Click("Complete");
    PassTime(0.5f);
    Click("Accept");
    PassTime(0.5f);

    PressKey(KeyCode::J);
    PassTime(0.3f);
    Click(JournalRow("Where Is the Sea? (Completed)"));
    PassTime(0.3f);
    SavePicture("first_steps_quest_completed");
    EXPECT_FALSE(FindWidget("Quests/Actions/Track"));
    EXPECT_FALSE(FindWidget("Quests/ReadyActions/Way"));
    Click(JournalRow("Supper Hops (Ongoing)"));
    PassTime(0.3f);
    SavePicture("first_steps_quest_ongoing");
    EXPECT_TRUE(FindWidget("Quests/Actions/Track"));
}

// The mark over an NPC says what it has for the player: a grey "?" while it waits to be talked to, a gold one once the
// quest can be handed in there.
TEST(FirstSteps, TheMarkOverAnNpcFollowsTheQuest) {
    EnterTown("Warrior");
    const NpcEntity& nuvela = NpcNamed("Harbourmistress Nuvela");
    const auto shownMarks = [&nuvela] {
        PassTime(0.2f);
        std::string names;
        for (const Engine::Node* marks : nuvela.GetNode().FindChild("Mark")->Children()) {
            for (const Engine::Node* mark : marks->Children()) {
                names += mark->IsActive() ? mark->name : "";
            }
        }
        return names;
    };
    EXPECT_EQ(shownMarks(), "Busy");
    TalkTo("Harbourmistress Nuvela");
    EXPECT_EQ(shownMarks(), "Done");
    SavePicture("first_steps_quest_mark");
    Click("Complete");
    PassTime(0.5f);
    Click("Accept");
    EXPECT_NE(shownMarks(), "Done");
}

// The host's own player sees the burst and the words of a level gained, as a guest does.
TEST(FirstSteps, ALevelGainedShowsOnTheHostsOwnCharacter) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const auto bursts = [] {
        return std::ranges::count_if(Engine::Scenes::FindAll<GameEffect>(), [](const GameEffect* effect) {
            return effect->GetNode().IsActive() && effect->GetNode().name.starts_with("level_up");
        });
    };
    EXPECT_EQ(bursts(), 0);
    hero.RewardExp(200, 1.0f, RewardGivenType::KillMonster, 1, 1);
    PassTime(0.3f);
    ASSERT_GT(hero.Level(), 1);
    SavePicture("first_steps_level_up");
    EXPECT_EQ(bursts(), 1);
    EXPECT_TRUE(FindText("Level up!"));
    PassTime(3);
    EXPECT_FALSE(FindText("Level up!"));
}

// A number rises clear of the name plate and is gone soon after.
TEST(FirstSteps, ADamageNumberStandsAboveThePlateAndSoonGoes) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    BaseMonsterCharacterEntity& nipper = Spawn("templates/monsters/silt_nipper", hero.Position() + Vector3(0, 0, 4));
    hero.ApplyDamage(HitOf(nipper, 5));
    PassTime(0.7f);
    SavePicture("first_steps_number");
    const auto shown = [] {
        std::vector<UICombatText*> numbers;
        for (UICombatText* number : Engine::Scenes::FindAll<UICombatText>()) {
            if (number->GetNode().IsActive()) {
                numbers.push_back(number);
            }
        }
        return numbers;
    };
    ASSERT_EQ(shown().size(), 1u);
    const Engine::Rect number = Box(shown().front()->textComponent->GetNode());
    const Engine::Rect plate = Box(*WidgetNamed("CharacterPlate/Title").Parent());
    EXPECT_FALSE(number.Overlaps(plate));
    EXPECT_GE(number.y, plate.y);
    PassTime(1.0f);
    EXPECT_TRUE(shown().empty());
}

// A name across the square is as easy to read as one close by.
TEST(FirstSteps, FarNamePlatesAreAsLargeAsNearOnes) {
    EnterTown("Warrior");
    PassTime(1);
    const auto heightOf = [](std::string_view npc) {
        Engine::Node* title = FindText(npc);
        if (!title) {
            throw std::runtime_error("no plate reads " + std::string(npc));
        }
        // The plate hangs in the world, so its height on the screen is that of its corners.
        const auto corners = title->FindComponent<Engine::RectTransform>()->WorldCorners();
        return std::abs(OnScreen(corners[1]).y - OnScreen(corners[0]).y);
    };
    const NpcEntity& near = NpcNamed("Harbourmistress Nuvela");
    const float distance = Math::Distance(near.Position(), Me().Position());
    SavePicture("first_steps_plates");
    const float far = heightOf("Harbourmistress Nuvela");
    StandBy(near);
    PassTime(1);
    ASSERT_LT(Math::Distance(near.Position(), Me().Position()), distance / 2);
    EXPECT_NEAR(far, heightOf("Harbourmistress Nuvela"), far * 0.15f);
    EXPECT_GE(far, 14.0f);
}

// Choosing another class or build leaves the sign-on panel where it was, and the character panel says what its
// numbers are.
TEST(FirstSteps, TheSignOnPanelStaysPutAndTheCharacterPanelExplainsItself) {
    StartStarterGame();
    Click("Play alone");
    Click("New deckhand");
    std::optional<float> top;
    for (const char* row : {"Broad Ninja", "Broad Warrior", "Slender Shaman", "Broad Sura"}) {
        Click(row);
        const Engine::Rect panel = Box("DetailPanel");
        top = top.value_or(panel.Max().y);
        EXPECT_EQ(panel.Max().y, *top) << row;
    }
    Click("Broad Warrior");
    TypeInto("NameInput", "Gunwale");
    Click("CreateButton");
    Click("Set sail");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    PressKey(KeyCode::C);
    PassTime(0.3f);
    SavePicture("first_steps_character_panel");
    EXPECT_TRUE(ShowsText("Extra bag slots: 30"));
    EXPECT_TRUE(ShowsText("Nothing is acting on you."));
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.5f);
    SavePicture("first_steps_character_panel_tr");
    EXPECT_TRUE(ShowsText("Sana etki eden bir şey yok."));
}

} // namespace
} // namespace Fenwyr

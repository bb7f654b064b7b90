#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character_data_extensions.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "support/widget_screen.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/story/ui_character_quest.hpp"
#include "ui/story/ui_character_quests.hpp"
#include "ui/story/ui_npc_dialog.hpp"
#include "ui/story/ui_quest_notification_manager.hpp"
#include "ui/story/ui_quest_reward_item_selection.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kNuvela = "Harbourmistress Nuvela";
constexpr const char* kOshka = "Mudguide Oshka";

/// The town, seen through the gameplay screen.
class QuestScreens : public testing::Test {
protected:
    void SetUp() override {
        EnterTown();
        PassTime(1);
        FindViews();
    }

    /// The gameplay screen is made anew for each character, as on a change of map.
    void FindViews() {
        dialog = Engine::Scenes::Find<UINpcDialog>(Engine::Inactive::Include);
        rewards = Engine::Scenes::Find<UIQuestRewardItemSelection>(Engine::Inactive::Include);
        journal = Engine::Scenes::Find<UICharacterQuests>(Engine::Inactive::Include);
        for (UICharacterQuests* list : Engine::Scenes::FindAll<UICharacterQuests>(Engine::Inactive::Include)) {
            if (list->uiDialog) {
                journal = list;
            }
        }
        ASSERT_TRUE(dialog && rewards && journal);
    }

    void TalkTo(std::string_view npc) {
        StandBy(NpcNamed(npc));
        Me().NpcAction().CallCmdNpcActivate(NpcNamed(npc).GetObjectId());
        WaitUntil([this] { return dialog->IsVisible(); });
    }

    static const CharacterQuest* RecordOf(std::string_view quest) {
        return GameInstance::Quests.ValueOr(IdOf(quest))->FindRecord(Me());
    }

    static void KillHoppers(int count) {
        const int index = IndexOf(Me().Quests(), IdOf("Supper Hops"));
        CharacterQuest record = Me().Quests()[index];
        record.AddKillMonster(IdOf("Cockle Hopper"), count);
        Me().Quests().Set(index, record);
        PassTime(0.6f);
    }

    /// Hands in the first quest, takes Supper Hops and meets its hunt, and stands at Oshka, who takes it back.
    /// `lookAtOffer` runs while Nuvela offers Supper Hops.
    void HuntSupperHops(const std::function<void()>& lookAtOffer = {}) {
        TalkTo(kNuvela);
        Click("Complete");
        WaitUntil([] { return ShowsText("Supper Hops"); });
        if (lookAtOffer) {
            lookAtOffer();
        }
        Click("Accept");
        WaitUntil([] { return RecordOf("Supper Hops") != nullptr; });
        KillHoppers(5);
        TravelTo("Wrackweed Shoals");
        PassTime(1);
        FindViews();
    }

    /// Talks to Oshka up to the Complete choice of Supper Hops.
    void BringSupperHopsToOshka() {
        TalkTo(kOshka);
        Click("Supper Hops");
        WaitUntil([] { return FindText("Complete") != nullptr; });
    }

    /// At Nuvela's offer of Supper Hops and at Oshka's hand-in, at 5 and at 15 frames a second, by quick taps or quick
    /// clicks: a reward's details stand beside the talk at the reward's row, covering none of its lines, on the screen,
    /// and go when the player hits elsewhere or hands in; the chooser then starts on the reward looked at, and pays the
    /// one chosen in it.
    void LookAtRewardsAndChooseOne(bool touch) {
        static constexpr std::array<const char*, 3> kTouchControls{"Gameplay/MoveJoystick", "Gameplay/Actions",
                                                                   "Gameplay/TouchHotkeyBar"};
        const auto hit = [touch](Spot spot) { touch ? QuickTap(spot) : ClickOnArrival(spot); };
        const auto boxOf = [](const Engine::Node& node) {
            return node.FindComponent<Engine::RectTransform>()->WorldRect();
        };
        const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()),
                                  static_cast<float>(Engine::Screen::Height())};
        const auto expectBeside = [&](const Engine::Node& details, const Engine::Node& reward) {
            const Engine::Rect box = boxOf(details);
            const Engine::Rect cell = boxOf(reward);
            EXPECT_FALSE(box.Overlaps(boxOf(dialog->GetNode()))) << "the details cover lines of the talk";
            EXPECT_LE(std::abs(box.Min().y - cell.Max().y), 16.0f) << "the details stand away from the reward's row";
            EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max())) << "the details leave the screen";
            // In touch play they keep clear of the controls the thumbs rest on.
            for (const char* control : touch ? kTouchControls : std::span<const char* const>{}) {
                EXPECT_FALSE(box.Overlaps(ScreenRectOf(control))) << "the details cover " << control;
            }
        };
        UICharacterQuest* panel = nullptr;
        const auto cellOf = [&panel](int reward) -> Engine::Node& {
            return *panel->uiSelectableRewardItemContainer->Children()[static_cast<std::size_t>(reward)];
        };
        const auto detailsShown = [&panel] { return panel->uiRewardItemDialog->IsVisible(); };

        TalkTo(kNuvela);
        Click("Complete");
        WaitUntil([] { return ShowsText("You choose one of these on handing in:"); });
        PassTime(0.3f);
        panel = dialog->uiCharacterQuest;
        // The talk hangs from the title where the greeting put it, and its passage scrolls to the rewards.
        ScrollTo(cellOf(3));
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("the offer at {} frames a second", framesPerSecond));
            SlowFrames slow(framesPerSecond);
            hit(cellOf(1));
            PassTime(0.5f);
            ASSERT_TRUE(detailsShown());
            EXPECT_TRUE(ShowsText("Physical Damage: 44~56"));
            expectBeside(panel->uiRewardItemDialog->GetNode(), cellOf(1));
            hit(cellOf(3));
            PassTime(0.5f);
            ASSERT_TRUE(detailsShown()) << "a second reward looked at shows nothing";
            EXPECT_TRUE(ShowsText("Pilot Bow"));
            expectBeside(panel->uiRewardItemDialog->GetNode(), cellOf(3));
            hit(WidgetNamed("NpcDialog/WindowTitle"));
            PassTime(0.5f);
            EXPECT_FALSE(detailsShown()) << "the details stay after a hit elsewhere";
        }
        SavePicture(touch ? "npc_dialog_reward_details_gone_touch" : "npc_dialog_reward_details_gone");
        hit("Accept");
        WaitUntil([] { return RecordOf("Supper Hops") != nullptr; });
        KillHoppers(5);
        TravelTo("Wrackweed Shoals");
        PassTime(1);
        FindViews();
        BringSupperHopsToOshka();
        panel = dialog->uiCharacterQuest;
        ScrollTo(cellOf(1));

        const int cutlasses = CountNonEquipItems(Me(), IdOf("Pilot Cutlass"));
        {
            SlowFrames slow(5.0f);
            hit(cellOf(1));
            PassTime(0.5f);
            ASSERT_TRUE(detailsShown());
            expectBeside(panel->uiRewardItemDialog->GetNode(), cellOf(1));
            SavePicture(touch ? "npc_dialog_reward_details_touch" : "npc_dialog_reward_details");
            hit("Complete");
            WaitUntil([this] { return rewards->IsVisible(); }, 5);
            PassTime(0.5f);
            EXPECT_FALSE(detailsShown()) << "the talk's details stay over the chooser";
            UICharacterItemSelectionManager& choices = rewards->CacheSelectionManager();
            EXPECT_EQ(choices.IndexOf(choices.GetSelectedUI()), 1) << "the chooser starts elsewhere";
        }
        SlowFrames slow(15.0f);
        UICharacterItemSelectionManager& choices = rewards->CacheSelectionManager();
        hit(choices.Get(0)->GetNode());
        PassTime(0.5f);
        EXPECT_EQ(choices.IndexOf(choices.GetSelectedUI()), 0);
        EXPECT_TRUE(ShowsText("Pilot Cutlass +0"));
        const Engine::Rect choiceDetails = boxOf(WidgetNamed("QuestRewardSelection/ChoiceDetails"));
        EXPECT_TRUE(screen.Contains(choiceDetails.Min()) && screen.Contains(choiceDetails.Max()));
        SavePicture(touch ? "quest_reward_chooser_touch" : "quest_reward_chooser");
        hit("Take this one");
        WaitUntil([] { return RecordOf("Supper Hops") && RecordOf("Supper Hops")->isComplete; }, 5);
        PassTime(0.5f);
        EXPECT_FALSE(rewards->IsVisible());
        EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Pilot Cutlass")), cutlasses + 1);
        EXPECT_FALSE(ShowsText("Pilot Cutlass +0")) << "details stay after the choice";
    }

    Engine::Ref<UINpcDialog> dialog;
    Engine::Ref<UIQuestRewardItemSelection> rewards;
    Engine::Ref<UICharacterQuests> journal;
};

// A task met outside the quest's own record, such as a skill raised, turns the tracker's title as the talk's does.
TEST_F(QuestScreens, TheTrackerSeesASkillTaskDone) {
    // Taken up as from its giver, so tracked as its author wants.
    Me().Quests().Add(CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf("A Trick of the Trade"))));
    WaitUntil([] { return ShowsText("A Trick of the Trade (Ongoing)"); }, 2);
    const BaseSkill& legs = *GameInstance::Skills.ValueOr(IdOf("Deck Legs"));
    const int index = IndexOfSkill(Me(), legs.DataId());
    if (index >= 0) {
        Me().Skills().Set(index, CharacterSkill::Create(legs, 1));
    } else {
        Me().Skills().Add(CharacterSkill::Create(legs, 1));
    }
    WaitUntil([] { return ShowsText("A Trick of the Trade (Task Completed)"); }, 2);
}

TEST_F(QuestScreens, SupperHopsPaysTheChosenRewardOnceAndOnlyWhenDone) {
    TalkTo(kNuvela);
    EXPECT_TRUE(ShowsText("Where Is the Sea?"));
    Click("Complete");
    WaitUntil([] { return ShowsText("Supper Hops"); });
    EXPECT_TRUE(ShowsText("Reward Exp: 740"));
    EXPECT_TRUE(ShowsText("You choose one of these on handing in:"));
    // An offer is neither under way yet nor a quest that could be tracked.
    EXPECT_FALSE(ShowsText("Supper Hops (Ongoing)"));
    EXPECT_FALSE(FindWidget("NpcDialog/Actions/Track"));
    SavePicture("npc_dialog_offer_en");
    Click("Accept");
    WaitUntil([] { return RecordOf("Supper Hops") != nullptr; });

    // Taking it ends the talk, and the tracker follows the new quest.
    WaitUntil([this] { return !dialog->IsVisible(); });
    WaitUntil([] { return ShowsText("Defeat Cockle Hopper: 0/5"); });

    TravelTo("Wrackweed Shoals");
    PassTime(1);
    FindViews();
    TalkTo(kOshka);
    Click("Supper Hops");
    WaitUntil([] { return ShowsText("Supper Hops (Ongoing)"); });
    EXPECT_EQ(FindText("Complete"), nullptr) << "handed in before the hunt";

    KillHoppers(3);
    EXPECT_TRUE(ShowsText("Defeat Cockle Hopper: 3/5"));
    EXPECT_EQ(FindText("Complete"), nullptr);
    KillHoppers(2);
    WaitUntil([] { return FindText("Complete") != nullptr; });
    EXPECT_TRUE(ShowsText("Supper Hops (Task Completed)"));
    SavePicture("npc_dialog_hand_in_en");

    Click("Complete");
    WaitUntil([this] { return rewards->IsVisible(); });
    PassTime(0.2f);
    SavePicture("quest_reward_choice_en");
    const int boathooks = CountNonEquipItems(Me(), IdOf("Pilot Boathook"));
    EXPECT_EQ(rewards->CacheSelectionManager().IndexOf(rewards->CacheSelectionManager().GetSelectedUI()), 0)
        << "the first reward is chosen until the player picks another";
    Click(rewards->CacheSelectionManager().Get(1)->GetNode());
    PassTime(0.1f);
    SavePicture("quest_reward_chosen_en");
    // The choice says who may wield it and how hard it hits, so that no class takes a weapon it cannot hold.
    EXPECT_TRUE(ShowsText("Required Class: Warrior"));
    EXPECT_TRUE(ShowsText("Physical Damage: 44~56"));
    Click("Take this one");
    WaitUntil([] { return RecordOf("Supper Hops") && RecordOf("Supper Hops")->isComplete; });
    EXPECT_FALSE(rewards->IsVisible());
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Pilot Boathook")), boathooks + 1);
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Pilot Cutlass")), 0);

    // Not offered again.
    TalkTo(kOshka);
    WaitUntil([] { return ShowsText("Farewell."); });
    EXPECT_EQ(FindText("Supper Hops"), nullptr);
}

/// The amounts that the shown cells of a reward item write on it; empty for a cell that shows none.
std::vector<std::string> AmountsShownOn(std::string_view item) {
    std::vector<std::string> amounts;
    for (const UICharacterItem* cell : Engine::Scenes::FindAll<UICharacterItem>()) {
        if (cell->GetItem() && cell->GetItem()->Title() == item && cell->uiTextStack) {
            amounts.push_back(cell->uiTextStack->GetNode().IsActive() ? cell->uiTextStack->GetText() : "");
        }
    }
    return amounts;
}

// Supper Hops offers a pair of Pilot Knives as one of its choices: the offer and the chooser write the pair's count on
// the knives, as they do the one of every other reward.
TEST_F(QuestScreens, APairOfKnivesOfferedAsARewardShowsItsCount) {
    using Amounts = std::vector<std::string>;
    HuntSupperHops([] {
        WaitUntil([] { return ShowsText("You choose one of these on handing in:"); });
        PassTime(0.2f);
        EXPECT_EQ(AmountsShownOn("Pilot Knife"), Amounts{"2"});
        EXPECT_EQ(AmountsShownOn("Pilot Cutlass"), Amounts{"1"});
        SavePicture("quest_offer_reward_counts_en");
    });
    BringSupperHopsToOshka();
    Click("Complete");
    WaitUntil([this] { return rewards->IsVisible(); });
    PassTime(0.2f);
    EXPECT_EQ(AmountsShownOn("Pilot Knife"), Amounts{"2"});
    EXPECT_EQ(AmountsShownOn("Pilot Bow"), Amounts{"1"});
    SavePicture("quest_reward_choice_counts_en");
}

// A screen may fill a reward chooser from a quest's data id, and renew the notes' record of the quests, by their
// actions.
TEST_F(QuestScreens, AnAuthoredChooserIsFilledByItsActionWithAQuestsId) {
    const Engine::Node& screen = ShowScreen(R"({"name": "Chooser", "template": "screens/story/quest_reward_selection",
        "active": true}, {"name": "Fill", "components": {"Button": {"onClick": [{"target": "Chooser",
        "action": "UpdateData", "argument": )" +
                                            std::to_string(IdOf("Supper Hops")) +
                                            R"(}, {"target": "Notes", "action": "MakeComparingQuests"}]}}},
        {"name": "Notes", "components": {"UIQuestNotificationManager": {}}})");
    auto& chooser = *screen.FindDescendant("Chooser")->FindComponent<UIQuestRewardItemSelection>();
    screen.FindDescendant("Fill")->FindComponent<Engine::Button>()->onClick.Raise();
    PassTime(0.2f);
    EXPECT_EQ(std::ssize(screen.FindDescendant("Notes")->FindComponent<UIQuestNotificationManager>()->comparingQuests),
              Me().Quests().Count());
    EXPECT_EQ(chooser.CacheSelectionManager().Count(),
              std::ssize(GameInstance::Quests.ValueOr(IdOf("Supper Hops"))->selectableRewardItems));
}

// A reward without an item, which the chooser leaves out, does not shift the choice: the reward taken is the one
// chosen.
TEST_F(QuestScreens, TheRewardTakenIsTheOneChosenPastARewardWithoutItem) {
    std::vector<ItemAmount>& choices = GameInstance::Quests.ValueOr(IdOf("Supper Hops"))->selectableRewardItems;
    choices.insert(choices.begin(), ItemAmount{});
    struct Restore {
        std::vector<ItemAmount>& list;
        ~Restore() { list.erase(list.begin()); }
    } restore{choices};
    TalkTo(kNuvela);
    Click("Complete");
    WaitUntil([] { return ShowsText("Supper Hops"); });
    Click("Accept");
    WaitUntil([] { return RecordOf("Supper Hops") != nullptr; });
    KillHoppers(5);
    TravelTo("Wrackweed Shoals");
    PassTime(1);
    FindViews();
    TalkTo(kOshka);
    Click("Supper Hops");
    WaitUntil([] { return FindText("Complete") != nullptr; });
    Click("Complete");
    WaitUntil([this] { return rewards->IsVisible(); });
    PassTime(0.2f);
    const int boathooks = CountNonEquipItems(Me(), IdOf("Pilot Boathook"));
    Click(rewards->CacheSelectionManager().Get(1)->GetNode());
    PassTime(0.1f);
    ASSERT_TRUE(ShowsText("Physical Damage: 44~56"));
    Click("Take this one");
    WaitUntil([] { return RecordOf("Supper Hops") && RecordOf("Supper Hops")->isComplete; });
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Pilot Boathook")), boathooks + 1);
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Pilot Cutlass")), 0);
}

// The journal opens on the quest that the player follows (untracked, as the tracker then shows every quest under way),
// not on the first one ever finished, and the way that it shows to whoever takes the quest back leaves the ground once
// the quest is handed in.
TEST_F(QuestScreens, TheJournalOpensOnTheFollowedQuestWhoseWayEndsWithIt) {
    HuntSupperHops();
    ASSERT_TRUE(RecordOf("Where Is the Sea?") && RecordOf("Where Is the Sea?")->isComplete);
    PressKey(Engine::KeyCode::J);
    WaitUntil([this] { return journal->IsVisible(); });
    PassTime(0.2f);
    ASSERT_TRUE(journal->uiDialog && journal->uiDialog->IsVisible());
    EXPECT_EQ(journal->uiDialog->Data().dataId, IdOf("Supper Hops"));
    SavePicture("quest_journal_followed_en");

    const auto& line = *Me().FindInChildren<Engine::LineRenderer>();
    Click(WidgetNamed("Quests/QuestDetails/ReadyActions/Way"));
    PassTime(0.6f);
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().x, NpcNamed(kOshka).Position().x, 0.5f);
    PressKey(Engine::KeyCode::Escape);

    BringSupperHopsToOshka();
    Click("Complete");
    WaitUntil([this] { return rewards->IsVisible(); });
    PassTime(0.2f);
    Click("Take this one");
    WaitUntil([] { return RecordOf("Supper Hops")->isComplete; });
    PassTime(0.6f);
    EXPECT_TRUE(line.points.empty()) << "the way still leads to Oshka";

    // Asked for again once the quest is done, as a screen may offer it, the way is drawn and stays.
    PressKey(Engine::KeyCode::J);
    WaitUntil([this] { return journal->IsVisible(); });
    PassTime(0.2f);
    journal->uiDialog->Setup(*RecordOf("Supper Hops"), &Me(), IndexOf(Me().Quests(), IdOf("Supper Hops")));
    journal->uiDialog->ShowNavigation();
    PassTime(1.1f);
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().x, NpcNamed(kOshka).Position().x, 0.5f);
}

// The rewards of the quest in the dialog are only shown: looking at one neither marks it nor moves the Complete
// choice, and the chooser that then asks offers that reward first.
TEST_F(QuestScreens, ARewardLookedAtInTheDialogIsTheOneTheChooserOffers) {
    HuntSupperHops();
    BringSupperHopsToOshka();
    const auto boxOf = [](Engine::Node& node) { return node.FindComponent<Engine::RectTransform>()->WorldRect(); };
    Engine::Node& complete = *FindText("Complete");
    const Engine::Rect dialogBefore = boxOf(dialog->GetNode());
    const Engine::Rect completeBefore = boxOf(complete);
    UICharacterQuest& panel = *dialog->uiCharacterQuest;
    Engine::Node& boathook = *panel.uiSelectableRewardItemContainer->Children()[1];
    // The rewards scroll with the passage above the choices.
    ScrollTo(boathook);
    Click(boathook);
    PassTime(0.2f);
    EXPECT_TRUE(ShowsText("Physical Damage: 44~56")) << "the details of the reward looked at";
    EXPECT_NEAR(boxOf(panel.uiRewardItemDialog->GetNode()).Min().y, boxOf(boathook).Max().y, 2.0f)
        << "the details open away from the row of the reward looked at";
    EXPECT_FALSE(boxOf(panel.uiRewardItemDialog->GetNode()).Overlaps(dialogBefore)) << "the details cover the talk";
    EXPECT_FALSE(boathook.FindChild("Selected")->IsActive()) << "a reward in the dialog looks chosen";
    EXPECT_EQ(boxOf(dialog->GetNode()), dialogBefore) << "the dialog grew";
    EXPECT_EQ(boxOf(complete), completeBefore) << "the Complete choice moved";
    // One cell tall or three, every reward is drawn alike within its cell, and none of them looks chosen.
    const auto cells = panel.uiSelectableRewardItemContainer->Children();
    const Vector2 iconSize = boxOf(*cells[0]->FindChild("Icon")).Size();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Engine::Rect icon = boxOf(*cells[index]->FindChild("Icon"));
        EXPECT_EQ(icon.Size(), iconSize) << "reward " << index;
        EXPECT_TRUE(boxOf(*cells[index]).Contains(icon.Min()) && boxOf(*cells[index]).Contains(icon.Max()))
            << "reward " << index;
    }
    SavePicture("npc_dialog_reward_looked_at_en");

    const int boathooks = CountNonEquipItems(Me(), IdOf("Pilot Boathook"));
    Click(complete);
    WaitUntil([this] { return rewards->IsVisible(); });
    PassTime(0.2f);
    SavePicture("quest_reward_choice_carried_en");
    EXPECT_EQ(rewards->CacheSelectionManager().IndexOf(rewards->CacheSelectionManager().GetSelectedUI()), 1);
    Click("Take this one");
    WaitUntil([] { return RecordOf("Supper Hops")->isComplete; });
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Pilot Boathook")), boathooks + 1);
}

TEST_F(QuestScreens, ARewardsDetailsStandBesideItAndGoOnAClickElsewhere) {
    LookAtRewardsAndChooseOne(false);
}

class TouchQuestScreens : public QuestScreens {
protected:
    void SetUp() override {
        EnterTown("Warrior", Options{.usesTouch = true});
        PassTime(1);
        FindViews();
    }
};

TEST_F(TouchQuestScreens, ARewardsDetailsStandBesideItAndGoOnATapElsewhere) {
    LookAtRewardsAndChooseOne(true);
}

// A guide's fare is written as a price beside the gold carried, so that neither is taken for the other.
TEST_F(QuestScreens, AGuidesFareIsToldApartFromTheGoldCarried) {
    TravelTo("Wrackweed Shoals");
    PassTime(1);
    FindViews();
    const struct {
        const char* language;
        int gold;
        const char* line;
    } cases[] = {
        {"ENG", 200, "Gold: 25 (you have 200)"},
        {"TR", 10, "Altın: 25 (sende 10 var)"},
    };
    for (const auto& [language, gold, line] : cases) {
        SCOPED_TRACE(language);
        LanguageManager::ChangeLanguage(language);
        Me().SetGold(gold);
        TalkTo(kOshka);
        Click(std::string(language) == "TR" ? "Beni kasabaya götür." : "Guide me back to town.");
        WaitUntil([this] { return dialog->uiConfirmRequirement->IsVisible(); });
        EXPECT_TRUE(ShowsText(line));
        SavePicture(std::string("npc_dialog_fare_") + language);
        PressKey(Engine::KeyCode::Escape);
        WaitUntil([this] { return !dialog->IsVisible(); });
    }
    LanguageManager::ChangeLanguage("ENG");
}

TEST_F(QuestScreens, ClosingTheDialogEndsTheTalk) {
    Engine::Node* closeButton = dialog->GetNode().FindChild("TitleBar/Close");
    ASSERT_NE(closeButton, nullptr);
    const struct {
        const char* how;
        std::function<void()> close;
    } closings[] = {
        {"close button", [&] { Click(*closeButton); }},
        {"close key", [] { PressKey(Engine::KeyCode::Escape); }},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.how);
        TalkTo(kNuvela);
        ASSERT_NE(Me().NpcAction().CurrentNpcDialog(), nullptr);
        closing.close();
        WaitUntil([this] { return !dialog->IsVisible(); });
        WaitUntil([] { return Me().NpcAction().CurrentNpcDialog() == nullptr; });
        EXPECT_EQ(Me().NpcAction().CurrentDialog(), nullptr);
        PassTime(0.3f);
        EXPECT_FALSE(dialog->IsVisible());
    }
}

TEST_F(QuestScreens, DialogAndJournalReadInTurkish) {
    LanguageManager::ChangeLanguage("TR");
    TalkTo(kNuvela);
    WaitUntil([] { return ShowsText("Deniz Nerede?"); });
    EXPECT_TRUE(ShowsText("Teslim et"));
    SavePicture("npc_dialog_quest_tr");
    Click("Teslim et");
    WaitUntil([] { return ShowsText("Zıplayan Yemek"); });
    SavePicture("npc_dialog_offer_tr");
    Click("Kabul et");
    WaitUntil([] { return RecordOf("Supper Hops") != nullptr; });

    PressKey(Engine::KeyCode::J);
    WaitUntil([] { return ShowsText("Zıplayan Yemek (Sürüyor)"); });
    SavePicture("quest_journal_tr");
    PressKey(Engine::KeyCode::Escape);
    EXPECT_FALSE(journal->IsVisible());
}

// A pack of Cockle Hoppers felled by taps at 11 frames a second: each count of the hunt is told once, the fifth as
// complete, and the hoppers felled after it, one hard on another, tell nothing more.
TEST_F(TouchQuestScreens, AHuntTellsEachCountOnceAndNothingOnceItIsDone) {
    TalkTo(kNuvela);
    Click("Complete");
    WaitUntil([] { return ShowsText("Supper Hops"); });
    Click("Accept");
    WaitUntil([] { return RecordOf("Supper Hops") != nullptr; });
    TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(2);
    FindViews();
    SlowFrames slow(11);
    const auto fell = [] {
        BaseMonsterCharacterEntity& hopper =
            Spawn("templates/monsters/cockle_hopper", Me().Position() + Me().GetNode().Forward() * 2.0f);
        PassTime(0.3f);
        hopper.SetCurrentHp(1);
        QuickTap(OnScreen(hopper));
        PassTime(0.2f);
        PutFinger("Actions/Attack");
        WaitUntil([&] { return hopper.IsDead(); }, 8);
        LiftFinger();
        PassTime(0.3f);
    };
    const auto huntNotes = [] {
        std::vector<std::string> notes = ToastsShown();
        std::erase_if(notes, [](const std::string& note) { return !note.starts_with("Defeat Cockle Hopper"); });
        return notes;
    };
    using Notes = std::vector<std::string>;
    for (int count = 1; count <= 4; ++count) {
        fell();
        EXPECT_EQ(huntNotes(), Notes{fmt::format("Defeat Cockle Hopper: {}/5", count)});
        PassTime(3.5f);
    }
    fell();
    EXPECT_EQ(huntNotes(), Notes{"Defeat Cockle Hopper: Complete"});
    PassTime(3.5f);
    for (int more = 0; more < 3; ++more) {
        fell();
    }
    EXPECT_EQ(RecordOf("Supper Hops")->CountKillMonster(IdOf("Cockle Hopper")), 8);
    EXPECT_EQ(huntNotes(), Notes{}) << "a hunt already done is told again";
}

} // namespace
} // namespace Fenwyr

#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character_data_extensions.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "ui/story/ui_character_quests.hpp"
#include "ui/story/ui_npc_dialog.hpp"
#include "ui/story/ui_quest_reward_item_selection.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <functional>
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
        const int index = IndexOf(Me().Quests(), IdOf(quest));
        return index >= 0 ? &Me().Quests()[index] : nullptr;
    }

    static void KillHoppers(int count) {
        const int index = IndexOf(Me().Quests(), IdOf("Supper Hops"));
        CharacterQuest record = Me().Quests()[index];
        record.AddKillMonster(IdOf("Cockle Hopper"), count);
        Me().Quests().Set(index, record);
        PassTime(0.6f);
    }

    Engine::Ref<UINpcDialog> dialog;
    Engine::Ref<UIQuestRewardItemSelection> rewards;
    Engine::Ref<UICharacterQuests> journal;
};

// A task met outside the quest's own record, such as a skill raised, turns the tracker's title as the talk's does.
TEST_F(QuestScreens, TheTrackerSeesASkillTaskDone) {
    Me().Quests().Add(CharacterQuest::Create(IdOf("A Trick of the Trade"), 0));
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
    EXPECT_TRUE(ShowsText("Choose one of these:"));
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

} // namespace
} // namespace Fenwyr

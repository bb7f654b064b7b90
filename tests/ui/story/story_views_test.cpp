#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/quests/quest.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "ui/story/ui_character_quest.hpp"
#include "ui/story/ui_character_quests.hpp"
#include "ui/story/ui_npc_dialog.hpp"
#include "ui/story/ui_quest_task.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace Fenwyr {
namespace {

using namespace Testing;

/// The town, with a dialog on screen that is filled by hand.
class StoryViews : public testing::Test {
protected:
    void SetUp() override {
        EnterTown();
        screen = &ShowScreen(R"({"template": "screens/story/npc_dialog", "active": true},
                                {"template": "screens/story/quest_tracker"})");
        dialog = screen->FindInChildren<UINpcDialog>(Engine::Inactive::Include);
    }

    static BaseNpcDialog* Node(std::string_view name) { return Engine::Content::Find<NpcDialog>(std::string(name)); }

    /// The menu indexes that the shown entries would send, from the least; the entries that come and go stand apart.
    std::vector<int> ShownChoices() const {
        std::vector<int> indexes;
        for (const UINpcDialogMenu* entry : screen->FindAllInChildren<UINpcDialogMenu>()) {
            indexes.push_back(entry->Data().menuIndex);
        }
        std::ranges::sort(indexes);
        return indexes;
    }

    static void Take(std::string_view quest) {
        Me().Quests().Add(CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf(quest))));
        PassTime(0.1f);
    }

    /// The rows of the journal's quest list, in its order.
    static std::vector<UICharacterQuest*> Rows(const Engine::Node& journal) {
        std::vector<UICharacterQuest*> rows;
        for (UICharacterQuest* entry : journal.FindAllInChildren<UICharacterQuest>()) {
            if (entry->GetNode().name == "QuestRow") {
                rows.push_back(entry);
            }
        }
        return rows;
    }

    Engine::Node* screen = nullptr;
    Engine::Ref<UINpcDialog> dialog;
};

TEST_F(StoryViews, HiddenChoicesLeaveGapsInTheIndexes) {
    dialog->SetData(Node("Harbourmistress Nuvela"));
    PassTime(0.1f);
    // The first quest, under way, is offered again; "Supper Hops" waits for it, "Let It In" until that is under way.
    EXPECT_EQ(ShownChoices(), (std::vector<int>{0, 3, 4}));
    EXPECT_TRUE(ShowsText("Keep a berth for me."));
    EXPECT_EQ(FindText("Supper Hops"), nullptr);
    EXPECT_EQ(FindText("Let It In"), nullptr);
}

// The character's placeholders are filled in the formatted text, so a scene's own format may name the character too.
TEST_F(StoryViews, TheTitleFormatMayNameTheCharacter) {
    dialog->formatKeyTitle.useCustomValue = true;
    dialog->formatKeyTitle.customValue = "@characterName and {0}";
    dialog->SetData(Node("Harbourmistress Nuvela"));
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText(Me().CharacterName() + " and Harbourmistress Nuvela"));
}

/// A menu condition that answers only after a second, as one that asks a web service.
class SlowCondition final : public BaseCustomNpcDialogCondition {
public:
    Engine::Task<bool> IsPass(IPlayerCharacterData&) override {
        co_await Engine::Seconds(1);
        co_return true;
    }
};

// A re-render of a talk that waits on its menu conditions may end after the next node has arrived; the menu that it
// made belongs to the old node and must not show under the new one, where a click would send its index.
TEST_F(StoryViews, AMenuThatWasStillWaitingDoesNotShowUnderTheNextNode) {
    SlowCondition slow;
    auto* talk = static_cast<NpcDialog*>(Node("Harbourmistress Nuvela"));
    talk->menus[0].showConditions.push_back(
        {.conditionType = NpcDialogConditionType::CustomByAsset, .customConditionAsset = &slow});
    dialog->SetData(talk);
    PassTime(1.5f);
    ASSERT_EQ(ShownChoices(), (std::vector<int>{0, 3, 4}));

    dialog->ReRenderUI();
    dialog->SetData(Node("Offer Supper Hops"));
    PassTime(1.5f);
    const std::vector<int> offer{NpcDialog::QUEST_ACCEPT_MENU_INDEX, NpcDialog::QUEST_DECLINE_MENU_INDEX};
    EXPECT_EQ(ShownChoices(), offer);
    EXPECT_TRUE(ShowsText("Accept") && ShowsText("Decline"));
    EXPECT_FALSE(ShowsText("Keep a berth for me."));

    // Back on the talk, a render that ends while the node shows still fills its menu.
    dialog->SetData(talk);
    PassTime(1.5f);
    EXPECT_EQ(ShownChoices(), (std::vector<int>{0, 3, 4}));
}

TEST_F(StoryViews, AQuestNodeFollowsTheQuestThroughItsStates) {
    dialog->SetData(Node("Offer Supper Hops"));
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Accept") && ShowsText("Decline"));
    EXPECT_EQ(ShownChoices(),
              (std::vector<int>{NpcDialog::QUEST_ACCEPT_MENU_INDEX, NpcDialog::QUEST_DECLINE_MENU_INDEX}));
    const UICharacterQuest& panel = *dialog->uiCharacterQuest;
    EXPECT_EQ(panel.IndexOfData, -1) << "a quest that was never taken shows a fresh record";
    EXPECT_TRUE(ShowsText("Reward Gold: 100"));
    EXPECT_TRUE(ShowsText("Defeat Cockle Hopper: 0/5"));

    // Taking the quest re-renders the node at once.
    Take("Supper Hops");
    EXPECT_EQ(ShownChoices(), (std::vector<int>{NpcDialog::QUEST_ABANDON_MENU_INDEX}));
    EXPECT_TRUE(ShowsText("Supper Hops (Ongoing)"));
    EXPECT_EQ(panel.IndexOfData, IndexOf(Me().Quests(), IdOf("Supper Hops")));
}

// The talk follows whoever plays. While a record plays, as on the way to another map, the entity that has left is not
// followed; the entity that plays next finds the talk brought up to date at once.
TEST_F(StoryViews, AnOpenTalkFollowsTheCharacterThatPlays) {
    dialog->SetData(Node("Offer Supper Hops"));
    PassTime(0.1f);
    const std::vector<int> offered{NpcDialog::QUEST_ACCEPT_MENU_INDEX, NpcDialog::QUEST_DECLINE_MENU_INDEX};
    ASSERT_EQ(ShownChoices(), offered);
    const UICharacterQuest& panel = *dialog->uiCharacterQuest;

    PlayerCharacterData travelling;
    travelling.SetCharacterName("Hero");
    GameInstance::SetPlayingCharacter(&travelling);
    Take("Supper Hops");
    EXPECT_EQ(ShownChoices(), offered);
    EXPECT_EQ(panel.IndexOfData, -1);

    GameInstance::SetPlayingCharacter(&Me());
    EXPECT_EQ(ShownChoices(), (std::vector<int>{NpcDialog::QUEST_ABANDON_MENU_INDEX}));
    EXPECT_EQ(panel.IndexOfData, IndexOf(Me().Quests(), IdOf("Supper Hops")));
}

TEST_F(StoryViews, AQuestOfferNamesARewardOnAClickAndPromisesNothingItDoesNotGive) {
    dialog->SetData(Node("Offer Supper Hops"));
    PassTime(0.1f);
    UICharacterQuest& panel = *dialog->uiCharacterQuest;
    EXPECT_FALSE(ShowsText("Pilot Boathook"));
    // The hat that is given anyway comes first, then the weapons to choose from. They lie below the fold of the
    // offer's passage, which the player scrolls above Accept and Decline.
    const auto lookAt = [&panel](int reward) {
        Engine::Node& cell = panel.CacheRewardItemSelectionManager().Get(reward)->GetNode();
        ScrollTo(cell);
        Click(cell);
    };
    lookAt(2);
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Pilot Boathook"));
    EXPECT_TRUE(ShowsText("Required Class: Warrior"));
    SavePicture("npc_dialog_offer_reward_named_en");
    lookAt(0);
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Oilcloth Hat"));
    EXPECT_FALSE(ShowsText("Pilot Boathook"));

    EXPECT_TRUE(ShowsText("Reward Gold: 100"));
    panel.Setup(CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf("A Roof of One's Own"))), &Me(), -1);
    PassTime(0.1f);
    EXPECT_FALSE(ShowsText("Reward Gold"));
    EXPECT_FALSE(ShowsText("Oilcloth Hat")) << "a new quest closes the last one's reward";
    EXPECT_TRUE(ShowsText("Reward Exp:"));
}

TEST_F(StoryViews, AQuestNamesTheCurrenciesThatItPays) {
    dialog->SetData(Node("Today's Catch"));
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Reward Gold: 150"));
    EXPECT_TRUE(ShowsText("Wrackpenny: 3"));
    dialog->SetData(Node("Offer Supper Hops"));
    PassTime(0.1f);
    EXPECT_FALSE(ShowsText("Wrackpenny: 3"));
}

TEST_F(StoryViews, APaidBerthSaysWhatIsHeldAgainstWhatItCosts) {
    for (const auto& [gold, line] :
         {std::pair(5, "Gold: <color=#F5806A>20 (you have 5)</color>"), {1500, "Gold: 20 (you have 1,500)"}}) {
        Me().SetGold(gold);
        dialog->SetData(Node("Berth"));
        PassTime(0.1f);
        const auto& cost = *dialog->uiConfirmRequirement;
        ASSERT_TRUE(cost.IsVisible());
        EXPECT_EQ(cost.uiTextRequireGold->GetText(), line);
    }
    EXPECT_TRUE(ShowsText("Confirm") && ShowsText("Cancel"));
    SavePicture("npc_dialog_berth_en");
    LanguageManager::ChangeLanguage("TR");
    dialog->SetData(Node("Berth"));
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Onayla") && ShowsText("Altın: 20 (sende 1.500 var)"));
    SavePicture("npc_dialog_berth_tr");
    LanguageManager::ChangeLanguage("ENG");
    dialog->SetData(Node("Harbourmistress Nuvela"));
    PassTime(0.1f);
    EXPECT_FALSE(dialog->uiConfirmRequirement->IsVisible());
}

// A way that stops taking the player while its dialog is open says why in place of its fare, and offers only the way
// back; once it takes the player again the fare returns with the confirmation.
TEST_F(StoryViews, AWarpThatStopsTakingThePlayerHidesItsFare) {
    auto* shortCut = static_cast<NpcDialog*>(Node("Short Cut"));
    shortCut->warpMap = GameInstance::MapInfos.ValueOr("Ninefold Sluice");
    Me().SetLevel(18);
    Give(Me(), "Sluice Tally");
    dialog->SetData(shortCut);
    PassTime(0.1f);
    ASSERT_TRUE(dialog->uiConfirmRequirement->IsVisible());
    ASSERT_EQ(ShownChoices(), (std::vector<int>{NpcDialog::CONFIRM_MENU_INDEX, NpcDialog::CANCEL_MENU_INDEX}));

    DecreaseItems(Me(), IdOf("Sluice Tally"), 1);
    dialog->ReRenderUI();
    PassTime(0.1f);
    EXPECT_EQ(ShownChoices(), (std::vector<int>{NpcDialog::CANCEL_MENU_INDEX}));
    EXPECT_TRUE(ShowsText("Not enough items"));
    EXPECT_FALSE(dialog->uiConfirmRequirement->IsVisible()) << "the fare is not shown beside the refusal";
    SavePicture("npc_dialog_warp_refused_en");

    Give(Me(), "Sluice Tally");
    dialog->ReRenderUI();
    PassTime(0.1f);
    EXPECT_TRUE(dialog->uiConfirmRequirement->IsVisible());
    EXPECT_FALSE(ShowsText("Not enough items"));
}

TEST_F(StoryViews, AShopListsItsGoodsOnceAndClosingTheDetailsDeselects) {
    const auto* shop = static_cast<NpcDialog*>(Node("Chandlery"));
    dialog->SetData(Node("Chandlery"));
    PassTime(0.1f);
    UINpcSellItemSelectionManager& goods = dialog->CacheSellItemSelectionManager();
    EXPECT_EQ(goods.Count(), std::ssize(shop->sellItems));
    EXPECT_TRUE(ShownChoices().empty());
    EXPECT_FALSE(dialog->uiMenuRoot->IsActive());

    goods.Select(goods.Get(1));
    ASSERT_TRUE(dialog->uiSellItemDialog->IsVisible());
    SavePicture("npc_dialog_shop_en");
    EXPECT_EQ(dialog->uiSellItemDialog->IndexOfData(), 1);
    // A re-render lists the goods anew and keeps the chosen one.
    dialog->ReRenderUI();
    EXPECT_EQ(goods.Count(), std::ssize(shop->sellItems));
    ASSERT_NE(goods.SelectedUI(), nullptr);
    EXPECT_EQ(goods.SelectedUI()->IndexOfData(), 1);

    dialog->uiSellItemDialog->Hide();
    EXPECT_EQ(goods.SelectedUI(), nullptr);
}

TEST_F(StoryViews, TaskLinesTellProgressAndUseTheQuestsOwnTexts) {
    UIQuestTask& line = *Engine::Instantiate(*Engine::Content::Find<Engine::Node>("screens/story/quest_task"))
                             .FindComponent<UIQuestTask>();
    const auto lineOf = [&](std::string_view quest, int task, int progress) {
        line.SetData({GameInstance::Quests.ValueOr(IdOf(quest))->GetTasks(0)[task], progress});
        return line.uiTextTaskDescription->GetText();
    };
    EXPECT_EQ(lineOf("Supper Hops", 0, 3), "Defeat Cockle Hopper: 3/5");
    EXPECT_EQ(lineOf("Supper Hops", 0, 5), "Defeat Cockle Hopper: Complete");
    EXPECT_EQ(lineOf("Iron in the Mud", 0, 2), "Mine Bilge Iron: 2/5");
    EXPECT_EQ(lineOf("Iron in the Mud", 1, 1), "Have Ropeknot Ring made: Complete");
    EXPECT_EQ(lineOf("A Trick of the Trade", 0, 0), "Raise Deck Legs: 0/1");
    EXPECT_EQ(lineOf("Where Is the Sea?", 0, 0), "Talk to Harbourmistress Nuvela");
    EXPECT_EQ(lineOf("Where Is the Sea?", 0, 1), "Talk to Harbourmistress Nuvela: Complete");
}

/// Ticks or unticks a quest for the tracker, as the journal's Track box does.
void SetTracking(std::string_view quest, bool isTracking) {
    const int index = IndexOf(Me().Quests(), IdOf(quest));
    CharacterQuest record = Me().Quests()[index];
    record.isTracking = isTracking;
    Me().Quests().Set(index, record);
}

TEST_F(StoryViews, TheTrackerFollowsTrackedQuestsOrElseAllOpenOnes) {
    UICharacterQuests& tracker = *screen->FindDescendant("QuestTracker")->FindComponent<UICharacterQuests>();
    dialog->Hide();
    // The first quest tracks itself; untracked, it still stands in while nothing else is tracked.
    SetTracking("Where Is the Sea?", false);
    PassTime(0.6f);
    EXPECT_TRUE(ShowsText("Talk to Harbourmistress Nuvela"));

    Take("Supper Hops");
    CharacterQuest tracked = Me().Quests()[IndexOf(Me().Quests(), IdOf("Supper Hops"))];
    tracked.isTracking = true;
    Me().Quests().Set(IndexOf(Me().Quests(), IdOf("Supper Hops")), tracked);
    PassTime(0.6f);
    EXPECT_TRUE(ShowsText("Defeat Cockle Hopper: 0/5"));
    EXPECT_FALSE(ShowsText("Talk to Harbourmistress Nuvela"));
    SavePicture("quest_tracker_en");

    tracker.SetShowAllWhenNoTrackedQuests(false);
    tracked.isTracking = false;
    Me().Quests().Set(IndexOf(Me().Quests(), IdOf("Supper Hops")), tracked);
    PassTime(0.1f);
    EXPECT_EQ(tracker.CacheSelectionManager().Count(), 0);
    EXPECT_TRUE(tracker.listEmptyObject->IsActive());
}

// Each switch of a quest list can be flipped from a control, as the journal's "Hide completed quests" is.
TEST_F(StoryViews, TheTrackersSwitchAnswersItsControl) {
    Engine::Node& tracker = ShowScreen(R"({"name": "Tracker", "template": "screens/story/quest_tracker", "children": [
        {"name": "AllWhenNone", "components": {"Toggle": {"text": "All", "isOn": true,
            "onValueChanged": {"target": "Tracker", "action": "SetShowAllWhenNoTrackedQuests"}}}}]})");
    auto* quests = tracker.FindInChildren<UICharacterQuests>();
    ASSERT_NE(quests, nullptr);
    SetTracking("Where Is the Sea?", false);
    PassTime(0.2f);
    ASSERT_GT(quests->CacheSelectionManager().Count(), 0) << "with nothing tracked the open quest stands in";
    Click("AllWhenNone");
    PassTime(0.1f);
    EXPECT_EQ(quests->CacheSelectionManager().Count(), 0);
    EXPECT_TRUE(quests->listEmptyObject->IsActive());
}

TEST_F(StoryViews, TheQuestPanelTracksAQuestAndShowsTheWayToWhoWaits) {
    dialog->Hide();
    ShowScreen(R"({"template": "screens/story/quests", "active": true})");
    PassTime(0.5f);
    // The only quest is chosen at once.
    ASSERT_TRUE(ShowsText("Report to Harbourmistress Nuvela, on the square in Drykeel."));
    // The first quest tracks itself from the start, and its Track box says so; a click stops the tracking.
    const auto isTracked = [] { return Me().Quests()[IndexOf(Me().Quests(), IdOf("Where Is the Sea?"))].isTracking; };
    ASSERT_TRUE(isTracked());
    EXPECT_TRUE(WidgetAs<Engine::Toggle>("QuestDetails/Track").IsOn());
    Click("QuestDetails/Track");
    WaitUntil([&] { return !isTracked(); }, 2);
    EXPECT_FALSE(WidgetAs<Engine::Toggle>("QuestDetails/Track").IsOn());

    // The first quest waits at Nuvela, to whom the path line leads.
    const NpcEntity& nuvela = NpcNamed("Harbourmistress Nuvela");
    const auto& line = *Me().FindInChildren<Engine::LineRenderer>();
    Click("QuestDetails/Actions/Way");
    PassTime(0.6f);
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().x, nuvela.Position().x, 0.5f);
    EXPECT_NEAR(line.points.back().z, nuvela.Position().z, 0.5f);
}

TEST_F(StoryViews, AQuestsRewardsShowTheirDetailsAndRandomOnesTheMostTheyMayGive) {
    dialog->Hide();
    Take("Supper Hops");
    Take("Today's Catch");
    Engine::Node& quests = ShowScreen(R"({"template": "screens/story/quests", "active": true})");
    PassTime(0.5f);
    // The row of a quest in the list.
    const auto row = [&](std::string_view quest) -> Engine::Node& {
        for (const UICharacterQuest* entry : Rows(quests)) {
            if (entry->GetQuest()->Title() == quest) {
                return entry->GetNode();
            }
        }
        throw std::runtime_error("no row for " + std::string(quest));
    };
    auto& panel = *FindWidget("QuestDetails")->FindComponent<UICharacterQuest>();
    UICharacterItemSelectionManager& rewards = panel.CacheRewardItemSelectionManager();
    const auto title = [](const UICharacterItem* entry) { return entry->GetItem()->Title(); };

    Click(row("Today's Catch"));
    PassTime(0.3f);
    ASSERT_EQ(rewards.Count(), 4);
    EXPECT_EQ(title(rewards.Get(0)), "Flotsam Crate");
    EXPECT_EQ(rewards.Get(0)->GetCharacterItem().amount, 2);
    EXPECT_FALSE(FindWidget("QuestDetails/SelectableItems"));

    // The hat comes with the quest, a cutlass is one of the choices.
    Click(row("Supper Hops"));
    PassTime(0.3f);
    ASSERT_EQ(rewards.Count(), 6);
    EXPECT_EQ(title(rewards.Get(0)), "Oilcloth Hat");
    EXPECT_EQ(title(rewards.Get(1)), "Pilot Cutlass");
    Click(rewards.Get(0)->GetNode());
    PassTime(0.2f);
    ASSERT_NE(FindWidget("QuestDetails/RewardDetails"), nullptr);
    EXPECT_EQ(FindWidget("RewardDetails/RewardTitle")->FindComponent<TextWrapper>()->GetText(), "Oilcloth Hat +0");
    Click(rewards.Get(1)->GetNode());
    PassTime(0.2f);
    EXPECT_EQ(FindWidget("RewardDetails/RewardTitle")->FindComponent<TextWrapper>()->GetText(), "Pilot Cutlass +0");

    // Closed by other means, the details leave nothing chosen; another quest closes them too.
    FindWidget("RewardDetails")->FindComponent<UICharacterItem>()->Hide();
    PassTime(0.2f);
    EXPECT_EQ(rewards.SelectedUI(), nullptr);
    Click(rewards.Get(0)->GetNode());
    PassTime(0.2f);
    ASSERT_NE(FindWidget("RewardDetails"), nullptr);
    Click(row("Today's Catch"));
    PassTime(0.3f);
    EXPECT_EQ(FindWidget("RewardDetails"), nullptr);
    EXPECT_EQ(rewards.SelectedUI(), nullptr);
}

TEST_F(StoryViews, TheJournalHidesCompletedQuestsWhileItsSwitchIsOn) {
    dialog->Hide();
    Take("Supper Hops");
    const int hops = IndexOf(Me().Quests(), IdOf("Supper Hops"));
    CharacterQuest done = Me().Quests()[hops];
    done.isComplete = true;
    Me().Quests().Set(hops, done);
    Engine::Node& journal = ShowScreen(R"({"template": "screens/story/quests", "active": true})");
    PassTime(0.5f);
    const auto rows = [&] {
        std::vector<std::string> titles;
        for (const UICharacterQuest* entry : Rows(journal)) {
            titles.push_back(entry->GetQuest()->Title());
        }
        return titles;
    };
    EXPECT_EQ(rows(), (std::vector<std::string>{"Where Is the Sea?", "Supper Hops"}));
    Click("HideDone");
    PassTime(0.2f);
    EXPECT_EQ(rows(), std::vector<std::string>{"Where Is the Sea?"});
    Click("HideDone");
    PassTime(0.2f);
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(StoryViews, ThePanelCompletesOnlyAQuestWhoseTasksAreDone) {
    dialog->Hide();
    Take("Today's Catch");
    auto& panel = *ShowScreen(R"({"template": "screens/story/quest", "active": true})")
                       .FindInChildren<UICharacterQuest>(Engine::Inactive::Include);
    const auto record = [] { return Me().Quests()[IndexOf(Me().Quests(), IdOf("Today's Catch"))]; };
    panel.Setup(record(), &Me(), IndexOf(Me().Quests(), IdOf("Today's Catch")));
    const int gold = Me().Gold();
    panel.CompleteQuest();
    PassTime(1.0f);
    EXPECT_FALSE(record().isComplete);

    Give(Me(), "Raw Fish", 5);
    panel.Setup(record(), &Me(), IndexOf(Me().Quests(), IdOf("Today's Catch")));
    panel.CompleteQuest();
    WaitUntil([&] { return record().isComplete; }, 5);
    EXPECT_EQ(Me().Gold(), gold + 150);
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Raw Fish")), 0);
}

TEST_F(StoryViews, QuestNotesTellGainsButNotLossesNorMoreOfWhatIsDone) {
    const auto notes = ToastsShown;
    PassTime(1.0f);
    Take("Today's Catch");
    const auto has = [&](std::string_view text) { return std::ranges::count(notes(), std::string(text)) == 1; };
    EXPECT_TRUE(has("Today's Catch (Ongoing)"));
    Give(Me(), "Raw Fish", 2);
    PassTime(0.1f);
    EXPECT_TRUE(has("Collect Raw Fish: 2/5"));

    PassTime(4.0f);
    ASSERT_TRUE(notes().empty()) << "the notes fade";
    const std::vector<CharacterItem>& bag = Me().NonEquipItems().Items();
    const auto fish = std::ranges::find(bag, IdOf("Raw Fish"), &CharacterItem::dataId);
    ASSERT_NE(fish, bag.end());
    Me().NonEquipItems().RemoveAt(static_cast<int>(fish - bag.begin()));
    PassTime(0.1f);
    EXPECT_TRUE(notes().empty()) << "losing fish is no news";
    Give(Me(), "Raw Fish", 5);
    PassTime(0.1f);
    EXPECT_TRUE(has("Collect Raw Fish: Complete"));
    PassTime(4.0f);
    Give(Me(), "Raw Fish", 1);
    PassTime(0.1f);
    EXPECT_TRUE(notes().empty()) << "a catch already complete is told again";
}

TEST(QuestFilter, KeepsTheWantedRecordsAndTidiesTheCategories) {
    EnterTown();
    const auto record = [](std::string_view quest, bool isTracking, bool isComplete) {
        CharacterQuest made = CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf(quest)));
        made.isTracking = isTracking;
        made.isComplete = isComplete;
        return made;
    };
    CharacterQuest unknown = record("Supper Hops", true, false);
    unknown.dataId = -12345;
    const std::vector<CharacterQuest> records{record("Supper Hops", false, true), record("Salt Run", false, false),
                                              unknown};
    const auto ids = [](const std::vector<CharacterQuest>& kept) {
        std::vector<int> dataIds;
        for (const CharacterQuest& quest : kept) {
            dataIds.push_back(quest.dataId);
        }
        return dataIds;
    };
    std::vector<std::string> categories{" STORY ", "side"};
    EXPECT_EQ(ids(UICharacterQuestsUtils::GetFilteredList(records, false, false, false, categories)),
              (std::vector<int>{IdOf("Supper Hops"), IdOf("Salt Run")}));
    EXPECT_EQ(categories, (std::vector<std::string>{"story", "side"}));

    std::vector<std::string> none;
    EXPECT_EQ(ids(UICharacterQuestsUtils::GetFilteredList(records, false, false, true, none)),
              (std::vector<int>{IdOf("Salt Run")}));
    // The tracked record of a quest that the game lacks counts for nothing.
    EXPECT_TRUE(UICharacterQuestsUtils::GetFilteredList(records, true, false, false, none).empty());
    EXPECT_EQ(UICharacterQuestsUtils::GetFilteredList(records, true, true, false, none).size(), 2u);
    std::vector<std::string> other{"Daily"};
    EXPECT_TRUE(UICharacterQuestsUtils::GetFilteredList(records, false, false, false, other).empty());
}

} // namespace
} // namespace Fenwyr

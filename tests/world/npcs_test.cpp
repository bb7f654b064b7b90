/*
 * Lets the host's character deal with an elder, a collector and a smith described in JSON, and
 * checks what the talk grants, refuses and shows. A talk begins with OnActivate on the NPC and
 * goes on through the CallCmd methods of the player's NPC action component, with frames in between
 * for the answers. Results are read from the character's gold, items and quests, from the current
 * dialog, from listeners and from the messages that KeepGameMessages collects. Content has to be
 * added before the proving ground starts, and the NPCs are spawned after the player exists.
 */
#include "characters/player_data.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_actions.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/two_players.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/npcs/npc_quest_indicator.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using enum UITextKeys;
using Engine::Content::AddFile;

// Prepares the elder two metres in front of the origin and a lone player with 1000 gold. The other
// NPCs' templates are added here too, but the tests that need them do the spawning.
class Npcs : public testing::Test {
protected:
    // Menu indexes count the entries of the elder's "Greeting", not the nodes of its graph. The
    // shop is menu 0 but node 1, while the vault is 4 in both. Index 3 leads back to the greeting
    // and has no constant.
    static constexpr std::uint8_t kShopMenu = 0;
    static constexpr std::uint8_t kClubMenu = 1;
    static constexpr std::uint8_t kQuestMenu = 2;
    static constexpr std::uint8_t kVaultMenu = 4;

    Npcs() {
        // The shop's three entries serve the buying test: the first has a price of 7, the second
        // names none and the third has no item at all. "Club" asks for level 5 and "Vault Fee" for
        // 5000 gold, both more than the player starts with.
        AddFile("data/elder.json", R"({
          "Errand": {"type": "Quest", "tasks": [{"taskType": "CollectItem", "itemAmount": {"item": "Pebble", "amount": 2}},
                       {"taskType": "TalkToNpc", "npcEntity": "templates/elder", "talkToNpcDialog": "Thanks", "completeAfterTalked": true}],
                     "selectableRewardItems": [{"item": "Cap", "amount": 1}, {"item": "Tonic", "amount": 3}]},
          "Thanks": {"type": "NpcDialog"},
          "Vault Fee": {"type": "DecreaseGoldDialogAction", "gold": 5000},
          "Elder": {"type": "NpcDialogGraph", "nodes": [
            {"type": "NpcDialog", "name": "Greeting", "menus": [{"dialog": "Shop"}, {"dialog": "Club"}, {"dialog": "Offer"}, {"dialog": "Greeting"}, {"dialog": "Vault"}]},
            {"type": "NpcDialog", "name": "Shop", "dialogType": "Shop", "sellItems": [{"item": "Pebble", "sellPrice": 7}, {"item": "Tonic"}, {}]},
            {"type": "NpcDialog", "name": "Club", "dialogType": "Shop", "showRequirement": {"level": 5}, "sellItems": {"item": "Cap"}},
            {"type": "NpcDialog", "name": "Offer", "dialogType": "Quest", "quest": "Errand"},
            {"type": "NpcDialog", "name": "Vault", "enterDialogActionsOnClient": ["Vault Fee"]}]}})");
        AddFile("templates/elder.json",
                R"({"components": {"NetworkIdentity": {}, "CapsuleCollider": {}, "NpcEntity": {"graph": "Elder"}}})");
        AddFile("templates/marks.json",
                R"({"name": "Marks", "components": {"NpcQuestIndicator": {"haveTasksDoneQuestsIndicator": "Done",
            "haveInProgressQuestsIndicator": "Busy", "haveNewQuestsIndicator": "New"}},
          "children": [{"name": "Done"}, {"name": "Busy"}, {"name": "New"}]})");
        // Pebbles are handed over one at a time, so completing the quest is told not to take them
        // again. The two needed deliveries can thus use up the pebbles before the reward is
        // claimed.
        AddFile("data/collector.json", R"({
          "Samples": {"type": "Quest", "deliveryOneByOne": true, "rewardGold": 50,
                      "tasks": {"taskType": "CollectItem", "itemAmount": {"item": "Pebble", "amount": 2}, "doNotDecreaseItemsOnQuestComplete": true}},
          "Elixir": {"type": "Skill", "ResearcherElixir": true},
          "Collector": {"type": "NpcDialogGraph", "nodes": [
            {"type": "NpcDialog", "name": "Offer Samples", "dialogType": "Quest", "quest": "Samples", "questDeliveredDialog": "Thanks"}]}})");
        AddFile(
            "templates/collector.json",
            R"({"components": {"NetworkIdentity": {}, "CapsuleCollider": {}, "NpcEntity": {"graph": "Collector"}}})");
        AddFile("data/smith.json", R"({"Smith": {"type": "NpcDialogGraph", "nodes": [
            {"type": "NpcDialog", "name": "Forge", "menus": [{"dialog": "Anvil"}, {"dialog": "Scrap"}, {"dialog": "Bench"}]},
            {"type": "NpcDialog", "name": "Anvil", "dialogType": "RefineItem", "refineItemCancelDialog": "Forge"},
            {"type": "NpcDialog", "name": "Scrap", "dialogType": "DismantleItem", "dismantleItemCancelDialog": "Forge"},
            {"type": "NpcDialog", "name": "Bench", "dialogType": "RepairItem", "repairItemCancelDialog": "Forge"}]}})");
        AddFile("templates/smith.json",
                R"({"components": {"NetworkIdentity": {}, "CapsuleCollider": {}, "NpcEntity": {"graph": "Smith"}}})");
        StartProvingGround(R"({"npcQuestIndicator": "templates/marks"})");
        KeepGameMessages();
        GameInstance::SetPlayingCharacter(&PlayAlone());
        _elder = &Spawn<NpcEntity>("templates/elder", {0, 0, 2});
    }

    static PlayerCharacterNpcActionComponent& Talk() { return Me().NpcAction(); }

    // Begins the talk afresh at the greeting, so the index means the same whatever was open
    // before. The two frames let the command and its answer through.
    void Choose(std::uint8_t menuIndex) const {
        _elder->OnActivate();
        Talk().CallCmdSelectNpcDialogMenu(menuIndex);
        StepFrames(2);
    }

    // Lets three frames pass before it looks, so calling it moves the game on. The names of all
    // active marks are joined, which makes two marks at once read as "DoneBusy" and fail a
    // comparison with either; an empty string means no mark.
    std::string ShownMarks() const {
        StepFrames(3);
        std::string names;
        for (const Engine::Node* mark : _elder->GetNode().FindChild("Marks")->Children()) {
            names += mark->IsActive() ? mark->name : "";
        }
        return names;
    }

    NpcEntity* _elder = nullptr;
};

TEST_F(Npcs, SellOnlyAtAShopThatThePlayerMayUseAndNeverPastWhatFits) {
    // Tries to buy before any dialog is open, and next from the club, whose level the player
    // lacks. Neither order may yield a thing.
    Talk().CallCmdBuyNpcItem(0, 1);
    Choose(kClubMenu);
    Talk().CallCmdBuyNpcItem(0, 1);
    EXPECT_EQ(Held(Me(), "Cap"), 0);

    Choose(kShopMenu);
    EXPECT_EQ(Talk().CurrentDialog(), _elder->graph->nodes[1]);
    // After the one good order come a negative index, the entry without an item, an index past the
    // end, and two amounts far too large. Ten times 429'496'730 is 4'294'967'300, which is 4 above
    // 2^32, so in 32 bits such a product would shrink to a harmless-looking 4.
    for (const auto& [index, amount] : {std::pair(0, 3), {-1, 1}, {2, 1}, {3, 1}, {0, 200}, {1, 429'496'730}}) {
        Talk().CallCmdBuyNpcItem(index, amount);
    }
    StepFrames(2);
    // Only the first order counts: three units at 7 gold take 1000 down to 979, and 30 pebbles for
    // three units means ten in each.
    EXPECT_EQ(Held(Me(), "Pebble"), 30);
    EXPECT_EQ(Held(Me(), "Tonic"), 0);
    EXPECT_EQ(Me().Gold(), 979);
    EXPECT_TRUE(WasTold(UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS));
    EXPECT_TRUE(WasTold(UI_ERROR_WILL_OVERWHELMING));

    Talk().CallCmdHideNpcDialog();
    // The elder stands at z = 2, so the player is now 22 metres away. Choose still sends its
    // commands from there, and they have to be turned down.
    Me().Teleport({0, 0, -20}, Math::kIdentity, false);
    Choose(kShopMenu);
    EXPECT_TRUE(WasTold(UI_ERROR_INVALID_DATA));
    EXPECT_EQ(Talk().AccessingNpcShopDialog(), nullptr);
}

// The client runs a dialog's own entry actions before it shows it; one that refuses closes the view instead.
TEST_F(Npcs, AClientShowsADialogOnlyWhenItsEntryActionsPass) {
    std::vector<const BaseNpcDialog*> shown;
    // Showing a dialog records its pointer and closing the view records null, so the last entry
    // tells what the player sees now.
    Talk().onShowNpcDialog.Add(&Me(), [&shown](BaseNpcDialog* dialog) { shown.push_back(dialog); });
    const BaseNpcDialog* vault = _elder->graph->nodes[4];

    Choose(kVaultMenu);
    // Stops the test here if nothing was recorded, because back() on an empty vector is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), nullptr);
    EXPECT_EQ(Me().Gold(), 1000);

    // With 6000 gold the fee can be paid, and 6000 - 5000 leaves 1000. A fee taken twice would
    // show in that sum.
    Me().SetGold(6000);
    Choose(kVaultMenu);
    EXPECT_EQ(shown.back(), vault);
    EXPECT_EQ(Me().Gold(), 1000);
}

/// A server entry action that answers after a second, as one that asks a web service, and counts its entries.
class SlowEntryAction final : public BaseNpcDialogAction {
public:
    int entries = 0;

    // Passes in any case, but only after the wait. If the dialog is not entered, the reason must
    // therefore be what the player did meanwhile.
    Engine::Task<bool> IsPass(IPlayerCharacterData&) override {
        co_await Engine::Seconds(1);
        co_return true;
    }
    Engine::Task<> DoAction(IPlayerCharacterData&) override {
        ++entries;
        co_return;
    }
};

// While the server asks a dialog's entry actions, the player may close the talk or begin it anew. What the player did
// last stands: the dialog asked about is neither entered nor shown.
TEST_F(Npcs, ADialogAskedAboutTooLongIsNotEnteredAfterTheTalkEndsOrBeginsAnew) {
    SlowEntryAction slow;
    // The graph keeps a plain pointer to the local action, so slow has to stay alive as long as
    // the shop can still be chosen.
    _elder->graph->nodes[1]->enterDialogActionsOnServer.push_back(&slow);
    std::vector<const BaseNpcDialog*> shown;
    Talk().onShowNpcDialog.Add(&Me(), [&shown](BaseNpcDialog* dialog) { shown.push_back(dialog); });

    Choose(kShopMenu);
    // Choose lets just two frames pass, so the question to the action is still open when the talk
    // is closed.
    Talk().CallCmdHideNpcDialog();
    // These frames give the pending action time to answer, so that a dialog entered late would be
    // noticed.
    StepFrames(90);
    EXPECT_EQ(Talk().CurrentNpcDialog(), nullptr);
    EXPECT_EQ(shown.back(), nullptr);
    // An order shows the server's side of it: if the shop had been entered after all, pebbles
    // would arrive.
    Talk().CallCmdBuyNpcItem(0, 1);
    StepFrames(2);
    EXPECT_EQ(Held(Me(), "Pebble"), 0);

    Choose(kShopMenu);
    // Starts a second talk while the first question is open. The late answer belongs to the old
    // talk and must not replace the greeting.
    _elder->OnActivate();
    StepFrames(90);
    EXPECT_EQ(Talk().CurrentNpcDialog(), _elder->graph->nodes[0]);
    EXPECT_EQ(shown.back(), _elder->graph->nodes[0]);
    // DoAction does the counting, so zero means that neither of the two late answers led to an
    // entry.
    EXPECT_EQ(slow.entries, 0);
}

TEST_F(Npcs, MarkAQuestThroughItsStagesAndPayTheChosenRewardOnce) {
    EXPECT_EQ(ShownMarks(), "New");
    Choose(kQuestMenu);
    Talk().CallCmdSelectNpcDialogMenu(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
    EXPECT_EQ(ShownMarks(), "Busy");
    Give(Me(), "Pebble", 2);
    EXPECT_EQ(ShownMarks(), "Done");

    _elder->OnActivate();
    // The second visit comes while the reward is still to be chosen. It must not record the
    // talking task, index 1, a second time.
    _elder->OnActivate();
    EXPECT_EQ(Me().Quests()[0].completedTasks, std::vector{1});
    EXPECT_EQ(Talk().CurrentNpcDialog(), nullptr);
    // Index 1 of the selectable rewards is three tonics. The choice is sent twice, and the count
    // of 3 instead of 6 shows that the second one pays nothing.
    Talk().CallCmdSelectQuestRewardItem(1);
    Talk().CallCmdSelectQuestRewardItem(1);
    EXPECT_EQ(Held(Me(), "Tonic"), 3);
    EXPECT_EQ(ShownMarks(), "");
    EXPECT_EQ(Talk().CurrentDialog(), Engine::Content::Find<NpcDialog>("Thanks"));
}

// The marks follow the character by themselves; content may also ask the indicator to look again, as after the
// NPC was given another graph.
TEST_F(Npcs, TheQuestMarksLookAgainWhenContentAsks) {
    EXPECT_EQ(ShownMarks(), "New");
    // Taking the graph away does not alter the character, so the old mark stays until the
    // indicator is told to look again.
    _elder->graph = nullptr;
    EXPECT_EQ(ShownMarks(), "New");

    auto* indicator = _elder->GetNode().FindChild("Marks")->FindComponent<NpcQuestIndicator>();
    ASSERT_NE(indicator, nullptr);
    // The action is looked up by its name and called without arguments, the way content reaches
    // it, and not through the C++ method.
    const Engine::Fields fields = Engine::Fields::Of(*indicator, Engine::Fields::Wanted::FieldsAndActions);
    const Engine::NamedAction* update = fields.FindAction("UpdateStatus");
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(update->call({}));
    EXPECT_EQ(ShownMarks(), "");
}

// A smith's confirmed work opens its own window in place of the talk; a cancel goes back to what he said first.
TEST_F(Npcs, ASmithOpensTheWindowOfEachWorkAndACancelLeadsBack) {
    NpcEntity& smith = Spawn<NpcEntity>("templates/smith", {2, 0, 0});
    std::string opened;
    Talk().onShowNpcRefineItem.Add([&] { opened += "refine "; });
    Talk().onShowNpcDismantleItem.Add([&] { opened += "dismantle "; });
    Talk().onShowNpcRepairItem.Add([&] { opened += "repair "; });
    // Starts at the smith's first dialog, picks the work and then answers in the dialog of that
    // work. The frames after each command let the dialog change before the next index is sent, as
    // the same command carries both choices.
    const auto choose = [&](std::uint8_t work, std::uint8_t answer) {
        smith.OnActivate();
        Talk().CallCmdSelectNpcDialogMenu(work);
        StepFrames(2);
        Talk().CallCmdSelectNpcDialogMenu(answer);
        StepFrames(2);
    };
    // Each work is cancelled first and confirmed next. The final string holds each name once, so a
    // window opened by a cancel would show as a repeated word. The index is printed as an int
    // because a std::uint8_t would come out as a character.
    for (const std::uint8_t work : {0, 1, 2}) {
        choose(work, NpcDialog::CANCEL_MENU_INDEX);
        EXPECT_EQ(Talk().CurrentDialog(), smith.graph->nodes[0]) << int{work};
        choose(work, NpcDialog::CONFIRM_MENU_INDEX);
        EXPECT_EQ(Talk().CurrentDialog(), nullptr) << int{work};
    }
    EXPECT_EQ(opened, "refine dismantle repair ");
}

// The delivered dialog follows every try; the items, the count and the wait say what the try did.
TEST_F(Npcs, TakeOneDeliveryADayUnlessAnElixirHurriesItAndCompleteAfterTheLast) {
    NpcEntity& collector = Spawn<NpcEntity>("templates/collector", {-2, 0, 0});
    const int samples = IdOf("Samples");
    const auto answer = [&](std::uint8_t menuIndex) {
        collector.OnActivate();
        Talk().CallCmdSelectNpcDialogMenu(menuIndex);
        StepFrames(2);
    };
    const auto remaining = [] { return GetPrivateInt32(Me(), BasePlayerCharacterEntity::KEY_DELIVERY_REMAINING); };
    // Replaces the random source by a constant, so the outcome of a try is fixed: 0.0 lets it
    // succeed and 0.999 makes it fail.
    const auto fixLuck = [](double sample) { Engine::Random::SetSource([sample] { return sample; }); };

    answer(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
    EXPECT_EQ(remaining(), 2);
    EXPECT_FALSE(Me().CanDeliveryItem(samples)) << "nothing to hand over";
    // Tries with empty hands: the dialog follows all the same, but neither a success nor a failure
    // may be reported.
    answer(NpcDialog::QUEST_DELIVERY_MENU_INDEX);
    EXPECT_EQ(Talk().CurrentDialog(), Engine::Content::Find<NpcDialog>("Thanks"));
    EXPECT_FALSE(WasTold(UI_LABEL_SUCCESS) || WasTold(UI_FAIL));

    // Three pebbles for a quest of two leave one to lose: a success takes the first, the failure
    // the second and the last success the third.
    Give(Me(), "Pebble", 3);
    fixLuck(0.0);
    answer(NpcDialog::QUEST_DELIVERY_MENU_INDEX);
    EXPECT_TRUE(WasTold(UI_LABEL_SUCCESS));
    EXPECT_EQ(remaining(), 1);
    EXPECT_EQ(Held(Me(), "Pebble"), 2);
    EXPECT_FALSE(Me().CanDeliveryItem(samples)) << "the same day";
    // A second try on the same day changes nothing, so the pebbles stay at 2.
    answer(NpcDialog::QUEST_DELIVERY_MENU_INDEX);
    EXPECT_EQ(Held(Me(), "Pebble"), 2);

    // A day, and the two minutes by which a time kept in a float may run ahead.
    Engine::Clock::Simulate(Engine::Clock::UnixMilliseconds() + 86'520'000);
    fixLuck(0.999);
    answer(NpcDialog::QUEST_DELIVERY_MENU_INDEX);
    EXPECT_TRUE(WasTold(UI_FAIL));
    EXPECT_EQ(remaining(), 1);
    EXPECT_EQ(Held(Me(), "Pebble"), 1) << "a failed try uses its item up and starts the wait again";
    EXPECT_FALSE(Me().CanDeliveryItem(samples));

    // The clock stands where the failure left it, so only the elixir can end the wait. It is used
    // up by this one delivery, as the index of -1 shows.
    Me().Skills().Add(CharacterSkill::Create(IdOf("Elixir"), 1));
    fixLuck(0.0);
    answer(NpcDialog::QUEST_DELIVERY_MENU_INDEX);
    EXPECT_EQ(remaining(), 0);
    EXPECT_EQ(IndexOfSkill(Me(), IdOf("Elixir")), -1);
    EXPECT_EQ(Held(Me(), "Pebble"), 0);

    // The gold is read right before the completion, so the difference is the reward of 50 and
    // nothing else.
    const int gold = Me().Gold();
    answer(NpcDialog::QUEST_COMPLETE_MENU_INDEX);
    EXPECT_TRUE(Me().Quests()[IndexOf(Me().Quests(), samples)].isComplete);
    EXPECT_EQ(Me().Gold(), gold + 50);
}

} // namespace
} // namespace Fenwyr::Testing

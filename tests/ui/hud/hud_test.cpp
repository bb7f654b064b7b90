/*
 * Drives the in-game screens from outside and reads back what a player would see. A test builds a
 * small scene from JSON with Show, feeds it through the static client actions, the scene loader's
 * events or a component's own methods, steps frames so that the views catch up, and then checks
 * labels, visibility and node counts. Hud adds a player's name and helpers for toasts to the
 * character fixture, and Chat builds on Hud with a chat window whose outgoing lines are caught
 * instead of sent. The language and the GameInstance slots are shared by the whole process, so a
 * test that switches to Turkish goes back to English before it ends.
 */
#include "core/text/language_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/replication/network_scene_loader.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/handlers/chat_handlers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/client/client_generic_actions.hpp"
#include "support/frames.hpp"
#include "support/game/online_roster.hpp"
#include "ui/character/character_fixture.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/framework/dialogs/ui_message_dialog.hpp"
#include "ui/hud/pairing/ui_dealing.hpp"
#include "ui/hud/pairing/ui_dueling.hpp"
#include "ui/hud/scenes/ui_block_controller.hpp"
#include "ui/hud/scenes/ui_scene_gameplay.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/hud/scenes/ui_scene_loading.hpp"
#include "ui/hud/ui_building_views.hpp"
#include "ui/hud/ui_chat.hpp"
#include "ui/hud/ui_combat_text.hpp"
#include "ui/hud/ui_dead.hpp"
#include "ui/hud/ui_game_message_handler.hpp"
#include "ui/hud/ui_hud_readouts.hpp"
#include "world/buildings/building_entity.hpp"

#include <memory>
#include <vector>

namespace Fenwyr::Testing {
namespace {

using Engine::DisconnectReason;

/// Takes the lines that the chat window would send to the server.
class ChatCatcher final : public Engine::Component, public IClientChatHandlers {
public:
    std::vector<ChatMessage> sent;

    // The window has chosen the channel and cut the command by the time a message arrives here, so
    // tests read the finished message and not what was typed.
    void SendChatMessage(const ChatMessage& message) override { sent.push_back(message); }
};

class Hud : public CharacterViewTest {
protected:
    void SetUp() override {
        CharacterViewTest::SetUp();
        // The chat tests expect this name as the sender of outgoing lines, so the two have to
        // change together.
        player.SetCharacterName("Ada");
    }

    /// Pictures of the shown screen in both languages.
    static void SaveBothLanguages(const std::string& name) {
        SavePicture(name + "_en");
        // The language is left at ENG at the end whatever it was before, so a test that needs
        // Turkish afterwards has to set it again. The frames stepped after each change give the
        // labels time to take their new words.
        LanguageManager::ChangeLanguage("TR");
        StepFrames(2);
        SavePicture(name + "_tr");
        LanguageManager::ChangeLanguage("ENG");
        StepFrames(1);
    }

    // Unlike ToastRows, this does not ask whether a child is active, so 0 means that the nodes are
    // gone and not merely hidden.
    int ChildrenOf(std::string_view name) const { return NodeNamed(name).ChildCount(); }

    /// A notice view whose toasts stack in "Box", each refusal for 3 s.
    void ShowToasts() {
        // The template toast is inactive and stands beside "Box", not in it, so it is never taken
        // for a row. The tests reach into its copies by position: child 0 is the text and child 1
        // the icon, so reordering them breaks the checks.
        Show(
            R"({"name": "Toasts", "components": {"UIGameMessageHandler": {"messagePrefab": "Toast", "messageContainer": "Box",
                "messageChatInfoContainer": "Notes", "visibleDuration": 3, "errorMessageColor": "#FF0000"}},
             "children": [{"name": "Box"}, {"name": "Notes"},
                          {"name": "Toast", "active": false, "children": [{"name": "Text", "components": {"Label": {}}},
                                                                          {"name": "Icon", "components": {"Image": {}}}]}]})");
    }

    /// The words of the toasts shown in "Box", from the top.
    std::vector<std::string> ToastRows() const {
        std::vector<std::string> texts;
        for (Engine::Node* toast : NodeNamed("Box").Children()) {
            // A toast that is hidden but still a child of "Box" is no row to the player, so it is
            // left out.
            if (toast->IsActive()) {
                texts.push_back(toast->Child(0).FindComponent<TextWrapper>()->GetText());
            }
        }
        return texts;
    }
};

// A notice told again while it is shown is rewritten where it stands, with its new numbers, and stays its whole time
// from then; others stack below it, and the stack lets the stalest go to keep four rows.
TEST_F(Hud, ANoticeToldAgainTakesThePlaceOfTheOneShown) {
    ShowToasts();
    using Key = UITextKeys;
    using Format = UIFormatKeys;
    const auto rows = [&] { return ToastRows(); };
    const std::string gold = LanguageManager::GetText(Key::UI_ERROR_NOT_ENOUGH_GOLD);
    const std::string items = LanguageManager::GetText(Key::UI_ERROR_NOT_ENOUGH_ITEMS);
    // Two refusals that share their words are still two keys, each shown.
    ASSERT_EQ(items, LanguageManager::GetText(Key::UI_ERROR_NOT_ENOUGH_SOCKET_ENCHANER));
    // Six messages make four rows. Gold comes first, second and fourth but keeps the row it got
    // first, the success takes the second row, and the two keys with equal words take one each.
    // Matching rows by their words would merge those two into one.
    for (const Key key :
         {Key::UI_ERROR_NOT_ENOUGH_GOLD, Key::UI_ERROR_NOT_ENOUGH_GOLD, Key::UI_LABEL_SUCCESS,
          Key::UI_ERROR_NOT_ENOUGH_GOLD, Key::UI_ERROR_NOT_ENOUGH_ITEMS, Key::UI_ERROR_NOT_ENOUGH_SOCKET_ENCHANER}) {
        ClientGenericActions::ClientReceiveGameMessage(key);
        StepFrames(1);
    }
    EXPECT_EQ(rows(), (std::vector<std::string>{gold, LanguageManager::GetText(Key::UI_LABEL_SUCCESS), items, items}));
    const auto& first = *NodeNamed("Box").Child(0).Child(0).FindComponent<TextWrapper>();
    const auto& second = *NodeNamed("Box").Child(1).Child(0).FindComponent<TextWrapper>();
    // The authored errorMessageColor #FF0000 reads back as {1, 0, 0, 1} on the refusal. The
    // success in the second row must not have it, so the colour depends on the key and not on the
    // view alone.
    EXPECT_EQ(first.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_NE(second.GetColor(), (Color{1, 0, 0, 1}));
    // A notice of words alone brings no picture, so the icon of its row has to be switched off.
    EXPECT_FALSE(NodeNamed("Box").Child(0).Child(1).IsActive());

    // A distance told again with another number rewrites its row; another foe's is a row of its own. The fifth row
    // lets the stalest go, the success told once; the gold, told since, stays.
    ClientGenericActions::ClientReceiveGameMessage(Format::UI_FORMAT_TOO_FAR_TO_REACH, {"Dab Waddler", "15", "10"});
    StepFrames(1);
    ClientGenericActions::ClientReceiveGameMessage(Format::UI_FORMAT_TOO_FAR_TO_REACH, {"Dab Waddler", "14", "10"});
    StepFrames(1);
    const std::string dab14 = "Dab Waddler is 14 m away; you need to be within 10 m.";
    EXPECT_EQ(rows(), (std::vector<std::string>{gold, items, items, dab14}));
    // Telling gold again makes the first of the two item rows the stalest. The next foe then
    // pushes that one out: gold, items, items, dab14 becomes gold, items, dab14, Sluice Clanker.
    // Without this call gold itself would go. Its place at the top does not change, since age is
    // counted from the last telling and not from the position.
    ClientGenericActions::ClientReceiveGameMessage(Key::UI_ERROR_NOT_ENOUGH_GOLD);
    ClientGenericActions::ClientReceiveGameMessage(Format::UI_FORMAT_TOO_FAR_TO_REACH, {"Sluice Clanker", "12", "10"});
    StepFrames(1);
    EXPECT_EQ(rows(), (std::vector<std::string>{gold, items, dab14,
                                                "Sluice Clanker is 12 m away; you need to be within 10 m."}));

    ClientGenericActions::NotifyRewardGold(RewardGivenType::KillMonster, 1500);
    // Two rewards are told but a single note is expected, the one for the gold: the reward with
    // this item id must add nothing. Rewards go to "Notes", so they take no row from the refusals
    // in "Box".
    ClientGenericActions::NotifyRewardItem(RewardGivenType::KillMonster, 123456789, 1);
    StepFrames(1);
    ASSERT_EQ(ChildrenOf("Notes"), 1);
    EXPECT_EQ(NodeNamed("Notes").Child(0).Child(0).FindComponent<TextWrapper>()->GetText(), "1,500 Gold");

    // Told again, a notice stays its whole time from then.
    PassTime(2);
    // This row was last told about 2 s ago and has a time of 3 s. Told again it starts anew, so 2
    // s later it is still up while the other rows, about 4 s old, are gone. A further 1.1 s brings
    // it to 3.1 s, and it goes too.
    ClientGenericActions::ClientReceiveGameMessage(Format::UI_FORMAT_TOO_FAR_TO_REACH, {"Dab Waddler", "13", "10"});
    PassTime(2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Dab Waddler is 13 m away; you need to be within 10 m."}));
    PassTime(1.1f);
    EXPECT_EQ(ChildrenOf("Box"), 0);
    // The same refusal was shown earlier and has expired. It must get a new row now, and not be
    // written into the one that is gone.
    ClientGenericActions::ClientReceiveGameMessage(Key::UI_ERROR_NOT_ENOUGH_GOLD);
    StepFrames(1);
    EXPECT_EQ(ChildrenOf("Box"), 1);
}

// News that weighs more than a refusal (what a death cost, a quest lost with its ride, how a run ended) keeps its row
// for its whole time however many refusals follow, and they take turns in the other rows. Only where every row holds
// such news does a refusal let the stalest of it go, so that it too is read.
TEST_F(Hud, WeightyNewsKeepsItsRowWhileRefusalsComeAndGo) {
    ShowToasts();
    using Key = UITextKeys;
    const auto text = [](Key key) { return LanguageManager::GetText(key); };
    const std::string cost = "Rising where you fell cost you 15 experience.";
    // The two weighty notices come first and are therefore the stalest rows throughout. A stack
    // that went by age alone would drop them before any refusal.
    ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_EXP_LOST_ON_THE_SPOT, {"15"});
    ClientGenericActions::ClientReceiveGameMessage(Key::UI_LABEL_QUEST_FAILED_OFF_RIDE);
    StepFrames(1);
    // Two of the four rows are held by the news, which leaves two for refusals. Four refusals come
    // in turn: the third pushes out gold and the fourth pushes out items, so the last two remain.
    for (const Key refusal : {Key::UI_ERROR_NOT_ENOUGH_GOLD, Key::UI_ERROR_NOT_ENOUGH_ITEMS,
                              Key::UI_ERROR_NO_ATTACK_FROM_SAFE_AREA, Key::UI_ERROR_CHARACTER_IS_TOO_FAR}) {
        ClientGenericActions::ClientReceiveGameMessage(refusal);
        StepFrames(1);
    }
    EXPECT_EQ(ToastRows(), (std::vector<std::string>{cost, text(Key::UI_LABEL_QUEST_FAILED_OFF_RIDE),
                                                     text(Key::UI_ERROR_NO_ATTACK_FROM_SAFE_AREA),
                                                     text(Key::UI_ERROR_CHARACTER_IS_TOO_FAR)}));
    // After 8 s the refusals, with their authored 3 s, are long gone while both pieces of news
    // still stand. They are gone after 10.5 s, so weighty news has a longer time of its own but
    // does not stay for good.
    PassTime(8);
    EXPECT_EQ(ToastRows(), (std::vector<std::string>{cost, text(Key::UI_LABEL_QUEST_FAILED_OFF_RIDE)}));
    PassTime(2.5f);
    EXPECT_TRUE(ToastRows().empty());

    // Four pieces of news fill the stack, and the refusal comes fifth. With no refusal to replace,
    // it takes the place of the quest notice, which was told first.
    for (const Key news : {Key::UI_LABEL_QUEST_FAILED_OFF_RIDE, Key::UI_LABEL_MAP_TIME_IS_UP, Key::UI_LABEL_RUN_WON,
                           Key::UI_LABEL_TAKEN_ALONG, Key::UI_ERROR_NOT_ENOUGH_GOLD}) {
        ClientGenericActions::ClientReceiveGameMessage(news);
        StepFrames(1);
    }
    EXPECT_EQ(ToastRows(),
              (std::vector<std::string>{text(Key::UI_LABEL_MAP_TIME_IS_UP), text(Key::UI_LABEL_RUN_WON),
                                        text(Key::UI_LABEL_TAKEN_ALONG), text(Key::UI_ERROR_NOT_ENOUGH_GOLD)}));
}

// A notice's numbers are written in the fixed marks, by the host or by this side, and a Turkish player reads them in
// his own; a guild's name reads as its founder typed it, and a title as the screen shows it, though either looks like a
// number.
TEST_F(Hud, ANoticesNumbersFollowTheLanguageAndItsNamesStayAsWritten) {
    // This is the tree of ShowToasts without errorMessageColor, so the view also has to work where
    // that colour is not authored.
    Show(
        R"({"name": "Toasts", "components": {"UIGameMessageHandler": {"messagePrefab": "Toast", "messageContainer": "Box",
                "messageChatInfoContainer": "Notes", "visibleDuration": 3}},
             "children": [{"name": "Box"}, {"name": "Notes"},
                          {"name": "Toast", "active": false, "children": [{"name": "Text", "components": {"Label": {}}},
                                                                          {"name": "Icon", "components": {"Image": {}}}]}]})");
    LanguageManager::ChangeLanguage("TR");
    using Format = UIFormatKeys;
    // The first two arguments are numbers and get Turkish marks: "1,800" becomes "1.800" and
    // "0.50" becomes "0,50". The last two are guild names and must come through untouched. Their
    // look cannot tell them apart, so the choice has to follow from the format and the position of
    // the argument.
    const std::pair<Format, std::string> notices[] = {
        {Format::UI_FORMAT_PET_FALLEN, "1,800"},
        {Format::UI_FORMAT_PK_CAN_TURN_PK_AFTER_HOURS, "0.50"},
        {Format::UI_FORMAT_GUILD_WAR_CASTLE_TAKEN, "2,000"},
        {Format::UI_FORMAT_GUILD_WAR_ROUND_WON, "1.5"},
    };
    // Each is read as it comes, since the stack keeps only the latest few.
    std::vector<std::string> shown;
    const auto tell = [&](Format format, const std::vector<std::string>& arguments) {
        ClientGenericActions::ClientReceiveGameMessage(format, arguments);
        StepFrames(1);
        // A new row is added at the bottom, so the last child is the notice just told. That holds
        // because each format is told once here; a repeated one could rewrite a row further up.
        const Engine::Node& box = NodeNamed("Box");
        shown.push_back(box.Child(box.ChildCount() - 1).Child(0).FindComponent<TextWrapper>()->GetText());
    };
    for (const auto& [format, argument] : notices) {
        tell(format, {argument});
    }
    // A heap of gold is titled with its amount, as it reads above the heap.
    tell(Format::UI_FORMAT_TOO_FAR_TO_REACH, {"2.000", "1,004", "3"});
    // The last notice has both kinds in one list: the title "2.000" stays as it is, while the
    // distance "1,004" becomes "1.004". Swapping the mark in the title as well would give "2,000".
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Evcil hayvanın düştü. Çantanda dinleniyor; onu 1.800 sn sonra yeniden çağırabilirsin.",
                         "Oyuncu avını 0,50 saat sonra kapatabilirsin",
                         "2,000 kaleyi aldı ve turu kazandı.",
                         "Tur bitti: 1.5 kaleyi tuttu ve turu kazandı.",
                         "2.000 1.004 m uzakta; aranızda en çok 3 m olmalı.",
                     }));
    // The notes of rewards write their amounts as every other screen does.
    ClientGenericActions::NotifyRewardExp(RewardGivenType::KillMonster, 6140);
    // Reward amounts arrive as numbers and not as written text, so their grouping is made on this
    // side: 6140 reads "6.140" and 2000 reads "2.000".
    ClientGenericActions::NotifyRewardGold(RewardGivenType::Quest, 2000);
    StepFrames(1);
    ASSERT_EQ(ChildrenOf("Notes"), 2);
    EXPECT_EQ(NodeNamed("Notes").Child(0).Child(0).FindComponent<TextWrapper>()->GetText(), "6.140 Deneyim");
    EXPECT_EQ(NodeNamed("Notes").Child(1).Child(0).FindComponent<TextWrapper>()->GetText(), "2.000 Altın");
    LanguageManager::ChangeLanguage("ENG");
}

TEST_F(Hud, ALostConnectionSaysWhy) {
    Show(R"({"template": "screens/hud/global"})");
    UISceneGlobal& global = *UISceneGlobal::Singleton();
    struct Case {
        DisconnectReason reason;
        UITextKeys message;
        std::string_view text;
    };
    // A message key outweighs the reason: the third case is a timeout like the first, but its
    // words come from the key. With NONE the reason supplies the words, and one without words of
    // its own, such as NetworkUnreachable, reads "Unknown".
    for (const Case& test :
         {Case{DisconnectReason::Timeout, UITextKeys::NONE, "Connection timeout"},
          {DisconnectReason::RemoteClosed, UITextKeys::NONE, "Server has been closed"},
          {DisconnectReason::Timeout, UITextKeys::UI_ERROR_KICKED_FROM_SERVER, "You have been kicked from server"},
          {DisconnectReason::NetworkUnreachable, UITextKeys::NONE, "Unknown"}}) {
        // The dialog is still open from the case before, so every later call has to replace the
        // text of an open dialog. Nothing closes it until "Okay" is clicked after the loop.
        global.ShowDisconnectDialog(test.reason, 0, test.message);
        StepFrames(1);
        EXPECT_TRUE(ShowsText("Disconnected"));
        EXPECT_EQ(global.uiMessageDialog->Description(), test.text);
        EXPECT_TRUE(global.IsAsking());
    }
    SaveBothLanguages("hud_disconnected");
    Click("Okay");
    EXPECT_FALSE(global.IsAsking());
}

TEST_F(Hud, TheMapLoadingScreenFollowsTheNetworksSteps) {
    Show(R"({"template": "screens/hud/global"})");
    UINetworkSceneLoading& screen = *UINetworkSceneLoading::Singleton();
    Engine::Node& overlay = *screen.rootObject;
    // The steps are called straight on the screen here; the next test sends them through the
    // loader's events instead.
    screen.OnLoadSceneStart("drykeel", false, true, 0);
    screen.OnLoadSceneProgress("drykeel", false, true, 0.5f);
    StepFrames(1);
    EXPECT_TRUE(overlay.IsActive());
    EXPECT_EQ(screen.uiTextProgress->GetText(), "50.00%");
    EXPECT_EQ(screen.uiTextStatus->GetText(), "Entering the map...");
    SaveBothLanguages("hud_map_loading");
    LanguageManager::ChangeLanguage("TR");
    // No frame is stepped between this call and the check, so the progress step itself has to
    // write the share in the language set now.
    screen.OnLoadSceneProgress("drykeel", false, true, 0.5f);
    EXPECT_EQ(screen.uiTextProgress->GetText(), "%50,00") << "as the gauges write a share";
    LanguageManager::ChangeLanguage("ENG");

    // With 0 as its second argument a download shows no share, although 0.3 is passed along. In
    // the next test the same step with 2048 there does show one.
    screen.OnSceneDepsFileDownloading(0, 0, 0.3f);
    EXPECT_EQ(screen.uiTextProgress->GetText(), "");
    // This finish belongs to another scene and has its first flag set, so it must not close the
    // screen: the overlay is still up half a second later. Only the finish of "drykeel" begins the
    // closing.
    screen.OnLoadSceneFinish("extra", true, true, 1);
    PassTime(0.5f);
    EXPECT_TRUE(overlay.IsActive());
    // The full share is written by the next frame, and the overlay is gone within a further 0.3 s.
    // Hiding is therefore checked after a wait and not straight after the call.
    screen.OnLoadSceneFinish("drykeel", false, true, 1);
    StepFrames(1);
    EXPECT_EQ(screen.uiTextProgress->GetText(), "100.00%");
    PassTime(0.3f);
    EXPECT_FALSE(overlay.IsActive());

    UISceneLoading& home = *UISceneLoading::Singleton();
    // The loading screen of UISceneLoading is a second singleton with a root of its own. Asked for
    // the scene that is active already, it must not be left standing over it.
    home.LoadScene(Engine::Scenes::ActiveName());
    StepFrames(2);
    EXPECT_FALSE(home.rootObject->IsActiveSelf());

    screen.OnLoadSceneStart("drykeel", false, true, 0);
    // The count decides: 1 of 2 leaves the overlay up, and 2 of 2 hides it at once, with no frame
    // stepped in between.
    screen.OnLoadAdditiveSceneFinish(1, 2);
    EXPECT_TRUE(overlay.IsActive());
    screen.OnLoadAdditiveSceneFinish(2, 2);
    EXPECT_FALSE(overlay.IsActive());
}

// The steps of a map that is downloaded first and has further scenes, as the network's scene loader reports them.
TEST_F(Hud, TheMapLoadingScreenShowsADownloadAndTheFurtherScenes) {
    // Nothing in the test joins the loader to the screen. The setup component on the loader's node
    // has to do it, so a step it leaves unconnected shows as a text that does not change.
    Show(R"({"template": "screens/hud/global"},
            {"name": "Network", "components": {"NetworkSceneLoader": {}, "UINetworkSceneLoadingEventsSetup": {}}})");
    const UINetworkSceneLoading& screen = *UINetworkSceneLoading::Singleton();
    const auto& loader = Get<Engine::NetworkSceneLoader>("Network");
    const auto status = [&] { return screen.uiTextStatus->GetText(); };
    const auto progress = [&] { return screen.uiTextProgress->GetText(); };

    loader.onSceneFileSizeRetrieving.Raise();
    EXPECT_EQ(status(), "Downloading...");
    EXPECT_EQ(progress(), "");
    loader.onSceneDepsFileDownloading.Raise(0, 2048, 0.5f);
    // Only the share is looked for, because the line may hold more than that while a download
    // runs.
    EXPECT_NE(progress().find("50.00%"), std::string::npos) << progress();
    // The end of the download has to clear the share as well as change the status, or "50.00%"
    // would stay beside "Downloaded".
    loader.onSceneDepsDownloaded.Raise();
    EXPECT_EQ(status(), "Downloaded");
    EXPECT_EQ(progress(), "");

    loader.onLoadSceneStart.Raise("drykeel", false, true, 0.0f);
    loader.onLoadAdditiveSceneStart.Raise(0, 2);
    EXPECT_EQ(screen.uiTextAdditiveScenesCount->GetText(), "Loading 0/2 Scenes");
    loader.onLoadAdditiveSceneProgress.Raise(1, 2);
    EXPECT_EQ(screen.uiTextAdditiveScenesCount->GetText(), "Loading 1/2 Scenes");
    // With one of two further scenes loaded the overlay must still cover the map. It goes once the
    // finish event has told 2 of 2.
    EXPECT_TRUE(screen.rootObject->IsActive());
    loader.onLoadAdditiveSceneProgress.Raise(2, 2);
    loader.onLoadAdditiveSceneFinish.Raise(2, 2);
    EXPECT_FALSE(screen.rootObject->IsActive());
}

TEST_F(Hud, ADuelCountsDownAndCloses) {
    Show(R"({"template": "screens/hud/dueling", "active": false})");
    UIDueling& duel = Get<UIDueling>("Dueling");
    std::vector<int> counted;
    int starts = 0;
    duel.onCountDown.Add([&](int seconds) { counted.push_back(seconds); });
    duel.onStart.Add([&] { ++starts; });
    // The count is told in seconds rounded up, once for each value and not on every frame. From
    // 2.5 it tells 3 at once, 2 and 1 as the time passes 2.0 and 1.0, and 0 at the end, when the
    // start is raised once.
    duel.CountDown = 2.5f;
    duel.DuelingTime = 60;
    duel.Show();
    PassTime(3);
    EXPECT_EQ(counted, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(starts, 1);
    // The 3 s that passed cover the count of 2.5 s and leave about half a second of the duel
    // itself, enough for its time to drop below 60.
    EXPECT_LT(duel.DuelingTime, 60);
    SaveBothLanguages("hud_duel");

    duel.EndDueling(nullptr);
    PassTime(1);
    // A new duel before the window closes keeps it open.
    duel.SetData(nullptr);
    duel.CountDown = 1;
    // By the end of this wait 3.5 s have passed since the first EndDueling. The second one below
    // closes the window within 3.1 s, so a close still pending from the first would have hidden it
    // here.
    PassTime(2.5f);
    EXPECT_TRUE(duel.IsVisible());
    duel.EndDueling(nullptr);
    PassTime(3.1f);
    EXPECT_FALSE(duel.IsVisible());
}

TEST_F(Hud, TheBuildingConfirmationWaitsForABuildingBeingPlaced) {
    Show(R"({"template": "screens/hud/construct_building", "active": false})");
    UIConstructBuilding& confirm = Get<UIConstructBuilding>("ConstructBuilding");
    // Nothing is being placed in this scene, so the window must be hidden again when Show returns.
    // No frame is stepped before the check, which means that a later update cannot be what hides
    // it.
    confirm.Show();
    EXPECT_FALSE(confirm.IsVisible());
}

// The screen's building callbacks are scene data, as its death and respawn events are; its close buttons may be too.
TEST_F(Hud, TheBuildingMenuCallbacksReachWhatTheScreenNames) {
    // Each callback is tied by name to a plain node, whose active flag then tells whether the
    // event was raised. The two buttons name the screen and one of its methods in the same way, so
    // both directions of the wiring are tested without a handler in code.
    Show(R"({"name": "Screen", "components": {"UISceneGameplay": {
                 "onShowCurrentBuildingDialog": {"target": "Hint", "action": "Activate"},
                 "onHideCurrentBuildingDialog": {"target": "Hint", "action": "Deactivate"},
                 "onShowConstructBuildingDialog": {"target": "Placing", "action": "Activate"},
                 "onHideConstructBuildingDialog": {"target": "Placing", "action": "Deactivate"}}},
             "children": [{"name": "CurrentBuilding", "template": "screens/hud/current_building", "active": false},
                          {"name": "Hint", "active": false}, {"name": "Placing", "active": false}]},
            {"name": "CloseMenu", "components": {"Button": {"onClick": {"target": "Screen",
                                                                         "action": "HideCurrentBuildingDialog"}}}},
            {"name": "CancelPlacing", "components": {"Button": {"onClick": {"target": "Screen",
                                                                             "action": "HideConstructBuildingDialog"}}}},
            {"name": "Crate", "components": {"NetworkIdentity": {}, "BuildingEntity": {}}})");
    auto& screen = Get<UISceneGameplay>("Screen");
    auto& crate = Get<BuildingEntity>("Crate");
    const auto& menu = Get<UICurrentBuilding>("CurrentBuilding");
    screen.ShowCurrentBuildingDialog(crate);
    EXPECT_TRUE(NodeNamed("Hint").IsActiveSelf());
    // The screen's settings do not name the menu, so the screen has to find this child itself and
    // hand it the building.
    EXPECT_EQ(menu.Building(), &crate);
    Get<Engine::Button>("CloseMenu").onClick.Raise();
    EXPECT_FALSE(NodeNamed("Hint").IsActiveSelf());
    EXPECT_FALSE(menu.IsVisible());

    // No confirmation window is listed among the screen's children here. The events for placing a
    // building have to be raised all the same.
    screen.ShowConstructBuildingDialog(crate);
    EXPECT_TRUE(NodeNamed("Placing").IsActiveSelf());
    Get<Engine::Button>("CancelPlacing").onClick.Raise();
    EXPECT_FALSE(NodeNamed("Placing").IsActiveSelf());
}

TEST_F(Hud, AnOldScreenLeavesTheItemWindowsToTheNewOne) {
    Show(
        R"({"name": "Old", "components": {"UISceneGameplay": {}}}, {"name": "New", "components": {"UISceneGameplay": {}}})");
    const auto* newer = &Get<UISceneGameplay>("New");
    // The screen that wakes last takes the shared slots, and "New" comes second in the scene. The
    // cast gives the address of the interface within the screen, which is what the slot holds and
    // which can differ from the address of the screen itself.
    EXPECT_EQ(GameInstance::ItemUIVisibilityManager.Get(), static_cast<const IItemUIVisibilityManager*>(newer));
    // A screen may clear the slots only while they still point to it. If "Old" cleared them
    // without looking, the running screen would lose its item windows, as happens when a new
    // screen wakes before the old one goes.
    NodeNamed("Old").Deactivate();
    EXPECT_EQ(GameInstance::ItemUIVisibilityManager.Get(), static_cast<const IItemUIVisibilityManager*>(newer));
    EXPECT_EQ(GameInstance::ItemsContainerUIVisibilityManager.Get(),
              static_cast<const IItemsContainerUIVisibilityManager*>(newer));
    NodeNamed("New").Deactivate();
    EXPECT_FALSE(GameInstance::ItemUIVisibilityManager);
    EXPECT_FALSE(GameInstance::ItemsContainerUIVisibilityManager);
}

TEST_F(Hud, APanelKeyTypedIntoAFieldOpensNothing) {
    Show(R"({"name": "Screen", "components": {"UISceneGameplay": {"toggleUis": [["Bag", "B"]]}},
             "children": [{"name": "Bag", "active": false, "components": {"UIBase": {}, "Label": {"text": "Bag"}}},
                          {"name": "Field", "components": {"RectTransform": {"size": [200, 30]}, "InputField": {}}}]})");
    // The click gives the field the focus, and that is what has to keep the B key from the panel's
    // shortcut.
    Click("Field");
    PressKey(Engine::KeyCode::B);
    StepFrames(1);
    EXPECT_FALSE(IsShown("Bag"));
    EXPECT_TRUE(Get<Engine::InputField>("Field").IsFocused());
    // A key typed in the frame in which Return ends the typing still belongs to the field, also when it comes up
    // after; the next press is the panels'.
    Engine::Input::Post(Engine::InputEvents::Key{Engine::KeyCode::B, true});
    // Posted events wait for the next step, so B down, Return down and Return up all fall into one
    // frame. A screen that looked at the focus only after the frame's events would find the field
    // free and open the bag.
    Engine::Input::Post(Engine::InputEvents::Key{Engine::KeyCode::Return, true});
    Engine::Input::Post(Engine::InputEvents::Key{Engine::KeyCode::Return, false});
    StepFrames(1);
    EXPECT_FALSE(Get<Engine::InputField>("Field").IsFocused());
    // B has been held since the posted event. Its release comes when the field has lost the focus,
    // and it must not be taken for a press of the shortcut.
    ReleaseKey(Engine::KeyCode::B);
    StepFrames(1);
    EXPECT_FALSE(IsShown("Bag"));
    PressKey(Engine::KeyCode::B);
    StepFrames(1);
    EXPECT_TRUE(IsShown("Bag"));
    PressKey(Engine::KeyCode::B);
    StepFrames(1);
    EXPECT_FALSE(IsShown("Bag"));
}

TEST_F(Hud, TheMinimapPlacesThePlayerByTheMapsBounds) {
    // In test mode the map and the character to follow come from the testing fields, so no running
    // game is needed. The walker made below is an ordinary node that stands in for the player.
    Show(R"({"template": "screens/hud/minimap",
             "components": {"UIMinimapRenderer": {"isTestMode": true, "testingMapInfo": "Drykeel"}}})");
    auto& minimap = Get<UIMinimapRenderer>("Minimap");
    Engine::Node& walker = Engine::Node::Create("Walker");
    walker.SetPosition({30, 0, -15});
    // Facing east turns the arrow, which points north by itself, to the right.
    walker.SetEulerAngles({0, 90, 0});
    minimap.testingPlayingCharacterTransform = &walker;
    StepFrames(2);
    const auto place = [&](std::string_view name) -> Engine::RectTransform& {
        return NodeNamed(name).GetOrAddComponent<Engine::RectTransform>();
    };
    // 172 points show 120 units: east is right and south is down.
    const Vector3 centre = minimap.testingMapInfo->minimapPosition;
    // The offset from the map's centre is scaled by 172 / 120, about 1.43 points a unit. If the
    // centre lay at the origin, the walker at (30, -15) would appear 43 points to the right and
    // 21.5 down.
    EXPECT_NEAR(place("Player").AnchoredPosition().x, (30 - centre.x) * 172.0f / 120, 0.01f);
    EXPECT_NEAR(place("Player").AnchoredPosition().y, (-15 - centre.z) * 172.0f / 120, 0.01f);
    EXPECT_NEAR(NodeNamed("Player").LocalEulerAngles().z, 0, 0.01f);

    // When the view follows the player the picture moves and the marker rests in the middle. The
    // picture therefore gets the offset with its sign turned round, centre.x - 30 in place of 30 -
    // centre.x.
    minimap.mode = UIMinimapRenderer::Mode::FollowPlayingCharacter;
    StepFrames(1);
    EXPECT_NEAR(place("Picture").AnchoredPosition().x, (centre.x - 30) * 172.0f / 120, 0.01f);
    StepFrames(1);
    EXPECT_NEAR(place("Player").AnchoredPosition().x, 0, 0.01f);
}

TEST_F(Hud, TheTradeWindowOffersConfirmOnlyOnceBothSidesLocked) {
    Show(R"({"template": "screens/hud/dealing", "active": false})");
    UIDealing& trade = Get<UIDealing>("Dealing");
    int dealingEvents = 0;
    trade.onStateChangeToDealing.Add([&] { ++dealingEvents; });
    trade.Show();
    // Show may have raised the event already, so the count starts again from 0 and shows what
    // SetData does by itself.
    dealingEvents = 0;
    // Without a partner the window closes at once, but it goes on following the states.
    trade.SetData(nullptr);
    EXPECT_FALSE(trade.IsVisible());
    const auto shown = [&](std::string_view name) { return NodeNamed(name).IsActiveSelf(); };
    // SetData begins a trade anew: the dealing state is told exactly once, Lock and Cancel are
    // offered, and Confirm is hidden.
    EXPECT_EQ(dealingEvents, 1);
    EXPECT_TRUE(shown("Lock") && shown("Cancel"));
    EXPECT_FALSE(shown("Confirm"));

    trade.UpdateDealingGold(1500);
    // Only the partner has locked at this point, which must not be enough for Confirm.
    trade.UpdateAnotherDealingState(DealingState::LockDealing);
    EXPECT_FALSE(shown("Confirm"));
    trade.UpdateDealingState(DealingState::LockDealing);
    // The same state told a second time must leave the buttons as they are, with Confirm shown and
    // Lock hidden.
    trade.UpdateDealingState(DealingState::LockDealing);
    EXPECT_TRUE(shown("Confirm"));
    EXPECT_FALSE(shown("Lock"));
    // The gold was entered before either side locked and has to survive the changes of state. The
    // value stays a plain 1500, and only its label gets the grouping mark.
    EXPECT_EQ(trade.DealingGold(), 1500);
    EXPECT_NE(trade.uiTextDealingGold->GetText().find("1,500"), std::string::npos);
}

class Chat : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        Show(R"({"template": "screens/hud/chat", "components": {"RectTransform": {"anchor": "Center"}}})");
        catcher = &NodeNamed("Chat").AddComponent<ChatCatcher>();
        // The chat window sends through this shared slot, so the catcher has to be in it before a
        // test says anything. TearDown empties it, because the catcher belongs to a node of this
        // test's scene.
        GameInstance::ClientChatHandlers = catcher;
        chat = &Get<UIChatHandler>("Chat");
    }
    void TearDown() override { GameInstance::ClientChatHandlers = nullptr; }

    // Takes the way of a player: open the field, fill it, send. It opens the field each time
    // because sending can close it, as it does for a blank line.
    void Say(std::string_view line) {
        chat->ShowEnterChatField();
        chat->SetEnterChatMessage(line);
        chat->SendChatMessage();
    }

    ChatCatcher* catcher = nullptr;
    UIChatHandler* chat = nullptr;
};

TEST_F(Chat, CommandsChooseTheChannelAndTheFieldKeepsThem) {
    Get<TextWrapper>("Partner").SetText("Bora");
    struct Case {
        std::string_view typed;
        ChatChannel channel;
        std::string_view sent;
        std::string_view left;
    };
    // Blanks around a plain line are trimmed. A command and one space choose the channel, are cut
    // from what is sent and stay in the field: "/p hi there" sends "hi there" and leaves "/p ".
    // Only that one space is cut, so "/g  two" sends " two". A bare "/p" and a capital "/P" are no
    // commands and go out as local lines. A whisper is sent whole, and the field keeps all of it.
    for (const Case& test : {Case{"  hello  ", ChatChannel::Local, "hello", ""},
                             {"/p hi there", ChatChannel::Party, "hi there", "/p "},
                             {"/p", ChatChannel::Local, "/p", ""},
                             {"/g  two", ChatChannel::Guild, " two", "/g "},
                             {"/w Bora psst", ChatChannel::Whisper, "/w Bora psst", "/w Bora psst"},
                             {"/P shout", ChatChannel::Local, "/P shout", ""}}) {
        // The catcher gathers lines over the whole test, so it is emptied before each case to make
        // index 0 the line just said.
        catcher->sent.clear();
        Say(test.typed);
        ASSERT_EQ(catcher->sent.size(), 1u) << test.typed;
        EXPECT_EQ(catcher->sent[0].channel, test.channel) << test.typed;
        EXPECT_EQ(catcher->sent[0].message, test.sent) << test.typed;
        EXPECT_EQ(catcher->sent[0].senderName, "Ada");
        EXPECT_EQ(chat->EnterChatMessage(), test.left) << test.typed;
        // The partner label reads "Bora" throughout, yet only a whisper may carry a receiver. On
        // the other channels it has to be empty.
        EXPECT_EQ(catcher->sent[0].receiverName, test.channel == ChatChannel::Whisper ? "Bora" : "");
    }
    catcher->sent.clear();
    // Nothing is left of this line after trimming, so nothing is sent, but the field closes as
    // after any finished entry.
    Say("   ");
    EXPECT_TRUE(catcher->sent.empty());
    EXPECT_FALSE(chat->EnterChatFieldVisible());
}

TEST_F(Chat, LinesShowWhatPlayersWroteAndHideWhispersOfStrangers) {
    // The player's faction decides which whispers can be read: the one from faction 2 is masked,
    // and the one from faction 1 is shown.
    player.SetFactionId(1);
    const auto receive = [](const ChatMessage& line) { ClientGenericActions::ClientReceiveChatMessage(line); };
    receive({.channel = ChatChannel::Local, .message = "<color=red>fake</color> system", .senderName = "Ümit"});
    receive(
        {.channel = ChatChannel::Whisper, .message = "secret", .senderId = "x", .senderName = "Spy", .factionId = 2});
    receive(
        {.channel = ChatChannel::Whisper, .message = "for you", .senderId = "y", .senderName = "Kin", .factionId = 1});
    receive({.channel = ChatChannel::System, .message = "<color=orange>Server</color> restarts"});
    StepFrames(2);
    // Markup typed by a player shows as typed, so a line cannot pass for one of the system. On the
    // system channel the markup is applied instead, which is why its tags must not be seen further
    // down.
    EXPECT_TRUE(ShowsText("<color=red>fake</color> system"));
    EXPECT_TRUE(ShowsText("Ümit"));
    // The mask is longer than the six letters of the hidden word, so it does not follow the length
    // of the message.
    EXPECT_TRUE(ShowsText("********************"));
    EXPECT_FALSE(ShowsText("secret"));
    EXPECT_TRUE(ShowsText("for you"));
    EXPECT_TRUE(ShowsText("Server restarts"));
    EXPECT_FALSE(ShowsText("<color=orange>"));
    SaveBothLanguages("hud_chat");

    // Child 2 is the third line received, the whisper from "Kin". A click on it prepares an
    // answer: the field gets the command with the name, and the partner label gets the name.
    chat->OnClickEntry(NodeNamed("Content").Child(2).FindComponent<UIChatMessage>());
    EXPECT_EQ(chat->EnterChatMessage(), "/w Kin");
    EXPECT_EQ(Get<TextWrapper>("Partner").GetText(), "Kin");
}

TEST_F(Chat, ASendersGuildIsNamedOnTheChannelsThatShowItAndBlanksNameNone) {
    const auto receive = [](ChatChannel channel, std::string message, std::string guildName) {
        ClientGenericActions::ClientReceiveChatMessage({.channel = channel,
                                                        .message = std::move(message),
                                                        .senderName = "Ece",
                                                        .guildName = std::move(guildName)});
    };
    receive(ChatChannel::Local, "ahoy", "Tide");
    receive(ChatChannel::Party, "left flank", "Tide");
    receive(ChatChannel::Guild, "muster", "Tide");
    // A space, a tab and a space count as no guild. Testing only for an empty name would show a
    // pair of brackets around nothing.
    receive(ChatChannel::Local, "plain", " \t ");
    StepFrames(2);
    EXPECT_TRUE(ShowsText("(LOCAL) Ece[Tide]: ahoy"));
    EXPECT_TRUE(ShowsText("(PARTY) Ece[Tide]: left flank"));
    // On the guild channel the sender's guild is left out, although the message carries it as on
    // the others.
    EXPECT_TRUE(ShowsText("(GUILD) Ece: muster"));
    EXPECT_TRUE(ShowsText("(LOCAL) Ece: plain"));
}

TEST_F(Chat, AWindowOfTheSystemChannelLetsItsLinesGoAfterFiveSeconds) {
    // The backdrop starts hidden, so finding it active later proves that the arriving line
    // switched it on.
    Engine::Node& backdrop = Engine::Node::Create("Backdrop", &NodeNamed("Chat"));
    backdrop.Deactivate();
    chat->background = &backdrop;
    // Lines expire here because the window shows the system channel alone. Both settings are made
    // before the line arrives, and the frame after them lets the window take them up.
    chat->showingMessagesFromAllChannels = false;
    chat->chatChannel = ChatChannel::System;
    StepFrames(1);
    ClientGenericActions::ClientReceiveChatMessage({.channel = ChatChannel::System, .message = "Server restarts"});
    StepFrames(1);
    EXPECT_TRUE(ShowsText("Server restarts"));
    EXPECT_TRUE(backdrop.IsActiveSelf());
    // At 4.5 s the line must still be there, and the next second carries it past the five.
    PassTime(4.5f);
    EXPECT_TRUE(ShowsText("Server restarts"));
    PassTime(1);
    EXPECT_FALSE(ShowsText("Server restarts"));
    EXPECT_FALSE(backdrop.IsActiveSelf());
    // The line has to leave the stored list as well as the view, or a later rebuild of the rows
    // would bring it back.
    EXPECT_TRUE(chat->ChannelBasedChatMessages[ChatChannel::System].empty());
    // With nothing left to show, it stays hidden.
    PassTime(6);
    EXPECT_FALSE(backdrop.IsActiveSelf());
}

TEST_F(Chat, AClickedLineCanNameTheReceiverInItsOwnFieldOrBeLeftToTheScreen) {
    auto& receiver = Engine::Node::Create("Receiver", &NodeNamed("Chat")).AddComponent<Engine::InputField>();
    chat->uiReceiverField = &receiver;
    ClientGenericActions::ClientReceiveChatMessage(
        {.channel = ChatChannel::Local, .message = "hi", .senderName = "Kin"});
    StepFrames(1);
    auto* line = NodeNamed("Content").Child(0).FindComponent<UIChatMessage>();
    ASSERT_NE(line, nullptr);

    // In this mode the name goes to the receiver's own field and the message field stays empty. In
    // the mode the window starts with, the same click writes "/w Kin" into the message field.
    chat->entryClickResponseMode = UIChatHandler::EntryClickResponseMode::SetWhisterReceiverToField;
    chat->OnClickEntry(line);
    EXPECT_TRUE(chat->EnterChatFieldVisible());
    EXPECT_EQ(chat->EnterChatReceiver(), "Kin");
    EXPECT_EQ(chat->EnterChatMessage(), "");
    EXPECT_EQ(Get<TextWrapper>("Partner").GetText(), "Kin");

    // The field is closed first, so that the next click shows whether the Custom mode opens it.
    chat->ToggleEnterChatField();
    EXPECT_FALSE(chat->EnterChatFieldVisible());
    chat->entryClickResponseMode = UIChatHandler::EntryClickResponseMode::Custom;
    // The handler stays on the window after this test's body has ended, so it shares ownership of
    // the counter and does not refer to a local.
    const auto clicked = std::make_shared<int>(0);
    chat->onClickChatEntry.Add([clicked](UIChatMessage&) { ++*clicked; });
    chat->OnClickEntry(line);
    EXPECT_EQ(*clicked, 1);
    // In the Custom mode the window only raises its event and leaves the answer to whoever
    // listens, so the field stays shut.
    EXPECT_FALSE(chat->EnterChatFieldVisible());

    // A control can make the name on any label the whisper partner, without its markup.
    Show(R"({"name": "Name", "components": {"Label": {"text": "<color=#FFD700>Bora</color>", "richText": true}}})");
    // The name is taken from what the label shows: "<color=#FFD700>Bora</color>" gives "Bora".
    // With the tags left in, a whisper would be addressed to nobody of that name.
    chat->SetPlayerNameForPM(&Get<TextWrapper>("Name"));
    EXPECT_EQ(chat->privateChatPlayerName->GetText(), "Bora");
}

// A name is shown literally on the partner label, and the whisper still goes to the name itself.
TEST_F(Chat, AWhisperToAClickedSenderGoesToTheNameAsWritten) {
    // This name begins like a tag. Treating it as markup at any step could cut it, so it is
    // followed from the click to the field and on to the receiver of the sent message.
    ClientGenericActions::ClientReceiveChatMessage(
        {.channel = ChatChannel::Local, .message = "hi", .senderName = "<3Kin"});
    StepFrames(1);
    chat->OnClickEntry(NodeNamed("Content").Child(0).FindComponent<UIChatMessage>());
    EXPECT_EQ(chat->EnterChatMessage(), "/w <3Kin");
    // This replaces the whole content of the field and does not add to it, so the command and the
    // name are written again before the words.
    chat->SetEnterChatMessage("/w <3Kin psst");
    chat->SendChatMessage();
    ASSERT_EQ(catcher->sent.size(), 1u);
    EXPECT_EQ(catcher->sent[0].channel, ChatChannel::Whisper);
    EXPECT_EQ(catcher->sent[0].receiverName, "<3Kin");
}

TEST_F(Chat, EachChannelKeepsItsOwnLastLines) {
    chat->chatEntrySize = 3;
    // Four lines go into a list of at most three, so "p0" drops out and "p1" becomes the front.
    // The guild line that follows is counted in a list of its own and pushes out none of the
    // party's.
    for (int i = 0; i < 4; ++i) {
        ClientGenericActions::ClientReceiveChatMessage(
            {.channel = ChatChannel::Party, .message = "p" + std::to_string(i)});
    }
    ClientGenericActions::ClientReceiveChatMessage({.channel = ChatChannel::Guild, .message = "g"});
    EXPECT_EQ(chat->ChannelBasedChatMessages[ChatChannel::Party].size(), 3u);
    EXPECT_EQ(chat->ChannelBasedChatMessages[ChatChannel::Party].front().message, "p1");
    EXPECT_EQ(chat->ChannelBasedChatMessages[ChatChannel::Guild].size(), 1u);

    // The window now shows whispers alone, and there are none. "p3" is still stored for the party
    // channel but must no longer be on the screen.
    chat->showingMessagesFromAllChannels = false;
    chat->chatChannel = ChatChannel::Whisper;
    StepFrames(2);
    EXPECT_FALSE(ShowsText("p3"));
}

TEST_F(Hud, AChatWindowHandsItsAuthoredColoursToItsLines) {
    // The colours are authored on the window and not on the row, so they can appear in a row only
    // if the window passes them on. The "." makes the row's own label the target of its text.
    Show(R"({"name": "Window", "components": {"UIChatHandler": {"uiPrefab": "Row", "uiContainer": "Rows",
                "_senderColor": "#FF0000", "_messageColor": "#00FF00"}},
             "children": [{"name": "Rows"}, {"name": "Row", "active": false,
                "components": {"UIChatMessage": {"uiTextMessage": "."}, "Label": {"richText": true}}}]})");
    ClientGenericActions::ClientReceiveChatMessage(
        {.channel = ChatChannel::Local, .message = "hi", .senderName = "Kin"});
    StepFrames(1);
    ASSERT_GT(NodeNamed("Rows").ChildCount(), 0);
    const TextWrapper* row = NodeNamed("Rows").Child(0).FindComponent<TextWrapper>();
    ASSERT_NE(row, nullptr);
    // GetText gives the text with its markup, so the check can see which colour surrounds which
    // part: red the name and green the message.
    EXPECT_NE(row->GetText().find("<color=#FF0000>Kin</color>"), std::string::npos) << row->GetText();
    EXPECT_NE(row->GetText().find("<color=#00FF00>hi</color>"), std::string::npos) << row->GetText();
}

// A line view is used again for other lines: a line of the server's own has no sender, so it shows offline.
TEST_F(Hud, AChatLineSignsWhetherItsSenderIsOnline) {
    Show(R"({"name": "Line", "components": {"UIChatMessage": {"signOnlines": "On", "signOfflines": "Off"}},
             "children": [{"name": "On", "active": false}, {"name": "Off", "active": false}]})");
    auto& roster = NodeNamed("Line").AddComponent<OnlineRoster>();
    roster.online = {"k1"};
    // The slot is shared and the roster lives on a node of this test, so the former handlers are
    // kept and put back at the end.
    const Engine::Ref<IClientOnlineCharacterHandlers> before = GameInstance::ClientOnlineCharacterHandlers;
    GameInstance::ClientOnlineCharacterHandlers = &roster;
    auto& line = Get<UIChatMessage>("Line");

    line.SetData({.channel = ChatChannel::Local, .message = "hi", .senderId = "k1", .senderName = "Kin"});
    EXPECT_TRUE(IsShown("On"));
    EXPECT_FALSE(IsShown("Off"));
    // The same view gets a second line right after the first. The system line has no sender id, so
    // the sign for online has to be taken back and not left from the line before.
    line.SetData({.channel = ChatChannel::System, .message = "Server restarts"});
    EXPECT_FALSE(IsShown("On"));
    EXPECT_TRUE(IsShown("Off"));
    // The roster records the ids it is asked about. A line without a sender must be settled
    // without asking for an empty id.
    EXPECT_EQ(std::ranges::count(roster.asked, std::string()), 0);
    GameInstance::ClientOnlineCharacterHandlers = before;
}

TEST_F(Hud, TheLatestLineShowsTheNewestLineOfItsChannels) {
    // A line already in the history is shown as soon as the view wakes.
    ClientGenericActions::ClientReceiveChatMessage({.channel = ChatChannel::Local, .message = "before"});
    ASSERT_FALSE(UIChatHistory::ChatMessages().empty());
    ASSERT_EQ(UIChatHistory::ChatMessages().back().message, "before");
    Show(R"({"name": "Latest", "components": {"UILatestChatMessage": {"uiTextMessageOnly": "Text"}},
             "children": [{"name": "Text", "components": {"Label": {}}}]},
            {"name": "PartyLatest", "components": {"UILatestChatMessage": {"uiTextMessageOnly": "PartyText",
                "chatChannel": "Party", "showAllChannels": false}},
             "children": [{"name": "PartyText", "components": {"Label": {}}}]})");
    // The line came before this view existed, so it can only have been read from the shared
    // history. The party view looks at the same history and stays blank, because the line was a
    // local one.
    EXPECT_EQ(TextOf("Text"), "before");
    EXPECT_EQ(TextOf("PartyText"), "");

    ClientGenericActions::ClientReceiveChatMessage({.channel = ChatChannel::Party, .message = "regroup"});
    ClientGenericActions::ClientReceiveChatMessage({.channel = ChatChannel::Guild, .message = "hello guild"});
    // The guild line is the newest of all and shows in the view of all channels. The party view
    // has to pass over it and keep the earlier "regroup".
    EXPECT_EQ(TextOf("Text"), "hello guild");
    EXPECT_EQ(TextOf("PartyText"), "regroup");

    // Once gone it no longer listens.
    Engine::Destroy(NodeNamed("Latest"));
    StepFrames(1);
    // A handler left behind by the destroyed view would be called with this line. The other view
    // still has to get it, so removing one listener must not disturb the rest.
    ClientGenericActions::ClientReceiveChatMessage({.channel = ChatChannel::Party, .message = "again"});
    EXPECT_EQ(TextOf("PartyText"), "again");
}

TEST_F(Hud, TheUnreadBadgeCountsInSteps) {
    Show(R"({"name": "Badge", "components": {"UIChatNotification": {"notificationObjects": "Dot",
                "notificationCountTexts": "Dot/Count", "objectsToStopCounting": "Window",
                "togglesToStopCounting": "ChatTab"}},
             "children": [{"name": "Dot", "children": [{"name": "Count", "components": {"Label": {}}}]},
                          {"name": "Window", "active": false}, {"name": "ChatTab", "components": {"Toggle": {}}}]})");
    auto& badge = Get<UIChatNotification>("Badge");
    // Up to 9 the count is exact. From 10 it is cut down to tens with a plus, so 98 reads "90+",
    // and from 99 on it stays at "99+", also for 150.
    for (const auto& [count, text] : {std::pair(5, "5"), {10, "10+"}, {98, "90+"}, {99, "99+"}, {150, "99+"}}) {
        badge.SetNotificationCount(count);
        EXPECT_EQ(Get<TextWrapper>("Count").GetText(), text);
    }
    badge.SetNotificationCount(0);
    EXPECT_FALSE(IsShown("Dot"));

    const auto receive = [](std::int64_t timestamp) {
        ClientGenericActions::ClientReceiveChatMessage({.message = "hi", .timestamp = timestamp});
    };
    const std::int64_t now = Engine::Clock::UnixMilliseconds();
    receive(now);
    // A line stamped a minute ago is no news. Of these two only the one stamped now is counted,
    // which gives 1 and not 2.
    receive(now - 60000);
    EXPECT_EQ(badge.NotificationCount(), 1);
    // An open window means that the chat is being read: the count falls to 0, and the line that
    // arrives meanwhile is not added.
    NodeNamed("Window").Activate();
    StepFrames(1);
    receive(now);
    EXPECT_EQ(badge.NotificationCount(), 0);

    // A chat tab switched on is reading too: the count starts again from none once.
    NodeNamed("Window").Deactivate();
    StepFrames(1);
    receive(now);
    receive(now);
    EXPECT_EQ(badge.NotificationCount(), 2);
    // The toggle has to work by itself, so the window was closed first and two new lines were
    // counted before it is switched on.
    Get<Engine::Toggle>("ChatTab").SetOn(true);
    StepFrames(1);
    EXPECT_EQ(badge.NotificationCount(), 0);
    EXPECT_FALSE(IsShown("Dot"));
    // The tab is still on, so a new line is read as it comes and must not bring the badge back.
    receive(now);
    EXPECT_EQ(badge.NotificationCount(), 0);
}

TEST_F(Hud, TheDeathScreenUnlocksItsButtonsAfterTenSeconds) {
    Show(R"({"template": "screens/hud/dead", "active": false})");
    EXPECT_NE(NodeNamed("Dead").FindComponent<UIDead>()->vibration.Get(), nullptr) << "a handheld shakes on death";
    // The screen is built inactive, so its time starts to run here and not while the scene is
    // being loaded.
    NodeNamed("Dead").Activate();
    const auto unlocked = [] {
        return WidgetAs<Engine::Button>("Respawn here").IsInteractable() &&
               WidgetAs<Engine::Button>("Respawn in safety").IsInteractable();
    };
    StepFrames(1);
    // Seconds are shown rounded down. One frame in, a little under 10 s are left, which reads 9.
    // After 9.5 s more about half a second is left, which reads 0 before the time is up. The last
    // 0.6 s carry it past ten, and both buttons unlock.
    EXPECT_TRUE(ShowsText("9"));
    EXPECT_FALSE(unlocked());
    PassTime(9.5f);
    EXPECT_TRUE(ShowsText("0"));
    SaveBothLanguages("hud_dead");
    PassTime(0.6f);
    EXPECT_TRUE(unlocked());
}

TEST_F(Hud, CombatNumbersAreMadeOnEveryEnablingAndThoseGoneLeaveThePool) {
    Show(R"({"name": "Screen", "components": {"UISceneGameplay": {"uiCombatTextMiss": "Miss", "initialPoolSize": 3}},
             "children": [{"name": "Miss", "active": false, "components": {"UICombatText": {"lifeTime": 60}}}]})");
    auto& screen = Get<UISceneGameplay>("Screen");
    NodeNamed("Screen").Deactivate();
    // Show enabled the screen once and filled the pool with 3 texts. Enabling it again adds 3 more
    // to those already there, which makes the 6 checked next.
    NodeNamed("Screen").Activate();
    ASSERT_EQ(screen.combatTextMissPool.size(), 6u);
    // A kind without a template has no pool to fill.
    EXPECT_TRUE(screen.combatTextNormalPool.empty());
    // An empty pool gives null, so whoever asks for a text has to allow for a kind that has none.
    EXPECT_EQ(screen.GetPooledCombatText(CombatAmountType::NormalDamage), nullptr);

    // Destroying the node leaves its entry in the pool until the next request, which drops it: 6
    // becomes 5. The text then handed out is the new front and stays in the pool, so it is lent
    // and not taken out.
    Engine::Destroy(screen.combatTextMissPool.front()->GetNode());
    StepFrames(1);
    UICombatText* text = screen.GetPooledCombatText(CombatAmountType::Miss);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(screen.combatTextMissPool.size(), 5u);
    EXPECT_EQ(text, screen.combatTextMissPool.front().Get());
}

// The words and numbers that float over a character read in the player's language.
TEST_F(Hud, CombatTextsFollowTheLanguage) {
    Show(
        R"({"children": [{"name": "Miss", "components": {"Label": {}, "UICombatText": {"format": "Miss", "lifeTime": 60}}},
                          {"name": "Critical", "components": {"Label": {}, "UICombatText": {"format": "{0}!", "lifeTime": 60}}},
                          {"name": "Heal", "components": {"Label": {}, "UICombatText": {"showPositiveSign": true, "lifeTime": 60}}}]})");
    LanguageManager::ChangeLanguage("TR");
    // A format without "{0}" shows no number, so the amount 0 leaves just the word in the player's
    // language.
    Get<UICombatText>("Miss").SetAmount(0);
    // Only the amount takes the Turkish mark, 12500 to "12.500". The "!" around it comes from the
    // authored format, and the "+" of the next one from its setting for the sign.
    Get<UICombatText>("Critical").SetAmount(12500);
    Get<UICombatText>("Heal").SetAmount(1200);
    EXPECT_EQ(Get<Engine::Label>("Miss").PlainText(), "Iska");
    EXPECT_EQ(Get<Engine::Label>("Critical").PlainText(), "12.500!");
    EXPECT_EQ(Get<Engine::Label>("Heal").PlainText(), "+1.200");
    LanguageManager::ChangeLanguage("ENG");
    // SetAmount writes the text, so it is called again after the change. Getting "Miss" back shows
    // that the Turkish word did not replace the authored format.
    Get<UICombatText>("Miss").SetAmount(0);
    EXPECT_EQ(Get<Engine::Label>("Miss").PlainText(), "Miss");
}

TEST_F(Hud, SignsTellWhetherACharacterPanelShowsThePlayersOwnCharacter) {
    // The "." points the signs at the panel on their own node. A list of objects can be written as
    // one name or as several, and both forms are used here.
    Show(R"({"name": "Panel", "components": {"UICharacter": {},
                "UIPlayingCharacterSigns": {"uiCharacter": ".", "isPlayingCharacterObjects": "Mine",
                                            "isNotPlayingCharacterObjects": ["Theirs", "Invite"]}},
             "children": [{"name": "Mine"}, {"name": "Theirs"}, {"name": "Invite"}]})");
    PlayerCharacterData stranger;
    stranger.SetId("stranger");
    auto& panel = Get<UICharacter>("Panel");
    struct Case {
        ICharacterData* shown;
        bool isOwn;
    };
    // The same panel is given each character in turn, so signs set for one have to be undone for
    // the next. An empty panel counts as not showing the player's own character.
    for (const Case& test : {Case{&player, true}, {&stranger, false}, {nullptr, false}}) {
        panel.SetData(test.shown);
        StepFrames(1);
        EXPECT_EQ(IsShown("Mine"), test.isOwn);
        EXPECT_EQ(IsShown("Theirs"), !test.isOwn);
        EXPECT_EQ(IsShown("Invite"), !test.isOwn);
    }
}

TEST_F(Hud, InputStaysBlockedWhileAnyMarkedPanelIsOpen) {
    // "Shut" is inactive from the start and must not count. If merely having the component were
    // enough, the last check would fail.
    Show(R"({"name": "Bag", "components": {"UIBlockController": {}}},
            {"name": "Map", "components": {"UIBlockController": {}}},
            {"name": "Shut", "active": false, "components": {"UIBlockController": {}}})");
    EXPECT_TRUE(UIBlockController::IsBlockController());
    // One panel closing must not free the input while "Map" is still open, so a single flag
    // cleared by whichever closes would not do.
    NodeNamed("Bag").Deactivate();
    EXPECT_TRUE(UIBlockController::IsBlockController());
    NodeNamed("Map").Deactivate();
    EXPECT_FALSE(UIBlockController::IsBlockController());
}

} // namespace
} // namespace Fenwyr::Testing

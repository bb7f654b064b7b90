#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/online_character_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "net/asking.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "records/social/social_group_data.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "ui/social/groups/ui_social_character.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace Fenwyr::Testing {
namespace {

void Press(bool byTouch, Spot spot, bool quickly = false) {
    if (byTouch) {
        quickly ? QuickTap(spot) : Tap(spot);
    } else {
        quickly ? ClickOnArrival(spot) : Click(spot);
    }
}

/// Opens the party window the way the player's own hand does: T by mouse, the menu's Party by touch; quickly, each
/// press and its release come within one frame.
void OpenThePartyWindow(bool byTouch, bool quickly = false) {
    if (byTouch) {
        Press(true, "Gameplay/MenuButton", quickly);
        WaitUntil([] { return FindWidget("TouchMenu/OpenParty") != nullptr; }, 3);
        Press(true, "TouchMenu/OpenParty", quickly);
    } else {
        quickly ? QuickPress(Engine::KeyCode::T) : PressKey(Engine::KeyCode::T);
    }
    WaitUntil([] { return FindWidget("Party/Leave") != nullptr || FindWidget("Party/NewParty") != nullptr; }, 5);
}

/// Makes a party from its window, which is left open, press by quick press.
void MakeAPartyQuickly(bool byTouch) {
    OpenThePartyWindow(byTouch, true);
    Press(byTouch, "Party/NewParty", true);
    WaitUntil([] { return FindWidget("PartyCreate/CreateParty") != nullptr; }, 3);
    Press(byTouch, "PartyCreate/CreateParty", true);
    WaitUntil([] { return FindWidget("Party/Leave") != nullptr; }, 5);
}

/// The party window's row of a member; waits for it.
Spot RowOf(const std::string& memberId) {
    const UISocialCharacter* found = nullptr;
    WaitUntil(
        [&] {
            for (const UISocialCharacter* row : Engine::Scenes::FindAll<UISocialCharacter>()) {
                found = row->Data().id == memberId ? row : found;
            }
            return found != nullptr;
        },
        5);
    return Spot(found->GetNode());
}

/// A text of the language files with its one name filled in.
std::string Filled(const char* text, const std::string& name) {
    std::string out = text;
    out.replace(out.find("{0}"), 3, name);
    return out;
}

constexpr const char* kLeadersButtons[] = {"Party/MakeLeader", "Party/Settings", "Party/Kick", "Party/Leave"};

/// The buttons of a leader's party window, as they lie on the screen.
std::vector<Engine::Rect> LeadersButtons() {
    std::vector<Engine::Rect> rects;
    for (const char* button : kLeadersButtons) {
        rects.push_back(ScreenRectOf(button));
    }
    return rects;
}

struct Hand {
    const char* name;
    bool hostByTouch;
    int width;
    int height;
};

class PartyWindowInPlace : public testing::TestWithParam<Hand> {};

// The leader keeps the party window open beside the guest's window while the guest joins and two more fill the party:
// its buttons stand where they stood, so a quick press at five frames a second where Leave stood asks whether to leave.
TEST_P(PartyWindowInPlace, ItsButtonsStandWhereTheyStoodWhenSomeoneJoins) {
    const bool byTouch = GetParam().hostByTouch;
    Peer guest([] { StartStarterGame(); });
    StartStarterGame(Options{.usesTouch = byTouch});
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    Engine::Screen::SetResolution(GetParam().width, GetParam().height, Engine::FullScreenMode::Windowed);
    const BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);

    // The guest's window is open first, and the invitation goes from it.
    if (byTouch) {
        Tap(OnScreen(other));
        Tap("Use");
    } else {
        Click(OnScreen(other));
        PressKey(Engine::KeyCode::E);
    }
    WaitUntil([] { return FindWidget("PlayerMenu/Trade") != nullptr; }, 5);
    OpenThePartyWindow(byTouch);
    Press(byTouch, "Party/NewParty");
    Press(byTouch, "PartyCreate/CreateParty");
    WaitUntil([] { return FindWidget("Party/Leave") != nullptr; }, 5);
    WaitUntil([] { return FindWidget("PlayerMenu/InviteToParty") != nullptr; }, 5);
    PassTime(0.3f);
    SavePicture(std::string("party_window_one_") + GetParam().name);
    const std::vector<Engine::Rect> before = LeadersButtons();

    Press(byTouch, "PlayerMenu/InviteToParty");
    guest.Do([] {
        WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
        Click("PartyInvitation/Accept");
    });
    WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 2; }, 10);
    PassTime(0.5f);
    SavePicture(std::string("party_window_two_") + GetParam().name);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(ScreenRectOf(kLeadersButtons[i]), before[i]) << kLeadersButtons[i] << " moved when the guest joined";
    }
    // Two more fill the party.
    std::vector<std::unique_ptr<PuppetGuest>> more;
    for (const char* name : {"Bosun", "Skipper"}) {
        more.push_back(std::make_unique<PuppetGuest>(NewDeckhand("Sura", name)));
        EXPECT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {more.back()->Entity()->Id()})), "done");
        EXPECT_EQ(Outcome(more.back()->Ask(Ids::AcceptPartyInvitation, {Me().PartyId(), Me().Id()})), "done");
    }
    WaitUntil([] { return GameInstance::JoinedParty->CountMember() == 4; }, 5);
    PassTime(0.5f);
    SavePicture(std::string("party_window_full_") + GetParam().name);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(ScreenRectOf(kLeadersButtons[i]), before[i]) << kLeadersButtons[i] << " moved when the party filled";
    }

    {
        const SlowFrames slow(5);
        if (byTouch) {
            QuickTap(before.back().Center());
        } else {
            ClickOnArrival(before.back().Center());
        }
    }
    WaitUntil([] { return FindWidget("MessageDialog/Yes") != nullptr; }, 3);
}

INSTANTIATE_TEST_SUITE_P(Hands, PartyWindowInPlace,
                         testing::Values(Hand{"ByTouch", true, 1280, 720}, Hand{"ByMouse", false, 1280, 720},
                                         Hand{"ByTouchAt1024", true, 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the guest's buttons stood before the host joined; kept over there, between two of its steps.
Engine::Rect s_leave;
Engine::Rect s_makeLeader;

// The same on a guest by mouse who leads, while the host joins by touch.
TEST(PartyWindowInPlace, ItsButtonsStandWhereTheyStoodOnALeadingGuest) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame(Options{.usesTouch = true});
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhandBeside(guest, host);
    guest.Do([] {
        Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
        PressKey(Engine::KeyCode::T);
        Click("Party/NewParty");
        Click("PartyCreate/CreateParty");
        WaitUntil([] { return FindWidget("Party/Leave") != nullptr; }, 5);
        BasePlayerCharacterEntity* other = nullptr;
        for (BasePlayerCharacterEntity* player : Engine::Scenes::FindAll<BasePlayerCharacterEntity>()) {
            other = player != &Me() ? player : other;
        }
        Click(OnScreen(*other));
        PressKey(Engine::KeyCode::E);
        WaitUntil([] { return FindWidget("PlayerMenu/InviteToParty") != nullptr; }, 5);
        PassTime(0.3f);
        SavePicture("party_window_guest_one");
        s_leave = ScreenRectOf("Party/Leave");
        s_makeLeader = ScreenRectOf("Party/MakeLeader");
        Click("PlayerMenu/InviteToParty");
    });
    WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
    Tap("PartyInvitation/Accept");
    guest.Do([] {
        WaitUntil([] { return GameInstance::JoinedParty->CountMember() == 2; }, 15);
        PassTime(0.5f);
        SavePicture("party_window_guest_two");
        EXPECT_EQ(ScreenRectOf("Party/Leave"), s_leave);
        EXPECT_EQ(ScreenRectOf("Party/MakeLeader"), s_makeLeader);
    });
}

/// How the guest plays, over there: "touch" or "mouse", frames a second, and the screen's width and height.
struct GuestHand {
    const char* name;
    bool byTouch;
    int framesPerSecond;
    int width;
    int height;

    std::string Encoded() const {
        return std::string(byTouch ? "touch " : "mouse ") + std::to_string(framesPerSecond) + " " +
               std::to_string(width) + " " + std::to_string(height);
    }
};

struct GuestsWay {
    bool byTouch = false;
    int framesPerSecond = 0;
    int width = 0;
    int height = 0;

    explicit GuestsWay(const std::string& encoded) {
        std::istringstream in(encoded);
        std::string hand;
        in >> hand >> framesPerSecond >> width >> height;
        byTouch = hand == "touch";
    }
};

class PartyWindowOpensInPlace : public testing::TestWithParam<GuestHand> {};

// Where the guest's buttons stood the frame its party was made; kept over there, between two of its steps.
std::vector<Engine::Rect> s_madeWith;

void ExpectTheWindowClearOfTheHotbar(bool byTouch, const char* when) {
    const Engine::Rect bar = ScreenRectOf(byTouch ? "TouchHotkeyBar" : "HotkeyBar");
    EXPECT_FALSE(ScreenRectOf("Party").Overlaps(bar)) << "the party window covers the hotbar " << when;
}

// A guest with no party makes one from the party window at a few frames a second, quick press by quick press: the
// window stands, in the frame the party is made and after, where it opens again once the host has joined, and keeps
// clear of the hotbar all along.
TEST_P(PartyWindowOpensInPlace, WhereItStandsFromThenOnClearOfTheHotbar) {
    const GuestHand& hand = GetParam();
    Peer guest([byTouch = hand.byTouch] { StartStarterGame(Options{.usesTouch = byTouch}); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhandBeside(guest, host);
    guest.Do(
        [](const std::string& encoded) {
            const GuestsWay way(encoded);
            Engine::Screen::SetResolution(way.width, way.height, Engine::FullScreenMode::Windowed);
            PassTime(0.3f);
            {
                const SlowFrames slow(static_cast<float>(way.framesPerSecond));
                MakeAPartyQuickly(way.byTouch);
                s_madeWith = LeadersButtons();
                ExpectTheWindowClearOfTheHotbar(way.byTouch, "in the frame the party is made");
                for (int frame = 1; frame <= 10; ++frame) {
                    StepFrames(1);
                    EXPECT_EQ(LeadersButtons(), s_madeWith) << frame << " frames after the party was made";
                }
                ExpectTheWindowClearOfTheHotbar(way.byTouch, "after the party is made");
                SavePicture("party_window_made_" + encoded);
                Press(way.byTouch, "Party/Close", true);
                WaitUntil([] { return FindWidget("Party/Leave") == nullptr; }, 3);
            }
            BasePlayerCharacterEntity* other = nullptr;
            for (BasePlayerCharacterEntity* player : Engine::Scenes::FindAll<BasePlayerCharacterEntity>()) {
                other = player != &Me() ? player : other;
            }
            Press(way.byTouch, OnScreen(*other));
            way.byTouch ? Tap("Use") : PressKey(Engine::KeyCode::E);
            WaitUntil([] { return FindWidget("PlayerMenu/InviteToParty") != nullptr; }, 5);
            Press(way.byTouch, "PlayerMenu/InviteToParty");
        },
        hand.Encoded());
    WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
    Click("PartyInvitation/Accept");
    guest.Do(
        [](const std::string& encoded) {
            const GuestsWay way(encoded);
            WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 2; }, 15);
            const SlowFrames slow(static_cast<float>(way.framesPerSecond));
            OpenThePartyWindow(way.byTouch, true);
            SavePicture("party_window_reopened_" + encoded);
            EXPECT_EQ(LeadersButtons(), s_madeWith) << "on opening again with the host in the party";
            ExpectTheWindowClearOfTheHotbar(way.byTouch, "on opening again");
        },
        hand.Encoded());
}

INSTANTIATE_TEST_SUITE_P(
    Hands, PartyWindowOpensInPlace,
    testing::Values(GuestHand{"ByMouseAt5", false, 5, 1280, 720}, GuestHand{"ByMouseAt15", false, 15, 1280, 720},
                    GuestHand{"ByMouseAt5On1024", false, 5, 1024, 768},
                    GuestHand{"ByMouseAt15On1024", false, 15, 1024, 768}, GuestHand{"ByTouchAt5", true, 5, 1280, 720},
                    GuestHand{"ByTouchAt15", true, 15, 1280, 720}, GuestHand{"ByTouchAt5On1024", true, 5, 1024, 768},
                    GuestHand{"ByTouchAt15On1024", true, 15, 1024, 768},
                    GuestHand{"ByTouchAt5OnWide", true, 5, 2400, 1080}),
    [](const auto& info) { return std::string(info.param.name); });

/// Starts the host, by mouse and with Hero, and takes in the guest beside it, both playing in the language; gives the
/// guest's character.
const BasePlayerCharacterEntity& HostBesideTheGuest(Peer& guest, const char* language) {
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior", "Hero"));
    LanguageManager::ChangeLanguage(language);
    guest.Do([](const std::string& language) { LanguageManager::ChangeLanguage(language); }, language);
    return AdmitDeckhandBeside(guest, host);
}

/// What each side reads, in one language.
struct Words {
    const char* language;
    const char* sent;
    const char* declined;
    const char* joined;
    const char* theyAccepted;
    const char* theyLeft;
    const char* youLeft;
    const char* leaderLeft;
    const char* kicked;
    const char* theyLeftTheGame;
};

class PartyWords : public testing::TestWithParam<Words> {};

// A host by mouse and a guest by touch: each side of an invitation, its refusal, a joining, a leave, the leader's
// leaving, a removal and a player's leaving the game reads what happened, in its own language. (A lapse is told to both
// sides as the invitation's window counts down.)
TEST_P(PartyWords, EachSideIsToldWhatHappened) {
    const Words& words = GetParam();
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    const BasePlayerCharacterEntity& other = HostBesideTheGuest(guest, words.language);
    const std::string guestName = other.CharacterName();

    // The host makes a party and invites the guest from its window; the guest joins by a tap.
    PressKey(Engine::KeyCode::T);
    Click("Party/NewParty");
    Click("PartyCreate/CreateParty");
    WaitUntil([] { return GameInstance::JoinedParty.has_value(); }, 5);
    PressKey(Engine::KeyCode::T);
    Click(OnScreen(other));
    PressKey(Engine::KeyCode::E);
    WaitUntil([] { return FindWidget("PlayerMenu/InviteToParty") != nullptr; }, 5);
    Click("PlayerMenu/InviteToParty");
    WaitUntil([&] { return ShowsText(Filled(words.sent, guestName)); }, 3);
    guest.Do(
        [](const std::string& declined) {
            WaitUntil([] { return FindWidget("PartyInvitation/Decline") != nullptr; }, 10);
            Tap("PartyInvitation/Decline");
            WaitUntil([&] { return ShowsText(declined); }, 3);
        },
        words.declined);
    WaitUntil([&] { return ShowsText(words.declined); }, 3);
    GameInstance::ClientPartyHandlers->RequestSendPartyInvitation({std::string(other.Id())}, {});
    guest.Do(
        [](const std::string& joined) {
            WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
            Tap("PartyInvitation/Accept");
            WaitUntil([&] { return ShowsText(joined); }, 3);
        },
        Filled(words.joined, "Hero"));
    WaitUntil([&] { return ShowsText(Filled(words.theyAccepted, guestName)); }, 3);

    // The guest leaves the party from its window.
    guest.Do(
        [](const std::string& youLeft) {
            Tap("Gameplay/MenuButton");
            Tap("TouchMenu/OpenParty");
            Tap("Party/Leave");
            Tap("MessageDialog/Yes");
            WaitUntil([] { return Me().PartyId() == 0; }, 5);
            WaitUntil([&] { return ShowsText(youLeft); }, 3);
            Tap("Party/Close");
        },
        words.youLeft);
    WaitUntil([&] { return ShowsText(Filled(words.theyLeft, guestName)); }, 3);

    // Invited again, the guest joins; then the host, who leads, leaves and so ends the party.
    GameInstance::ClientPartyHandlers->RequestSendPartyInvitation({std::string(other.Id())}, {});
    guest.Do([] {
        WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
        Tap("PartyInvitation/Accept");
        WaitUntil([] { return Me().PartyId() > 0; }, 5);
    });
    PressKey(Engine::KeyCode::T);
    Click("Party/Leave");
    Click("MessageDialog/Yes");
    WaitUntil([] { return !GameInstance::JoinedParty.has_value(); }, 5);
    WaitUntil([&] { return ShowsText(words.youLeft); }, 3);
    guest.Do([](const std::string& leaderLeft) { WaitUntil([&] { return ShowsText(leaderLeft); }, 3); },
             Filled(words.leaderLeft, "Hero"));
    PressKey(Engine::KeyCode::T);

    // Once more, and the host removes the guest from the party.
    PressKey(Engine::KeyCode::T);
    Click("Party/NewParty");
    Click("PartyCreate/CreateParty");
    WaitUntil([] { return GameInstance::JoinedParty.has_value(); }, 5);
    GameInstance::ClientPartyHandlers->RequestSendPartyInvitation({std::string(other.Id())}, {});
    guest.Do([] {
        WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 10);
        Tap("PartyInvitation/Accept");
        WaitUntil([] { return Me().PartyId() > 0; }, 5);
    });
    WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 2; }, 5);
    GameInstance::ClientPartyHandlers->RequestKickMemberFromParty({std::string(other.Id())}, {});
    guest.Do([](const std::string& kicked) { WaitUntil([&] { return ShowsText(kicked); }, 3); },
             Filled(words.kicked, "Hero"));

    // The guest leaves the game from its menu; the host is told who went.
    guest.Do([] {
        Tap("Gameplay/MenuButton");
        Tap("TouchMenu/OpenLogout");
        WaitUntil([] { return FindWidget("Guides/Logout") != nullptr; }, 3);
    });
    WaitUntil([&] { return ShowsText(Filled(words.theyLeftTheGame, guestName)); }, 15);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PartyWords,
    testing::Values(Words{"ENG", "Party invitation sent to {0}", "Party invitation declined",
                          "You joined the party of {0}.", "{0} accepted your party invitation and joined the party.",
                          "{0} left the party.", "You left the party.", "{0}, who led the party, left it",
                          "{0} removed you from the party.", "{0} left the game."},
                    Words{"TR", "Grup daveti {0} adlı oyuncuya gitti", "Grup daveti reddedildi",
                          "{0} adlı oyuncunun grubuna katıldın.", "{0} grup davetini kabul edip gruba katıldı.",
                          "{0} gruptan ayrıldı.", "Gruptan ayrıldın.", "Grubu yöneten {0} ayrıldı",
                          "{0} seni gruptan çıkardı.", "{0} oyundan ayrıldı."}),
    [](const auto& info) { return std::string(info.param.language); });

/// The party window's buttons as one player uses them, in one language.
struct ButtonsHand {
    const char* name;
    const char* language;
    bool byTouch;
    int framesPerSecond;
    const char* alone;
    const char* chooseFirst;
};

class PartyButtons : public testing::TestWithParam<ButtonsHand> {};

// A leader alone in the party, then with a member, and then as a member who does not lead: Make leader and Kick say
// why whenever they change nothing, with quick presses at a few frames a second, and a member sees neither.
TEST_P(PartyButtons, SayWhyWheneverTheyChangeNothing) {
    const ButtonsHand& hand = GetParam();
    StartStarterGame(Options{.usesTouch = hand.byTouch});
    HostOnLan(NewDeckhand("Warrior", "Hero"));
    LanguageManager::ChangeLanguage(hand.language);
    KeepGameMessages();
    PassTime(0.3f);
    const SlowFrames slow(static_cast<float>(hand.framesPerSecond));
    MakeAPartyQuickly(hand.byTouch);

    // Alone, with no row chosen.
    for (const char* button : {"Party/MakeLeader", "Party/Kick"}) {
        ForgetTold(UITextKeys::UI_ERROR_ALONE_IN_PARTY);
        Press(hand.byTouch, button, true);
        EXPECT_TRUE(HoldsWithin([] { return WasTold(UITextKeys::UI_ERROR_ALONE_IN_PARTY); }, 2)) << button;
        EXPECT_TRUE(HoldsWithin([&] { return ShowsText(hand.alone); }, 2)) << button;
    }
    // Alone, with the player's own row chosen: the host answers why.
    // A person's next tap comes a moment after the last window went.
    PassTime(0.3f);
    Press(hand.byTouch, RowOf(Me().Id()), true);
    for (auto [button, answer] : {std::pair{"Party/MakeLeader", UITextKeys::UI_ERROR_ALREADY_IS_PARTY_LEADER},
                                  std::pair{"Party/Kick", UITextKeys::UI_ERROR_CANNOT_KICK_PARTY_LEADER}}) {
        Press(hand.byTouch, button, true);
        WaitUntil([] { return FindWidget("MessageDialog/Yes") != nullptr; }, 3);
        Press(hand.byTouch, "MessageDialog/Yes", true);
        EXPECT_TRUE(HoldsWithin([answer] { return WasTold(answer); }, 3)) << button;
        WaitUntil([] { return FindWidget("MessageDialog/Okay") != nullptr; }, 3);
        Press(hand.byTouch, "MessageDialog/Okay", true);
        WaitUntil([] { return FindWidget("MessageDialog/Okay") == nullptr; }, 3);
        PassTime(0.3f);
    }

    // With a member and no row chosen (closing the window lets go of the choice).
    PuppetGuest bosun(NewDeckhand("Sura", "Bosun"));
    EXPECT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {bosun.Entity()->Id()})), "done");
    EXPECT_EQ(Outcome(bosun.Ask(Ids::AcceptPartyInvitation, {Me().PartyId(), Me().Id()})), "done");
    WaitUntil([] { return GameInstance::JoinedParty->CountMember() == 2; }, 5);
    Press(hand.byTouch, "Party/Close", true);
    WaitUntil([] { return FindWidget("Party/Kick") == nullptr; }, 3);
    OpenThePartyWindow(hand.byTouch, true);
    for (const char* button : {"Party/MakeLeader", "Party/Kick"}) {
        ForgetTold(UITextKeys::UI_ERROR_CHOOSE_SOMEONE_FIRST);
        Press(hand.byTouch, button, true);
        EXPECT_TRUE(HoldsWithin([] { return WasTold(UITextKeys::UI_ERROR_CHOOSE_SOMEONE_FIRST); }, 2)) << button;
        EXPECT_TRUE(HoldsWithin([&] { return ShowsText(hand.chooseFirst); }, 2)) << button;
    }

    // A member who does not lead is offered only Leave.
    EXPECT_EQ(Outcome(Ask(Ids::ChangePartyLeader, {bosun.Entity()->Id()})), "done");
    WaitUntil([] { return FindWidget("Party/MakeLeader") == nullptr; }, 3);
    StepFrames(2);
    for (const char* button : {"Party/MakeLeader", "Party/Settings", "Party/Kick"}) {
        EXPECT_EQ(FindWidget(button), nullptr) << button << " is offered to a member who does not lead";
    }
    EXPECT_NE(FindWidget("Party/Leave"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hands, PartyButtons,
                         testing::Values(ButtonsHand{"ByTouchInTurkishAt5", "TR", true, 5,
                                                     "Grupta yalnızsın: lider yapılacak ya da çıkarılacak kimse yok.",
                                                     "Önce listeden birini seç"},
                                         ButtonsHand{
                                             "ByMouseInEnglishAt15", "ENG", false, 15,
                                             "You are alone in the party: there is nobody to make leader or remove.",
                                             "Choose someone in the list first"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What each member reads of a change of leader and of an answer to an invitation, in one language, as quick presses
/// come at so many frames a second.
struct LeadershipWords {
    const char* name;
    const char* language;
    int framesPerSecond;
    const char* declinedBy;
    const char* acceptedBy;
    const char* joined;
    const char* newLeader;
    const char* youLead;
    const char* notInGame;
};

// Each process reads its row here by number.
constexpr LeadershipWords kLeadershipWords[] = {
    {"InEnglishAt15", "ENG", 15, "{0} declined your party invitation.",
     "{0} accepted your party invitation and joined the party.", "{0} joined the party.", "{0} now leads the party.",
     "You now lead the party.",
     "{0} is not in the game now: until they come back, the party has no leader in the game."},
    {"InTurkishAt5", "TR", 5, "{0} grup davetini reddetti.", "{0} grup davetini kabul edip gruba katıldı.",
     "{0} gruba katıldı.", "Grubu artık {0} yönetiyor.", "Grubu artık sen yönetiyorsun.",
     "{0} şu an oyunda değil: o dönene dek grubun oyunda bir lideri yok."},
};

/// The row's number, then one word, as the guest is passed them.
std::pair<const LeadershipWords*, std::string> OnTheGuest(const std::string& encoded) {
    std::istringstream in(encoded);
    int row = 0;
    std::string word;
    in >> row >> word;
    return {&kLeadershipWords[row], word};
}

/// From the open party window, chooses the member's row and presses Make leader, each a quick press; waits for the
/// promote dialog to ask.
void AskToPromote(bool byTouch, const std::string& memberId) {
    Press(byTouch, RowOf(memberId), true);
    Press(byTouch, "Party/MakeLeader", true);
    WaitUntil([] { return FindWidget("MessageDialog/Yes") != nullptr; }, 3);
}

class PartyLeadership : public testing::TestWithParam<int> {};

// A host by mouse and a guest by touch, every press a quick one at a few frames a second: the inviter is told who
// declined and who accepted, every member who now leads after each change of leader, and a member who is not in the
// game is made leader only with the dialog and the words after saying so.
TEST_P(PartyLeadership, EachMemberIsToldWhoLeadsAndTheInviterWhoAnswered) {
    const std::string row = std::to_string(GetParam());
    const LeadershipWords& words = kLeadershipWords[GetParam()];
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    const BasePlayerCharacterEntity& other = HostBesideTheGuest(guest, words.language);
    const std::string guestId(other.Id());
    const std::string guestName = other.CharacterName();
    EXPECT_EQ(Outcome(Ask(Ids::CreateParty, {false, false})), "done");

    for (const char* button : {"PartyInvitation/Decline", "PartyInvitation/Accept"}) {
        EXPECT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {guestId})), "done");
        guest.Do(
            [](const std::string& encoded) {
                const auto [words, button] = OnTheGuest(encoded);
                const SlowFrames slow(static_cast<float>(words->framesPerSecond));
                WaitUntil([&] { return FindWidget(button) != nullptr; }, 10);
                QuickTap(button);
            },
            row + " " + button);
        const bool accepted = std::string_view(button).ends_with("Accept");
        EXPECT_TRUE(HoldsWithin(
            [&] { return ShowsText(Filled(accepted ? words.acceptedBy : words.declinedBy, guestName)); }, 5))
            << button;
    }
    WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 2; }, 5);

    // The host makes the guest leader from its window.
    {
        const SlowFrames slow(static_cast<float>(words.framesPerSecond));
        OpenThePartyWindow(false, true);
        AskToPromote(false, guestId);
        Press(false, "MessageDialog/Yes", true);
        EXPECT_TRUE(HoldsWithin([&] { return ShowsText(Filled(words.newLeader, guestName)); }, 5)) << "on the host";
    }
    // On the guest, who then hands it back from its own window.
    guest.Do(
        [](const std::string& encoded) {
            const auto [words, hostId] = OnTheGuest(encoded);
            EXPECT_TRUE(HoldsWithin([&] { return ShowsText(words->youLead); }, 5)) << "on the guest";
            const SlowFrames slow(static_cast<float>(words->framesPerSecond));
            OpenThePartyWindow(true, true);
            AskToPromote(true, hostId);
            QuickTap("MessageDialog/Yes");
            EXPECT_TRUE(HoldsWithin([&] { return ShowsText(Filled(words->newLeader, "Hero")); }, 5)) << "on the guest";
        },
        row + " " + std::string(Me().Id()));
    EXPECT_TRUE(HoldsWithin([&] { return ShowsText(words.youLead); }, 5)) << "on the host";

    // A third joins, then leaves the game and stays in the party; the host makes him leader.
    PuppetGuest bosun(NewDeckhand("Sura", "Bosun"));
    const std::string bosunId(bosun.Entity()->Id());
    EXPECT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {bosunId})), "done");
    EXPECT_EQ(Outcome(bosun.Ask(Ids::AcceptPartyInvitation, {Me().PartyId(), Me().Id()})), "done");
    EXPECT_TRUE(HoldsWithin([&] { return ShowsText(Filled(words.acceptedBy, "Bosun")); }, 5)) << "on the host";
    guest.Do(
        [](const std::string& encoded) {
            const LeadershipWords& words = *OnTheGuest(encoded).first;
            EXPECT_TRUE(HoldsWithin([&] { return ShowsText(Filled(words.joined, "Bosun")); }, 5)) << "on the guest";
            EXPECT_FALSE(ShowsText(Filled(words.acceptedBy, "Bosun"))) << "the guest invited nobody";
        },
        row);
    bosun.client.Stop();
    WaitUntil([&] { return !GameInstance::ClientOnlineCharacterHandlers->IsCharacterOnline(bosunId); }, 20);
    {
        const SlowFrames slow(static_cast<float>(words.framesPerSecond));
        AskToPromote(false, bosunId);
        EXPECT_TRUE(ShowsText(Filled(words.notInGame, "Bosun"))) << "the promote dialog";
        SavePicture(std::string("party_promote_away_") + words.name);
        Press(false, "MessageDialog/Yes", true);
        EXPECT_TRUE(HoldsWithin([&] { return ShowsText(Filled(words.newLeader, "Bosun")); }, 5)) << "on the host";
        EXPECT_TRUE(HoldsWithin([&] { return ShowsText(Filled(words.notInGame, "Bosun")); }, 5)) << "on the host";
    }
    guest.Do(
        [](const std::string& encoded) {
            const LeadershipWords& words = *OnTheGuest(encoded).first;
            EXPECT_TRUE(HoldsWithin([&] { return ShowsText(Filled(words.newLeader, "Bosun")); }, 5)) << "on the guest";
            EXPECT_TRUE(HoldsWithin([&] { return ShowsText(Filled(words.notInGame, "Bosun")); }, 5)) << "on the guest";
        },
        row);
}

INSTANTIATE_TEST_SUITE_P(Languages, PartyLeadership, testing::Range(0, 2),
                         [](const auto& info) { return std::string(kLeadershipWords[info.param].name); });

} // namespace
} // namespace Fenwyr::Testing

#include "control/camera/follow_camera_controls.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/ui_format_keys.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/starter_game.hpp"
#include "support/game/two_players.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "world/npcs/npc_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

// A click or a tap on another player walks up to them and chooses them; their window opens by the use key or the Use
// button. The player is told so once the walk has ended, by the control they play with, in their language.

namespace Fenwyr {
namespace {

using namespace Testing;

struct Choosing {
    const char* name;
    bool hostChooses;
    bool byTouch;
    const char* language;
    float framesPerSecond;
    /// The harbourmistress stands nearer the chooser than the one chosen, so the use key would open her talk.
    bool besideAnNpc;
    /// What the chooser is told.
    const char* word;
};

const Choosing kChoosings[] = {
    {"HostByTouch", true, true, "ENG", 5, false, "Guest is chosen: tap Use to open their window."},
    {"GuestByMouse", false, false, "TR", 15, false, "Hero seçildi: penceresini açmak için E'ye bas."},
    {"HostByMouseBesideAnNpc", true, false, "TR", 5, true,
     "E en yakındakini kullanır: Liman Reisi Nuvela, 1,5 m uzakta. Guest adlı oyuncuya (2,5 m uzakta) ondan daha "
     "yakın dur, sonra E'ye bas."},
    {"GuestByTouchBesideAnNpc", false, true, "ENG", 15, true,
     "Use works on what is nearest: Harbourmistress Nuvela, 1.5 m away. Step nearer to Hero (2.5 m away) than that, "
     "then tap Use."},
};

void PrintTo(const Choosing& choosing, std::ostream* out) {
    *out << choosing.name;
}

void StartByTouch() {
    StartStarterGame(Options{.usesTouch = true});
}

void StartByMouse() {
    StartStarterGame();
}

/// In the chooser's process: "LANGUAGE"; then turns the view to the other player.
void GetReadyToChoose(const std::string& language) {
    LanguageManager::ChangeLanguage(language);
    KeepGameMessages();
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    const Vector3 look = TheOtherPlayer().Position() - Me().Position();
    CameraRig().yRotation = glm::degrees(std::atan2(look.x, look.z));
    PassTime(1);
}

/// Whether any of the words on a chosen player has been told since the last asking.
bool WasToldOfTheChoice() {
    bool told = false;
    for (const UIFormatKeys word :
         {UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BY_KEY, UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BY_BUTTON,
          UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BEHIND_NEARER_BY_KEY,
          UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BEHIND_NEARER_BY_BUTTON}) {
        while (WasTold(word)) {
            told = true;
        }
    }
    return told;
}

/// In the chooser's process: "touch|mouse RATE WORD". Clicks or taps the other player at so many frames a second,
/// and waits for the word, which is said once. Where the other player is the nearest thing to use, the control that
/// it names then opens their window.
void ChooseAndUse(const std::string& handRateWord) {
    const bool byTouch = handRateWord.starts_with("touch");
    const std::size_t rateAt = handRateWord.find(' ') + 1;
    const std::size_t wordAt = handRateWord.find(' ', rateAt) + 1;
    const float rate = std::stof(handRateWord.substr(rateAt, wordAt - rateAt));
    const std::string word = handRateWord.substr(wordAt);
    {
        const SlowFrames slow(rate);
        byTouch ? QuickTap(OnScreen(TheOtherPlayer())) : ClickOnArrival(OnScreen(TheOtherPlayer()));
        EXPECT_TRUE(HoldsWithin([&] { return ShowsText(word); }, 10))
            << "not told; the walk ended " << glm::distance(Me().Position(), TheOtherPlayer().Position())
            << " m from the other player";
    }
    const bool nearer = WasTold(UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BEHIND_NEARER_BY_KEY) ||
                        WasTold(UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BEHIND_NEARER_BY_BUTTON);
    WasToldOfTheChoice();
    PassTime(3);
    EXPECT_FALSE(WasToldOfTheChoice()) << "told again while the choice stands";
    if (nearer) {
        return;
    }
    byTouch ? QuickTap("Actions/Use") : PressKey(Engine::KeyCode::E);
    EXPECT_TRUE(HoldsWithin([] { return FindWidget("PlayerMenu/BeFriends") != nullptr; }, 5))
        << "the control that the word named did not open the other player's window";
    EXPECT_FALSE(IsTalking());
}

class ChoosingAPlayer : public testing::TestWithParam<Choosing> {};

TEST_P(ChoosingAPlayer, TellsHowToOpenTheirWindowOnceTheWalkEnds) {
    const Choosing choosing = GetParam();
    const bool guestByTouch = !choosing.hostChooses && choosing.byTouch;
    Peer guest(guestByTouch ? StartByTouch : StartByMouse);
    StartStarterGame(Options{.usesTouch = choosing.hostChooses && choosing.byTouch});
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    BasePlayerCharacterEntity& chooser = choosing.hostChooses ? host : visitor;
    BasePlayerCharacterEntity& chosen = choosing.hostChooses ? visitor : host;
    if (choosing.besideAnNpc) {
        // Within the use key's reach of both, the harbourmistress the nearer.
        const NpcEntity& npc = NpcNamed("Harbourmistress Nuvela");
        const Vector3 front = npc.GetNode().Forward();
        const Vector3 side = npc.GetNode().Right();
        chooser.Teleport(npc.Position() + front * 1.5f, Math::LookRotation(side), false);
        chosen.Teleport(npc.Position() + front * 1.5f + side * 2.5f, Math::LookRotation(-side), false);
    } else {
        // Beyond the use key's reach, so that the click walks there first.
        chosen.Teleport(chooser.Position() + Vector3(6, 0, 0), Math::kIdentity, false);
    }
    PassTime(1);

    const std::string ready = choosing.language;
    const std::string act =
        fmt::format("{} {} {}", choosing.byTouch ? "touch" : "mouse", choosing.framesPerSecond, choosing.word);
    if (choosing.hostChooses) {
        GetReadyToChoose(ready);
        ChooseAndUse(act);
    } else {
        guest.Do(GetReadyToChoose, ready);
        guest.Do(ChooseAndUse, act);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, ChoosingAPlayer, testing::ValuesIn(kChoosings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr

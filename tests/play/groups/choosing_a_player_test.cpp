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
// button, even where a guide stands nearer. The player is told so once the walk has ended, by the control they play
// with, in their language.

namespace Fenwyr {
namespace {

using namespace Testing;

/// Where the harbourmistress stands, whose talk the use key would open were the chosen player not chosen.
enum class Guide {
    Away,
    /// Within the use key's reach of both, nearer the chooser than the one chosen, from the click on.
    NearerAtTheClick,
    /// Beyond the use key's reach at the click, nearer than the one chosen where the walk ends.
    NearerAtTheWalksEnd,
};

struct Choosing {
    const char* name;
    bool hostChooses;
    bool byTouch;
    const char* language;
    float framesPerSecond;
    Guide guide;
    /// What the chooser is told.
    const char* word;
};

const Choosing kChoosings[] = {
    {"HostByTouch", true, true, "ENG", 5, Guide::Away, "Guest is chosen: tap Use to open their window."},
    {"GuestByMouse", false, false, "TR", 15, Guide::Away, "Hero seçildi: penceresini açmak için E'ye bas."},
    {"HostByMouseBesideAGuide", true, false, "TR", 5, Guide::NearerAtTheClick,
     "Guest seçildi: penceresini açmak için E'ye bas."},
    {"GuestByTouchBesideAGuide", false, true, "ENG", 15, Guide::NearerAtTheClick,
     "Hero is chosen: tap Use to open their window."},
    {"HostByMouseToAGuidesSide", true, false, "ENG", 15, Guide::NearerAtTheWalksEnd,
     "Guest is chosen: press E to open their window."},
    {"GuestByTouchToAGuidesSide", false, true, "TR", 5, Guide::NearerAtTheWalksEnd,
     "Hero seçildi: penceresini açmak için Kullan'a dokun."},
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
         {UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BY_KEY, UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BY_BUTTON}) {
        while (WasTold(word)) {
            told = true;
        }
    }
    return told;
}

/// In the chooser's process: "touch|mouse RATE WORD". Clicks or taps the other player at so many frames a second,
/// and waits for the word, which is said once; the control that it names then opens their window, seconds later.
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
    WasToldOfTheChoice();
    PassTime(3);
    EXPECT_FALSE(WasToldOfTheChoice()) << "told again while the choice stands";
    byTouch ? QuickTap("Actions/Use") : PressKey(Engine::KeyCode::E);
    EXPECT_TRUE(HoldsWithin([] { return FindWidget("PlayerMenu/BeFriends") != nullptr; }, 5))
        << "the control that the word named did not open the other player's window";
    EXPECT_FALSE(IsTalking()) << "the guide's talk opened";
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
    if (choosing.guide != Guide::Away) {
        const NpcEntity& npc = NpcNamed("Harbourmistress Nuvela");
        const Vector3 front = npc.GetNode().Forward();
        const Vector3 side = npc.GetNode().Right();
        // The walk from 4 m on her other side ends about where she stands within the use key's reach of both.
        const float start = choosing.guide == Guide::NearerAtTheClick ? 0.0f : -4.0f;
        chooser.Teleport(npc.Position() + front * 1.5f + side * start, Math::LookRotation(side), false);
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

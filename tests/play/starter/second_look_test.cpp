#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

// A phone has no keyboard, so the keys are not listed on its screen, in either language.
TEST(SecondLook, APhoneIsNotShownTheKeyboardKeys) {
    Engine::Screen::SetResolution(1560, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    SavePicture("second_look_touch");
    EXPECT_FALSE(ShowsText("W A S D: walk"));
    EXPECT_FALSE(ShowsText("F1: hide these hints"));
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.5f);
    SavePicture("second_look_touch_tr");
    EXPECT_FALSE(ShowsText("W A S D: yürü"));
}

// The character panel that is open when the language changes speaks the new one at once: class and numbers alike.
TEST(SecondLook, AnOpenCharacterPanelChangesLanguageAtOnce) {
    EnterTown("Warrior");
    PressKey(KeyCode::C);
    PassTime(0.5f);
    ASSERT_TRUE(ShowsText("Extra bag slots: 30"));
    ASSERT_TRUE(ShowsText("Warrior"));
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.1f);
    SavePicture("second_look_character_tr");
    EXPECT_TRUE(ShowsText("Ek çanta yeri: 30"));
    EXPECT_FALSE(ShowsText("Extra bag slots"));
    EXPECT_TRUE(ShowsText("Savaşçı"));
}

// A trade offered to a fallen player waits behind the death panel, whose button still takes the player to town.
TEST(SecondLook, ATradeRequestLeavesTheDeathPanelUsable) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhand(guest);
    guest.Do([] { ArriveIn("Drykeel"); });
    other.Teleport(host.Position() + Vector3(1, 0, 0), Math::kIdentity, false);
    PassTime(1);
    other.SetCurrentHp(0);
    other.Killed(EntityInfo::Empty);
    guest.Do([] { WaitUntil([] { return ShowsText("You have fallen"); }, 10); });
    PassTime(2);
    ASSERT_TRUE(host.Dealing().CallCmdSendDealingRequest(other.GetObjectId()));
    guest.Do([] {
        WaitUntil([] { return FindWidget("DealRequest/Accept") != nullptr; }, 10);
        PassTime(9);
        SavePicture("second_look_dead_trade");
        Click("Respawn in town");
        WaitUntil([] { return !Me().IsDead(); }, 10);
    });
}

} // namespace
} // namespace Fenwyr

#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "ui/hud/ui_entity_plates.hpp"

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
        Click("Respawn in safety");
        WaitUntil([] { return !Me().IsDead(); }, 10);
    });
}

/// The plate over a monster, if it is drawn.
const UICharacterEntity* ShownPlateOf(const BaseMonsterCharacterEntity& monster) {
    for (UICharacterEntity* plate : Engine::Scenes::FindAll<UICharacterEntity>()) {
        if (plate->Entity() == &monster && plate->IsPlateShown()) {
            return plate;
        }
    }
    return nullptr;
}

// Monsters of a pack that stand a few steps apart can each be read, and a pack far off does not crowd the screen.
TEST(SecondLook, APackOfMonstersShowsPlatesThatKeepApart) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    PassTime(1);
    const Vector3 ahead = hero.Position() + Vector3(0, 0, 7);
    std::vector<BaseMonsterCharacterEntity*> pack;
    for (const float across : {-3.0f, 0.0f, 3.0f}) {
        pack.push_back(&Spawn("templates/monsters/cockle_hopper", ahead + Vector3(across, 0, 0)));
    }
    BaseMonsterCharacterEntity& far = Spawn("templates/monsters/cockle_hopper", hero.Position() + Vector3(0, 0, 22));
    PassTime(0.5f);
    SavePicture("second_look_pack");
    // Three steps of ground where the pack stands, on the screen.
    const float steps = std::abs(OnScreen(ahead + Vector3(3, 0, 0)).x - OnScreen(ahead).x);
    for (const BaseMonsterCharacterEntity* monster : pack) {
        const UICharacterEntity* plate = ShownPlateOf(*monster);
        ASSERT_TRUE(plate);
        // The plate hangs in the world, so its width on the screen is that of its corners.
        const auto corners = plate->GetNode().FindComponent<Engine::RectTransform>()->WorldCorners();
        EXPECT_LT(std::abs(OnScreen(corners[2]).x - OnScreen(corners[1]).x), steps);
        EXPECT_GE(std::abs(OnScreen(corners[1]).y - OnScreen(corners[0]).y), 14.0f);
    }
    EXPECT_FALSE(ShownPlateOf(far));
}

} // namespace
} // namespace Fenwyr

/*
 * Plays an administration scene between a host and a guest through key presses, typed text and
 * clicks, and judges it by the host's bag, the text on screen and the guest's entity. SayInChat
 * carries the commands of both players, with the guest's steps handed to Peer as a lambda. The
 * steps build on each other, so their order matters.
 */
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

// The first Return opens the chat line and the second sends it; the half second lets the game act
// on it.
void SayInChat(std::string_view line) {
    PressKey(KeyCode::Return);
    Type(line);
    PressKey(KeyCode::Return);
    PassTime(0.5f);
}

// Gives null until a cutlass with sockets is in the bag, so it can be polled. The pointer leads
// into the bag's own list, so look it up again after the bag changes.
const CharacterItem* FindCutlass() {
    const auto& items = Me().NonEquipItems();
    const auto found = std::ranges::find_if(items, [](const CharacterItem& item) {
        return item.dataId == IdOf("Deckhand Cutlass") && !item.sockets.empty();
    });
    return found == items.end() ? nullptr : &*found;
}

// A game master opens the panel, makes a socketed cutlass with it, then summons a guest and kicks him. The guest's own
// command line is only chat, to him as to the others.
TEST(GMPanel, AGameMasterMakesASocketedWeaponThenSummonsAndKicksAGuest) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    // A Ref turns false once its entity is destroyed, which the last wait relies on; a plain
    // pointer would dangle there.
    const Engine::Ref<BasePlayerCharacterEntity> visitor = &AdmitDeckhand(guest);
    PassTime(1);

    guest.Do([] {
        SayInChat("/level 50");
        WaitUntil([] { return ShowsText("/level 50"); }, 5);
    });
    // The guest has already seen his line as chat, so a level still at 1 means it was not obeyed.
    EXPECT_EQ(visitor->Level(), 1);

    SayInChat("/gmpanel");
    WaitUntil([] { return ShowsText("GM Panel"); }, 5);
    PressKey(KeyCode::C);
    WaitUntil([] { return FindWidget("Character/GMPanelButton") != nullptr; }, 5);
    PassTime(0.3f);
    SavePicture("gm_panel_button");
    Click("Character/GMPanelButton");
    WaitUntil([] { return FindWidget("GMPanel/Create") != nullptr; }, 5);
    Click("Character/Close");

    TypeInto("GMPanel/ByTitle/Input", "Tayfa Palası");
    Click("GMPanel/ByTitle/Search");
    TypeInto("GMPanel/Key", "Deckhand_Cutlass");
    TypeInto("GMPanel/Amount", "1");
    TypeInto("GMPanel/Level", "3");
    Click("GMPanel/Sockets/Socket1");
    ScrollTo(WidgetNamed("Glint Tidebead"));
    Click("Glint Tidebead");
    PassTime(0.3f);
    SavePicture("gm_panel_en");
    LanguageManager::ChangeLanguage("TR");
    StepFrames(2);
    SavePicture("gm_panel_tr");
    LanguageManager::ChangeLanguage("ENG");
    EXPECT_TRUE(ShowsText("Deckhand Cutlass"));

    Click("GMPanel/Create");
    WaitUntil([] { return FindCutlass() != nullptr; }, 5);
    // The 3 typed as Level gives an item of level 4, one more than typed.
    EXPECT_EQ(FindCutlass()->level, 4);
    EXPECT_EQ(FindCutlass()->sockets.back(), IdOf("Glint Tidebead"));
    Click("GMPanel/Close");

    // Fifteen units away is well outside the 1.0 awaited below, so only a real move to the host
    // can end that wait.
    visitor->Teleport(host.Position() + Vector3(15, 0, 0), Math::kIdentity, false);
    PassTime(1);
    SayInChat("/summon Guest");
    WaitUntil([&] { return Math::Distance(visitor->Position(), host.Position()) < 1.0f; }, 5);

    SayInChat("/kick Guest");
    WaitUntil([] { return ShowsText("Kick character: Guest"); }, 5);
    WaitUntil([&] { return !visitor; }, 10);
}

} // namespace
} // namespace Fenwyr

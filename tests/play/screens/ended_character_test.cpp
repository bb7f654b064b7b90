#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <gtest/gtest.h>

// The playing character ends in each way that the game allows while its windows are open, a drag is held and an item
// cools down, and whatever is still on the screen is then refreshed, ticked and clicked.
namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

/// Changes the language on every frame until the condition holds, so that every view still open at any step of the
/// way is refreshed there.
void SwitchLanguageUntil(bool (*condition)(), float limitSeconds = 30.0f) {
    static bool s_turkish = false;
    WaitUntil(
        [condition] {
            s_turkish = !s_turkish;
            LanguageManager::ChangeLanguage(s_turkish ? "TR" : "ENG");
            return condition();
        },
        limitSeconds);
    LanguageManager::ChangeLanguage("ENG");
}

Engine::Node* BagCellOf(std::string_view item) {
    const Engine::Node* bagNode = FindWidget("Items/Bag");
    auto* bag = bagNode ? bagNode->FindComponent<UINonEquipItems>() : nullptr;
    if (!bag) {
        return nullptr;
    }
    UICharacterItemSelectionManager& manager = bag->CacheSelectionManager();
    for (int entry = 0; entry < manager.Count(); ++entry) {
        const BaseItem* shown = manager.Get(entry)->GetItem();
        if (shown && shown->Title() == item) {
            return &manager.Get(entry)->GetNode();
        }
    }
    return nullptr;
}

/// Server: gives the character what `OpenEveryViewOfThePlayer` shows.
void GiveFishAndDriftwood(BasePlayerCharacterEntity& character) {
    Give(character, "Grilled Fish", 3);
    Give(character, "Driftwood", 2);
    PassTime(0.3f);
}

/// The player's fish on the bar and cooling down, the bag, equipment, character, skill and quest windows open, and
/// the details of the fish shown.
void OpenEveryViewOfThePlayer() {
    BasePlayerCharacterEntity& me = Me();
    const int fish =
        me.NonEquipItems().FindIndex([](const CharacterItem& item) { return item.dataId == IdOf("Grilled Fish"); });
    ASSERT_GE(fish, 0);
    ASSERT_TRUE(me.AssignItemHotkey("Hotkey2", me.NonEquipItems()[fish]));
    PassTime(0.3f);
    PressKey(KeyCode::Digit2);
    WaitUntil([] { return IndexOfSkillUsage(Me(), SkillUsageType::UsableItem, IdOf("Grilled Fish")) >= 0; }, 5);
    for (const KeyCode key : {KeyCode::C, KeyCode::K, KeyCode::J, KeyCode::O, KeyCode::I}) {
        PressKey(key);
    }
    WaitUntil([] { return BagCellOf("Grilled Fish") && FindWidget("Items/Equipment"); }, 5);
    Click(*BagCellOf("Grilled Fish"));
    PassTime(0.3f);
}

/// `OpenEveryViewOfThePlayer`, and the driftwood held by the pointer.
void OpenEveryViewAndHoldADrag() {
    OpenEveryViewOfThePlayer();
    MoveMouse(*BagCellOf("Driftwood"));
    HoldKey(KeyCode::MouseLeft);
    MoveMouse(Vector2(200, 200));
    PassTime(0.2f);
}

/// `OpenEveryViewOfThePlayer`, and the screen asking how many fish to drop.
void OpenEveryViewAndAskHowManyToDrop() {
    OpenEveryViewOfThePlayer();
    // The details of the fish lie under the other windows, so it is asked as their Drop button asks.
    BagCellOf("Grilled Fish")->FindComponent<UICharacterItem>()->OnClickDrop();
    WaitUntil([] { return FindWidget("InputDialog/Confirm") != nullptr; }, 2);
}

/// What a player does to the screen that follows: answers a question left open, changes the language, gets a new
/// stack and gold, lets time pass and clicks the bag.
void TouchWhatIsShown() {
    ReleaseKey(KeyCode::MouseLeft);
    if (FindWidget("InputDialog/Confirm")) {
        Click("InputDialog/Confirm");
    }
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.2f);
    LanguageManager::ChangeLanguage("ENG");
    if (BasePlayerCharacterEntity* me = GameInstance::PlayingCharacterEntity(); me && Network().IsServer()) {
        Give(*me, "Driftwood", 1);
        me->SetGold(me->Gold() + 10);
        if (!FindWidget("Items/Bag")) {
            PressKey(KeyCode::I);
        }
        WaitUntil([] { return BagCellOf("Driftwood") != nullptr; }, 5);
        Click(*BagCellOf("Driftwood"));
    }
    PassTime(12);
}

bool AtHome() {
    return Engine::Scenes::ActiveName() == "home" && FindWidget("Menu") != nullptr;
}

TEST(EndedCharacter, AMapChangeLeavesNoViewOfTheCharacterThatLeft) {
    EnterTown("Warrior");
    Me().SetLevel(30);
    GiveFishAndDriftwood(Me());
    OpenEveryViewAndAskHowManyToDrop();
    const int fish = CountNonEquipItems(Me(), IdOf("Grilled Fish"));
    Engine::Ref<BasePlayerCharacterEntity> left = &Me();
    Network().WarpCharacter(Me(), "Wrackweed Shoals", {}, false, {});
    SwitchLanguageUntil([] {
        const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
        const BasePlayerCharacterEntity* player = Network().OwnCharacterEntity();
        return map && map->Id() == "Wrackweed Shoals" && player && !player->IsWarping();
    });
    EXPECT_FALSE(left);
    TouchWhatIsShown();
    // The question was about the character that left, and the one that arrived drops nothing for it.
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Grilled Fish")), fish);
}

/// Plays the saved character "Hero" from the home screen's list.
void SetSailAsHero() {
    Click("Play alone");
    // The last played is chosen already, and a click on it would set it aside.
    if (!FindWidget("Set sail")) {
        Click("Hero");
    }
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.2f);
    LanguageManager::ChangeLanguage("ENG");
    PassTime(0.2f);
    Click("Set sail");
    SwitchLanguageUntil([] { return GameInstance::PlayingCharacterEntity() != nullptr; });
    PassTime(0.5f);
}

TEST(EndedCharacter, LoggingOutToTheCharacterListLeavesNoViewOfTheCharacter) {
    StartStarterGame();
    LanRpgNetworkManager::SaveSystem().SaveCharacter(NewDeckhand("Shaman"));
    PassTime(1.5f);
    SetSailAsHero();
    GiveFishAndDriftwood(Me());
    OpenEveryViewAndHoldADrag();
    PressKey(KeyCode::F10);
    SwitchLanguageUntil([] { return GameInstance::PlayingCharacterEntity() == nullptr; });
    SwitchLanguageUntil(AtHome);
    TouchWhatIsShown();

    // The same character is played again from the list, and left again.
    SetSailAsHero();
    GiveFishAndDriftwood(Me());
    OpenEveryViewAndHoldADrag();
    PressKey(KeyCode::F10);
    SwitchLanguageUntil(AtHome);
    TouchWhatIsShown();
}

void GuestTouchesUntilHome() {
    SwitchLanguageUntil([] { return GameInstance::PlayingCharacterEntity() == nullptr; });
    SwitchLanguageUntil(AtHome);
    if (FindWidget("MessageDialog/Okay")) {
        Click("MessageDialog/Okay");
    }
    TouchWhatIsShown();
}

TEST(EndedCharacter, AGuestWhoseHostLeavesKeepsNoViewOfItsCharacter) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    GiveFishAndDriftwood(AdmitDeckhand(guest));
    guest.Do(OpenEveryViewAndHoldADrag);
    Network().StopHost();
    guest.Do(GuestTouchesUntilHome);
}

TEST(EndedCharacter, AKickedGuestKeepsNoViewOfItsCharacter) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhand(guest);
    GiveFishAndDriftwood(other);
    const ConnectionId connectionId = other.GetConnectionId();
    guest.Do(OpenEveryViewAndAskHowManyToDrop);
    Network().KickClient(connectionId, UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    guest.Do(GuestTouchesUntilHome);
}

TEST(EndedCharacter, ATradeWhosePartnerLeavesShowsNothingOfThePartner) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);
    host.Dealing().CallCmdSendDealingRequest(other.GetObjectId());
    guest.Do([] {
        WaitUntil([] { return ShowsText("wants to trade with you."); }, 10);
        Click("Accept");
    });
    WaitUntil([] { return ShowsText("Your offer"); }, 10);
    PressKey(KeyCode::I);
    PassTime(0.5f);

    static Engine::Ref<BasePlayerCharacterEntity> s_partner;
    s_partner = &other;
    guest.Do([] { Network().StopHost(); });
    SwitchLanguageUntil([] { return !s_partner; });
    SwitchLanguageUntil([] { return !ShowsText("Your offer"); }, 5);
    TouchWhatIsShown();
}

} // namespace
} // namespace Fenwyr

#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/character/heads_up/state_activators.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

bool Open(std::string_view path) {
    const Engine::Node* node = FindWidget(path);
    return node && node->IsActive();
}

struct Window {
    const char* name;
    int width;
    int height;
};

// Each panel that a player opens by hand comes up on its own key, lies wholly on the screen and leaves the always
// shown parts of the screen clear, at the usual shapes of a screen.
TEST(GameplayPanels, EachKeyOpensItsPanelClearOfTheRest) {
    EnterTown("Warrior");
    struct Toggle {
        KeyCode key;
        const char* panel;
    };
    const std::vector<Toggle> toggles{{KeyCode::T, "Gameplay/Talk/Party"}, {KeyCode::B, "Guides/AutoPlay"},
                                      {KeyCode::M, "Guides/BigMap"},       {KeyCode::F2, "Guides/Teleport"},
                                      {KeyCode::F3, "Guides/LeaderBoard"}, {KeyCode::F4, "Guides/Events"},
                                      {KeyCode::F9, "Guides/Settings"},    {KeyCode::F10, "Guides/Logout"}};
    const auto nameOf = [](std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); };
    for (const Window window : {Window{"16x9", 1280, 720}, Window{"4x3", 1024, 768}, Window{"21x9", 2520, 1080}}) {
        Engine::Screen::SetResolution(window.width, window.height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        const Engine::Rect screen{0, 0, static_cast<float>(window.width), static_cast<float>(window.height)};
        for (const Toggle& toggle : toggles) {
            SCOPED_TRACE(std::string(toggle.panel) + " at " + window.name);
            PressKey(toggle.key);
            PassTime(0.3f);
            ASSERT_TRUE(Open(toggle.panel));
            SavePicture(std::string("gameplay_key_") + nameOf(toggle.panel) + "_" + window.name);
            // A dialog shades the whole screen on purpose; its frame is what must keep clear.
            const std::string frame = std::string(toggle.panel) + "/Frame";
            const Engine::Rect box = ScreenRectOf(FindWidget(frame) ? frame : toggle.panel);
            EXPECT_EQ(box.Intersection(screen), box);
            for (const char* shown : {"Gameplay/Vitals", "Gameplay/PkMode", "Gameplay/Corner", "Gameplay/QuestTracker",
                                      "Gameplay/Chat", "Gameplay/HotkeyBar"}) {
                EXPECT_FALSE(box.Overlaps(ScreenRectOf(shown))) << shown;
            }
            if (FindWidget("MessageDialog")) {
                Click("OK");
            }
            PressKey(toggle.key);
            PassTime(0.3f);
            EXPECT_FALSE(Open(toggle.panel));
        }
    }
}

// The hunting panel grows by two lines once hunting is on; the key hints below it make way in either language, and
// the running effects beside the vitals cover neither.
TEST(GameplayPanels, SwitchingPlayerHuntingOnMovesTheKeyHintsDown) {
    BasePlayerCharacterEntity& me = EnterTown("Warrior");
    me.SetLevel(30);
    CharacterBuff poison = CharacterBuff::Create(BuffType::StatusEffect, IdOf("Poisoned"));
    poison.buffRemainsDuration = 60;
    me.Buffs().Add(poison);
    PassTime(0.5f);
    Click("Switch");
    EXPECT_TRUE(ShowsText("Turn player hunting on? Other players may then attack you, and you can turn it off again "
                          "only after 1 h."));
    Click("Yes");
    WaitUntil([&me] { return me.IsPkOn(); }, 5);
    for (const char* language : {"ENG", "TR"}) {
        SCOPED_TRACE(language);
        LanguageManager::ChangeLanguage(language);
        PassTime(0.3f);
        ASSERT_TRUE(Open("Gameplay/PkMode/Points"));
        EXPECT_FALSE(ScreenRectOf("Gameplay/PkMode").Overlaps(ScreenRectOf("Gameplay/KeyHints")));
        EXPECT_FALSE(ScreenRectOf("Gameplay/KeyHints").IsEmpty());
        EXPECT_FALSE(ScreenRectOf("Gameplay/Vitals/BuffIcon").Overlaps(ScreenRectOf("Gameplay/PkMode")));
        SavePicture(std::string("gameplay_hunting_on_") + language);
    }
    LanguageManager::ChangeLanguage("ENG");
}

/// Presses the switch of the hunting panel and says yes to its warning.
void SwitchPlayerHunting() {
    Click("Switch");
    Click("Yes");
    PassTime(0.5f);
}

// Player hunting is refused below level 10, with the level it needs. Switched on, it stays on across the host's map
// change, and so does the hour that it must stay on: a guest is never sent when it switched it on, so the host keeps
// that.
TEST(GameplayPanels, AGuestsPlayerHuntingAndItsHourOnOutlastAMapChange) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    visitor.SetLevel(9);
    guest.Do([] {
        ArriveIn("Drykeel");
        PassTime(0.5f);
        // The switch names the level it needs, in place of a warning about what hunting would bring.
        for (const auto& [language, refusal] :
             {std::pair("ENG", "Player hunting opens at level 10; you are level 9."),
              std::pair("TR", "Oyuncu avı 10. seviyede açılır; sen 9. seviyedesin.")}) {
            LanguageManager::ChangeLanguage(language);
            Click("Gameplay/PkMode/State/Toggle");
            PassTime(0.2f);
            EXPECT_TRUE(ShowsText(refusal)) << language;
            EXPECT_FALSE(Open("MessageDialog/Buttons/Yes")) << language;
            SavePicture(std::string("gameplay_hunting_level_") + language);
            Click("MessageDialog/Buttons/Okay");
            PassTime(0.2f);
        }
        LanguageManager::ChangeLanguage("ENG");
        PassTime(0.2f);
        EXPECT_TRUE(ShowsText("Player hunting off"));
    });
    visitor.SetLevel(30);
    guest.Do([] {
        PassTime(3);
        SwitchPlayerHunting();
        EXPECT_TRUE(ShowsText("Player hunting on"));
    });

    const std::string id = visitor.Id();
    TravelTo("Wrackweed Shoals");
    guest.Do([] {
        ArriveIn("Wrackweed Shoals");
        PassTime(1);
        EXPECT_TRUE(ShowsText("Player hunting on"));
        SwitchPlayerHunting();
        EXPECT_TRUE(ShowsText("Player hunting on"));
        // The host says how long hunting must stay on, and the guest sees it.
        WaitUntil([] { return ShowsText("You can turn player hunting off in"); }, 5);
    });
    const BasePlayerCharacterEntity* there = BasePlayerCharacterEntity::FindOnline(id);
    ASSERT_TRUE(there);
    EXPECT_TRUE(there->IsPkOn());
}

// Escape closes what was opened last: the message that a window brought up, and then the window.
TEST(GameplayPanels, EscapeClosesAMessageBeforeTheWindowBehindIt) {
    EnterTown("Sura");
    PressKey(KeyCode::H);
    WaitUntil([] { return FindWidget("MessageDialog") != nullptr; }, 5);
    ASSERT_TRUE(Open("Gameplay/Talk/Friends"));
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(FindWidget("MessageDialog"));
    EXPECT_TRUE(Open("Gameplay/Talk/Friends"));
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Open("Gameplay/Talk/Friends"));
}

// Talking to the town's clerks opens the windows that their trade needs beside what they say.
TEST(GameplayPanels, TheClerksOpenTheirBulkWindowsAndBanks) {
    EnterTown("Warrior");
    struct Visit {
        const char* npc;
        const char* menu;
        const char* window;
        bool picksFromTheBag;
    };
    for (const Visit visit : {Visit{"Tallyman Tezbek", "My storage and my bank.", "Shops/Banks", false},
                              Visit{"Tallyman Tezbek", "My guild's storage and bank.", "Shops/Banks", false},
                              Visit{"Anchorsmith Borrun", "Take something apart.", "Workshop/BulkDismantle", true},
                              Visit{"Chandler Pimsa", "Show me your goods.", "Shops/BulkSell", true}}) {
        SCOPED_TRACE(visit.menu);
        NpcEntity& npc = NpcNamed(visit.npc);
        StandBy(npc);
        Me().NpcAction().CallCmdNpcActivate(npc.GetObjectId());
        PassTime(0.5f);
        EXPECT_FALSE(Open(visit.window));
        Click(visit.menu);
        PassTime(0.5f);
        ASSERT_TRUE(Open(visit.window));
        // The window takes the place of the left column, hints included: a screen 720 pixels high has no room for
        // both. Its stacks are picked in the bag, which opens beside the talk.
        EXPECT_FALSE(Open("Gameplay/LeftColumn"));
        if (visit.picksFromTheBag) {
            ASSERT_TRUE(Open("Items/Bag"));
            EXPECT_FALSE(ScreenRectOf("Items/Bag").Overlaps(ScreenRectOf("Talk/NpcDialog")));
        }
        for (const Window window : {Window{"16x9", 1280, 720}, Window{"4x3", 1024, 768}, Window{"21x9", 2520, 1080}}) {
            Engine::Screen::SetResolution(window.width, window.height, Engine::FullScreenMode::Windowed);
            PassTime(0.2f);
            SavePicture(std::string("gameplay_clerk_") + WidgetNamed(visit.window).name + "_" + window.name);
            const Engine::Rect box = ScreenRectOf(visit.window);
            const Engine::Rect screen{0, 0, static_cast<float>(window.width), static_cast<float>(window.height)};
            EXPECT_EQ(box.Intersection(screen), box) << window.name;
            for (const char* shown : {"Gameplay/Vitals", "Gameplay/Corner", "Gameplay/QuestTracker", "Gameplay/Chat",
                                      "Gameplay/HotkeyBar", "Talk/NpcDialog"}) {
                EXPECT_FALSE(box.Overlaps(ScreenRectOf(shown))) << shown << " at " << window.name;
            }
        }
        Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
        Me().NpcAction().CallCmdSelectNpcDialogMenu(static_cast<std::uint8_t>(NpcDialog::CONFIRM_MENU_INDEX));
        PassTime(0.5f);
        SavePicture(std::string("gameplay_clerk_confirmed_") + visit.window[0] + "_" +
                    std::string(visit.npc).substr(0, 4));
        PressKey(KeyCode::Escape);
        PassTime(0.3f);
        PressKey(KeyCode::Escape);
        PassTime(0.3f);
        if (Open("Items/Bag")) {
            PressKey(KeyCode::I);
            PassTime(0.3f);
        }
        EXPECT_FALSE(Open(visit.window));
        EXPECT_TRUE(Open("Gameplay/KeyHints"));
    }
}

// The travel window closes once it has sent the player off, also to the map that they are in, where no new screen
// is made on arrival.
TEST(GameplayPanels, TravellingClosesTheTravelWindow) {
    BasePlayerCharacterEntity& me = EnterTown("Warrior");
    const Vector3 start = me.Position();
    me.Teleport(start + Vector3{6, 0, 6}, me.GetNode().Rotation(), false);
    PassTime(0.3f);
    PressKey(KeyCode::F2);
    WaitUntil([] { return Open("Guides/Teleport"); }, 2);
    // The lowest map comes first: the town itself.
    ASSERT_EQ(WidgetNamed("Guides/Teleport/MapTitle").FindComponent<Engine::Label>()->GetText(), "Drykeel");
    Click("Travel there");
    WaitUntil([&] { return Math::Distance(Me().Position(), start + Vector3{6, 0, 6}) > 1.0f; }, 5);
    PassTime(0.5f);
    EXPECT_FALSE(Open("Guides/Teleport"));
}

// Keys hidden with F1 stay hidden on the next map and in the next run, and come back only with F1.
TEST(GameplayPanels, HiddenKeyHintsStayHiddenAcrossMaps) {
    EnterTown("Warrior");
    ASSERT_TRUE(Open("Gameplay/KeyHints"));
    PressKey(KeyCode::F1);
    PassTime(0.2f);
    ASSERT_FALSE(Open("Gameplay/KeyHints"));
    // The choice is read back from the file, as the next run reads it.
    Engine::Preferences::Reload();
    TravelTo("Wrackweed Shoals");
    PassTime(0.5f);
    EXPECT_FALSE(Open("Gameplay/KeyHints"));
    PressKey(KeyCode::F1);
    PassTime(0.2f);
    EXPECT_TRUE(Open("Gameplay/KeyHints"));
    TravelTo("Drykeel");
    PassTime(0.5f);
    EXPECT_TRUE(Open("Gameplay/KeyHints"));
}

// Heads-up signs that stand for the shop, storage and workshop windows show exactly while their window is open.
TEST(GameplayPanels, WindowSignsShowWhileTheirWindowIsOpen) {
    BasePlayerCharacterEntity& me = EnterTown("Warrior");
    HeadsUpParts signs;
    signs.Add<ShopUIActivator>()
        .Add<StorageUIActivator>()
        .Add<DismantleItemUIActivator>()
        .Add<RepairItemUIActivator>()
        .Add<EnhanceSocketItemUIActivator>();
    PassTime(0.2f);
    EXPECT_EQ(signs.Shown(), "00000");

    const auto closeAll = [] {
        for (int press = 0; press < 3; ++press) {
            PressKey(KeyCode::Escape);
            PassTime(0.3f);
        }
        if (Open("Items/Bag")) {
            PressKey(KeyCode::I);
            PassTime(0.3f);
        }
    };
    struct Visit {
        const char* npc;
        const char* menu;
        bool confirms;
        const char* signs;
    };
    // The storage opens once the player takes up the clerk's offer.
    for (const Visit visit : {Visit{"Chandler Pimsa", "Show me your goods.", false, "10000"},
                              Visit{"Tallyman Tezbek", "My storage and my bank.", true, "01000"},
                              Visit{"Anchorsmith Borrun", "Take something apart.", false, "00100"}}) {
        SCOPED_TRACE(visit.menu);
        NpcEntity& npc = NpcNamed(visit.npc);
        StandBy(npc);
        me.NpcAction().CallCmdNpcActivate(npc.GetObjectId());
        PassTime(0.5f);
        Click(visit.menu);
        PassTime(0.5f);
        if (visit.confirms) {
            me.NpcAction().CallCmdSelectNpcDialogMenu(static_cast<std::uint8_t>(NpcDialog::CONFIRM_MENU_INDEX));
            PassTime(0.5f);
        }
        EXPECT_EQ(signs.Shown(), visit.signs);
        closeAll();
        EXPECT_EQ(signs.Shown(), "00000");
    }

    // The repair and socket windows open from an item's own buttons.
    const int cutlass = Give(me, "Pilot Cutlass");
    PassTime(0.3f);
    IItemUIVisibilityManager& screen = *GameInstance::ItemUIVisibilityManager.Get();
    screen.ShowRepairItemDialog(InventoryType::NonEquipItems, cutlass);
    PassTime(0.3f);
    EXPECT_EQ(signs.Shown(), "00010");
    closeAll();
    screen.ShowEnhanceSocketItemDialog(InventoryType::NonEquipItems, cutlass);
    PassTime(0.3f);
    EXPECT_EQ(signs.Shown(), "00001");
}

// The character panel's buttons open the portrait, frame and title pickers over its own right half.
TEST(GameplayPanels, TheCharacterPanelOpensTheLookPickers) {
    EnterTown("Warrior");
    PressKey(KeyCode::C);
    PassTime(0.3f);
    for (const char* picker : {"PortraitPicker", "FramePicker", "TitlePicker"}) {
        SCOPED_TRACE(picker);
        const std::string button =
            std::string("Character/Looks/Change") + (std::string(picker).substr(0, std::string(picker).size() - 6));
        Click(button);
        PassTime(0.3f);
        ASSERT_TRUE(Open(std::string("Character/") + picker));
        SavePicture(std::string("gameplay_looks_") + picker);
        const Engine::Rect box = ScreenRectOf(std::string("Character/") + picker);
        EXPECT_EQ(box.Intersection(ScreenRectOf("Gameplay/Character")), box);
        EXPECT_FALSE(box.Overlaps(ScreenRectOf("Character/Looks")));
        Click(button);
        PassTime(0.3f);
        EXPECT_FALSE(Open(std::string("Character/") + picker));
    }
}

// Stay calls the leaving off. Pressing F10 again later counts the whole ten seconds once more, so a second Stay in the
// middle of it keeps the player in the game too; left alone, the count then ends the game.
TEST(GameplayPanels, StayCallsTheLeavingOffAndTheNextLeaveCountsAfresh) {
    EnterTown("Warrior");
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        PressKey(KeyCode::F10);
        PassTime(7.5f);
        ASSERT_TRUE(Open("Guides/Logout"));
        EXPECT_EQ(WidgetNamed("Logout/SecondsLeft").FindComponent<Engine::Label>()->PlainText(), "2");
        QuickClick("Stay");
        PassTime(5);
        ASSERT_FALSE(Open("Guides/Logout"));
        ASSERT_TRUE(GameInstance::PlayingCharacterEntity());
    }
    PressKey(KeyCode::F10);
    PassTime(9.5f);
    EXPECT_TRUE(GameInstance::PlayingCharacterEntity());
    WaitUntil([] { return !GameInstance::PlayingCharacterEntity(); }, 2);
}

// The host's tracker counts the iron as it is mined, not only when the quest list changes.
TEST(GameplayPanels, TheTrackerCountsWhatIsMinedAsItIsMined) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    hero.AcceptQuest(IdOf("Iron in the Mud"));
    PassTime(1);
    ASSERT_TRUE(ShowsText("Mine Bilge Iron: 0/5"));
    const int pick = Give(hero, "Mudpick");
    GameInstance::ClientInventoryHandlers->RequestEquipWeapon({pick, 0, false}, {});
    HarvestableEntity* vein = nullptr;
    for (HarvestableEntity* source : Engine::Scenes::FindAll<HarvestableEntity>()) {
        if (source->harvestable->Id() == "Ore Vein" && !source->IsDead()) {
            vein = source;
        }
    }
    ASSERT_TRUE(vein);
    hero.Teleport(vein->Position() + Vector3(0, 0, 2.5f), Math::kIdentity, false);
    PassTime(1);
    ASSERT_EQ(hero.GetEquipWeapons().rightHand.dataId, IdOf("Mudpick"));
    for (int strike = 0; strike < 60 && CountNonEquipItems(hero, IdOf("Bilge Iron")) < 2; ++strike) {
        if (!vein->IsDead()) {
            Click(OnScreen(*vein));
        }
        PassTime(0.5f);
    }
    ASSERT_GE(CountNonEquipItems(hero, IdOf("Bilge Iron")), 2);
    // Within a moment the tracker shows what the bag holds, however many strikes are still landing.
    WaitUntil(
        [&hero] {
            return ShowsText(fmt::format("Mine Bilge Iron: {}/5", CountNonEquipItems(hero, IdOf("Bilge Iron"))));
        },
        1.5f);
    SavePicture("tracker_counts_mined_iron");

    // Iron put down and picked up again is counted as it comes back.
    PassTime(3);
    const auto trackerFollowsTheBag = [&hero] {
        return ShowsText(fmt::format("Mine Bilge Iron: {}/5", CountNonEquipItems(hero, IdOf("Bilge Iron"))));
    };
    const int index = IndexOfNonEquipItem(hero, IdOf("Bilge Iron"));
    ASSERT_TRUE(hero.CallCmdDropItem(index, hero.NonEquipItems()[index].amount));
    WaitUntil([&hero] { return CountNonEquipItems(hero, IdOf("Bilge Iron")) == 0; }, 2);
    WaitUntil(trackerFollowsTheBag, 1.5f);
    for (int press = 0; press < 10 && CountNonEquipItems(hero, IdOf("Bilge Iron")) == 0; ++press) {
        PressKey(Engine::KeyCode::Z);
        PassTime(0.5f);
    }
    ASSERT_GT(CountNonEquipItems(hero, IdOf("Bilge Iron")), 0);
    WaitUntil(trackerFollowsTheBag, 1.5f);
}

// A strike on an ore vein that yields nothing says so, with the chance that it had, in English and in Turkish; it is
// never a bare "Failed" beside the iron of the strike before.
TEST(GameplayPanels, AStrikeThatYieldsNothingSaysWhatChanceItHad) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    const int pick = Give(hero, "Mudpick");
    GameInstance::ClientInventoryHandlers->RequestEquipWeapon({pick, 0, false}, {});
    PassTime(1);
    ASSERT_EQ(hero.GetEquipWeapons().rightHand.dataId, IdOf("Mudpick"));
    struct Language {
        const char* key;
        const char* told;
        const char* bare;
    };
    for (const Language language : {Language{"ENG", "That try gave nothing: its chance was ", "Failed"},
                                    Language{"TR", "Bu deneme bir şey vermedi: şansı %", "Başarısız"}}) {
        SCOPED_TRACE(language.key);
        LanguageManager::ChangeLanguage(language.key);
        bool isTold = false;
        bool isBare = false;
        for (int strike = 0; strike < 60 && !isTold && !isBare; ++strike) {
            HarvestableEntity* vein = nullptr;
            for (HarvestableEntity* source : Engine::Scenes::FindAll<HarvestableEntity>()) {
                if (source->harvestable->Id() == "Ore Vein" && !source->IsDead()) {
                    vein = source;
                }
            }
            ASSERT_TRUE(vein);
            if (Math::Distance(hero.Position(), vein->Position()) > 3.0f) {
                hero.Teleport(vein->Position() + Vector3(0, 0, 2.5f), Math::kIdentity, false);
                PassTime(0.5f);
            }
            Click(OnScreen(*vein));
            PassTime(0.5f);
            isBare = ShowsText(language.bare);
            isTold = ShowsText(language.told);
        }
        EXPECT_FALSE(isBare) << "a strike was told only that it failed";
        EXPECT_TRUE(isTold);
        SavePicture(fmt::format("strike_yields_nothing_{}", language.key));
        PassTime(4);
    }
    LanguageManager::ChangeLanguage("ENG");
}

} // namespace
} // namespace Fenwyr

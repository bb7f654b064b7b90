#include "control/base_player_character_controller.hpp"
#include "control/camera/camera_controllers.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/input/input.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_actions.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/slow_line.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/widget_screen.hpp"
#include "ui/hud/pairing/ui_dealing.hpp"
#include "ui/hud/scenes/ui_scene_gameplay.hpp"
#include "ui/hud/ui_chat.hpp"
#include "ui/hud/ui_combat_text.hpp"
#include "ui/hud/ui_entity_plates.hpp"
#include "ui/hud/ui_game_message_handler.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "world/npcs/npc_entity.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

TEST(GameplayScreen, EnteringTheTownShowsTheScreen) {
    EnterTown("Warrior");
    PassTime(1);
    SavePicture("gameplay_town");
    EXPECT_NE(FindWidget("Gameplay"), nullptr);
    PressKey(KeyCode::C);
    PassTime(0.5f);
    SavePicture("gameplay_character_panel");
    EXPECT_TRUE(ShowsText("Attributes"));
    PressKey(KeyCode::Escape);
    PassTime(0.5f);
    EXPECT_FALSE(ShowsText("Attributes"));
    LanguageManager::ChangeLanguage("TR");
    PassTime(1);
    SavePicture("gameplay_town_tr");

    // A long name wraps on its plates instead of running off them.
    const std::string name = "Bartholomew Featherstonehaugh-Vandersloot of the Unreasonably Long Name";
    Me().SetCharacterName(name);
    PassTime(1);
    SavePicture("gameplay_long_name");
    EXPECT_TRUE(ShowsText(name));
}

// Notices show above the windows but take no pointer, so that what lies under one is still clicked.
TEST(GameplayScreen, NoticesOverAWindowLetThePointerThrough) {
    EnterTown("Warrior");
    PressKey(KeyCode::J);
    PassTime(0.5f);
    for (const UITextKeys key : {UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS,
                                 UITextKeys::UI_LABEL_SUCCESS, UITextKeys::UI_ERROR_ONLY_HOST_CHANGES_MAP}) {
        ClientGenericActions::ClientReceiveGameMessage(key);
    }
    PassTime(0.2f);
    const Engine::Node& messages = *Engine::Scenes::Find<UIGameMessageHandler>()->messageContainer;
    ASSERT_EQ(messages.ChildCount(), 4);
    int overWindows = 0;
    for (int index = 0; index < messages.ChildCount(); ++index) {
        const Vector2 middle = Engine::RectTransform::Of(messages.Child(index)).WorldRect().Center();
        const std::vector<Engine::WidgetHit> hits = Engine::Canvas::Raycast(middle);
        if (!hits.empty()) {
            EXPECT_FALSE(hits.front().node->IsChildOf(messages)) << "notice " << index << " takes the pointer";
            ++overWindows;
        }
    }
    SavePicture("gameplay_notices_over_journal");
    EXPECT_GT(overWindows, 0) << "no window lies under the notices";
}

// However many notices come at once, the stack keeps the middle of the screen clear, where the fight goes on: it holds
// the latest four, each of them long enough to wrap, on a desktop window, an old tablet and a phone.
TEST(GameplayScreen, NoticesThatComeTogetherLeaveTheMiddleOfTheScreenClear) {
    EnterTown("Warrior");
    const std::string broth = Engine::Text::ToString(IdOf("Kelp Broth"));
    const std::pair<UIFormatKeys, std::vector<std::string>> notices[] = {
        {UIFormatKeys::UI_FORMAT_DRUNK_BY_ITSELF_AT_LOW_HP, {broth, "50"}},
        {UIFormatKeys::UI_FORMAT_DRUNK_BY_ITSELF_AT_LOW_MP, {broth, "30"}},
        {UIFormatKeys::UI_FORMAT_PET_FALLEN, {"1800"}},
        {UIFormatKeys::UI_FORMAT_TOO_FAR_TO_CLICK, {"Cockle Hopper", "112", "100"}},
        {UIFormatKeys::UI_FORMAT_WAY_SHOWN, {"Harbourmistress Nuvela", "40"}},
        {UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH, {"Sluice Clanker", "15", "10"}},
        {UIFormatKeys::UI_FORMAT_SKILL_COOLING_DOWN, {"3"}},
    };
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        for (const auto& [format, arguments] : notices) {
            ClientGenericActions::ClientReceiveGameMessage(format, arguments);
        }
        PassTime(0.2f);
        SavePicture(fmt::format("gameplay_notices_together_{}", width));
        Engine::Node& messages = *Engine::Scenes::Find<UIGameMessageHandler>()->messageContainer;
        int shown = 0;
        for (Engine::Node* toast : messages.Children()) {
            if (toast->IsActive()) {
                ++shown;
                // Screen heights run upwards.
                EXPECT_GT(Engine::RectTransform::Of(*toast).WorldRect().y, 0.5f * Engine::Screen::Height());
            }
        }
        EXPECT_EQ(shown, 4);
        PassTime(3.5f);
    }
}

TEST(GameplayScreen, SelectingSomebodyShowsTheirPlateAtTheTop) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    BaseMonsterCharacterEntity& foe = Spawn("templates/monsters/silt_nipper", hero.Position() + Vector3(0, 0, 4));
    BasePlayerCharacterController& controller = *BasePlayerCharacterController::Singleton();
    controller.SelectedEntity = static_cast<ITargetableEntity*>(&foe);
    PassTime(0.5f);
    SavePicture("gameplay_target");
    const UICharacterEntity& plate = *Engine::Scenes::Find<UISceneGameplay>()->uiTargetCharacter;
    EXPECT_TRUE(plate.IsVisible());
    EXPECT_EQ(plate.Entity(), &foe);
    EXPECT_EQ(plate.uiTextTitle->GetText(), foe.characterDatabase->Title());

    // A hit on it shows one number over it, half a second later.
    DamageHit hit{.fromPosition = hero.Position(),
                  .instigator = hero.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
    hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {5, 5};
    foe.ApplyDamage(hit);
    PassTime(0.7f);
    SavePicture("gameplay_combat_number");
    const auto numbers = Engine::Scenes::FindAll<UICombatText>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_FALSE(numbers.front()->textComponent->GetText().empty());

    controller.SelectedEntity = nullptr;
    PassTime(0.5f);
    EXPECT_FALSE(plate.IsVisible());
}

TEST(GameplayScreen, AnNpcPlateFollowsItsTitleAndShowsOnlyWithinReach) {
    EnterTown("Warrior");
    NpcEntity& npc = NpcNamed("Harbourmistress Nuvela");
    UINpcEntity* plate = nullptr;
    for (UINpcEntity* found : Engine::Scenes::FindAll<UINpcEntity>()) {
        if (found->Entity() == &npc) {
            plate = found;
        }
    }
    ASSERT_TRUE(plate);

    // A title given while the game runs reaches the plate, and an NPC is no character.
    npc.SetTitle("Ferry Warden Nuvela");
    PassTime(0.2f);
    EXPECT_EQ(plate->uiTextTitle->GetText(), "Ferry Warden Nuvela");

    const float distance = Math::Distance(npc.Position(), Me().Position());
    struct Case {
        PlateVisibility visibility;
        float reach;
        bool isSelected;
        bool isShown;
    };
    for (const Case& test : {Case{PlateVisibility::VisibleWhenNearby, distance + 0.05f, false, true},
                             Case{PlateVisibility::VisibleWhenNearby, distance - 0.05f, false, false},
                             Case{PlateVisibility::VisibleWhenSelected, distance + 1, false, false},
                             Case{PlateVisibility::VisibleWhenSelected, distance + 1, true, true},
                             Case{PlateVisibility::VisibleWhenSelected, distance - 1, true, false},
                             Case{PlateVisibility::AlwaysVisible, 0, false, true}}) {
        plate->visibility = test.visibility;
        plate->visibleDistance = test.reach;
        BasePlayerCharacterController::Singleton()->SelectedEntity =
            test.isSelected ? static_cast<ITargetableEntity*>(&npc) : nullptr;
        PassTime(0.6f);
        EXPECT_EQ(plate->IsPlateShown(), test.isShown)
            << static_cast<int>(test.visibility) << " " << test.reach - distance << " " << test.isSelected;
    }
}

TEST(GameplayScreen, ALineTypedInTheChatIsSentAndShownAsWritten) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    PassTime(1);
    const Vector3 start = hero.Position();
    PressKey(KeyCode::Return);
    // Typing moves nobody: these are walking keys.
    Type("wasd <color=red>not red</color> çğüşöı");
    PassTime(0.5f);
    SavePicture("gameplay_chat_typing");
    PressKey(KeyCode::Return);
    WaitUntil([] { return ShowsText("wasd <color=red>not red</color> çğüşöı"); }, 5);
    SavePicture("gameplay_chat_line");
    EXPECT_LT(Math::Distance(start, hero.Position()), 0.01f);
}

/// The height on the screen of the shown label that holds the text; throws when there is none.
float HeightOf(std::string_view part) {
    for (const Engine::Label* label : Engine::Scenes::FindAll<Engine::Label>()) {
        if (label->GetNode().IsActive() && Engine::Text::Contains(label->PlainText(), part)) {
            return Engine::RectTransform::Of(label->GetNode()).WorldRect().Center().y;
        }
    }
    throw std::runtime_error("No label shows " + std::string(part));
}

// The chat lists its lines in the order in which they came, whatever their channels: a guest sees the host's later
// line below the announcements that came before it, not with the host's first line above them.
TEST(GameplayScreen, ChatLinesStandInTheOrderInWhichTheyCame) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhandBeside(guest, Me());
    const auto say = [](std::string_view line) {
        PressKey(KeyCode::Return);
        Type(line);
        PressKey(KeyCode::Return);
        PassTime(0.5f);
    };
    say("first");
    Network().ServerSendSystemAnnounce("The siege begins");
    PassTime(0.5f);
    Network().ServerSendSystemAnnounce("The gate holds");
    PassTime(0.5f);
    say("later");
    guest.Do([] {
        WaitUntil([] { return ShowsText("Hero: later"); }, 10);
        const std::vector<float> heights{HeightOf("Hero: first"), HeightOf("The siege begins"),
                                         HeightOf("The gate holds"), HeightOf("Hero: later")};
        EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater<>()))
            << heights[0] << " " << heights[1] << " " << heights[2] << " " << heights[3];
    });
}

// The screen of a new map shows the chat as it was, at its newest line, from its first frame on: it never shows its
// oldest lines for a moment.
TEST(GameplayScreen, TheChatStaysAtItsNewestLineOverAMapLoad) {
    EnterTown("Warrior");
    for (int line = 1; line <= 15; ++line) {
        Network().ServerSendSystemAnnounce(fmt::format("Line {}", line));
    }
    PassTime(1);
    Network().WarpCharacter(Me(), "Wrackweed Shoals", {}, false, {});
    int framesAtTheTop = 0;
    int framesShown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames(1);
        const auto* chat = Engine::Scenes::Find<UIChatHandler>();
        const Engine::ScrollView* lines = chat ? chat->scrollRect.Get() : nullptr;
        const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
        if (lines && lines->GetNode().IsActive() && player && player->CurrentMapName() == "Wrackweed Shoals") {
            ++framesShown;
            framesAtTheTop += lines->NormalizedPosition().y > 0.01f ? 1 : 0;
        }
    }
    EXPECT_GT(framesShown, 10);
    EXPECT_EQ(framesAtTheTop, 0);
}

// A quick typist's last letters and Enter can come in one frame; they still belong to the line, not to the panels.
TEST(GameplayScreen, KeysTypedInTheFrameThatSendsTheLineOpenNoPanel) {
    EnterTown("Warrior");
    PassTime(1);
    PressKey(KeyCode::Return);
    for (const KeyCode key : {KeyCode::H, KeyCode::I}) {
        Engine::Input::Post(Engine::InputEvents::Key{key, true});
        Engine::Input::Post(Engine::InputEvents::Text{key == KeyCode::H ? "h" : "i"});
        Engine::Input::Post(Engine::InputEvents::Key{key, false});
    }
    Engine::Input::Post(Engine::InputEvents::Key{KeyCode::Return, true});
    Engine::Input::Post(Engine::InputEvents::Key{KeyCode::Return, false});
    PassTime(0.5f);
    EXPECT_TRUE(ShowsText("Hero: hi"));
    EXPECT_FALSE(FindWidget("Friends"));
    EXPECT_FALSE(FindWidget("Items/Bag"));
    PressKey(KeyCode::I);
    EXPECT_TRUE(FindWidget("Items/Bag"));
}

TEST(GameplayScreen, ADeathOffersBothRespawnsAfterTenSeconds) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    PassTime(2);
    const BaseMonsterCharacterEntity& foe = Spawn("templates/monsters/silt_nipper", hero.Position() + Vector3(0, 0, 2));
    DamageHit hit{.fromPosition = foe.Position(),
                  .instigator = foe.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
    hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {100000, 100000};
    for (int swing = 0; swing < 20 && !hero.IsDead(); ++swing) {
        hero.ApplyDamage(hit);
        PassTime(0.1f);
    }
    ASSERT_TRUE(hero.IsDead());
    WaitUntil([] { return ShowsText("You have fallen"); }, 5);
    const auto buttonsWork = [] {
        return WidgetNamed("Respawn here").FindComponent<Engine::Button>()->IsInteractable() &&
               WidgetNamed("Respawn in safety").FindComponent<Engine::Button>()->IsInteractable();
    };
    PassTime(2);
    SavePicture("gameplay_dead");
    EXPECT_TRUE(ShowsText("7"));
    EXPECT_FALSE(buttonsWork());
    const auto whereTheButtonIs = [] { return ScreenRectOf("Respawn in safety"); };
    const Engine::Rect waiting = whereTheButtonIs();
    PassTime(8.2f);
    EXPECT_TRUE(buttonsWork());
    EXPECT_EQ(whereTheButtonIs().y, waiting.y) << "the buttons moved from under the pointer as the count ended";
    Click("Respawn in safety");
    WaitUntil([&] { return !Me().IsDead(); }, 10);
    PassTime(0.5f);
    EXPECT_FALSE(ShowsText("You have fallen"));
}

// The blow that fells the player empties his health bar: from the first frame that shows the death window, the bar
// reads no life left, however few frames a second the game draws.
TEST(GameplayScreen, TheBlowThatFellsShowsNoLifeLeftUnderTheDeathWindow) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    PassTime(2);
    const auto healthShown = [] { return WidgetNamed("Vitals/Hp/Text").FindComponent<Engine::Label>()->GetText(); };
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        auto& foe =
            Spawn<BaseMonsterCharacterEntity>("templates/monsters/silt_nipper", hero.Position() + Vector3(0, 0, 1.5f));
        const SlowFrames slow(framesPerSecond);
        hero.SetCurrentHp(1);
        foe.SetTargetEntity(&hero);
        WaitUntil([] { return FindText("You have fallen") != nullptr; }, 20);
        EXPECT_EQ(healthShown(), fmt::format("0/{}", hero.MaxHp())) << "the first frame of the death window";
        PassTime(10);
        Click("Respawn here");
        WaitUntil([&] { return !Me().IsDead(); }, 10);
        foe.SetCurrentHp(0);
        foe.Killed(EntityInfo::Empty);
        PassTime(1);
        Me().SetCurrentHp(Me().MaxHp());
        PassTime(1);
    }
}

// A guest felled by a foe of the host's sees his own bar empty from the first frame of his death window.
TEST(GameplayScreen, TheBlowThatFellsAGuestShowsHimNoLifeLeftUnderTheDeathWindow) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior")).SetLevel(20);
    AdmitDeckhand(guest);
    TravelTo("Wrackweed Shoals", {36, 0, 0});
    guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.Teleport({30, 0, 0}, Math::kIdentity, false);
    PassTime(2);
    auto& foe =
        Spawn<BaseMonsterCharacterEntity>("templates/monsters/silt_nipper", visitor.Position() + Vector3(0, 0, 1.5f));
    visitor.SetCurrentHp(1);
    foe.SetTargetEntity(&visitor);
    guest.Do([] {
        const SlowFrames slow(9);
        WaitUntil([] { return FindText("You have fallen") != nullptr; }, 20);
        EXPECT_EQ(WidgetNamed("Vitals/Hp/Text").FindComponent<Engine::Label>()->GetText(),
                  fmt::format("0/{}", Me().MaxHp()))
            << "the first frame of the death window";
    });
}

/// Hosts, admits the guest beside the host and asks it to trade from the player menu; gives the host's character.
BasePlayerCharacterEntity& AskTheGuestToTrade(Peer& guest) {
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);
    // Using the other player opens the player menu, whose button sends the request.
    other.OnActivate();
    WaitUntil([] { return ShowsText("Trade"); }, 5);
    Click("Trade");
    guest.Do([] { WaitUntil([] { return ShowsText("wants to trade with you."); }, 10); });
    return host;
}

TEST(GameplayScreen, ATradeRequestIsAnsweredAndOpensTheTradeWindow) {
    Peer guest([] { StartStarterGame(); });
    BasePlayerCharacterEntity& host = AskTheGuestToTrade(guest);
    guest.Do([] {
        SavePicture("gameplay_trade_request");
        Click("Accept");
        WaitUntil([] { return ShowsText("Your offer"); }, 10);
    });
    WaitUntil([] { return ShowsText("Your offer"); }, 10);
    // What one side offers shows on the other's screen.
    const int broth = Give(host, "Kelp Broth", 3);
    host.Dealing().CallCmdSetDealingItem(host.NonEquipItems()[broth].id, 2);
    guest.Do([] {
        const auto offerShown = [] {
            const UIDealing* trade = Engine::Scenes::Find<UIDealing>();
            const Engine::Node* items = trade ? trade->uiAnotherDealingItemsContainer.Get() : nullptr;
            return items && items->ChildCount() > 0 && items->Child(0).IsActive();
        };
        WaitUntil(offerShown, 10);
        PassTime(0.5f);
        SavePicture("gameplay_trade");
    });
    // A click on an offered stack shows its details; closed by other means, they leave the stack unchosen, so that the
    // next click shows them again.
    UIDealing& trade = *Engine::Scenes::Find<UIDealing>();
    Engine::Node& offered = *trade.uiDealingItemsContainer;
    WaitUntil([&] { return offered.ChildCount() > 0 && offered.Child(0).IsActive(); }, 5);
    UIDealingItem& details = *trade.uiItemDialog;
    Click(offered.Child(0));
    ASSERT_TRUE(details.IsVisible());
    details.Hide();
    PassTime(0.1f);
    Click(offered.Child(0));
    EXPECT_TRUE(details.IsVisible());
    // Gold is offered from the window's own button, and the other side sees the sum.
    Click("Dealing/Mine/OfferGold");
    WaitUntil([] { return FindWidget("InputDialog/Input") != nullptr; }, 5);
    TypeInto("InputDialog/Input", "150");
    Click("InputDialog/Confirm");
    WaitUntil([&] { return host.Dealing().DealingGold() == 150; }, 5);
    guest.Do([] {
        WaitUntil(
            [] { return WidgetAs<Engine::Label>("Dealing/Theirs/Gold").PlainText().find("150") != std::string::npos; },
            10);
    });

    Click("Cancel");
    PassTime(0.5f);
    EXPECT_FALSE(ShowsText("Your offer"));
    guest.Do([] { WaitUntil([] { return !ShowsText("Your offer"); }, 10); });
}

TEST(GameplayScreen, ADeclinedTradeRequestIsToldToBothAndOpensNothing) {
    Peer guest([] { StartStarterGame(); });
    BasePlayerCharacterEntity& host = AskTheGuestToTrade(guest);
    guest.Do([] {
        Click("Decline");
        WaitUntil([] { return ShowsText("Dealing request declined"); }, 10);
        EXPECT_FALSE(ShowsText("wants to trade with you."));
        EXPECT_FALSE(ShowsText("Your offer"));
    });
    WaitUntil([] { return ShowsText("Dealing request declined"); }, 10);
    EXPECT_FALSE(ShowsText("Your offer"));
    EXPECT_EQ(host.Dealing().GetDealingState(), DealingState::None);
}

/// Hosts, admits the guest, brings both out of town, where duels are allowed, and challenges the guest; gives the
/// guest's character.
BasePlayerCharacterEntity& ChallengeTheGuest(Peer& guest) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    const std::string guestId = guest.Ask([] { return Me().Id(); });
    BasePlayerCharacterEntity& host = TravelTo("Wrackweed Shoals", {30, 0, 0});
    BasePlayerCharacterEntity* other = nullptr;
    WaitUntil([&] { return (other = BasePlayerCharacterEntity::FindOnline(guestId)) != nullptr; });
    Network().WarpCharacter(*other, "Wrackweed Shoals", host.Position() + Vector3(2, 0, 0), false, {});
    guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    WaitUntil([&] { return (other = BasePlayerCharacterEntity::FindOnline(guestId)) && other->IsSpawned(); });
    PassTime(1);
    EXPECT_TRUE(host.Dueling().CallCmdSendDuelingRequest(other->GetObjectId()));
    guest.Do([] { WaitUntil([] { return ShowsText("wants to fight you in a duel."); }, 10); });
    return *other;
}

TEST(GameplayScreen, AnAcceptedDuelCountsDownOnBothScreens) {
    Peer guest([] { StartStarterGame(); });
    ChallengeTheGuest(guest);
    guest.Do([] {
        Click("Accept");
        WaitUntil([] { return ShowsText("Duel"); }, 10);
        PassTime(0.5f);
        SavePicture("gameplay_duel");
    });
    WaitUntil([] { return ShowsText("Duel"); }, 10);
    EXPECT_TRUE(ShowsText("Guest"));
}

TEST(GameplayScreen, ADeclinedDuelIsToldToBothAndStartsNoFight) {
    Peer guest([] { StartStarterGame(); });
    BasePlayerCharacterEntity& other = ChallengeTheGuest(guest);
    guest.Do([] {
        Click("Decline");
        WaitUntil([] { return ShowsText("Dueling request declined"); }, 10);
        EXPECT_FALSE(ShowsText("wants to fight you in a duel."));
    });
    WaitUntil([] { return ShowsText("Dueling request declined"); }, 10);
    EXPECT_EQ(Me().Dueling().GetDuelingState(), DuelingState::None);
    EXPECT_EQ(other.Dueling().GetDuelingState(), DuelingState::None);
}

TEST(GameplayScreen, AGuestWhoseHostLeavesIsToldWhyAtHome) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    guest.Do([] { PassTime(1); });
    Network().StopHost();
    guest.Do([] {
        WaitUntil([] { return ShowsText("Server has been closed"); }, 30);
        WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; }, 30);
        PassTime(0.5f);
        SavePicture("gameplay_host_left");
        EXPECT_TRUE(ShowsText("Disconnected"));
        Click("Okay");
        PassTime(0.2f);
        EXPECT_FALSE(ShowsText("Server has been closed"));
    });
}

// A host that loads a big map answers nothing for a moment; its guest is told that it waits, and plays on with it
// afterwards.
TEST(GameplayScreen, AGuestStaysWithAHostThatStallsWhileItLoadsAMap) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    TravelTo("Wrackweed Shoals", {30, 0, 0});
    guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    Network().SetEnabled(false);
    guest.Do([] {
        WaitUntil([] { return ShowsText("Waiting for the server"); }, 4);
        PassTime(2);
    });
    Network().SetEnabled(true);
    guest.Do([] {
        WaitUntil([] { return !ShowsText("Waiting for the server"); }, 2);
        PassTime(20);
        EXPECT_FALSE(ShowsText("Waiting for the server"));
        EXPECT_TRUE(Network().IsClientConnected());
        EXPECT_EQ(Engine::Scenes::ActiveName(), "wrackweed_shoals");
        EXPECT_LT(Network().Rtt(), 200);
    });
}

// A host that falls silent for good is given up on after ten seconds of waiting, before the line itself times out.
TEST(GameplayScreen, AGuestWhoseHostFallsSilentIsToldWhyAtHome) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    guest.Do([] { PassTime(1); });
    Network().SetEnabled(false);
    guest.Do([] {
        const float silentSince = Engine::Time::UnscaledTime();
        WaitUntil([] { return ShowsText("Waiting for the server"); }, 4);
        WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; }, 30);
        const float silence = Engine::Time::UnscaledTime() - silentSince;
        EXPECT_GT(silence, 10);
        EXPECT_LT(silence, 14);
        PassTime(0.5f);
        EXPECT_TRUE(ShowsText("Disconnected"));
        EXPECT_TRUE(ShowsText("Connection timeout"));
    });
}

// On a line that stays too slow to play, the guest gives up, and says why.
TEST(GameplayScreen, AGuestWhoseHostAnswersTooSlowlyIsToldWhyAtHome) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    SlowLine line(guest);
    line.relay.quality.delayMilliseconds = 1000;
    guest.Do([] {
        WaitUntil([] { return ShowsText("Waiting for the server"); }, 10);
        WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; }, 30);
        PassTime(0.5f);
        EXPECT_TRUE(ShowsText("Disconnected"));
        EXPECT_TRUE(ShowsText("Connection timeout"));
    });
}

// A guest's second click on a menu entry, made before the first is answered, would reach the server as a choice from
// the dialog that follows, which the guest has not yet seen. Handing in the first quest twice over would replace the
// offer of the next one with a choice of its rewards.
TEST(GameplayScreen, AGuestsDoubleClickOnAMenuEntryChoosesItOnce) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    SlowLine line(guest);
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.Teleport(NpcNamed("Harbourmistress Nuvela").Position() + Vector3(1, 0, 0), Math::kIdentity, false);
    PassTime(1);
    guest.Do([] {
        Me().NpcAction().CallCmdNpcActivate(NpcNamed("Harbourmistress Nuvela").GetObjectId());
        WaitUntil([] { return ShowsText("Ready to hand in"); }, 10);
        QuickClick("Complete");
        QuickClick("Complete");
        PassTime(1);
        EXPECT_TRUE(ShowsText("Accept"));
        EXPECT_TRUE(ShowsText("defeat five Cockle Hoppers"));
    });
}

// A guest on a loaded machine, at three frames a second, clicks an NPC some steps away. Its character walks up and asks
// at once, before the host has heard of its last steps; the host still opens the dialog.
TEST(GameplayScreen, AGuestsFirstClickOnAnNpcOpensItsDialogAtALowFrameRate) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    visitor.Teleport(NpcNamed("Harbourmistress Nuvela").Position() + Vector3(8, 0, 0), Math::kIdentity, false);
    PassTime(1);
    guest.Do([] {
        Click(OnScreen(NpcNamed("Harbourmistress Nuvela")));
        for (int frame = 0; frame < 30 && !Me().NpcAction().CurrentDialog() && !ShowsText("Invalid data"); ++frame) {
            Engine::Frame::Step(0.35f);
        }
        EXPECT_FALSE(ShowsText("Invalid data"));
        EXPECT_TRUE(Me().NpcAction().CurrentDialog());
    });

    // One who really stands too far is still told so.
    visitor.Teleport(NpcNamed("Harbourmistress Nuvela").Position() + Vector3(30, 0, 0), Math::kIdentity, false);
    PassTime(1);
    guest.Do([] {
        Me().NpcAction().CallCmdNpcActivate(NpcNamed("Harbourmistress Nuvela").GetObjectId());
        WaitUntil([] { return ShowsText("Invalid data"); }, 3);
    });
}

// Every NPC of the starter game talks at one click from where a player who walks up to it stands, near or a few steps
// off, straight before it or to a side. What stands round or over an NPC, such as an awning, takes no such click.
TEST(GameplayScreen, AClickOnEveryNpcTalksToItFromWhereAPlayerStands) {
    EnterTown("Warrior");
    struct Stand {
        float distance;
        float side;
    };
    for (const char* map : {"Drykeel", "Wrackweed Shoals", "Cormorant Weir", "Ninefold Sluice"}) {
        TravelTo(map);
        PassTime(1);
        for (const NpcEntity* npc : Engine::Scenes::FindAll<NpcEntity>()) {
            for (const Stand stand : {Stand{3, 0}, Stand{3, 45}, Stand{3, -45}, Stand{6, 0}, Stand{6, 30}, Stand{2, 90},
                                      Stand{2, -90}, Stand{2, 115}, Stand{2, -115}, Stand{1.5f, 135}}) {
                SCOPED_TRACE(fmt::format("{} from {} m at {} degrees", npc->entityTitle, stand.distance, stand.side));
                const Vector3 facing = Math::FromEuler(0.0f, stand.side, 0.0f) * npc->GetNode().Forward();
                Me().Teleport(npc->Position() + facing * stand.distance, Math::LookRotation(-facing), false);
                // Turned a little, so that the player's own character does not stand in front of the NPC.
                CameraRig().yRotation = Math::ToEuler(Math::LookRotation(-facing)).y + 30.0f;
                PassTime(0.5f);
                Click(OnScreen(*npc));
                for (int frame = 0; frame < 60 && !IsTalking(); ++frame) {
                    PassTime(0.05f);
                }
                if (!IsTalking()) {
                    ADD_FAILURE() << "The click did not talk";
                    SavePicture(fmt::format("npc_click_{}_{}_{}", npc->entityTitle, stand.distance, stand.side));
                }
                PressKey(KeyCode::Escape);
                PassTime(0.3f);
            }
        }
    }
}

/// Whether the sight line from the eye to a point goes clear through a Sluice gateway, at its front and at its back:
/// past the stone of its piers, its lintel and the wall round it. Only the iron bars that hang under the lintel, with
/// room between them, may stand in it.
bool ShowsThroughTheGateway(const Vector3& eye, const Vector3& point, float gate) {
    for (const float face : {gate - 0.8f, gate + 0.8f}) {
        const float along = (face - eye.z) / (point.z - eye.z);
        const Vector3 crossing = eye + (point - eye) * along;
        if (along > 0 && along < 1 && (std::abs(crossing.x) > 2.9f || crossing.y > 4.9f)) {
            return false;
        }
    }
    return true;
}

// A foe standing in either of the Sluice's gateways, or a few steps through it, takes a click wherever it shows through
// the gateway to a player who stands before the gate, whichever way he has turned the view. Seen between the bars that
// hang under the lintel it takes the click as well.
TEST(GameplayScreen, AClickOnAFoeSeenThroughTheSluicesGatesTargetsIt) {
    EnterTown("Warrior").SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Ninefold Sluice");
    PassTime(1);
    int clicks = 0;
    for (const float gate : {20.0f, 56.0f}) {
        // Spawned at each gate, since a foe taken far from where it came into the world goes back there.
        BaseMonsterCharacterEntity& foe = Spawn("templates/monsters/sluice_clanker", Vector3(0, 0, gate));
        for (const Vector3& offset : {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(-1, 0, 1.5f), Vector3(0, 0, 4),
                                      Vector3(-1.5f, 0, 6), Vector3(1, 0, 9)}) {
            for (const Vector3& stand : {Vector3(0, 0, -4), Vector3(-2, 0, -3), Vector3(1.5f, 0, -6)}) {
                for (const float turn : {0.0f, 30.0f, -30.0f}) {
                    const Vector3 at = Vector3(0, 0, gate) + offset;
                    foe.SetCurrentHp(foe.MaxHp());
                    hero.SetCurrentHp(hero.MaxHp());
                    hero.Teleport(Vector3(0, 0, gate) + stand, Math::kIdentity, false);
                    foe.Teleport(at, Math::kIdentity, false);
                    const Vector3 way = at - hero.Position();
                    CameraRig().yRotation = Math::ToEuler(Math::LookRotation(Vector3(way.x, 0, way.z))).y + turn;
                    PassTime(0.3f);
                    foe.Teleport(at, Math::kIdentity, false);
                    PassTime(0.05f);
                    const Vector3 eye = CameraRig().GetNode().Position();
                    for (const float height : {0.6f, 1.2f, 1.8f}) {
                        const Vector3 point = foe.Position() + Vector3(0, height, 0);
                        if (!ShowsThroughTheGateway(eye, point, gate)) {
                            continue;
                        }
                        SCOPED_TRACE(fmt::format("gate at {}, foe at {} {}, player at {} {}, view turned {}, {} m up",
                                                 gate, at.x, at.z, stand.x, stand.z, turn, height));
                        ++clicks;
                        Click(OnScreen(point));
                        EXPECT_EQ(Me().GetTargetEntity(), &foe) << "the click did not target the foe";
                        Me().SetTargetEntity(nullptr);
                    }
                }
            }
        }
    }
    // Most of the table shows through the gateway.
    EXPECT_GT(clicks, 200);
}

/// An entry action that answers only after a second, as one that asks a web service.
class SlowEntryAction final : public BaseNpcDialogAction {
public:
    Engine::Task<bool> IsPass(IPlayerCharacterData&) override {
        co_await Engine::Seconds(1);
        co_return true;
    }
    Engine::Task<> DoAction(IPlayerCharacterData&) override { co_return; }
};

// The client prepares a dialog with its own entry actions before it shows it. When the talk is closed meanwhile, or
// the NPC is asked again, the dialog that was being prepared no longer belongs to the talk and never shows.
TEST(GameplayScreen, ADialogPreparedTooLateForTheTalkNeverShows) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    NpcEntity& nuvela = NpcNamed("Harbourmistress Nuvela");
    StandBy(nuvela);
    SlowEntryAction slow;
    Engine::Content::Find<NpcDialog>("Berth")->enterDialogActionsOnClient.push_back(&slow);
    // The first talk hands in the errand that sent the deckhand to her.
    hero.NpcAction().CallCmdNpcActivate(nuvela.GetObjectId());
    PassTime(0.5f);
    Click("Complete");
    PassTime(0.3f);
    const auto askForABerth = [&] {
        hero.NpcAction().CallCmdNpcActivate(nuvela.GetObjectId());
        PassTime(0.5f);
        Click("Keep a berth for me.");
        PassTime(0.3f);
    };

    askForABerth();
    PressKey(KeyCode::Escape);
    PassTime(1.5f);
    EXPECT_EQ(FindWidget("Talk/NpcDialog"), nullptr);

    askForABerth();
    hero.NpcAction().CallCmdNpcActivate(nuvela.GetObjectId());
    PassTime(1.5f);
    EXPECT_TRUE(ShowsText("Keep a berth for me."));
    EXPECT_FALSE(ShowsText("For a small fee you will wake up here, whatever happens to you out there."));
}

// A player picks a good by clicking it in the shop and buys it from its details, which stay inside the window.
TEST(GameplayScreen, AClickedGoodIsBoughtFromItsDetailsAndTheCraftPanelCoversNothing) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetGold(1000);
    NpcEntity& chandler = ClickInTalk("Chandler Pimsa", "Show me your goods.");
    Engine::Node& goods = WidgetNamed("NpcDialog/Goods");
    ASSERT_GT(goods.ChildCount(), 0);
    Click(goods.Child(0));
    PassTime(0.3f);
    SavePicture("gameplay_shop_good");
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.2f);
    SavePicture("gameplay_shop_good_tr");
    LanguageManager::ChangeLanguage("ENG");
    PassTime(0.2f);
    ASSERT_TRUE(WidgetNamed("NpcDialog/GoodDetails").IsActive());
    // What the player pays, not what the shop would give for it.
    EXPECT_TRUE(ShowsText("Price: 12"));
    EXPECT_FALSE(ShowsText("Sell Price"));
    // The details stay within the window, clear of the quest tracker beside it.
    const Engine::Rect details = ScreenRectOf("NpcDialog/GoodDetails");
    EXPECT_EQ(details.Intersection(ScreenRectOf("Talk/NpcDialog")), details);
    for (const char* beside : {"Gameplay/QuestTracker", "Gameplay/Chat", "Shops/BulkSell"}) {
        EXPECT_FALSE(ScreenRectOf("Talk/NpcDialog").Overlaps(ScreenRectOf(beside))) << beside;
    }
    // Selling takes the place of the left column and its hints.
    EXPECT_EQ(FindWidget("Gameplay/KeyHints"), nullptr);
    const int gold = hero.Gold();
    Click("NpcDialog/Buy");
    PassTime(0.3f);
    if (FindWidget("InputDialog/Confirm")) {
        Click("InputDialog/Confirm");
    }
    WaitUntil([&] { return hero.Gold() < gold; }, 5);

    // A craft shows its cost below the talk, over nothing that stays on the screen. Escape first closes the bag that
    // selling opened, then the talk.
    PressKey(KeyCode::Escape);
    PassTime(0.3f);
    EXPECT_EQ(FindWidget("Items/Bag"), nullptr);
    EXPECT_NE(FindWidget("Talk/NpcDialog"), nullptr);
    PressKey(KeyCode::Escape);
    PassTime(0.3f);
    // Selling ends with the talk.
    EXPECT_EQ(FindWidget("Shops/BulkSell"), nullptr);
    hero.NpcAction().CallCmdNpcActivate(chandler.GetObjectId());
    PassTime(0.5f);
    Click("Make me a Ropeknot Ring.");
    PassTime(0.5f);
    SavePicture("gameplay_npc_craft");
    ASSERT_TRUE(WidgetNamed("NpcDialog/CraftPanel").IsActive());
    const Engine::Rect craft = ScreenRectOf("NpcDialog/CraftPanel");
    for (const char* beside : {"Gameplay/QuestTracker", "Gameplay/HotkeyBar", "Gameplay/Chat", "Talk/NpcDialog"}) {
        EXPECT_FALSE(craft.Overlaps(ScreenRectOf(beside))) << beside;
    }
}

// A tall good is drawn over all the cells that it takes, so the shop shows no holes under it.
TEST(GameplayScreen, ATallGoodCoversTheCellsThatItTakes) {
    EnterTown("Ninja");
    ClickInTalk("Chandler Pimsa", "Show me your gear and kits.");
    SavePicture("gameplay_shop_gear");
    int tall = 0;
    for (const UICharacterItem* good : WidgetNamed("NpcDialog/Goods").FindAllInChildren<UICharacterItem>()) {
        const BaseItem* item = good->GetItem();
        if (item && item->slotHeight > 1) {
            ++tall;
            const float height = good->GetNode().FindComponent<Engine::RectTransform>()->WorldRect().height;
            const float cell = good->GetNode().FindComponent<Engine::RectTransform>()->WorldRect().width;
            EXPECT_GT(height, cell * static_cast<float>(item->slotHeight - 1) + 1) << item->Id();
        }
    }
    EXPECT_GT(tall, 0);
}

/// Where a minimap marker points on the screen, as a unit vector.
Vector2 Pointing(const Engine::Node& marker) {
    const float radians = marker.LocalEulerAngles().z * Math::kDegreesToRadians;
    return {std::cos(radians), std::sin(radians)};
}

Vector2 Turned(const Vector2& place, float degrees) {
    const float radians = degrees * Math::kDegreesToRadians;
    return {place.x * std::cos(radians) - place.y * std::sin(radians),
            place.x * std::sin(radians) + place.y * std::cos(radians)};
}

void ChooseMinimapFacing(std::string_view choice) {
    PressKey(KeyCode::F9);
    PassTime(0.5f);
    Click(std::string(choice));
    PressKey(KeyCode::Escape);
    PassTime(0.5f);
}

// The minimap turns as the settings choose: north up, the character's heading up, or the view's.
TEST(GameplayScreen, TheMinimapFacesWhatTheSettingsChoose) {
    BasePlayerCharacterEntity& me = EnterTown("Warrior");
    PassTime(1);
    // East of the town's middle, facing west: 20 m of the 120 that 172 points show.
    me.Teleport({20, 0, 0}, Math::FromEuler(0, 270, 0), false);
    PassTime(1);
    const Vector2 east{20 * 172.0f / 120, 0};
    Engine::Node& arrow = WidgetNamed("Minimap/Player");
    Engine::Node& picture = WidgetNamed("Minimap/Picture");
    const auto place = [&] { return arrow.FindComponent<Engine::RectTransform>()->AnchoredPosition(); };
    const auto expectNear = [](const Vector2& seen, const Vector2& wanted, float within) {
        EXPECT_NEAR(seen.x, wanted.x, within);
        EXPECT_NEAR(seen.y, wanted.y, within);
    };
    expectNear(place(), east, 0.5f);
    expectNear(Pointing(arrow), {-1, 0}, 0.01f);
    SavePicture("minimap_north");

    ChooseMinimapFacing("Character");
    // Behind him is down, and he points up.
    expectNear(place(), {0, -east.x}, 0.5f);
    expectNear(Pointing(arrow), {0, 1}, 0.01f);
    expectNear(Pointing(picture), Turned({1, 0}, 270), 0.01f);
    SavePicture("minimap_character");

    ChooseMinimapFacing("Camera");
    const Vector2 middle = Engine::Screen::Size() / 2.0f;
    Drag(middle, middle + Vector2(160, 0), 1);
    PassTime(0.5f);
    const float view = Controller().CacheGameplayCameraController->CameraTransform()->EulerAngles().y;
    ASSERT_GT(std::abs(Math::DeltaAngle(view, 270)), 20) << "the view did not turn away from the heading";
    expectNear(place(), Turned(east, view), 0.5f);
    expectNear(Pointing(arrow), Turned({0, 1}, view - 270), 0.01f);
    SavePicture("minimap_camera");

    ChooseMinimapFacing("North");
    expectNear(place(), east, 0.5f);
    expectNear(Pointing(picture), {1, 0}, 0.01f);
}

// The Shoals' minimap shows a circle of the map; at its far corners the arrow waits on the circle's edge, pointing
// the way that he faces, and goes back to his place once he comes within.
TEST(GameplayScreen, TheMinimapArrowStaysInItsCircleBeyondTheMappedGround) {
    EnterTown("Warrior").SetLevel(30);
    BasePlayerCharacterEntity& me = TravelTo("Wrackweed Shoals", {-60, 0, 117});
    PassTime(1);
    Engine::Node& arrow = WidgetNamed("Minimap/Player");
    const auto place = [&] { return arrow.FindComponent<Engine::RectTransform>()->AnchoredPosition(); };
    // 256 m in 172 points; the arrow stays wholly inside the circle.
    const float scale = 172.0f / 256;
    const Vector2 beyond{-60 * scale, me.Position().z * scale};
    ASSERT_GT(Math::Length(beyond), 86);
    const float arrowWidth = arrow.FindComponent<Engine::RectTransform>()->Size().x;
    EXPECT_NEAR(Math::Length(place()), 86 - arrowWidth / 2, 0.5f);
    EXPECT_NEAR(Math::Dot(Math::Normalized(place()), Math::Normalized(beyond)), 1, 0.001f);
    EXPECT_NEAR(Pointing(arrow).y, 1, 0.01f);
    SavePicture("minimap_beyond_the_circle");

    me.Teleport({-30, 0, 100}, Math::kIdentity, false);
    PassTime(0.5f);
    EXPECT_NEAR(place().x, -30 * scale, 0.5f);
    EXPECT_NEAR(place().y, me.Position().z * scale, 0.5f);
}

} // namespace
} // namespace Fenwyr

namespace Fenwyr {
namespace {

using namespace Testing;

/// Whether a notice on screen lies over the widget.
bool ANoticeCovers(std::string_view widget) {
    const Engine::Rect covered = ScreenRectOf(widget);
    for (const Engine::Node* notice : WidgetNamed("Messages").Children()) {
        if (notice->IsActive() && notice->FindComponent<Engine::RectTransform>()->WorldRect().Overlaps(covered)) {
            return true;
        }
    }
    return false;
}

/// Three notices at once, as a kill, a pick-up and a quest's step may bring.
void ThreeNotices() {
    ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD);
    ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
    ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_LABEL_SUCCESS);
    PassTime(0.2f);
}

// Notices neither lie over the title of the map just entered nor over the words of a dialog that is open.
TEST(GameplayScreen, NoticesKeepClearOfTheMapsTitleAndOfAnOpenDialog) {
    EnterTown();
    PassTime(0.5f);
    ThreeNotices();
    SavePicture("notices_arrival");
    EXPECT_FALSE(ANoticeCovers("Arrival/Banner/MapTitle"));

    PassTime(6);
    NpcEntity& nuvela = NpcNamed("Harbourmistress Nuvela");
    StandBy(nuvela);
    Me().NpcAction().CallCmdNpcActivate(nuvela.GetObjectId());
    WaitUntil([] { return FindWidget("NpcDialog") != nullptr; });
    PassTime(0.5f);
    ThreeNotices();
    SavePicture("notices_dialog");
    EXPECT_FALSE(ANoticeCovers("NpcDialog"));
}

} // namespace
} // namespace Fenwyr

#include "control/base_player_character_controller.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "core/gameplay/gameplay_utils.hpp"
#include "core/text/language_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/markup.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/area_skills.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/character/character_quest.hpp"
#include "records/character_data_extensions.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/logged_errors.hpp"
#include "support/second_process.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/framework/views/ui_window.hpp"
#include "ui/hud/scenes/ui_scene_gameplay.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/shop/ui_bulk_sell_items.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/items/workshop/ui_dismantle_item.hpp"
#include "ui/story/ui_character_quest.hpp"
#include "ui/story/ui_character_quests.hpp"
#include "world/npcs/npc_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;

bool Open(std::string_view path) {
    const Engine::Node* node = FindWidget(path);
    return node && node->IsActive();
}

/// A finger on an on-screen button for a moment, as a game key is held.
void Press(std::string_view path) {
    PutFinger(std::string(path));
    PassTime(0.1f);
    LiftFinger();
}

/// The bag's cell of a stack, where a finger can reach it.
Engine::Node& BagStackOf(std::string_view item) {
    for (UICharacterItem* view : WidgetNamed("Items/Bag/Grid").FindAllInChildren<UICharacterItem>()) {
        if (view->GetItem() && view->GetItem()->Id() == item && ReachablePoint(view->GetNode())) {
            return view->GetNode();
        }
    }
    throw std::runtime_error(fmt::format("The bag shows no {} within reach", item));
}

// A phone held sideways gets the touch screen: a stick to walk, buttons to act, the touch hotkeys and a menu in place
// of the panel keys, all on the screen and clear of each other.
TEST(TouchGameplay, APhoneWalksByTheStickAndOpensPanelsFromTheMenu) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    SavePicture("touch_gameplay");
    EXPECT_FALSE(Open("Gameplay/HotkeyBar"));
    ASSERT_TRUE(Open("Gameplay/TouchHotkeyBar"));

    // At a phone's shape, and at the wider and squarer shapes of tablets, every part lies on the screen by itself.
    // The notes of what a kill or a quest gave stand among them while they last.
    ClientGenericActions::NotifyRewardExp(RewardGivenType::KillMonster, 60);
    ClientGenericActions::NotifyRewardGold(RewardGivenType::KillMonster, 50);
    const std::vector<const char*> parts{"Gameplay/MoveJoystick", "Gameplay/Actions", "Gameplay/TouchHotkeyBar",
                                         "Gameplay/Chat",         "Gameplay/Vitals",  "Gameplay/Corner",
                                         "Gameplay/MenuButton",   "Gameplay/Notes"};
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{2400, 1080}, std::pair{1600, 720}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        const Engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (std::size_t index = 0; index < parts.size(); ++index) {
            const Engine::Rect box = ScreenRectOf(parts[index]);
            EXPECT_EQ(box.Intersection(screen), box) << parts[index] << " at " << width;
            for (std::size_t other = index + 1; other < parts.size(); ++other) {
                EXPECT_FALSE(box.Overlaps(ScreenRectOf(parts[other])))
                    << parts[index] << " and " << parts[other] << " at " << width;
            }
        }
        SavePicture("touch_gameplay_" + std::to_string(width));
    }

    // Pushing the stick up walks the character away from where it stood.
    const Vector3 start = hero.Position();
    PutFinger("Gameplay/MoveJoystick");
    const Vector2 centre = Spot("Gameplay/MoveJoystick").point;
    SlideFinger(centre + Vector2(0, 60));
    PassTime(1.5f);
    SavePicture("touch_gameplay_walking");
    LiftFinger();
    PassTime(0.3f);
    EXPECT_GT(glm::distance(start, hero.Position()), 1.0f);

    // Without an Enter key, a tap on the chat opens its field.
    Tap("Tap to chat");
    PassTime(0.3f);
    EXPECT_TRUE(Open("Chat/Entry"));

    Tap("Gameplay/MenuButton");
    PassTime(0.3f);
    ASSERT_TRUE(Open("Gameplay/TouchMenu"));
    SavePicture("touch_gameplay_menu");
    Tap("TouchMenu/OpenBag");
    PassTime(0.3f);
    EXPECT_TRUE(Open("Items/Bag"));
    EXPECT_FALSE(Open("Gameplay/TouchMenu"));
    SavePicture("touch_gameplay_bag");

    LanguageManager::ChangeLanguage("TR");
    Tap("Gameplay/MenuButton");
    PassTime(0.5f);
    SavePicture("touch_gameplay_tr");
    EXPECT_TRUE(ShowsText("Saldır"));
    EXPECT_TRUE(ShowsText("Çanta"));
}

// A touch laptop also has a mouse, and a click on a touch control does what a finger would.
TEST(TouchGameplay, TheMouseWorksTheTouchControlsToo) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = true});
    PassTime(1);
    Click("Gameplay/MenuButton");
    PassTime(0.3f);
    ASSERT_TRUE(Open("Gameplay/TouchMenu"));
    Click("TouchMenu/OpenQuests");
    PassTime(0.3f);
    EXPECT_TRUE(Open("Quests"));
    EXPECT_FALSE(Open("Gameplay/TouchMenu"));
    PressKey(Engine::KeyCode::Escape);

    const Vector3 start = hero.Position();
    const Vector2 centre = Spot("Gameplay/MoveJoystick").point;
    MoveMouse(centre);
    HoldKey(Engine::KeyCode::MouseLeft);
    for (int step = 1; step <= 4; ++step) {
        MoveMouse(centre + Vector2(0, 15.0f * step));
    }
    PassTime(1.5f);
    ReleaseKey(Engine::KeyCode::MouseLeft);
    PassTime(0.3f);
    EXPECT_GT(glm::distance(start, hero.Position()), 1.0f);
}

/// How a thumb lands on the stick before it pushes: the offsets from where it came down that it slides through.
struct Landing {
    const char* name;
    std::vector<Vector2> wobble;
};

// In the town, at 5 and at 15 frames a second, the stick held pushed to the right walks the character to the right of
// the screen as it was when pushed, from the first frame and in one heading, and the view does not swing round. The
// stick reads the thumb's offset over its reach with no dead zone, and any push walks at full speed: a thumb that lands
// and rests walks nowhere, and one that wobbles a few pixels on landing walks that way at the character's speed for as
// long as it wobbles and no further.
TEST(TouchGameplay, TheStickHeldToOneSideWalksOneHeadingAcrossTheScreen) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(2);
    const float speed = hero.GetMoveSpeed(MovementState::Forward, ExtraMovementState::None);
    const Vector3 start = hero.Position();
    const Quaternion facing = hero.GetLookRotation();
    for (const Landing& landing : {Landing{"steady", {}}, Landing{"wobbling", {{0, -2}, {2, -1}, {-1, 2}}}}) {
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("a {} thumb at {} frames a second", landing.name, framesPerSecond));
            hero.Teleport(start, facing, false);
            PassTime(0.5f);
            const Engine::Node& eye = Controller().GameplayCamera()->GetNode();
            const Vector3 right = Math::Normalized(Math::Flattened(eye.Right()));
            const float yaw = CameraRig().yRotation;
            SlowFrames slow(framesPerSecond);
            const Vector2 centre = Spot("Gameplay/MoveJoystick").point;
            PutFinger(centre);
            const Vector3 landed = hero.Position();
            PassTime(0.6f);
            EXPECT_LT(Math::Length(Math::Flattened(hero.Position() - landed)), 0.05f) << "a resting thumb walked";
            const float wobbleStart = Engine::Time::ScaledTime();
            for (const Vector2& offset : landing.wobble) {
                SlideFinger(centre + offset);
            }
            const float wobbleSeconds = Engine::Time::ScaledTime() - wobbleStart;
            const float drift = Math::Length(Math::Flattened(hero.Position() - landed));
            RecordProperty(fmt::format("drift_{}_{}", landing.name, framesPerSecond),
                           fmt::format("{:.2f} m in {:.2f} s", drift, wobbleSeconds));
            EXPECT_LE(drift, speed * wobbleSeconds + 0.1f) << "the landing walked further than its time allows";

            SlideFinger(centre + Vector2(70, 0));
            Vector3 from = hero.Position();
            // Frame by frame at first, then by half seconds.
            for (int step = 0; step < 10; ++step) {
                const bool isFrame = step < 4;
                PassTime(isFrame ? 1.0f / framesPerSecond : 0.5f);
                const Vector3 walked = Math::Flattened(hero.Position() - from);
                ASSERT_GT(Math::Length(walked), isFrame ? 0.05f : 0.8f) << "step " << step << " walked too little";
                const float off = Math::kRadiansToDegrees *
                                  std::acos(std::clamp(Math::Dot(Math::Normalized(walked), right), -1.0f, 1.0f));
                EXPECT_LT(off, 8.0f) << "step " << step << " walked off the pushed heading";
                from = hero.Position();
            }
            EXPECT_NEAR(Math::DeltaAngle(CameraRig().yRotation, yaw), 0.0f, 3.0f);
            LiftFinger();
            PassTime(1);
        }
    }
}

// Every panel that a desktop key opens, a finger reaches through the menu: none is left to a keyboard. The key hints
// alone have no place on a phone.
TEST(TouchGameplay, TheMenuReachesEveryPanelThatAKeyOpens) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    const Engine::Rect screen{0, 0, 1600, 720};
    std::vector<UIBase*> panels;
    for (const UISceneGameplay::UIToggleUI& toggle : Engine::Scenes::Find<UISceneGameplay>()->toggleUis) {
        if (toggle.ui && toggle.ui->GetNode().name != "KeyHints" &&
            !(std::ranges::find(panels, toggle.ui.Get()) != panels.end())) {
            panels.push_back(toggle.ui.Get());
        }
    }
    ASSERT_GE(panels.size(), 20u);

    Tap("Gameplay/MenuButton");
    PassTime(0.3f);
    SavePicture("touch_gameplay_whole_menu");
    std::vector<std::string> buttons;
    for (const Engine::Node* button : WidgetNamed("Gameplay/TouchMenu").Children()) {
        buttons.push_back(button->name);
    }
    Tap("Gameplay/MenuButton");
    PassTime(0.3f);

    std::vector<const UIBase*> reached;
    for (const std::string& button : buttons) {
        if (button == "OpenLayout") {
            continue;
        }
        Tap("Gameplay/MenuButton");
        PassTime(0.3f);
        const Engine::Rect menu = ScreenRectOf("Gameplay/TouchMenu");
        EXPECT_EQ(menu.Intersection(screen), menu);
        Tap("TouchMenu/" + button);
        PassTime(0.5f);
        EXPECT_FALSE(Open("Gameplay/TouchMenu")) << button;
        // Alone, the panels of online services say that they are not there.
        if (FindWidget("MessageDialog/Okay")) {
            Tap("MessageDialog/Okay");
            PassTime(0.3f);
        }
        for (const UIBase* panel : panels) {
            if (panel->IsVisible()) {
                reached.push_back(panel);
                SavePicture("touch_gameplay_menu_" + panel->GetNode().name);
                const Engine::Rect box = panel->GetNode().FindComponent<Engine::RectTransform>()->WorldRect();
                EXPECT_EQ(box.Intersection(screen), box) << panel->GetNode().name;
            }
        }
        // Each closes with a tap on its own close button, where it has one beside the answers that it asks for.
        for (UIBase* panel : panels) {
            const auto* window = panel->IsVisible() ? panel->GetNode().FindInChildren<UIWindow>() : nullptr;
            if (window && window->closeButton && window->closeButton->GetNode().IsActive()) {
                Tap(window->closeButton->GetNode());
                PassTime(0.3f);
                EXPECT_FALSE(panel->IsVisible())
                    << panel->GetNode().name << " stays open after a tap on its close button";
            }
            panel->Hide();
        }
        PassTime(0.3f);
    }
    for (const UIBase* panel : panels) {
        EXPECT_TRUE(std::ranges::find(reached, panel) != reached.end())
            << panel->GetNode().name << " has no place in the menu";
    }
}

// Each button of the menu bears the name of the window that it opens, in either language.
TEST(TouchGameplay, EachButtonOfTheMenuIsNamedAsItsWindow) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    const auto label = [](const Engine::Node& node) { return node.FindComponent<Engine::Label>()->PlainText(); };
    for (const char* language : {"ENG", "TR"}) {
        LanguageManager::ChangeLanguage(language);
        Tap("Gameplay/MenuButton");
        PassTime(0.3f);
        SavePicture(std::string("touch_gameplay_menu_names_") + language);
        std::vector<std::string> buttons;
        for (const Engine::Node* button : WidgetNamed("Gameplay/TouchMenu").Children()) {
            buttons.push_back(button->name);
        }
        Tap("Gameplay/MenuButton");
        PassTime(0.3f);
        int named = 0;
        // Layout arranges the controls in place, and Leave names what its window asks to confirm.
        for (const std::string& button : buttons) {
            if (button == "OpenLayout" || button == "OpenLogout") {
                continue;
            }
            Tap("Gameplay/MenuButton");
            PassTime(0.3f);
            const Engine::Node& pressed = WidgetNamed("TouchMenu/" + button);
            const std::string name = label(pressed);
            Engine::Object* target = pressed.FindComponent<Engine::Button>()->onClick.Bindings().front().target.Get();
            Tap("TouchMenu/" + button);
            PassTime(0.3f);
            // Alone, the panels of online services say that they are not there.
            if (FindWidget("MessageDialog/Okay")) {
                Tap("MessageDialog/Okay");
                PassTime(0.3f);
            }
            auto* panel = dynamic_cast<UIBase*>(target);
            const Engine::Node* title = panel ? panel->GetNode().FindDescendant("WindowTitle") : nullptr;
            if (!title) {
                continue;
            }
            ++named;
            EXPECT_EQ(name, label(*title)) << button << " in " << language;
            panel->Hide();
            PassTime(0.2f);
        }
        EXPECT_GE(named, 15) << language;
    }
    LanguageManager::ChangeLanguage("ENG");
}

// The buttons to use, pick up and get off stand on the screen only while there is something to use, pick up or get
// off, and each does what it says. The sign of a safe area comes and goes with the town.
TEST(TouchGameplay, EachActionButtonComesWithSomethingToDo) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(0.5f);
    for (const char* button : {"Actions/Use", "Actions/PickUpButton", "Actions/GetOff", "LeftColumn/SafeArea"}) {
        EXPECT_FALSE(Open(button)) << button;
    }

    ASSERT_TRUE(hero.CallCmdDropItem(Give(hero, "Driftwood", 2), 2));
    WaitUntil([] { return Open("Actions/PickUpButton"); }, 2);
    SavePicture("touch_gameplay_pick_up");
    Press("Actions/PickUpButton");
    WaitUntil([&] { return IndexOfNonEquipItem(hero, IdOf("Driftwood")) >= 0 && !Open("Actions/PickUpButton"); }, 15);

    hero.CallCmdUseItem(Give(hero, "Stiltcrab", 1));
    WaitUntil([&] { return hero.PassengingVehicleEntity() != nullptr && Open("Actions/GetOff"); }, 3);
    SavePicture("touch_gameplay_riding");
    Press("Actions/GetOff");
    WaitUntil([&] { return hero.PassengingVehicleEntity() == nullptr && !Open("Actions/GetOff"); }, 3);

    TravelTo("Drykeel");
    StandBy(NpcNamed("Harbourmistress Nuvela"));
    WaitUntil([] { return Open("Actions/Use") && Open("LeftColumn/SafeArea"); }, 2);
    SavePicture("touch_gameplay_use");
    Press("Actions/Use");
    WaitUntil([] { return Open("NpcDialog"); }, 2);
    // The talk stands beside the chat, which sits higher on a phone than on a desktop.
    PassTime(0.3f);
    SavePicture("touch_gameplay_talk");
    const Engine::Rect talk = ScreenRectOf("Talk/NpcDialog");
    EXPECT_EQ(talk.Intersection({0, 0, 1600, 720}), talk);
    for (const char* beside : {"Gameplay/Chat", "Gameplay/QuestTracker", "Gameplay/TouchHotkeyBar",
                               "Gameplay/MoveJoystick", "Gameplay/Actions", "Gameplay/Vitals"}) {
        EXPECT_FALSE(talk.Overlaps(ScreenRectOf(beside))) << beside;
    }
}

// Over the world one finger turns the view and two fingers zoom it, out as they close as on every phone, while a stack
// carried out of the bag onto the world is still dropped there.
TEST(TouchGameplay, FingersOnTheWorldTurnAndZoomTheViewAndDropWhatTheyCarry) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    const FollowCameraControls& rig = CameraRig();
    const float heading = rig.yRotation;
    const float pitch = rig.xRotation;
    PutFinger(Vector2(700, 520));
    SlideFinger(Vector2(1000, 520));
    PassTime(0.2f);
    LiftFinger();
    PassTime(0.2f);
    EXPECT_GT(std::abs(Math::DeltaAngle(heading, rig.yRotation)), 10.0f) << "the view did not turn";
    EXPECT_NEAR(rig.xRotation, pitch, 0.01f);
    SavePicture("touch_gameplay_turned");

    const float zoom = rig.zoomDistance;
    const float turned = rig.yRotation;
    SlideTwoFingers(Vector2(600, 500), Vector2(750, 500), Vector2(1000, 500), Vector2(850, 500), 0.2f);
    PassTime(0.2f);
    EXPECT_GT(rig.zoomDistance, zoom + 1) << "fingers closing did not zoom out";
    EXPECT_NEAR(rig.yRotation, turned, 0.01f) << "a pinch turned the view";

    Give(hero, "Driftwood", 1);
    Tap("Gameplay/MenuButton");
    PassTime(0.3f);
    Tap("TouchMenu/OpenBag");
    PassTime(0.5f);
    Engine::Node& stack = BagStackOf("Driftwood");
    PutFinger(stack);
    SlideFinger(Vector2(900, 560));
    PassTime(0.3f);
    LiftFinger();
    PassTime(0.3f);
    if (FindWidget("InputDialog/Confirm")) {
        Tap("InputDialog/Confirm");
    }
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Driftwood")) == 0; }, 3);
}

// Each finger dragged across the world turns the view by a part of a turn that follows how far it went, also when it
// goes far and fast: the heading is not left pinned at a whole turn, where the next drags to the right did nothing.
TEST(TouchGameplay, EachDragAcrossTheWorldTurnsTheViewAsFarAsItGoes) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    const FollowCameraControls& rig = CameraRig();
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const float heading = rig.yRotation;
        PutFinger(Vector2(500, 520));
        SlideFinger(Vector2(1100, 520));
        LiftFinger();
        PassTime(0.2f);
        const float turned = Math::DeltaAngle(heading, rig.yRotation);
        EXPECT_GT(turned, 20.0f) << "drag " << attempt << " from a heading of " << heading;
        EXPECT_LT(turned, 180.0f) << "drag " << attempt << " from a heading of " << heading;
    }
}

// Played on a desktop, the touch screen takes the mouse as a finger: a slow drag across the world, one small move now
// and then as a real mouse reports it, turns the view, and a stack dragged out of the bag is still dropped.
TEST(TouchGameplay, AMouseOnTheWorldTurnsTheViewAndDropsWhatItCarries) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    const FollowCameraControls& rig = CameraRig();
    const float heading = rig.yRotation;
    MoveMouse(Vector2(900, 380));
    HoldKey(Engine::KeyCode::MouseLeft);
    for (float x = 880; x >= 660; x -= 20) {
        PassTime(0.25f);
        MoveMouse(Vector2(x, 380));
    }
    PassTime(0.25f);
    ReleaseKey(Engine::KeyCode::MouseLeft);
    PassTime(0.5f);
    EXPECT_GT(std::abs(Math::DeltaAngle(heading, rig.yRotation)), 10.0f) << "the view did not turn";

    Give(hero, "Driftwood", 1);
    Click("Gameplay/MenuButton");
    PassTime(0.3f);
    Click("TouchMenu/OpenBag");
    PassTime(0.5f);
    Engine::Node& stack = BagStackOf("Driftwood");
    Drag(stack, Vector2(760, 560));
    PassTime(0.3f);
    if (FindWidget("InputDialog/Confirm")) {
        Click("InputDialog/Confirm");
    }
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Driftwood")) == 0; }, 3);
}

// On a phone an area skill is aimed by dragging its hotkey, and it bursts where the finger let go.
TEST(TouchGameplay, AnAreaSkillIsAimedByDraggingItsHotkey) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Sura", Options{.usesTouch = true});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Wickburst");
    WaitUntil([&] { return hero.Hotkeys().Count() > 0; }, 2);
    PassTime(0.5f);
    hero.SetCurrentMp(hero.MaxMp());

    // A full push of the stick up the screen aims the whole cast distance away from the camera.
    const auto& wickburst = dynamic_cast<const BaseAreaSkill&>(*GameInstance::Skills.ValueOr(IdOf("Wickburst")));
    const float castDistance = wickburst.castDistance.GetAmount(1);
    const Vector3 aimed =
        hero.Position() + GameplayUtils::GetDirectionByAxes(Engine::Camera::Main()->GetNode(), 0, 1) * castDistance;
    auto& foe = Spawn<BaseMonsterCharacterEntity>("templates/monsters/weir_windlass", aimed);
    auto& bystander = Spawn<BaseMonsterCharacterEntity>("templates/monsters/weir_windlass",
                                                        hero.Position() - (aimed - hero.Position()));
    // The aim stick of a hotkey lies over it and takes the finger that lands there.
    const Vector2 hotkey = MiddleOf("TouchHotkeyBar/Hotkey1");
    PutFinger(hotkey);
    for (int step = 1; step <= 5; ++step) {
        SlideFinger(hotkey + Vector2(0, 20.0f * step));
        PassTime(0.1f);
    }
    SavePicture("touch_gameplay_aiming");
    // The place to drop the aim stands on the screen by itself while the finger aims.
    ASSERT_TRUE(Open("TouchHotkeyBar/CancelArea"));
    const Engine::Rect cancel = ScreenRectOf("TouchHotkeyBar/CancelArea");
    EXPECT_EQ(cancel.Intersection({0, 0, 1600, 720}), cancel);
    for (const char* beside : {"Gameplay/QuestTracker", "Gameplay/TouchHotkeyBar", "Gameplay/Chat", "Gameplay/Actions",
                               "Gameplay/MoveJoystick", "Gameplay/Corner"}) {
        EXPECT_FALSE(cancel.Overlaps(ScreenRectOf(beside))) << beside;
    }
    LiftFinger();
    WaitUntil([&] { return foe.CurrentHp() < foe.MaxHp(); }, 4);
    EXPECT_EQ(bystander.CurrentHp(), bystander.MaxHp());
}

std::string CloseOf(std::string_view window) {
    return std::string(window) + "/TitleBar/Close";
}

/// Taps the close button of each window that is open, in turn, and sees each close.
void CloseWithTaps(const std::vector<const char*>& windows) {
    for (const char* window : windows) {
        if (Open(window)) {
            Tap(CloseOf(window));
            PassTime(0.3f);
        }
        EXPECT_FALSE(Open(window)) << window;
    }
}

/// Windows that open together, listed in the order that a player closes them.
struct Together {
    const char* name;
    std::vector<const char*> windows;
    /// Opens them as a finger does; the character stands in the town.
    void (*open)();
};

void StartTalk(const char* npc) {
    StandBy(NpcNamed(npc));
    WaitUntil([] { return Open("Actions/Use"); }, 2);
    Press("Actions/Use");
    WaitUntil([] { return Open("Talk/NpcDialog"); }, 2);
    PassTime(0.3f);
}

void Talk(const char* npc, const char* choice) {
    StartTalk(npc);
    Tap(choice);
}

void FromTheMenu(const char* button) {
    Tap("Gameplay/MenuButton");
    PassTime(0.3f);
    Tap(std::string("TouchMenu/") + button);
}

const std::vector<Together> kTogether{
    {"shop",
     {"Items/Bag", "Shops/BulkSell", "Talk/NpcDialog"},
     [] {
         Talk("Chandler Pimsa", "Show me your goods.");
         WaitUntil([] { return Open("Bag/SellMany"); }, 2);
         Tap("Bag/SellMany");
     }},
    {"dismantle",
     {"Items/Bag", "Workshop/BulkDismantle", "Talk/NpcDialog"},
     [] {
         Talk("Anchorsmith Borrun", "Take something apart.");
         WaitUntil([] { return Open("Bag/DismantleMany"); }, 2);
         Tap("Bag/DismantleMany");
     }},
    {"bank", {"Shops/Banks", "Talk/NpcDialog"}, [] { Talk("Tallyman Tezbek", "My storage and my bank."); }},
    {"storage",
     {"Items/Bag", "Storage", "Shops/Banks"},
     [] {
         Talk("Tallyman Tezbek", "My storage and my bank.");
         PassTime(0.3f);
         Tap("Open Storage");
         PassTime(0.3f);
         if (!Open("Items/Bag")) {
             FromTheMenu("OpenBag");
         }
     }},
    {"skills", {"Skills"}, [] { FromTheMenu("OpenSkills"); }},
    {"menu",
     {"Character", "Items/Equipment", "Items/Bag"},
     [] {
         FromTheMenu("OpenBag");
         PassTime(0.3f);
         FromTheMenu("OpenEquipment");
         PassTime(0.3f);
         FromTheMenu("OpenCharacter");
     }},
};

// Windows that open together in touch play leave each other's close buttons free, and each closes with a tap on its
// own, at the shapes of a desktop window, an old tablet and a phone. Where the screen leaves room they leave every slot
// of the hotbar in reach too, for what is carried onto it from them; a screen as low as a phone's has no room for it
// beside the bag.
TEST(TouchGameplay, EachWindowThatOpensWithOthersClosesWithATapOnItsOwnCloseButton) {
    EnterTown("Warrior", Options{.usesTouch = true});
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        const bool isLow = height * 16 <= width * 9;
        for (const Together& together : kTogether) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", together.name, width, height));
            together.open();
            WaitUntil([&] { return std::ranges::all_of(together.windows, Open); }, 3);
            PassTime(0.3f);
            SavePicture(fmt::format("touch_windows_{}_{}", together.name, width));
            for (const char* window : together.windows) {
                EXPECT_TRUE(ReachablePoint(WidgetNamed(CloseOf(window)))) << window << "'s close button is covered";
            }
            const bool hasBag =
                std::ranges::find(together.windows, std::string_view("Items/Bag")) != together.windows.end();
            for (int slot = 1; slot <= 10 && !(isLow && hasBag); ++slot) {
                EXPECT_TRUE(ReachablePoint(WidgetNamed(fmt::format("TouchHotkeyBar/Hotkey{}", slot))))
                    << "slot " << slot << " is covered";
            }
            CloseWithTaps(together.windows);
        }
    }
}

// A window that changes while it is open keeps its close button under the finger: with a shop open the bag has "Sell
// many" at its foot, and when the shop closes the bag loses it at its foot, so a quick tap or click where the bag's
// close button was a moment before closes the bag, at the shapes of an old tablet and a desktop window, at 5 frames a
// second.
TEST(TouchGameplay, TheBagsCloseButtonStaysWhereItWasWhenTheShopCloses) {
    EnterTown("Warrior", Options{.usesTouch = true});
    struct Hand {
        const char* name;
        void (*tap)(Spot);
    };
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        std::optional<Engine::Rect> first;
        for (const Hand& hand : {Hand{"a quick tap", &QuickTap}, Hand{"a click on arrival", &ClickOnArrival}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", hand.name, width, height));
            Talk("Chandler Pimsa", "Show me your goods.");
            WaitUntil([] { return Open("Bag/SellMany"); }, 3);
            PassTime(0.3f);
            const Engine::Rect before = ScreenRectOf(CloseOf("Items/Bag"));
            // Where the bag's changes left it the last time is not where it opens.
            EXPECT_EQ(before, first.value_or(before));
            first = before;
            const SlowFrames slow(5);
            QuickTap(CloseOf("Talk/NpcDialog"));
            EXPECT_FALSE(Open("Talk/NpcDialog"));
            EXPECT_FALSE(Open("Bag/SellMany"));
            EXPECT_EQ(ScreenRectOf(CloseOf("Items/Bag")).y, before.y) << "the bag's close button moved";
            hand.tap(before.Center());
            PassTime(0.6f);
            EXPECT_FALSE(Open("Items/Bag")) << "where the bag's close button was, the tap met nothing";
            if (Open("Items/Bag")) {
                Tap(CloseOf("Items/Bag"));
                PassTime(0.3f);
            }
        }
    }
}

// The bag opens at one place whether the player opens it or a shop opens it for selling, where touch play puts "Sell
// many" at its foot, so a tap on a slot remembered from the one finds the same slot in the other, by a quick tap or
// click and by a click on arrival at 5 and at 15 frames a second, at the shapes of a desktop window, an old tablet and
// a phone, and the touch hotbar stays in reach beside it. Before, at the shapes of a desktop window and a phone the
// shop's taller bag stepped up off the touch hotbar, 30 px and 45 px higher, and the bag alone opened there after it.
void ExpectTheBagAtOnePlaceWhoeverOpensIt(bool usesTouch) {
    Give(EnterTown("Warrior", Options{.usesTouch = usesTouch}), "Driftwood", 1);
    struct Hand {
        const char* name;
        void (*tap)(Spot);
        float framesPerSecond;
    };
    const Hand quick = usesTouch ? Hand{"a quick tap", &QuickTap, 5} : Hand{"a quick click", &QuickClick, 5};
    const auto close = [&](const char* window) {
        if (Open(window)) {
            usesTouch ? Tap(CloseOf(window)) : Click(CloseOf(window));
            PassTime(0.3f);
        }
        EXPECT_FALSE(Open(window)) << window;
    };
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        std::optional<Engine::Rect> first;
        for (const Hand& hand : {quick, Hand{"a click on arrival", &ClickOnArrival, 15}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", hand.name, width, height));
            usesTouch ? FromTheMenu("OpenBag") : PressKey(Engine::KeyCode::I);
            WaitUntil([] { return Open("Items/Bag"); }, 2);
            PassTime(0.3f);
            const Engine::Rect alone = ScreenRectOf("Items/Bag/TitleBar");
            // It opens where it first opened at this shape, whatever a shop's bag did since.
            EXPECT_EQ(alone, first.value_or(alone)) << "the bag alone opens at " << alone.y
                                                    << " after a shop opened it, not at " << first.value_or(alone).y;
            first = alone;
            const Vector2 slot = Spot(BagStackOf("Driftwood")).point;
            close("Items/Bag");

            if (usesTouch) {
                Talk("Chandler Pimsa", "Show me your goods.");
            } else {
                StandBy(NpcNamed("Chandler Pimsa"));
                PassTime(0.3f);
                PressKey(Engine::KeyCode::E);
                WaitUntil([] { return Open("Talk/NpcDialog"); }, 2);
                PassTime(0.3f);
                Click("Show me your goods.");
            }
            WaitUntil([] { return Open("Shops/BulkSell") || Open("Bag/SellMany"); }, 3);
            PassTime(0.3f);
            EXPECT_EQ(ScreenRectOf("Items/Bag/TitleBar"), alone)
                << "the bag's title moved from " << alone.y << " to " << ScreenRectOf("Items/Bag/TitleBar").y;
            EXPECT_TRUE(ReachablePoint(WidgetNamed(CloseOf("Items/Bag")))) << "the bag's close button is covered";
            if (usesTouch) {
                for (int slot = 1; slot <= 10; ++slot) {
                    EXPECT_TRUE(ReachablePoint(WidgetNamed(fmt::format("TouchHotkeyBar/Hotkey{}", slot))))
                        << "slot " << slot << " is covered";
                }
            }
            {
                const SlowFrames slow(hand.framesPerSecond);
                EXPECT_EQ(Spot(BagStackOf("Driftwood")).point, slot);
                hand.tap(slot);
                PassTime(0.5f);
            }
            // Beside the desktop's window for selling many, a click on a stack chooses it for the sale.
            if (usesTouch) {
                EXPECT_TRUE(Open("Items/Bag/Details") && ShowsText("Driftwood"))
                    << "the tap where Driftwood stood missed it";
            } else {
                EXPECT_TRUE(BagStackOf("Driftwood").FindComponent<UICharacterItem>()->IsSelected())
                    << "the click where Driftwood stood missed it";
            }
            for (const char* window : {"Items/Bag", "Shops/BulkSell", "Talk/NpcDialog"}) {
                close(window);
            }
        }
    }
}

TEST(TouchGameplay, TheBagOpensAtOnePlaceWhetherThePlayerOrAShopOpensIt) {
    ExpectTheBagAtOnePlaceWhoeverOpensIt(true);
}

TEST(TouchGameplay, OnADesktopTheBagOpensAtOnePlaceWhetherThePlayerOrAShopOpensIt) {
    ExpectTheBagAtOnePlaceWhoeverOpensIt(false);
}

// A talk window opens with its title where it stood on the visit before, whatever the length of its first page, so a
// button that the finger remembers is where it was: while Thrice Hammered is on offer Borrun greets with one entry
// more than after it, and the "Refine Item" of his anvil's page is tapped by one quick tap at 5 frames a second where
// it stood on the visit before, with the greeting shorter and then longer, and the other way round, in English and in
// Turkish.
TEST(TouchGameplay, TheSmithsRefineButtonStandsWhereItStoodOnTheVisitBefore) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    const auto visit = [&](const char* entry, const char* refine, bool isHammeringDone) {
        hero.Quests().Clear();
        for (const char* quest : {"Iron in the Mud", "Thrice Hammered"}) {
            CharacterQuest done = CharacterQuest::Create(IdOf(quest), 0);
            done.isComplete = true;
            if (quest != std::string_view("Thrice Hammered") || isHammeringDone) {
                hero.Quests().Add(done);
            }
        }
        PassTime(0.5f);
        Talk("Anchorsmith Borrun", entry);
        WaitUntil([&] { return FindText(refine) != nullptr; }, 3);
        PassTime(0.3f);
    };
    struct Language {
        const char* key;
        const char* entry;
        const char* refine;
    };
    for (const Language& language : {Language{"ENG", "Refine my equipment.", "Refine Item"},
                                     Language{"TR", "Ekipmanımı yükselt.", "Eşya Yükselt"}}) {
        LanguageManager::ChangeLanguage(language.key);
        for (const bool isHammeringDoneFirst : {false, true}) {
            SCOPED_TRACE(fmt::format("in {}, the greeting {} on the second visit", language.key,
                                     isHammeringDoneFirst ? "longer" : "shorter"));
            visit(language.entry, language.refine, isHammeringDoneFirst);
            const Engine::Rect remembered = ScreenRectOf(language.refine);
            CloseWithTaps({"Talk/NpcDialog"});
            visit(language.entry, language.refine, !isHammeringDoneFirst);
            EXPECT_EQ(ScreenRectOf(language.refine), remembered) << "the button moved since the visit before";
            {
                const SlowFrames slow(5);
                QuickTap(remembered.Center());
                PassTime(1);
            }
            EXPECT_TRUE(Open("Workshop/Refine")) << "the tap where the button was met something else";
            CloseWithTaps({"Workshop/Refine", "Items/Bag", "Talk/NpcDialog"});
        }
    }
}

/// The top of the talk window's title on the screen.
float TitleOfTalk() {
    return ScreenRectOf("Talk/NpcDialog/TitleBar").Max().y;
}

// Within one talk every page hangs from the title where the greeting put it, so an entry stands where the finger saw it
// on the greeting when the talk comes back there: Borrun's offer of Thrice Hammered is taller than his greeting, and
// taking it leads to his anvil, whose Cancel brings the greeting back; one quick tap at 5 frames a second where "Refine
// my equipment." stood on the greeting leads to the anvil again. The offer grows at its foot, on a phone and, stepping
// aside from the hotbar that it grows over, on a screen 1280 wide and a small one; the greeting comes back in its
// place.
TEST(TouchGameplay, ATalksEntriesStayUnderTheFingerThroughItsPages) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{960, 540}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        hero.Quests().Clear();
        CharacterQuest iron = CharacterQuest::Create(IdOf("Iron in the Mud"), 0);
        iron.isComplete = true;
        hero.Quests().Add(iron);
        PassTime(0.5f);
        StartTalk("Anchorsmith Borrun");
        const Engine::Rect refine = ScreenRectOf("Refine my equipment.");
        const float title = TitleOfTalk();
        const float greeting = ScreenRectOf("Talk/NpcDialog").height;
        Tap("Thrice Hammered");
        WaitUntil([] { return FindText("Accept") != nullptr; }, 3);
        PassTime(0.3f);
        const Engine::Rect offer = ScreenRectOf("Talk/NpcDialog");
        EXPECT_NEAR(TitleOfTalk(), title, 0.5f) << "the offer moved the title";
        EXPECT_GE(offer.height, greeting) << "the offer shrank the window";
        EXPECT_GE(offer.y, 0.0f) << "the offer runs off the screen's foot";
        EXPECT_TRUE(ReachablePoint(WidgetNamed("Accept"))) << "Accept is out of reach";
        Tap("Accept");
        WaitUntil([] { return FindText("Refine Item") != nullptr; }, 3);
        PassTime(0.3f);
        EXPECT_NEAR(TitleOfTalk(), title, 0.5f) << "the anvil's page moved the title";
        Tap("Cancel");
        WaitUntil([] { return FindText("Refine my equipment.") != nullptr; }, 3);
        PassTime(0.3f);
        EXPECT_NEAR(TitleOfTalk(), title, 0.5f) << "the greeting came back elsewhere";
        EXPECT_NEAR(ScreenRectOf("Refine my equipment.").x, refine.x, 0.5f) << "the greeting came back aside";
        {
            const SlowFrames slow(5);
            QuickTap(refine.Center());
            PassTime(1);
        }
        EXPECT_TRUE(FindText("Refine Item")) << "the tap where Refine my equipment. stood met something else";
        CloseWithTaps({"Talk/NpcDialog"});
    }
}

// A page taller than the one before hangs from where the talk's title stood, and its choices stay under the finger:
// Nuvela's offer of Supper Hops after the hand-in of the first quest, with the rewards to choose from, keeps the
// hand-in's title, stays on the screen, its last reward is reached by a finger's slide over the passage, which scrolls
// above the choices, and one quick tap at 5 frames a second on Accept takes the quest.
TEST(TouchGameplay, AnOfferAfterAHandInHangsFromItsTitleAndItsChoicesStayInReach) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    PassTime(0.2f);
    StartTalk("Harbourmistress Nuvela");
    const float title = TitleOfTalk();
    Tap("Complete");
    WaitUntil([] { return FindText("Accept") != nullptr; }, 3);
    PassTime(0.3f);
    EXPECT_NEAR(TitleOfTalk(), title, 0.5f) << "the offer moved the title";
    EXPECT_GE(ScreenRectOf("Talk/NpcDialog").y, 0.0f) << "the offer runs off the screen's foot";
    Engine::Node& lastReward = *WidgetNamed("Talk/NpcDialog/SelectableItemGrid").Children().back();
    SlideTo(lastReward);
    EXPECT_TRUE(ReachablePoint(lastReward));
    const Engine::Rect accept = ScreenRectOf("Accept");
    {
        const SlowFrames slow(5);
        QuickTap(accept.Center());
        PassTime(1);
    }
    EXPECT_GE(IndexOf(hero.Quests(), IdOf("Supper Hops")), 0) << "the tap on Accept met something else";
}

/// Hands the first quest in to Nuvela by taps and takes Supper Hops, the quest that she offers after it, leaving the
/// talk open.
void HandInTheFirstQuestAndTakeSupperHops() {
    StartTalk("Harbourmistress Nuvela");
    Tap("Complete");
    WaitUntil([] { return FindText("Accept") != nullptr; }, 3);
    PassTime(0.3f);
    Tap("Accept");
    WaitUntil([] { return IndexOf(Me().Quests(), IdOf("Supper Hops")) >= 0; }, 3);
}

// The window that chooses a hand-in's reward is not the only thing within reach: a player back from the hunt it paid
// for may drink before choosing. It leaves the hotbar in reach, and a quick tap on the first slot at 5 frames a second
// drinks its potion with the window still open, on a phone's shape and a desktop window's. Before, it covered the first
// slot at 1280x720.
TEST(TouchGameplay, APotionOnTheFirstSlotIsDrunkByATapWhileTheRewardIsChosen) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = true});
    Give(hero, "Kelp Broth", 20);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Kelp Broth");
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    PassTime(0.5f);
    HandInTheFirstQuestAndTakeSupperHops();
    const int index = IndexOf(hero.Quests(), IdOf("Supper Hops"));
    CharacterQuest hunted = hero.Quests()[index];
    hunted.AddKillMonster(IdOf("Cockle Hopper"), 5);
    hero.Quests().Set(index, hunted);
    CloseWithTaps({"Talk/NpcDialog"});
    BasePlayerCharacterEntity& traveller = TravelTo("Wrackweed Shoals");
    PassTime(1);
    StartTalk("Mudguide Oshka");
    Tap("Supper Hops");
    WaitUntil([] { return FindText("Complete") != nullptr; }, 3);
    Tap("Complete");
    WaitUntil([] { return Open("QuestRewardSelection"); }, 3);
    PassTime(0.5f);
    SavePicture("touch_first_slot_reward_choice");
    EXPECT_FALSE(ScreenRectOf("QuestRewardSelection").Overlaps(ScreenRectOf("Gameplay/TouchHotkeyBar")))
        << "the window covers the hotbar";
    for (const char* own : {"QuestRewardSelection/TitleBar/Close", "Take this one"}) {
        EXPECT_TRUE(ReachablePoint(WidgetNamed(own))) << own;
    }
    const int held = CountNonEquipItems(traveller, IdOf("Kelp Broth"));
    {
        SlowFrames slow(5);
        QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
        PassTime(1);
    }
    EXPECT_EQ(CountNonEquipItems(traveller, IdOf("Kelp Broth")), held - 1);
    EXPECT_TRUE(Open("QuestRewardSelection")) << "the tap went to the window";
}

// No frame of a hand-in that lets the player choose the reward covers a hotbar slot: neither the talk, while it gives
// way to the choice, nor the choice as it fills in, as another reward is chosen or as it closes, at 5 and 15 frames a
// second on a desktop window's, an old tablet's and a phone's shape.
TEST(TouchGameplay, NoFrameOfTheRewardChoiceCoversAHotbarSlot) {
    EnterTown("Ninja", Options{.usesTouch = true});
    HandInTheFirstQuestAndTakeSupperHops();
    CloseWithTaps({"Talk/NpcDialog"});
    BasePlayerCharacterEntity& traveller = TravelTo("Wrackweed Shoals");
    PassTime(1);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("at {}x{}, {} frames a second", width, height, framesPerSecond));
            CharacterQuest hunted = CharacterQuest::Create(IdOf("Supper Hops"), 0);
            hunted.AddKillMonster(IdOf("Cockle Hopper"), 5);
            traveller.Quests().Set(IndexOf(traveller.Quests(), IdOf("Supper Hops")), hunted);
            PassTime(0.5f);
            StartTalk("Mudguide Oshka");
            PassTime(0.3f);
            std::vector<Engine::Rect> slots;
            for (int slot = 1; slot <= 10; ++slot) {
                slots.push_back(ScreenRectOf(fmt::format("TouchHotkeyBar/Hotkey{}", slot)));
            }
            const SlowFrames slow(framesPerSecond);
            // Every frame for two seconds after each tap, the talk and the choice alike.
            const auto noSlotCovered = [&](const std::string& after) {
                for (int frame = 0; frame < static_cast<int>(framesPerSecond * 2); ++frame) {
                    for (const char* window : {"Talk/NpcDialog", "QuestRewardSelection"}) {
                        if (!Open(window)) {
                            continue;
                        }
                        const Engine::Rect shown = ScreenRectOf(window);
                        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                            EXPECT_FALSE(shown.Overlaps(slots[slot]))
                                << window << " covers slot " << slot + 1 << " in frame " << frame << " after " << after
                                << ", its foot " << slots[slot].y + slots[slot].height - shown.y
                                << " px below the slot's top";
                        }
                    }
                    StepFrames(1);
                }
            };
            QuickTap("Supper Hops");
            noSlotCovered("the tap on the quest");
            ASSERT_TRUE(FindText("Complete"));
            QuickTap("Complete");
            noSlotCovered("the tap on Complete");
            ASSERT_TRUE(Open("QuestRewardSelection"));
            for (Engine::Node* choice : WidgetNamed("QuestRewardSelection/Choices").Children()) {
                QuickTap(*choice);
                noSlotCovered("the tap on a reward");
            }
            QuickTap("QuestRewardSelection/TitleBar/Close");
            noSlotCovered("the tap on the choice's close button");
            EXPECT_FALSE(Open("QuestRewardSelection")) << "the tap on its close button did not close it";
            if (Open("Talk/NpcDialog")) {
                CloseWithTaps({"Talk/NpcDialog"});
            }
        }
    }
}

// A talk window that had to step aside from the hotbar for a tall page opens there again for a short one, so its close
// button is where the finger saw it: Nuvela's hand-in of the first quest stands beside the bar, and once the next
// quest is taken her greeting is short; one quick tap at 5 frames a second where the close button was closes it.
TEST(TouchGameplay, ATalksCloseButtonStandsWhereItStoodOnTheVisitBefore) {
    EnterTown("Warrior", Options{.usesTouch = true});
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    PassTime(0.2f);
    StartTalk("Harbourmistress Nuvela");
    ASSERT_TRUE(FindText("Complete"));
    const Engine::Rect remembered = ScreenRectOf(CloseOf("Talk/NpcDialog"));
    Tap("Complete");
    WaitUntil([] { return FindText("Accept") != nullptr; }, 3);
    Tap("Accept");
    WaitUntil([] { return !Open("Talk/NpcDialog"); }, 3);
    StartTalk("Harbourmistress Nuvela");
    ASSERT_TRUE(FindText("Keep a berth for me."));
    EXPECT_EQ(ScreenRectOf(CloseOf("Talk/NpcDialog")), remembered) << "the close button moved since the visit before";
    {
        const SlowFrames slow(5);
        QuickTap(remembered.Center());
        PassTime(1);
    }
    EXPECT_FALSE(Open("Talk/NpcDialog")) << "the tap where the close button was met something else";
}

// The character window opens with its title where it stood before, so the attributes' "+" stay under the finger
// where the window is shorter: in the town it offers the auction house at its foot and on the shoals it does not, and
// five quick taps on Heft's "+" where it stood in the town, at 5 frames a second, each spend a point.
TEST(TouchGameplay, AnAttributesAddStandsWhereItStoodInAnotherMap) {
    EnterTown("Warrior", Options{.usesTouch = true}).SetStatPoint(10);
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    const auto open = [] {
        FromTheMenu("OpenCharacter");
        WaitUntil([] { return Open("Character"); }, 3);
        PassTime(0.5f);
    };
    open();
    const Engine::Rect remembered = ScreenRectOf("Character/HeftRow/Add");
    const float height = ScreenRectOf("Character").height;
    CloseWithTaps({"Character"});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals");
    PassTime(1);
    hero.SetStatPoint(10);
    open();
    ASSERT_LT(ScreenRectOf("Character").height, height);
    EXPECT_EQ(ScreenRectOf("Character/HeftRow/Add"), remembered) << "Heft's + moved";
    {
        const SlowFrames slow(5);
        for (int tap = 0; tap < 5; ++tap) {
            QuickTap(remembered.Center());
        }
        PassTime(1);
    }
    EXPECT_EQ(hero.StatPoint(), 5.0f);
}

/// What the open character window shows: the free points and each attribute's amount, as the player reads them.
std::string AttributesInTheWindow() {
    const auto shown = [](const std::string& path) {
        return WidgetNamed(path).FindComponent<Engine::Label>()->GetText();
    };
    std::string shownNow = shown("Character/StatPoints");
    for (const char* row : {"HeftRow", "BallastRow", "KnackRow", "LorecraftRow"}) {
        shownNow += fmt::format(", {} {}", row, shown(fmt::format("Character/{}/Amount", row)));
    }
    return shownNow;
}

/// Host: levels the player up by experience, as a hand-in does, until it stands at `level`.
void LevelUpTo(int level) {
    while (Me().Level() < level) {
        Me().RewardExp(GetNextLevelExp(Me()) - Me().Exp(), 1, RewardGivenType::None, 1, 1);
    }
}

// A Shaman's attributes and free points read the same in the character window before a restart and after it, on the
// same data folder: the player levels up, spends points by quick taps on "+" at 5 frames a second and levels up again
// with the window open, then leaves; the next run opens the window on the saved character.
TEST(TouchGameplay, AttributesAndFreePointsReadTheSameAfterARestart) {
    std::string before;
    {
        SecondProcess firstRun([](Partner& partner) {
            EnterTown("Shaman", Options{.usesTouch = true});
            Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
            LanguageManager::ChangeLanguage("TR");
            LevelUpTo(5);
            PassTime(0.5f);
            FromTheMenu("OpenCharacter");
            WaitUntil([] { return Open("Character"); }, 3);
            PassTime(0.5f);
            {
                const SlowFrames slow(5);
                for (int tap = 0; tap < 3; ++tap) {
                    QuickTap(MiddleOf("Character/LorecraftRow/Add"));
                }
                QuickTap(MiddleOf("Character/HeftRow/Add"));
                PassTime(1);
            }
            LevelUpTo(14);
            PassTime(1);
            const std::string shown = AttributesInTheWindow();
            // The open window has followed the host through both level-ups and the taps.
            EXPECT_TRUE(shown.starts_with(fmt::format("Nitelik Puanı: {},", static_cast<int>(Me().StatPoint()))))
                << shown;
            CloseWithTaps({"Character"});
            FromTheMenu("OpenLogout");
            WaitUntil([] { return Engine::Scenes::ActiveName() == "home" && FindWidget("Menu") != nullptr; }, 30);
            partner.Exchange(shown);
        });
        before = firstRun.Exchange();
    }
    StartStarterGame(Options{.usesTouch = true});
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    LanguageManager::ChangeLanguage("ENG");
    PassTime(1.5f);
    Click("Play alone");
    Click("Set sail");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    LanguageManager::ChangeLanguage("TR");
    PassTime(1);
    ASSERT_EQ(Me().Level(), 14);
    FromTheMenu("OpenCharacter");
    WaitUntil([] { return Open("Character"); }, 3);
    PassTime(0.5f);
    EXPECT_EQ(AttributesInTheWindow(), before);
}

// The character window's first opening of a run puts its close button at one place on every map, though the town
// adds the auction house at its foot: opened first on the shoals, and then, as after a restart, first in the town, at
// the shapes of a desktop window and an old tablet.
TEST(TouchGameplay, TheCharacterWindowFirstOpensAtOnePlaceOnEveryMap) {
    EnterTown("Warrior", Options{.usesTouch = true});
    struct Shape {
        int width;
        int height;
        const char* language;
    };
    for (const Shape& shape : {Shape{1280, 720, "ENG"}, Shape{1024, 768, "TR"}}) {
        SCOPED_TRACE(fmt::format("at {}x{} in {}", shape.width, shape.height, shape.language));
        Engine::Screen::SetResolution(shape.width, shape.height, Engine::FullScreenMode::Windowed);
        LanguageManager::ChangeLanguage(shape.language);
        const auto firstOpening = [](const std::string& map) {
            TravelTo(map);
            PassTime(1);
            FromTheMenu("OpenCharacter");
            WaitUntil([] { return Open("Character"); }, 3);
            PassTime(0.5f);
            const Engine::Rect close = ScreenRectOf("Character/TitleBar/Close");
            CloseWithTaps({"Character"});
            UIWindow::ForgetWhereWindowsOpened();
            return close;
        };
        const Engine::Rect onTheShoals = firstOpening("Wrackweed Shoals");
        const Engine::Rect inTheTown = firstOpening("Drykeel");
        EXPECT_EQ(onTheShoals, inTheTown)
            << "the close button opened " << onTheShoals.y - inTheTown.y << " px apart on the two maps";
    }
}

// The quest journal's first opening of a run puts its close button at one place whichever quest it shows first, though
// one quest's page is taller than another's: opened first on a short page, and then, as after a restart, on a tall one.
TEST(TouchGameplay, TheQuestJournalFirstOpensAtOnePlaceWhicheverQuestItShows) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    const auto firstOpening = [&](const char* quest) {
        hero.Quests().Clear();
        hero.Quests().Add(CharacterQuest::Create(IdOf(quest), 0));
        PassTime(0.5f);
        FromTheMenu("OpenQuests");
        WaitUntil([] { return Open("Quests"); }, 3);
        PassTime(0.5f);
        const Engine::Rect close = ScreenRectOf(CloseOf("Quests"));
        CloseWithTaps({"Quests"});
        UIWindow::ForgetWhereWindowsOpened();
        return close;
    };
    const Engine::Rect shortPage = firstOpening("Thrice Hammered");
    const Engine::Rect tallPage = firstOpening("The Thirsty Three");
    EXPECT_EQ(shortPage, tallPage) << "the close button opened " << tallPage.y - shortPage.y << " px apart";
}

// Opened by quick taps from the menu, the journal shows the quest the player took last of those under way, as the story
// quest taken beside a side quest that was taken first; and, once that one is handed in, the next one taken.
TEST(TouchGameplay, TheQuestJournalOpensOnTheQuestTakenLast) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        hero.Quests().Clear();
        const auto opensOn = [&](const char* taken) {
            hero.Quests().Add(CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf(taken))));
            PassTime(0.5f);
            const SlowFrames slow(framesPerSecond);
            QuickTap("Gameplay/MenuButton");
            PassTime(0.5f);
            QuickTap("TouchMenu/OpenQuests");
            WaitUntil([] { return Open("Quests"); }, 3);
            PassTime(0.5f);
            const UICharacterQuest& view = *WidgetNamed("Quests").FindComponent<UICharacterQuests>()->uiDialog;
            EXPECT_TRUE(view.IsVisible());
            EXPECT_EQ(view.Data().dataId, IdOf(taken)) << "opened on " << view.Data().GetQuest()->Title();
            CloseWithTaps({"Quests"});
        };
        hero.Quests().Add(CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf("Today's Catch"))));
        opensOn("Salt Run");
        CharacterQuest done = hero.Quests()[IndexOf(hero.Quests(), IdOf("Salt Run"))];
        done.isComplete = true;
        hero.Quests().Set(IndexOf(hero.Quests(), IdOf("Salt Run")), done);
        opensOn("The Thirsty Three");
    }
}

/// Where the journal's buttons stand that a finger or a pointer comes back to.
struct JournalButtons {
    Engine::Rect way;
    Engine::Rect track;
    Engine::Rect close;

    bool operator==(const JournalButtons&) const = default;

    static JournalButtons Now() {
        return {ScreenRectOf("Quests/QuestDetails/Actions/Way"), ScreenRectOf("Quests/QuestDetails/Actions/Track"),
                ScreenRectOf(CloseOf("Quests"))};
    }
};

void PrintTo(const JournalButtons& buttons, std::ostream* stream) {
    *stream << "Show the way at " << buttons.way.y << ", Track at " << buttons.track.y << ", close at "
            << buttons.close.y;
}

/// With seven quests in the journal, a short quest and the longest are chosen and each of their rewards looked at, by
/// taps or by clicks at 5 frames a second, in English at 1280 × 720 and in Turkish at 1024 × 768. "Show the way",
/// "Track" and the close button stand where they stood throughout, and a tap where "Show the way" stood, with a
/// reward's details open, shows the way.
void ExpectTheJournalsButtonsToStayWhereTheyStood(bool usesTouch) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = usesTouch});
    struct Shape {
        int width;
        int height;
        const char* language;
    };
    const auto press = [usesTouch](Spot spot) { usesTouch ? QuickTap(spot) : ClickOnArrival(spot); };
    const auto reveal = [usesTouch](Engine::Node& widget) { usesTouch ? SlideTo(widget) : ScrollTo(widget); };
    for (const Shape& shape : {Shape{1280, 720, "ENG"}, Shape{1024, 768, "TR"}}) {
        SCOPED_TRACE(fmt::format("at {}x{} in {}", shape.width, shape.height, shape.language));
        Engine::Screen::SetResolution(shape.width, shape.height, Engine::FullScreenMode::Windowed);
        LanguageManager::ChangeLanguage(shape.language);
        hero.Quests().Clear();
        for (const char* quest : {"Supper Hops", "A Trick of the Trade", "Iron in the Mud", "Thrice Hammered",
                                  "Salt Run", "The Thirsty Three", "The Dame's Due"}) {
            hero.Quests().Add(CharacterQuest::Create(IdOf(quest), 0));
        }
        PassTime(0.5f);
        const SlowFrames slow(5);
        usesTouch ? FromTheMenu("OpenQuests") : PressKey(Engine::KeyCode::J);
        WaitUntil([] { return Open("Quests"); }, 3);
        PassTime(0.5f);
        UICharacterQuests& journal = *WidgetNamed("Quests").FindComponent<UICharacterQuests>();
        UICharacterQuest& view = *journal.uiDialog;
        const auto choose = [&](const char* quest) {
            const int id = IdOf(quest);
            for (UICharacterQuest* row : journal.FindAllInChildren<UICharacterQuest>()) {
                if (row != &view && row->GetNode().IsActive() && row->Data().dataId == id) {
                    reveal(row->GetNode());
                    press(row->GetNode());
                }
            }
            WaitUntil([&] { return view.IsVisible() && view.Data().dataId == id; }, 3);
            PassTime(0.5f);
        };
        std::optional<JournalButtons> first;
        for (const char* quest : {"Thrice Hammered", "The Thirsty Three"}) {
            SCOPED_TRACE(quest);
            choose(quest);
            first = first.value_or(JournalButtons::Now());
            EXPECT_EQ(JournalButtons::Now(), *first) << "on choosing the quest";
            int rewards = 0;
            for (const NodeRef& grid :
                 {view.uiRewardItemContainer, view.uiSelectableRewardItemContainer, view.uiRandomRewardItemContainer}) {
                for (Engine::Node* cell : grid->Children()) {
                    if (!cell->IsActive()) {
                        continue;
                    }
                    reveal(*cell);
                    press(*cell);
                    PassTime(0.5f);
                    ++rewards;
                    EXPECT_TRUE(view.uiRewardItemDialog->IsVisible()) << "no details for reward " << rewards;
                    EXPECT_EQ(JournalButtons::Now(), *first) << "with reward " << rewards << "'s details";
                    for (const std::string& button :
                         {std::string("Quests/QuestDetails/Actions/Way"),
                          std::string("Quests/QuestDetails/Actions/Track"), CloseOf("Quests")}) {
                        EXPECT_TRUE(ReachablePoint(WidgetNamed(button)))
                            << "reward " << rewards << "'s details cover " << button;
                    }
                }
            }
            EXPECT_GT(rewards, 0);
        }
        SavePicture(fmt::format("journal_reward_{}_{}", usesTouch ? "touch" : "desk", shape.language));
        choose("The Dame's Due");
        EXPECT_EQ(JournalButtons::Now(), *first) << "on choosing The Dame's Due";
        Engine::Node& reward = view.uiRewardItemContainer->Child(0);
        reveal(reward);
        press(reward);
        PassTime(0.5f);
        EXPECT_TRUE(view.uiRewardItemDialog->IsVisible()) << "no details for The Dame's Due's reward";
        const auto& line = *hero.FindInChildren<Engine::LineRenderer>();
        press(first->way.Center());
        PassTime(1);
        EXPECT_FALSE(Open("Quests")) << "the tap where Show the way stood did not show it";
        EXPECT_GE(line.points.size(), 2u);
        if (Open("Quests")) {
            press(CloseOf("Quests"));
            PassTime(0.5f);
        }
        UIWindow::ForgetWhereWindowsOpened();
    }
}

TEST(TouchGameplay, TheJournalsButtonsStandInOnePlaceWhicheverQuestAndRewardATapChooses) {
    ExpectTheJournalsButtonsToStayWhereTheyStood(true);
}

TEST(TouchGameplay, OnADesktopTheJournalsButtonsStandInOnePlaceWhicheverQuestAndRewardAClickChooses) {
    ExpectTheJournalsButtonsToStayWhereTheyStood(false);
}

// The journal opened by a tap on the menu keeps clear of the touch controls of a fight that it would lie over, the
// weapons' bar at the screen's foot among them, so that each stays within reach of a finger while the journal is
// open, at the shapes of a desktop window, an old tablet and a phone, with a short quest's page and with the longest.
TEST(TouchGameplay, TheQuestJournalLeavesTheControlsOfAFightWithinReach) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        for (const auto [quest, page] :
             {std::pair{"Thrice Hammered", "short"}, std::pair{"The Thirsty Three", "long"}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", quest, width, height));
            hero.Quests().Clear();
            hero.Quests().Add(CharacterQuest::Create(IdOf(quest), 0));
            PassTime(0.5f);
            const SlowFrames slow(5);
            FromTheMenu("OpenQuests");
            WaitUntil([] { return Open("Quests"); }, 3);
            PassTime(0.5f);
            SavePicture(fmt::format("journal_beside_the_controls_{}_{}", width, page));
            const Engine::Rect journal = ScreenRectOf("Quests");
            for (const char* control : {"Gameplay/WeaponSets", "Gameplay/TouchHotkeyBar", "MoveJoystick/Reach",
                                        "Actions/Attack", "Actions/Jump", "Actions/Target"}) {
                EXPECT_FALSE(journal.Overlaps(ScreenRectOf(control))) << "the journal covers " << control;
            }
            CloseWithTaps({"Quests"});
            UIWindow::ForgetWhereWindowsOpened();
        }
    }
}

/// A window that a player opens from the menu or from a bag item's details, and the ways it may first open in a run.
struct FirstOpenings {
    const char* window;
    /// What differs between its first openings: a map, a page, an item.
    std::vector<std::string> cases;
    /// Opens it as a finger does, in the town, on that case.
    void (*open)(BasePlayerCharacterEntity& hero, const std::string& which);
};

void OpenFromTheBag(const char* item, const char* button) {
    FromTheMenu("OpenBag");
    WaitUntil([] { return Open("Items/Bag"); }, 2);
    PassTime(0.3f);
    Tap(BagStackOf(item));
    WaitUntil([&] { return Open(std::string("Bag/Details/Buttons/") + button); }, 2);
    Tap(std::string("Bag/Details/Buttons/") + button);
}

/// Goes to the map, from the town where play starts, and opens a window from the menu there.
void FromTheMenuOn(const std::string& map, const char* action) {
    if (map != "Drykeel") {
        TravelTo(map);
        PassTime(1);
    }
    FromTheMenu(action);
}

const std::vector<FirstOpenings> kFirstOpenings{
    {"Quests",
     {"Where Is the Sea?", "Supper Hops", "A Trick of the Trade", "Iron in the Mud", "Thrice Hammered", "Salt Run",
      "The Thirsty Three", "The Dame's Due", "Let It In", "A Roof of One's Own", "Today's Catch", "Hold the Weir"},
     [](BasePlayerCharacterEntity& hero, const std::string& quest) {
         hero.Quests().Clear();
         hero.Quests().Add(CharacterQuest::Create(IdOf(quest), 0));
         PassTime(0.5f);
         FromTheMenu("OpenQuests");
     }},
    {"Skills",
     {"Drykeel", "Wrackweed Shoals"},
     [](BasePlayerCharacterEntity&, const std::string& map) { FromTheMenuOn(map, "OpenSkills"); }},
    {"Character",
     {"Drykeel", "Wrackweed Shoals"},
     [](BasePlayerCharacterEntity&, const std::string& map) { FromTheMenuOn(map, "OpenCharacter"); }},
    {"Guides/BigMap",
     {"Drykeel", "Wrackweed Shoals"},
     [](BasePlayerCharacterEntity&, const std::string& map) { FromTheMenuOn(map, "OpenMap"); }},
    {"Workshop/Sockets",
     {"Deckhand Boathook", "Pilot Cutlass"},
     [](BasePlayerCharacterEntity& hero, const std::string& item) {
         Give(hero, item, 1);
         if (item == "Pilot Cutlass") {
             Give(hero, "Surge Tidebead", 2);
         }
         OpenFromTheBag(item.c_str(), "Sockets");
     }},
    {"Workshop/Refine",
     {"nothing chosen", "Pilot Cutlass"},
     [](BasePlayerCharacterEntity& hero, const std::string& item) {
         constexpr int kRefineMenu = 2;
         Give(hero, "Pilot Cutlass", 1);
         AskAt("Anchorsmith Borrun", kRefineMenu);
         if (item != "nothing chosen") {
             WaitUntil([] { return Open("Workshop/Refine"); }, 3);
             PassTime(0.3f);
             OpenFromTheBag(item.c_str(), "Refine");
         }
     }},
};

void PrintTo(const FirstOpenings& row, std::ostream* out) {
    *out << row.window;
}

class WindowsFirstOpening : public testing::TestWithParam<FirstOpenings> {};

// Each window's first opening of a run puts its close button at one place whatever it shows, on whichever map, and
// as far below the screen's top at the shapes of a desktop window, an old tablet and a phone, clear of the vitals, of
// the touch hotbar and of the weapons' bar: the journal with each quest of the story, the skills, the character window
// and the map on two maps, the socket window on two items and the refine window with and without a chosen item. Each
// opening after the first is made as after a restart.
TEST_P(WindowsFirstOpening, AtOnePlaceWhateverItShows) {
    const FirstOpenings& row = GetParam();
    EnterTown("Warrior", Options{.usesTouch = true}).SetLevel(5);
    struct Shape {
        int width;
        int height;
        const char* language;
    };
    std::optional<float> belowTheTop;
    for (const Shape& shape : {Shape{1280, 720, "ENG"}, Shape{1024, 768, "TR"}, Shape{2400, 1080, "ENG"}}) {
        Engine::Screen::SetResolution(shape.width, shape.height, Engine::FullScreenMode::Windowed);
        LanguageManager::ChangeLanguage(shape.language);
        const float scale = std::min(shape.width / 1280.0f, shape.height / 720.0f);
        std::optional<Engine::Rect> first;
        for (const std::string& which : row.cases) {
            SCOPED_TRACE(fmt::format("{} at {}x{} in {}", which, shape.width, shape.height, shape.language));
            // A fresh screen, as after a restart.
            UIWindow::ForgetWhereWindowsOpened();
            TravelTo("Wrackweed Shoals");
            PassTime(0.5f);
            row.open(TravelTo("Drykeel"), which);
            WaitUntil([&] { return Open(row.window); }, 3);
            PassTime(0.5f);
            const Engine::Rect close = ScreenRectOf(CloseOf(row.window));
            const Engine::Rect window = ScreenRectOf(row.window);
            EXPECT_EQ(close, first.value_or(close))
                << "the close button opened " << (close.y - first.value_or(close).y) / scale << " units apart";
            first = first.value_or(close);
            EXPECT_FALSE(window.Overlaps(ScreenRectOf("Vitals"))) << "the window covers the vitals";
            EXPECT_FALSE(window.Overlaps(ScreenRectOf("TouchHotkeyBar"))) << "the window covers the hotbar";
            EXPECT_FALSE(window.Overlaps(ScreenRectOf("Gameplay/WeaponSets"))) << "the window covers the weapons' bar";
            const float below = (Engine::Screen::Height() - close.Max().y) / scale;
            EXPECT_NEAR(below, belowTheTop.value_or(below), 0.5f) << "the close button stands elsewhere below the top";
            belowTheTop = belowTheTop.value_or(below);
            CloseWithTaps({row.window});
            for (const char* other : {"Items/Bag", "Talk/NpcDialog"}) {
                if (Open(other)) {
                    CloseWithTaps({other});
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TouchGameplay, WindowsFirstOpening, testing::ValuesIn(kFirstOpenings),
                         [](const testing::TestParamInfo<FirstOpenings>& info) {
                             std::string name = info.param.window;
                             std::erase(name, '/');
                             return name;
                         });

/// How a player opens and closes the talks and the bag, by taps in touch play or by keys and clicks, in which language,
/// and where the refine entry of Borrun's talk stands.
struct Hands {
    bool usesTouch;
    const char* language;
    const char* entry;
    int width;
    int height;
};

/// One run of the game on the data folder, by the player's own hand: a talk to `first`, then Borrun's talk and the
/// bag, and where the talk's refine entry and the bag's close button stood.
std::string PlacesOfTheTalkAndTheBag(const Hands& hands, const char* first) {
    Engine::Screen::SetResolution(hands.width, hands.height, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = hands.usesTouch});
    LanguageManager::ChangeLanguage(hands.language);
    PassTime(0.3f);
    const auto close = [&](const char* window) {
        hands.usesTouch ? Tap(CloseOf(window)) : Click(CloseOf(window));
        PassTime(0.3f);
        EXPECT_FALSE(Open(window)) << window;
    };
    const std::array<const char*, 2> npcs{first, "Anchorsmith Borrun"};
    for (const char* npc : npcs) {
        if (hands.usesTouch) {
            StartTalk(npc);
        } else {
            StandBy(NpcNamed(npc));
            PassTime(0.3f);
            PressKey(Engine::KeyCode::E);
            WaitUntil([] { return Open("Talk/NpcDialog"); }, 2);
            PassTime(0.3f);
        }
        if (npc == npcs.back()) {
            break;
        }
        close("Talk/NpcDialog");
    }
    const Engine::Rect entry = ScreenRectOf(hands.entry);
    close("Talk/NpcDialog");
    hands.usesTouch ? FromTheMenu("OpenBag") : PressKey(Engine::KeyCode::I);
    WaitUntil([] { return Open("Items/Bag"); }, 2);
    PassTime(0.3f);
    const Engine::Rect bag = ScreenRectOf(CloseOf("Items/Bag"));
    close("Items/Bag");
    return fmt::format("the entry at {} {}, the bag's close button at {} {}", entry.x, entry.y, bag.x, bag.y);
}

// After a restart on the same data folder, Borrun's talk and the bag open where they stood in the run before, so a tap
// where the talk's refine entry or the bag's close button stood meets it: the run before began with Nuvela's tall
// greeting, as a newcomer's does, and the run after goes to Borrun first.
void ExpectTheTalkAndTheBagWhereTheyStoodInTheRunBefore(const Hands& hands) {
    std::string before;
    {
        SecondProcess firstRun(
            [&](Partner& partner) { partner.Exchange(PlacesOfTheTalkAndTheBag(hands, "Harbourmistress Nuvela")); });
        before = firstRun.Exchange();
    }
    EXPECT_EQ(PlacesOfTheTalkAndTheBag(hands, "Anchorsmith Borrun"), before);
}

TEST(TouchGameplay, ATalkAndTheBagOpenWhereTheyStoodInTheRunBefore) {
    ExpectTheTalkAndTheBagWhereTheyStoodInTheRunBefore({true, "TR", "Ekipmanımı yükselt.", 1280, 720});
}

TEST(TouchGameplay, OnADesktopATalkAndTheBagOpenWhereTheyStoodInTheRunBefore) {
    ExpectTheTalkAndTheBagWhereTheyStoodInTheRunBefore({false, "ENG", "Refine my equipment.", 1024, 768});
}

/// Opens the character window, by the touch menu or by its key, and gives where it stands.
Engine::Rect OpenTheCharacterWindow(bool usesTouch) {
    usesTouch ? FromTheMenu("OpenCharacter") : PressKey(Engine::KeyCode::C);
    WaitUntil([] { return Open("Character"); }, 3);
    PassTime(0.5f);
    return ScreenRectOf("Character");
}

// A finger or a pointer that slides across the character window's close button, as an unsteady hand does, and lets go
// on it closes the window, at 5 frames a second, and the window opens again where it stood: the slide dragged nothing.
void SlideAcrossTheCloseButton(bool usesTouch) {
    EnterTown("Warrior", Options{.usesTouch = usesTouch});
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    const Engine::Rect stood = OpenTheCharacterWindow(usesTouch);
    const Engine::Rect close = ScreenRectOf(CloseOf("Character"));
    const Vector2 from(close.x + 3, close.Center().y);
    const Vector2 to(close.Max().x - 3, close.Center().y);
    {
        const SlowFrames slow(5);
        if (usesTouch) {
            PutFinger(from);
            SlideFinger(to);
            LiftFinger();
        } else {
            Drag(from, to);
        }
        PassTime(0.6f);
    }
    EXPECT_FALSE(Open("Character")) << "a slide of " << to.x - from.x << " px on the close button closed nothing";
    CloseWithTaps({"Character"});
    EXPECT_EQ(OpenTheCharacterWindow(usesTouch), stood) << "the slide moved the window";
}

TEST(TouchGameplay, AFingerSlidAcrossACloseButtonClosesTheWindow) {
    SlideAcrossTheCloseButton(true);
}

TEST(TouchGameplay, OnADesktopAPointerSlidAcrossACloseButtonClosesTheWindow) {
    SlideAcrossTheCloseButton(false);
}

// With the bag open, alone or beside a shop, a quick tap on a potion's slot of the hotbar drinks it, at the shapes of a
// desktop window and an old tablet and at 5 and 15 frames a second: the bag of touch play fits above the bar.
TEST(TouchGameplay, APotionOnTheBarIsDrunkByATapWhileTheBagIsOpen) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    for (const char* slot : {"Hotkey2", "Hotkey10"}) {
        hero.CallCmdAssignHotkey(slot, HotkeyType::Item, "Kelp Broth");
    }
    PassTime(0.5f);
    const int broth = IdOf("Kelp Broth");
    struct Round {
        const char* windows;
        const char* slot;
        void (*open)();
    };
    const std::vector<Round> rounds{
        {"the bag", "Hotkey10", [] { FromTheMenu("OpenBag"); }},
        {"a shop and the bag", "Hotkey2", [] { Talk("Chandler Pimsa", "Show me your goods."); }}};
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            for (const Round& round : rounds) {
                SCOPED_TRACE(
                    fmt::format("{} at {}x{}, {} frames a second", round.windows, width, height, framesPerSecond));
                round.open();
                WaitUntil([] { return Open("Items/Bag"); }, 3);
                PassTime(0.3f);
                const int held = CountNonEquipItems(hero, broth);
                {
                    SlowFrames slow(framesPerSecond);
                    QuickTap(ScreenRectOf(std::string("TouchHotkeyBar/") + round.slot).Center());
                    PassTime(1);
                }
                EXPECT_EQ(CountNonEquipItems(hero, broth), held - 1);
                CloseWithTaps({"Talk/NpcDialog", "Shops/BulkSell", "Items/Bag"});
                // The broth's cooldown.
                PassTime(4);
            }
        }
    }
}

// With a window open that a player may keep open in a fight, a quick tap on the first slot of the hotbar drinks its
// potion at 5 frames a second, at the shapes of a desktop window, an old tablet and a phone: a window that has no room
// above or below the bar steps aside from it, and so do an item's details with the worn items set beside them, and a
// talk window that grows on its next page.
TEST(TouchGameplay, APotionOnTheFirstSlotIsDrunkByATapWhicheverWindowIsOpen) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = true});
    Give(hero, "Kelp Broth", 20);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Kelp Broth");
    PassTime(0.5f);
    const int broth = IdOf("Kelp Broth");
    struct Round {
        const char* name;
        std::vector<const char*> windows;
        void (*open)();
    };
    const std::vector<Round> rounds{
        {"the character", {"Character"}, [] { FromTheMenu("OpenCharacter"); }},
        {"the quests", {"Quests"}, [] { FromTheMenu("OpenQuests"); }},
        {"the map", {"Guides/BigMap"}, [] { FromTheMenu("OpenMap"); }},
        {"a shop", {"Talk/NpcDialog", "Items/Bag"}, [] { Talk("Chandler Pimsa", "Show me your goods."); }},
        {"a bow's details",
         {"Items/Bag"},
         [] {
             // A broth's short details first, which the bow's then replace.
             FromTheMenu("OpenBag");
             WaitUntil([] { return Open("Items/Bag"); }, 2);
             PassTime(0.3f);
             Tap(BagStackOf("Kelp Broth"));
             PassTime(0.3f);
             Tap(BagStackOf("Deckhand Bow"));
             WaitUntil([] { return Open("Bag/Details/Compared/First"); }, 2);
         }},
        {"a quest's offer",
         {"Talk/NpcDialog"},
         [] {
             // The hand-in of the first quest, and later the greeting, lead on to the next one's offer.
             StartTalk("Harbourmistress Nuvela");
             Tap(FindText("Complete") ? "Complete" : "Supper Hops");
             WaitUntil([] { return FindText("Accept") != nullptr; }, 2);
         }},
    };
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        for (const Round& round : rounds) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", round.name, width, height));
            round.open();
            WaitUntil([&] { return std::ranges::all_of(round.windows, Open); }, 3);
            PassTime(0.5f);
            SavePicture(fmt::format("touch_first_slot_{}_{}", round.name, width));
            const int held = CountNonEquipItems(hero, broth);
            {
                SlowFrames slow(5);
                QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
                PassTime(1);
            }
            EXPECT_EQ(CountNonEquipItems(hero, broth), held - 1);
            // The tap went to the bar, not to a window.
            EXPECT_TRUE(std::ranges::all_of(round.windows, Open));
            CloseWithTaps(round.windows);
            // The broth's cooldown.
            PassTime(4);
        }
    }
}

Engine::Node& GoodNamed(std::string_view item) {
    for (UICharacterItem* good : WidgetNamed("NpcDialog/Goods").FindAllInChildren<UICharacterItem>()) {
        if (good->GetItem() && good->GetItem()->Id() == item) {
            return good->GetNode();
        }
    }
    throw std::runtime_error(fmt::format("The shop has no {}", item));
}

std::string AmountShown() {
    return WidgetNamed("InputDialog/Input").FindComponent<Engine::InputField>()->GetText();
}

// A phone has no keys: the amount of arrows to buy is written with the dialog's own pad and steps, in both languages.
TEST(TouchGameplay, ArrowsAreBoughtByTheAmountTappedOut) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = true});
    hero.SetGold(10000);
    const int arrows = IdOf("Reed Arrow");
    const int held = CountNonEquipItems(hero, arrows);
    Talk("Chandler Pimsa", "Show me your goods.");
    WaitUntil([] { return Open("NpcDialog/Goods"); }, 3);
    PassTime(0.3f);
    Tap(GoodNamed("Reed Arrow"));
    PassTime(0.3f);
    Tap("NpcDialog/Buy");
    WaitUntil([] { return Open("InputDialog/NumberPad"); }, 3);
    SavePicture("touch_amount");
    for (const auto& [tap, shown] : {std::pair("Key2", "2"), {"Key5", "25"}, {"More", "26"}, {"Less", "25"}}) {
        Tap(std::string("InputDialog/") + tap);
        PassTime(0.1f);
        EXPECT_EQ(AmountShown(), shown) << "after " << tap;
    }
    Tap("InputDialog/Confirm");
    // Each of the shop's arrows is a bundle.
    const auto* shop = dynamic_cast<const NpcDialog*>(hero.NpcAction().CurrentDialog());
    ASSERT_NE(shop, nullptr);
    const auto line =
        std::ranges::find(shop->sellItems, arrows, [](const NpcSellItem& sold) { return sold.item->DataId(); });
    ASSERT_NE(line, shop->sellItems.end());
    const int bought = held + 25 * line->amount;
    WaitUntil([&] { return CountNonEquipItems(hero, arrows) == bought; }, 5);

    // The most is what the gold pays for, or the bag holds, whichever is less.
    LanguageManager::ChangeLanguage("TR");
    const int gold = hero.Gold();
    hero.SetGold(line->sellPrice * 7 + line->sellPrice / 2);
    Tap("NpcDialog/Buy");
    WaitUntil([] { return Open("InputDialog/NumberPad"); }, 3);
    SavePicture("touch_amount_tr");
    Tap("En çok");
    PassTime(0.1f);
    EXPECT_EQ(AmountShown(), "7");
    Tap("İptal");
    PassTime(0.3f);
    EXPECT_FALSE(Open("InputDialog"));
    EXPECT_EQ(CountNonEquipItems(hero, arrows), bought);

    hero.SetGold(gold);
    Tap("NpcDialog/Buy");
    WaitUntil([] { return Open("InputDialog/NumberPad"); }, 3);
    Tap("En çok");
    PassTime(0.1f);
    const int most = std::stoi(AmountShown());
    EXPECT_LT(most * line->sellPrice, gold);
    Tap("InputDialog/Confirm");
    WaitUntil([&] { return CountNonEquipItems(hero, arrows) == bought + most * line->amount; }, 5);
    Tap("NpcDialog/Buy");
    WaitUntil([] { return Open("InputDialog/NumberPad"); }, 3);
    Tap("InputDialog/Confirm");
    WaitUntil([] { return ShowsText("Tüm eşyaları taşıyamazsın"); }, 3);
    EXPECT_EQ(CountNonEquipItems(hero, arrows), bought + most * line->amount);
}

/// A clerk whose talk opens the bag beside a window that works on many stacks at once.
struct ManyAtOnce {
    const char* name;
    const char* npc;
    const char* choice;
    /// The bag's button that opens the window for many stacks, the window, and its button that acts on them all.
    const char* opener;
    const char* window;
    const char* actOnAll;
    /// A stack that a tap shows, and two that taps in the window choose together.
    const char* shown;
    std::array<const char*, 2> chosen;
    /// True once the window sums what the chosen stacks bring.
    bool (*sumsTheChoice)();
    /// What the details of the stack shown lead to, by taps alone; the clerk's talk is open.
    void (*useTheDetails)(BasePlayerCharacterEntity& hero);
};

const std::vector<ManyAtOnce> kManyAtOnce{
    {"shop",
     "Chandler Pimsa",
     "Show me your goods.",
     "Bag/SellMany",
     "Shops/BulkSell",
     "Shops/BulkSell/SellAll",
     "Kelp Broth",
     {"Driftwood", "Oilcloth Hat"},
     [] { return WidgetNamed("Shops/BulkSell").FindComponent<UIBulkSellItems>()->SellTotal() > 0; },
     [](BasePlayerCharacterEntity& hero) {
         // Sell sells the stack by the amount tapped out.
         const int gold = hero.Gold();
         QuickTap("Bag/Details/Buttons/Sell");
         WaitUntil([] { return Open("InputDialog/NumberPad"); }, 3);
         QuickTap("InputDialog/Less");
         PassTime(0.2f);
         QuickTap("InputDialog/Confirm");
         WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Kelp Broth")) == 1; }, 5);
         EXPECT_GT(hero.Gold(), gold);
     }},
    {"smith",
     "Anchorsmith Borrun",
     "Take something apart.",
     "Bag/DismantleMany",
     "Workshop/BulkDismantle",
     "Workshop/BulkDismantle/DismantleAll",
     "Kelp Broth",
     {"Oilcloth Hat", "Ropeknot Ring"},
     [] {
         const auto* gold = WidgetNamed("Workshop/BulkDismantle/Gold").FindComponent<Engine::Label>();
         return gold && Engine::Markup::Strip(gold->GetText()) == "Gold: 10";
     },
     [](BasePlayerCharacterEntity&) {}},
};

// In a shop or at a smith on a phone, a quick tap on a stack of the bag shows the stack and what can be done with it
// there. The bag's own button then opens the window where taps choose several stacks, which are sold or taken apart
// together; closing that window leaves taps showing stacks again. In the second round the bag is already open when the
// talk opens over it.
TEST(TouchGameplay, AtAClerkATapOnAStackShowsItAndTheBagsButtonActsOnManyTapped) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    // A host without a database cannot write the sales into the player log.
    ExpectedErrors unlogged("no database client");
    for (const ManyAtOnce& clerk : kManyAtOnce) {
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", clerk.name, framesPerSecond));
            Give(hero, clerk.shown, 4);
            for (const char* item : clerk.chosen) {
                Give(hero, item);
            }
            Talk(clerk.npc, clerk.choice);
            WaitUntil([] { return Open("Items/Bag"); }, 3);
            PassTime(0.5f);
            SlowFrames slow(framesPerSecond);
            QuickTap(BagStackOf(clerk.shown));
            PassTime(0.6f);
            ASSERT_TRUE(Open("Bag/Details")) << "the tap showed nothing";
            const UICharacterItem* shown = WidgetNamed("Bag/Details").FindComponent<UICharacterItem>();
            EXPECT_TRUE(shown->GetItem() && shown->GetItem()->Id() == clerk.shown);
            EXPECT_FALSE(Open(clerk.window));
            clerk.useTheDetails(hero);

            QuickTap(clerk.opener);
            WaitUntil([&] { return Open(clerk.window); }, 2);
            PassTime(0.4f);
            for (const char* item : clerk.chosen) {
                QuickTap(BagStackOf(item));
            }
            PassTime(0.6f);
            EXPECT_FALSE(Open("Bag/Details"));
            EXPECT_EQ(UI::SelectedBagIndexes(WidgetNamed("Items/Bag").FindComponent<UINonEquipItems>()).size(), 2u);
            EXPECT_TRUE(clerk.sumsTheChoice());
            const int gold = hero.Gold();
            const int unchosen = CountNonEquipItems(hero, IdOf(clerk.shown));
            QuickTap(clerk.actOnAll);
            WaitUntil(
                [&] {
                    return std::ranges::none_of(
                        clerk.chosen, [&](const char* item) { return CountNonEquipItems(hero, IdOf(item)) > 0; });
                },
                5);
            EXPECT_GT(hero.Gold(), gold);
            EXPECT_EQ(CountNonEquipItems(hero, IdOf(clerk.shown)), unchosen);
            // Closing the window for many leaves the bag showing what a tap chooses again.
            QuickTap(CloseOf(clerk.window));
            PassTime(0.6f);
            EXPECT_FALSE(Open(clerk.window));
            QuickTap(BagStackOf(clerk.shown));
            PassTime(0.6f);
            EXPECT_TRUE(Open("Bag/Details"));
            QuickTap(BagStackOf(clerk.shown));
            PassTime(0.6f);
            EXPECT_FALSE(Open("Bag/Details"));
            QuickTap(CloseOf("Talk/NpcDialog"));
            PassTime(0.6f);
            EXPECT_FALSE(Open(clerk.opener)) << "the bag keeps its button after the talk";
        }
    }
}

// In a shop on a phone, the details that a tap on a stack of the bag shows leave the close buttons of the shop and the
// bag free, at the shapes of a desktop window, an old tablet and a phone, and the shop then closes with a tap on its
// own.
TEST(TouchGameplay, AStacksDetailsInAShopLeaveEveryCloseButtonFree) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    Give(hero, "Rain Flask", 5);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        Talk("Chandler Pimsa", "Show me your goods.");
        WaitUntil([] { return Open("Items/Bag"); }, 3);
        PassTime(0.5f);
        SlowFrames slow(5.0f);
        QuickTap(BagStackOf("Rain Flask"));
        PassTime(0.6f);
        ASSERT_TRUE(Open("Bag/Details")) << "the tap showed nothing";
        SavePicture(fmt::format("touch_details_in_shop_{}", width));
        for (const char* window : {"Talk/NpcDialog", "Items/Bag"}) {
            EXPECT_TRUE(ReachablePoint(WidgetNamed(CloseOf(window)))) << window << "'s close button is covered";
        }
        EXPECT_TRUE(ReachablePoint(WidgetNamed("Bag/Details/Buttons/Close")));
        QuickTap(CloseOf("Talk/NpcDialog"));
        PassTime(0.6f);
        EXPECT_FALSE(Open("Talk/NpcDialog"));
        if (Open("Items/Bag")) {
            QuickTap(CloseOf("Items/Bag"));
            PassTime(0.6f);
        }
    }
}

/// At the smith, after "Dismantle Item", the window waits for a stack of the bag: a tap or a click on a hat shows it,
/// its Dismantle puts it into the window, and the window's Dismantle takes it apart and closes the window.
void DismantleAHatChosenInTheBag(void (*hand)(Spot)) {
    // A host without a database cannot write the dismantling into the player log.
    ExpectedErrors unlogged("no database client");
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        Give(Me(), "Oilcloth Hat");
        const int iron = CountNonEquipItems(Me(), IdOf("Bilge Iron"));
        AskAt("Anchorsmith Borrun", 3);
        WaitUntil([] { return Open("Workshop/Dismantle/NoItem") && Open("Items/Bag"); }, 5);
        PassTime(0.5f);
        SlowFrames slow(framesPerSecond);
        hand(BagStackOf("Oilcloth Hat"));
        PassTime(0.6f);
        ASSERT_TRUE(Open("Bag/Details/Buttons/Dismantle")) << "the details offer no way to choose the hat";
        hand("Bag/Details/Buttons/Dismantle");
        PassTime(0.6f);
        EXPECT_FALSE(Open("Workshop/Dismantle/NoItem"));
        hand("Workshop/Dismantle/DismantleButton");
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Oilcloth Hat")) == 0; }, 5);
        EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Bilge Iron")), iron + 1);
        EXPECT_FALSE(Open("Workshop/Dismantle"));
    }
}

TEST(TouchGameplay, AtTheSmithATapChoosesTheStackThatTheDismantleWindowWaitsFor) {
    EnterTown("Warrior", Options{.usesTouch = true});
    DismantleAHatChosenInTheBag(QuickTap);
}

TEST(TouchGameplay, OnADesktopAClickChoosesTheStackThatTheDismantleWindowWaitsFor) {
    EnterTown("Warrior");
    DismantleAHatChosenInTheBag(ClickOnArrival);
}

} // namespace
} // namespace Fenwyr

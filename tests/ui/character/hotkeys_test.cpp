/*
 * Plays the hotkey bar through keys, clicks, drags and touches, and judges the outcome by the
 * player's records: hotkeys, bag, skill usages and buffs. Most tests enter the game, give the
 * player something to use, assign it, wait for the record, and let a few frames pass so that the
 * slot view catches up before it is used or read. The slot being aimed, the platform kind and the
 * joined guild are static, so they are not tied to one slot or one screen. The last test needs no
 * running game and uses the plain view fixture instead.
 */
#include "character_fixture.hpp"
#include "control/input/input_manager.hpp"
#include "control/touch/mobile_movement_joystick.hpp"
#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/platform/application.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/protocol/guild_messages.hpp"
#include "player_screens.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/social/guild_data.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "ui/character/hotkeys/hotkey_joysticks.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"
#include "ui/character/skills/ui_character_skill.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"
#include "ui/items/view/ui_character_item.hpp"

namespace Fenwyr::Testing {
namespace {

using HotkeyBar = PlayerScreens;

/// The gameplay screen has the bar; its panel key opens the skills.
void OpenSkills() {
    PressKey(Engine::KeyCode::K);
    // The panel does not count as open when the key is pressed but when its close button can be
    // found, so callers may drag from the list straight away.
    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
}

// Walks the hotkeys of the playing character and returns the first record with this id, or null
// when there is none. The pointer leads into the player's own data, so callers read it at once and
// do not keep it across a wait.
const CharacterHotkey* RecordOf(std::string_view hotkeyId) {
    for (const CharacterHotkey& hotkey : Me().Hotkeys()) {
        if (hotkey.hotkeyId == hotkeyId) {
            return &hotkey;
        }
    }
    return nullptr;
}

// A missing record and a cleared one both give an empty string. A test that must tell them apart
// has to ask RecordOf as well.
std::string RelateIdOf(std::string_view hotkeyId) {
    const CharacterHotkey* record = RecordOf(hotkeyId);
    return record ? record->relateId : std::string();
}

TEST_F(HotkeyBar, ADraggedSkillIsCastByItsKeyAndShowsItsCooldown) {
    EnterWith("");
    StandBeyondTheSafeArea();
    Learn("Keelsplitter", 1);
    // Full MP, so that the cast cannot fail for want of it.
    Me().SetCurrentMp(Me().MaxMp());
    OpenSkills();

    Drag("Keelsplitter", "HotkeyBar/Hotkey1");
    // The record follows the drop with a delay. Only when it holds the skill do the two extra
    // frames make sense, in which the slot view takes the change over.
    WaitUntil([] { return RelateIdOf("Hotkey1") == "Keelsplitter"; });
    StepFrames(2);
    EXPECT_TRUE(Get<UICharacterHotkey>("Hotkey1").IsAssigned());

    Click("Skills/Close");
    PressKey(Engine::KeyCode::Digit1);
    // A usage entry for the skill is the sign that it was cast; the index is negative while there
    // is none.
    WaitUntil([] { return IndexOfSkillUsage(Me(), SkillUsageType::Skill, IdOf("Keelsplitter")) >= 0; });
    PassTime(1);
    auto& slotView = *Get<UICharacterHotkey>("Hotkey1").uiCharacterSkill;
    // The gauge is read a second after the cast was seen, so the cooldown has to outlast that
    // second.
    EXPECT_TRUE(slotView.imageCoolDownGage->GetNode().IsActive());
    SavePictures("hotkey_bar_cooldown");
}

// A scroll on the bar goes through the skill that it holds: its key casts the skill and uses up one scroll.
TEST_F(HotkeyBar, AScrollsKeyCastsItsSkillAndUsesUpOneScroll) {
    EnterWith("");
    // Give returns the place of the item in the bag, which the next line uses to pick the very
    // item to assign.
    const int bucket = Give(Me(), "Chum Bucket", 2);
    ASSERT_TRUE(Me().AssignItemHotkey("Hotkey1", Me().NonEquipItems()[bucket]));
    WaitUntil([] { return RecordOf("Hotkey1") != nullptr; });
    StepFrames(2);
    EXPECT_FALSE(Get<UICharacterHotkey>("Hotkey1").HasCustomAimControls()) << "the skill is aimed at nothing";

    PressKey(Engine::KeyCode::Digit1);
    // Two scrolls were given, so a count of exactly 1 means that one key press used up one scroll,
    // not the whole stack.
    WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Chum Bucket")) == 1; }, 3);
    // The buff shows that the scroll's skill took effect and that the scroll was not merely taken
    // away. It is recorded under the skill's id, not the scroll's.
    EXPECT_GE(IndexOfBuff(Me(), BuffType::SkillBuff, IdOf("Bravery Cape")), 0);
}

// The starter game's salts are items of the older single kind; on the bar their key uses them like any other item.
TEST_F(HotkeyBar, BodySaltsOnTheBarGiveTheAttributePointsBackByTheirKey) {
    EnterWith("");
    Me().Attributes().Add(CharacterAttribute::Create(IdOf("Knack"), 4));
    Me().SetStatPoint(1);
    const int salts = Give(Me(), "Body Salts", 2);
    ASSERT_TRUE(Me().AssignItemHotkey("Hotkey1", Me().NonEquipItems()[salts]));
    WaitUntil([] { return RecordOf("Hotkey1") != nullptr; });
    StepFrames(2);
    EXPECT_FALSE(Get<UICharacterHotkey>("Hotkey1").IsChanneledAbility());

    PressKey(Engine::KeyCode::Digit1);
    WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Body Salts")) == 1; }, 3);
    // The 4 points spent on Knack come back on top of the 1 that was free, which makes 5. The
    // attribute's entry must be gone from the list altogether, not left behind with an amount of
    // zero.
    EXPECT_EQ(Me().StatPoint(), 5.0f);
    EXPECT_EQ(IndexOfAttribute(Me(), IdOf("Knack")), -1);
}

// A worn cutlass on the bar is taken off by its key, and put on again by the same key into the weapon set in use then.
TEST_F(HotkeyBar, AWornWeaponsKeyTakesItOffAndPutsItBackIntoTheSetInUse) {
    EnterWith("");
    // Kept as a copy, because the test goes on asking for this item's id after the item has left
    // the weapon set.
    const CharacterItem cutlass = Me().SelectableWeaponSets()[0].rightHand;
    ASSERT_TRUE(NotEmptySlot(cutlass));
    ASSERT_TRUE(Me().AssignItemHotkey("Hotkey1", cutlass));
    WaitUntil([] { return RecordOf("Hotkey1") != nullptr; });
    StepFrames(2);

    PressKey(Engine::KeyCode::Digit1);
    WaitUntil([&cutlass] { return IndexOfNonEquipItem(Me(), cutlass.id) >= 0; }, 2);
    EXPECT_NE(Me().SelectableWeaponSets()[0].rightHand.id, cutlass.id);

    // The set is changed while the cutlass lies in the bag. A key that simply put it back where it
    // came from would fill set 0 and fail the test.
    PressKey(Engine::KeyCode::X);
    WaitUntil([] { return Me().EquipWeaponSet() == 1; }, 2);
    PressKey(Engine::KeyCode::Digit1);
    WaitUntil(
        [&cutlass] {
            // The list may not have a second set yet, so its index is checked before the set is
            // read.
            return Me().SelectableWeaponSets().HasIndex(1) && Me().SelectableWeaponSets()[1].rightHand.id == cutlass.id;
        },
        2);
    // Out of the bag and not in set 0 either: the weapon was moved into set 1, not duplicated.
    EXPECT_LT(IndexOfNonEquipItem(Me(), cutlass.id), 0);
    EXPECT_NE(Me().SelectableWeaponSets()[0].rightHand.id, cutlass.id);
}

// A worn hat stays on the bar, found among the worn pieces: its key takes it off, and puts it on again.
TEST_F(HotkeyBar, AWornArmoursKeyTakesItOffAndPutsItOnAgain) {
    EnterWith("");
    // The hat starts in the bag, so the first press puts it on and the second takes it off. The
    // copy keeps the id for finding it on either side.
    const CharacterItem hat = Me().NonEquipItems()[Give(Me(), "Oilcloth Hat")];
    ASSERT_TRUE(Me().AssignItemHotkey("Hotkey1", hat));
    WaitUntil([] { return RecordOf("Hotkey1") != nullptr; });
    StepFrames(2);

    PressKey(Engine::KeyCode::Digit1);
    WaitUntil([&hat] { return IndexOfNonEquipItem(Me(), hat.id) < 0; }, 2);
    ASSERT_GE(IndexOfEquipItem(Me(), hat.id), 0);
    StepFrames(2);
    // The item has left the bag by now, so a slot that looked there alone would show as empty.
    EXPECT_TRUE(Get<UICharacterHotkey>("Hotkey1").IsAssigned());

    PressKey(Engine::KeyCode::Digit1);
    WaitUntil([&hat] { return IndexOfNonEquipItem(Me(), hat.id) >= 0; }, 2);
    // The hat was the one worn piece, so the list must be empty again once it is back in the bag.
    EXPECT_EQ(Me().EquipItems().Count(), 0);
    EXPECT_TRUE(Get<UICharacterHotkey>("Hotkey1").IsAssigned());
}

TEST_F(HotkeyBar, DroppingOneSlotOnAnotherSwapsThemAndARefusedDropChangesNeither) {
    EnterWith("");
    Learn("Keelsplitter", 1);
    Learn("Deck Legs", 1);
    OpenSkills();
    Me().AssignSkillHotkey("Hotkey1", CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    Me().AssignSkillHotkey("Hotkey2", CharacterSkill::Create(IdOf("Capstan Turn"), 1));
    // The later of the two assignments is the one waited for, and the drag below needs both slots
    // filled.
    WaitUntil([] { return !RelateIdOf("Hotkey2").empty(); });
    StepFrames(2);

    // Each slot takes the other's skill.
    Drag("HotkeyBar/Hotkey1", "HotkeyBar/Hotkey2");
    WaitUntil([] { return RelateIdOf("Hotkey2") == "Keelsplitter"; });
    EXPECT_EQ(RelateIdOf("Hotkey1"), "Capstan Turn");

    // A passive skill is not for this bar, and a refused drop must not cost the slot what it holds.
    Drag("Deck Legs", "HotkeyBar/Hotkey2");
    // A change that must not happen gives nothing to wait for. Half a second passes instead, so
    // that a wrongly accepted drop would have shown up in the records.
    PassTime(0.5f);
    EXPECT_EQ(RelateIdOf("Hotkey2"), "Keelsplitter");
    EXPECT_EQ(RelateIdOf("Hotkey1"), "Capstan Turn");

    // A slot that holds an item swaps the same way.
    const int bucket = Give(Me(), "Chum Bucket", 2);
    ASSERT_TRUE(Me().AssignItemHotkey("Hotkey3", Me().NonEquipItems()[bucket]));
    WaitUntil([] { return !RelateIdOf("Hotkey3").empty(); });
    StepFrames(2);
    // The id is read back from the slot rather than written out, so the check does not depend on
    // which id an item's hotkey stores.
    const std::string item = RelateIdOf("Hotkey3");
    Drag("HotkeyBar/Hotkey3", "HotkeyBar/Hotkey1");
    WaitUntil([&item] { return RelateIdOf("Hotkey1") == item; });
    // Capstan Turn began in Hotkey2, went to Hotkey1 with the first swap and ends here with the
    // second.
    EXPECT_EQ(RelateIdOf("Hotkey3"), "Capstan Turn");
}

// An item carried off the bar and let go over a panel that takes nothing leaves the bar; over the world it stays.
TEST_F(HotkeyBar, AnItemCarriedOffTheBarOntoAPanelLeavesTheSlot) {
    // The Board has an image to be hit by the pointer but no component that accepts a drop, and
    // its canvas has a sorting order of its own, 20.
    EnterWith(R"({"name": "Windows", "components": {"Canvas": {"sortingOrder": 20}, "CanvasScaler": {}},
                  "children": [{"name": "Board", "components": {
                      "RectTransform": {"size": [300, 200], "position": [0, 150]}, "Image": {"color": "#203040"}}}]})");
    const int bucket = Give(Me(), "Chum Bucket", 2);
    ASSERT_TRUE(Me().AssignItemHotkey("Hotkey3", Me().NonEquipItems()[bucket]));
    WaitUntil([] { return !RelateIdOf("Hotkey3").empty(); });
    StepFrames(2);
    // The drag handler belongs to the item view inside the slot, not to the slot itself. Its flag
    // decides whether a drop on a panel clears the slot, and the test tries both values on the
    // same item.
    auto& carried =
        *Get<UICharacterHotkey>("Hotkey3").uiCharacterItem->GetNode().FindComponent<UICharacterItemDragHandler>();

    // The ground area under the world takes the carry, and drops only what comes from the bag.
    Drag("HotkeyBar/Hotkey3", Vector2(640, 200));
    PassTime(0.5f);
    EXPECT_FALSE(RelateIdOf("Hotkey3").empty());
    // Both halves matter: the slot still holds the item, and neither of the two buckets was
    // dropped on the ground.
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Chum Bucket")), 2);

    carried.enableUnassignHotkeyAction = false;
    Drag("HotkeyBar/Hotkey3", "Board");
    PassTime(0.5f);
    EXPECT_FALSE(RelateIdOf("Hotkey3").empty());

    carried.enableUnassignHotkeyAction = true;
    Drag("HotkeyBar/Hotkey3", "Board");
    WaitUntil([] { return RelateIdOf("Hotkey3").empty(); });
    // Clearing a slot keeps its record and sets the type to None, so RecordOf still finds one
    // here.
    EXPECT_EQ(RecordOf("Hotkey3")->type, HotkeyType::None);
}

TEST_F(HotkeyBar, TheAssignerOffersWhatTheSlotTakesAndAssignsItAtOnce) {
    EnterWith("");
    Learn("Keelsplitter", 1);
    Learn("Deck Legs", 1);

    // With 1 as its second argument the click opens the assigner; a plain click on a filled slot
    // uses what it holds, as the crate test shows.
    Click("Hotkey3", 1);
    ASSERT_TRUE(IsShown("HotkeyAssigner"));
    EXPECT_TRUE(FindText("Keelsplitter"));
    // Deck Legs is learned too, but it is passive, and the list offers what this slot would accept
    // in a drop.
    EXPECT_FALSE(FindText("Deck Legs"));
    SavePicture("hotkey_assigner_en");
    LanguageManager::ChangeLanguage("TR");
    // The assigner is closed and opened again after each change of language, so each picture shows
    // a list opened in that language.
    Click("HotkeyAssigner/Close");
    Click("Hotkey3", 1);
    SavePicture("hotkey_assigner_tr");
    // English has to be back before the test goes on, because the click on "Empty the slot" below
    // looks for the English text.
    LanguageManager::ChangeLanguage("ENG");
    Click("HotkeyAssigner/Close");
    Click("Hotkey3", 1);

    Click("Keelsplitter");
    WaitUntil([] { return RelateIdOf("Hotkey3") == "Keelsplitter"; });
    // Choosing an entry is enough: it assigns the skill and closes the assigner with no further
    // confirmation.
    EXPECT_FALSE(IsShown("HotkeyAssigner"));

    Click("Hotkey3", 1);
    Click("Empty the slot");
    WaitUntil([] { return RelateIdOf("Hotkey3").empty(); });
}

TEST_F(HotkeyBar, AKeyTypedIntoAFieldFiresNoHotkey) {
    EnterWith(R"({"name": "Note", "components": {"RectTransform": {"size": [300, 40], "position": [0, 200]},
                                                  "InputField": {}}})");
    StandBeyondTheSafeArea();
    Learn("Keelsplitter", 1);
    Me().SetCurrentMp(Me().MaxMp());
    Me().AssignSkillHotkey("Hotkey1", CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    WaitUntil([] { return RecordOf("Hotkey1") != nullptr; });
    // Cooling down stands for having been cast. The same question is asked after both key presses,
    // so the first must leave no usage behind.
    const auto isCoolingDown = [] { return IndexOfSkillUsage(Me(), SkillUsageType::Skill, IdOf("Keelsplitter")) >= 0; };

    // The click gives the field the focus, and the digit pressed next is text for the field
    // instead of a hotkey.
    Click("Note");
    PressKey(Engine::KeyCode::Digit1);
    PassTime(1);
    EXPECT_FALSE(isCoolingDown());

    // Hotkey2 holds nothing, so this click uses no skill. It serves to take the focus away from
    // the field, after which the same key casts.
    Click("HotkeyBar/Hotkey2");
    PressKey(Engine::KeyCode::Digit1);
    WaitUntil(isCoolingDown, 3);
}

TEST_F(HotkeyBar, OnATouchScreenTheAimStickUsesTheSlotUnlessReleasedOverCancel) {
    EnterWith(
        R"({"template": "screens/hotkeys/touch_hotkey_bar", "components": {"RectTransform": {"position": [0, 300]}}})");
    StandBeyondTheSafeArea();
    // The platform kind is a global setting and not part of the screen, so the last line of the
    // test sets it to Desktop.
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Mobile;
    Learn("Keelsplitter", 1);
    Me().SetCurrentMp(Me().MaxMp());
    Me().AssignSkillHotkey("Hotkey1", CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    WaitUntil([] { return RecordOf("Hotkey1") != nullptr; });
    StepFrames(2);
    const auto isCoolingDown = [] { return IndexOfSkillUsage(Me(), SkillUsageType::Skill, IdOf("Keelsplitter")) >= 0; };
    Engine::Node& slot = NodeNamed("Hotkey1");

    // The stick lies over the slot and takes its touches.
    Engine::Node& stick = slot.FindComponent<UICharacterHotkeyJoystickEventHandler>()->Joystick()->GetNode();

    PutFinger(stick);
    PassTime(0.1f);
    // The cancel area is there only during aiming: it appears once the finger is down on the stick
    // and must be hidden again after the finger is lifted.
    ASSERT_TRUE(IsShown("CancelArea"));
    SavePicture("touch_hotkey_aiming");
    SlideFinger("CancelArea");
    LiftFinger();
    PassTime(1);
    EXPECT_FALSE(isCoolingDown());
    EXPECT_FALSE(IsShown("CancelArea"));
    // Cancelling has to clear the slot in use as well; otherwise the bar would still count as
    // aiming.
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), nullptr);

    PutFinger(stick);
    // Starts from a point where the stick can be touched and slides 30 units to the right, which
    // is an aim and not a cancel. This time letting go must cast the skill.
    SlideFinger(Vector2(ReachablePoint(stick).value_or(Vector2{}) + Vector2(30, 0)));
    LiftFinger();
    WaitUntil(isCoolingDown, 3);
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Desktop;
}

// A scroll of the older single item kind that holds an aimed skill is aimed by its stick like the skill itself, and
// cast where the finger lets go; salts, which need no aim, are used when the finger lets go.
TEST_F(HotkeyBar, OnATouchScreenAnOlderKindOfScrollIsAimedByItsStickOrUsedAtOnce) {
    // The definition is added before the game is entered, so that Give can find the scroll by
    // name. Its stack limit of 5 leaves room for both scrolls in one stack.
    Engine::Content::AddFile("data/older_scrolls.json", R"({"Wickburst Scroll": {"type": "Item", "itemType": "Skill",
        "skillLevel": ["Wickburst", 1], "maxStack": 5}})");
    EnterWith(
        R"({"template": "screens/hotkeys/touch_hotkey_bar", "components": {"RectTransform": {"position": [0, 300]}}})");
    StandBeyondTheSafeArea();
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Mobile;
    Me().SetCurrentMp(Me().MaxMp());
    const int scrolls = Give(Me(), "Wickburst Scroll", 2);
    ASSERT_TRUE(Me().AssignItemHotkey("Hotkey1", Me().NonEquipItems()[scrolls]));
    const int salts = Give(Me(), "Mind Salts", 2);
    ASSERT_TRUE(Me().AssignItemHotkey("Hotkey2", Me().NonEquipItems()[salts]));
    // Hotkey2 was assigned last, so its record is the one to wait for before either slot is read.
    WaitUntil([] { return RecordOf("Hotkey2") != nullptr; });
    StepFrames(2);
    auto& scroll = Get<UICharacterHotkey>("Hotkey1");
    // The scroll takes its aim from the Wickburst skill it holds, while the salts hold no skill
    // and so need no aim controls.
    EXPECT_TRUE(scroll.HasCustomAimControls());
    EXPECT_FALSE(scroll.IsChanneledAbility());
    EXPECT_FALSE(Get<UICharacterHotkey>("Hotkey2").HasCustomAimControls());
    // The return type is spelled out because a lambda would otherwise drop the reference and try
    // to return the node by value.
    const auto stickOf = [this](std::string_view slot) -> Engine::Node& {
        return NodeNamed(slot).FindComponent<UICharacterHotkeyJoystickEventHandler>()->Joystick()->GetNode();
    };

    Engine::Node& stick = stickOf("Hotkey1");
    PutFinger(stick);
    SlideFinger(Vector2(ReachablePoint(stick).value_or(Vector2{}) + Vector2(30, 0)));
    PassTime(0.2f);
    // Read while the finger is still down. The slot in use and its aim exist only between touching
    // the stick and letting go, and the check after the cast expects them to be cleared.
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), &scroll);
    EXPECT_EQ(UICharacterHotkeys::HotkeyAimPosition().type, AimPositionType::Position) << "the skill's aim";
    LiftFinger();
    WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Wickburst Scroll")) == 1; }, 3);
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), nullptr);

    // Starting from zero makes the result exact: the salts give back as many points as the player
    // has levels, so a player of level 1 would end with 1.
    Me().SetSkillPoint(0);
    Engine::Node& saltsStick = stickOf("Hotkey2");
    PutFinger(saltsStick);
    // The stick is moved here too, although salts need no aim. The slide must neither hold the use
    // back nor cancel it.
    SlideFinger(Vector2(ReachablePoint(saltsStick).value_or(Vector2{}) + Vector2(30, 0)));
    LiftFinger();
    WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Mind Salts")) == 1; }, 3);
    EXPECT_EQ(Me().SkillPoint(), static_cast<float>(Me().Level()));
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Desktop;
}

TEST_F(HotkeyBar, OnATouchScreenASkillUsedFromTheListGoesThroughACopyOfTheFirstStick) {
    EnterWith(
        R"({"template": "screens/hotkeys/touch_hotkey_bar", "components": {"RectTransform": {"position": [0, 300]}}})");
    StandBeyondTheSafeArea();
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Mobile;
    Learn("Keelsplitter", 1);
    Me().SetCurrentMp(Me().MaxMp());
    StepFrames(2);

    // No slot is assigned in this test. The skill is named directly, as the skill list does it, so
    // the bar has to provide a slot of its own for the aiming.
    UICharacterHotkeys::SetupHotkeyForAimming(HotkeyType::Skill, "Keelsplitter");
    WaitUntil([] { return IndexOfSkillUsage(Me(), SkillUsageType::Skill, IdOf("Keelsplitter")) >= 0; }, 3);
    // The copy is searched for by name below the bar's node, and it is found although it is
    // inactive by then.
    const Engine::Node* copy = NodeNamed("TouchHotkeyBar").FindDescendant("_HotkeyJoystickForAimming");
    ASSERT_NE(copy, nullptr);
    // The slot reported for aiming must be the one on the copy and not the slot it was made from.
    EXPECT_EQ(UICharacterHotkeys::HotkeyForAimming(), copy->FindComponent<UICharacterHotkey>());
    // The slot that was copied stays in its place, and the copy does not cover it after a use that needs no aim.
    EXPECT_TRUE(IsShown("Hotkey1"));
    EXPECT_FALSE(copy->IsActive());
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Desktop;
}

TEST_F(HotkeyBar, AGuildSkillShowsOnlyWhileThePlayerIsInAGuildThatHasIt) {
    EnterWith("");
    // The command takes the type and the id as they are, so a guild skill can be put on the bar
    // while the player has no guild.
    Me().CallCmdAssignHotkey("Hotkey4", HotkeyType::GuildSkill, "All Oars");
    WaitUntil([] { return RecordOf("Hotkey4") != nullptr; });
    StepFrames(2);
    auto& slot = Get<UICharacterHotkey>("Hotkey4");
    // The record exists, but a guild skill has a level only through the guild. Without one the
    // slot shows nothing.
    EXPECT_FALSE(slot.IsAssigned());

    // The guild is made by hand and placed straight into the static field. No message announces
    // it, so the bar has to be told with UpdateData before it shows the skill at level 2.
    GuildData guild(7, "Tidewatch", Me().Id(), {});
    guild.SetSkillLevel(IdOf("All Oars"), 2);
    GameInstance::JoinedGuild = guild;
    Get<UICharacterHotkeys>("HotkeyBar").UpdateData();
    EXPECT_TRUE(slot.IsAssigned());
    ASSERT_TRUE(slot.GetAssignedGuildSkill());
    EXPECT_EQ(slot.GetAssignedGuildSkill()->level, 2);

    // Leaving the guild hides the skill again while its hotkey record stays, so the slot must be
    // worked out from the guild at each update.
    GameInstance::JoinedGuild.reset();
    Get<UICharacterHotkeys>("HotkeyBar").UpdateData();
    EXPECT_FALSE(slot.IsAssigned());
}

// The key of a guild skill's slot lifts the whole guild once the guild has raised it, and does nothing before.
TEST_F(HotkeyBar, AGuildSkillsKeyBuffsThePlayerOnceTheGuildHasRaisedIt) {
    EnterWith("");
    Me().CallCmdAssignHotkey("Hotkey4", HotkeyType::GuildSkill, "All Oars");
    Me().SetGold(20000);
    GameInstance::ClientGuildHandlers->RequestCreateGuild({"Tidewatch"}, {});
    // Two separate results are awaited, the new guild and the hotkey record. The key press below
    // would prove nothing if either were still on its way.
    WaitUntil([] { return GameInstance::JoinedGuild.has_value() && RecordOf("Hotkey4") != nullptr; });
    // The guild is new and has not raised the skill, so this press must give no buff. Half a
    // second is left for a wrong one to appear.
    PressKey(Engine::KeyCode::Digit4);
    PassTime(0.5f);
    EXPECT_TRUE(Me().Buffs().Items().empty());

    // The point is written into the server's own guild, which is known to exist after the wait
    // above. The client then spends it through the normal request.
    GameInstance::ServerGuildHandlers->TryGetGuild(Me().GuildId())->skillPoint = 1;
    GameInstance::ClientGuildHandlers->RequestIncreaseGuildSkillLevel({IdOf("All Oars")}, {});
    // The client's copy of the guild is what is watched here, since the slot is shown from that
    // copy and not from the server's.
    WaitUntil([] { return GameInstance::JoinedGuild->GetSkillLevel(IdOf("All Oars")) == 1; });
    StepFrames(2);
    PressKey(Engine::KeyCode::Digit4);
    WaitUntil([] { return !Me().Buffs().Items().empty(); });
    // The use is recorded under the guild skill type, apart from the usages of ordinary skills.
    EXPECT_GE(IndexOfSkillUsage(Me(), SkillUsageType::GuildSkill, IdOf("All Oars")), 0);
}

TEST_F(HotkeyBar, TwoSlotsOfOneIdShowOneRecordAndAnUnknownIdChangesNothing) {
    // The bar's list names the id Hotkey1 twice, once for each of two slot views, and leaves
    // Hotkey3 out.
    EnterWith(R"({"template": "screens/hotkeys/hotkey_bar",
                  "components": {"UICharacterHotkeys": {"uiCharacterHotkeys": [
                      {"hotkeyId": "Hotkey1", "ui": "Hotkey1"}, {"hotkeyId": "Hotkey1", "ui": "Hotkey2"}]}}})");
    Learn("Keelsplitter", 1);
    Me().AssignSkillHotkey("Hotkey1", CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    // No slot has this id. The record is created all the same, and the bar must pass over it
    // without disturbing its other slots.
    Me().AssignSkillHotkey("Elsewhere", CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    WaitUntil([] { return RecordOf("Elsewhere") != nullptr; });
    StepFrames(2);

    EXPECT_TRUE(Get<UICharacterHotkey>("Hotkey1").IsAssigned());
    EXPECT_TRUE(Get<UICharacterHotkey>("Hotkey2").IsAssigned());
    // A slot's id comes from the bar's list and not from its node's name, so the node Hotkey2
    // answers to Hotkey1.
    EXPECT_EQ(Get<UICharacterHotkey>("Hotkey2").HotkeyId(), "Hotkey1");
    EXPECT_FALSE(Get<UICharacterHotkey>("Hotkey3").IsAssigned());
}

// A bar that is switched off follows no change of the hotkeys until its screen asks it to bind again.
TEST_F(HotkeyBar, ASwitchedOffBarBindsItsSlotsWhenItsScreenAsks) {
    // The bar starts with its component disabled, and a separate button calls UpdateData on it the
    // way a screen would.
    EnterWith(R"({"template": "screens/hotkeys/hotkey_bar", "components": {"UICharacterHotkeys": {"enabled": false}}},
                 {"name": "Bind", "components": {"Button": {"onClick": {"target": "HotkeyBar", "action": "UpdateData"}}}})");
    Learn("Keelsplitter", 1);
    Me().AssignSkillHotkey("Hotkey1", CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    WaitUntil([] { return RecordOf("Hotkey1") != nullptr; });
    StepFrames(2);
    // The record has arrived and frames have passed, yet the slot stays empty because the disabled
    // bar does not follow the change.
    EXPECT_FALSE(Get<UICharacterHotkey>("Hotkey1").IsAssigned());

    // Raised directly on the button, without a click. The binding is complete when the call
    // returns, so no frame is stepped before the check.
    Get<Engine::Button>("Bind").onClick.Raise();
    EXPECT_TRUE(Get<UICharacterHotkey>("Hotkey1").IsAssigned());
}

TEST_F(HotkeyBar, AimingASecondSlotCancelsTheFirstAndASlotThatGoesAwayLetsGo) {
    EnterWith("");
    Learn("Keelsplitter", 1);
    Me().AssignSkillHotkey("Hotkey1", CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    Me().AssignSkillHotkey("Hotkey2", CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    WaitUntil([] { return RecordOf("Hotkey2") != nullptr; });
    auto& first = Get<UICharacterHotkey>("Hotkey1");
    auto& second = Get<UICharacterHotkey>("Hotkey2");

    // The slot in use is set directly, with no key or finger involved, so the second call replaces
    // the first while the first is still being aimed.
    UICharacterHotkeys::SetUsingHotkey(&first);
    UICharacterHotkeys::SetUsingHotkey(&second);
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), &second);
    StepFrames(1);
    // Being replaced must count as a cancel. Both slots hold the same skill, so a negative index
    // rules out a cast from either.
    EXPECT_LT(IndexOfSkillUsage(Me(), SkillUsageType::Skill, IdOf("Keelsplitter")), 0) << "the first was used";

    // The static pointer leads to a component of this node. It must be cleared when the node goes
    // away, or the next read would reach a destroyed slot.
    Engine::Destroy(second.GetNode());
    StepFrames(1);
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), nullptr);
    // The bar must still work after the loss: another slot can be taken into use as before.
    UICharacterHotkeys::SetUsingHotkey(&first);
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), &first);
    // Cleared by hand, so that the static pointer does not outlive the slot of this test.
    UICharacterHotkeys::SetUsingHotkey(nullptr);
}

TEST_F(HotkeyBar, TheAssignerOffersTheBagsItemsAndTheGuildsSkillsOnlyWithinAGuild) {
    EnterWith("");
    Give(Me(), "Kelp Broth", 2);
    StepFrames(2);
    Click("Hotkey3", 1);
    ASSERT_TRUE(IsShown("HotkeyAssigner"));
    // The bag's item is offered without a guild, but a guild skill is not, so the list is checked
    // before and after the guild is set.
    EXPECT_FALSE(FindText("All Oars"));
    Click("Kelp Broth");
    // An item chosen in the assigner is stored under its data id, which lets the slot refer to
    // this kind of item.
    WaitUntil([] { return RelateIdOf("Hotkey3") == "Kelp Broth"; });
    EXPECT_EQ(RecordOf("Hotkey3")->type, HotkeyType::Item);
    EXPECT_FALSE(IsShown("HotkeyAssigner"));

    GuildData guild(7, "Tidewatch", Me().Id(), {});
    guild.SetSkillLevel(IdOf("All Oars"), 2);
    GameInstance::JoinedGuild = guild;
    // The assigner is opened after the guild is in place and lists the skill without an UpdateData
    // call, unlike the slots of the bar.
    Click("Hotkey4", 1);
    ASSERT_TRUE(FindText("All Oars"));
    Click("All Oars");
    WaitUntil([] { return RelateIdOf("Hotkey4") == "All Oars"; });
    EXPECT_EQ(RecordOf("Hotkey4")->type, HotkeyType::GuildSkill);
    EXPECT_FALSE(IsShown("HotkeyAssigner"));
}

// A crate that casts a skill asks how many to open at once; a bravery cape is used once for each click.
TEST_F(HotkeyBar, ACrateOnTheBarAsksHowManyToOpenAndABraveryCapeIsUsedOnce) {
    EnterWith("");
    const auto held = [](std::string_view item) { return CountNonEquipItems(Me(), IdOf(item)); };
    // Different amounts, so that each count below can be traced to its own item: the bucket goes
    // from 3 to 2, and the crate from 5 to 2.
    Give(Me(), "Flotsam Crate", 5);
    Give(Me(), "Chum Bucket", 3);
    Me().CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Flotsam Crate");
    Me().CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, "Chum Bucket");
    WaitUntil([] { return RecordOf("Hotkey2") != nullptr; });
    StepFrames(2);

    Click("HotkeyBar/Hotkey2");
    WaitUntil([&] { return held("Chum Bucket") == 2; }, 3);
    // The bucket is used by the click alone. A dialog at this point would mean that it was treated
    // like a crate.
    EXPECT_EQ(FindWidget("InputDialog"), nullptr);

    Click("HotkeyBar/Hotkey1");
    WaitUntil([] { return FindWidget("InputDialog") != nullptr; });
    // Opening 3 of the 5 crates must leave 2. The count is awaited rather than read at once,
    // because the crates are used up after the dialog is confirmed.
    TypeInto("InputDialog/Input", "3");
    Click("InputDialog/Confirm");
    WaitUntil([&] { return held("Flotsam Crate") == 2; }, 5);
}

// A client that sends the plain use command for a crate, and not the skill's, loses one crate and opens nothing.
TEST_F(HotkeyBar, AUseCommandForACrateTakesOneCrateAndCastsNothing) {
    EnterWith("");
    const int crates = Give(Me(), "Flotsam Crate", 5);
    // A copy of the bag from before the use, needed for comparing the slots at the end.
    const std::vector<CharacterItem> bag = Me().NonEquipItems().Items();
    // The command passes 3, yet the count may fall only from 5 to 4.
    ASSERT_TRUE(Me().CallCmdUseItem(crates, 3));
    WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Flotsam Crate")) == 4; }, 3);
    // Time for a delayed second crate or for contents to arrive, so that the checks below would
    // notice them.
    PassTime(2);
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Flotsam Crate")), 4);
    // The remaining 4 crates still need their place in the bag, so an unchanged slot total means
    // that nothing was added.
    EXPECT_EQ(GetTotalItemSlot(Me().NonEquipItems()), GetTotalItemSlot(bag));
}

/// A bar of one fixed button, and a fixed button tagged to aim what the skill list uses.
constexpr std::string_view kFixedButtons = R"(
    {"name": "FixedBar", "components": {"RectTransform": {"position": [0, 300], "size": [120, 50]}, "RowLayout": {},
        "UICharacterHotkeys": {"uiCharacterSkillPrefab": "@screens/skills/skill_icon",
            "uiCharacterItemPrefab": "@screens/hotkeys/hotkey_item", "uiGuildSkillPrefab": "@screens/hotkeys/hotkey_guild_skill",
            "uiCharacterHotkeys": [{"hotkeyId": "Fixed", "ui": "Fixed"}]}},
     "children": [
        {"name": "Fixed", "components": {"RectTransform": {"size": [44, 44]}, "UICharacterHotkey": {},
            "Button": {"style": "Cell", "onClick": {"target": ".:UIStaticHotkeyJoystickEventHandler", "action": "OnClickUse"}},
            "UIStaticHotkeyJoystickEventHandler": {}}},
        {"name": "Aimer", "components": {"RectTransform": {"size": [44, 44]}, "UICharacterHotkey": {},
            "UIStaticHotkeyJoystickEventHandler": {}, "UITagHotkeyJoystickForAimming": {}}}]})";

// On a touch screen a fixed button uses what needs no aim at once; what needs aim it aims until the button "Fire1"
// is let go.
TEST_F(HotkeyBar, OnATouchScreenAFixedButtonUsesItsSlotAtOnceOrAimsItUntilFireIsLetGo) {
    // The screen text is a string view, which does not turn into a string by itself, so the copy
    // is made here.
    EnterWith(std::string(kFixedButtons));
    StandBeyondTheSafeArea();
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Mobile;
    Learn("Keelsplitter", 1);
    Learn("Wickburst", 1);
    Me().SetCurrentMp(Me().MaxMp());
    const auto isCoolingDown = [](std::string_view skill) {
        return IndexOfSkillUsage(Me(), SkillUsageType::Skill, IdOf(skill)) >= 0;
    };
    auto& fixed = Get<UICharacterHotkey>("Fixed");
    Me().AssignSkillHotkey("Fixed", CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    WaitUntil([] { return RelateIdOf("Fixed") == "Keelsplitter"; });
    StepFrames(2);
    // A plain tap. Keelsplitter needs no aim, so the button casts it at once and no slot is left
    // in use.
    PutFinger("Fixed");
    LiftFinger();
    WaitUntil([&] { return isCoolingDown("Keelsplitter"); }, 3);
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), nullptr);

    // The same button gets a second skill, and the test waits for the new id, since a record for
    // this slot already exists.
    Me().AssignSkillHotkey("Fixed", CharacterSkill::Create(IdOf("Wickburst"), 1));
    WaitUntil([] { return RelateIdOf("Fixed") == "Wickburst"; });
    StepFrames(2);
    // The rest of the test only makes sense for a skill that is aimed, so the slot has to agree
    // before the tap.
    ASSERT_TRUE(fixed.HasCustomAimControls());
    PutFinger("Fixed");
    LiftFinger();
    PassTime(0.5f);
    // Lifting the finger does not end the aim here, in contrast to a stick. The button stays in
    // use and nothing is cast yet.
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), &fixed);
    EXPECT_FALSE(isCoolingDown("Wickburst"));
    // An on-screen button of the touch screen holds "Fire1" down and lets it go.
    InputManager::SetButtonDown("Fire1");
    // Holding the button down must not cast either; the skill goes off when the button is
    // released.
    PassTime(0.3f);
    EXPECT_FALSE(isCoolingDown("Wickburst"));
    InputManager::SetButtonUp("Fire1");
    WaitUntil([&] { return isCoolingDown("Wickburst"); }, 3);
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), nullptr);
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Desktop;
}

// On a touch screen the tagged button, not a copy of the first, uses what is used from the skill list.
TEST_F(HotkeyBar, OnATouchScreenASkillUsedFromTheListGoesThroughTheTaggedButton) {
    EnterWith(std::string(kFixedButtons));
    StandBeyondTheSafeArea();
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Mobile;
    Learn("Keelsplitter", 1);
    Me().SetCurrentMp(Me().MaxMp());
    // The tagged button stays hidden as long as nothing is being aimed through it.
    EXPECT_FALSE(IsShown("Aimer"));
    UICharacterHotkeys::SetupHotkeyForAimming(HotkeyType::Skill, "Keelsplitter");
    WaitUntil([] { return IndexOfSkillUsage(Me(), SkillUsageType::Skill, IdOf("Keelsplitter")) >= 0; }, 3);
    // Compared by address: the slot used for aiming must be the tagged button itself.
    EXPECT_EQ(UICharacterHotkeys::HotkeyForAimming(), &Get<UICharacterHotkey>("Aimer"));
    // The copy is the way out for a bar without a tagged button, so none may have been made here.
    EXPECT_EQ(NodeNamed("FixedBar").FindDescendant("_HotkeyJoystickForAimming"), nullptr);
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Desktop;
}

using HotkeySlot = CharacterViewTest;

TEST_F(HotkeySlot, KeepsThePlaceHoldersAuthoredForIt) {
    // The placeholders are given by node name and refer to children that are declared in the same
    // text.
    Show(R"({"name": "Slot", "components": {"UICharacterHotkey": {"placeHolders": ["Empty", "Frame"]}},
             "children": [{"name": "Empty"}, {"name": "Frame"}]})");
    const auto& placeHolders = Get<UICharacterHotkey>("Slot").placeHolders;
    // The size is asserted first, because the next line reads the second entry.
    ASSERT_EQ(placeHolders.size(), 2u);
    // The second name must lead to the second node, which shows that the names are resolved and
    // their order is kept.
    EXPECT_EQ(placeHolders[1].Get(), &NodeNamed("Frame"));
}

} // namespace
} // namespace Fenwyr::Testing

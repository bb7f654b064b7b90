/*
 * Plays through the looks, plate, summons and player-hunting screens as a player would see them. A
 * test first enters the game with a screen written as JSON, which puts the playing character in
 * place. It then clicks, raises button events or changes the character directly, and reads nodes,
 * texts and row data back. Changes that travel through the game are waited for on the character
 * itself, and a frame or more is stepped afterwards before the view is read. Selection managers
 * are the common way into lists: row order, the selected row and the data behind a row are read
 * through them.
 */
#include "characters/player_data.hpp"
#include "core/text/language_manager.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_blendshape_component.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/user_content_handlers.hpp"
#include "net/protocol/user_content_messages.hpp"
#include "player_screens.hpp"
#include "records/character/character_summon.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "ui/character/looks/ui_body_parts.hpp"
#include "ui/character/looks/ui_insignia_editing.hpp"
#include "ui/character/summons/ui_character_summons.hpp"
#include "ui/hud/ui_entity_plates.hpp"

#include <fmt/format.h>

namespace Fenwyr::Testing {
namespace {

using LookScreens = PlayerScreens;

/// Answers at once that only these icons are unlocked.
class ScriptedUserContentHandlers final : public Engine::Component, public IClientUserContentHandlers {
public:
    // Order matters only for the reply: the picker test gives Octopus before Crab and still
    // expects Crab first.
    std::vector<std::string> unlocked;

    // The callback runs before this returns, so a picker has its answer within its own request and
    // the test need not wait. Returning true tells the caller that the request went out.
    bool RequestAvailableContents(const RequestAvailableContentsMessage& request,
                                  ResponseCallback<ResponseAvailableContentsMessage> callback) override {
        ResponseAvailableContentsMessage response;
        for (const std::string& name : unlocked) {
            // Icons that are not unlocked are left out of the reply rather than sent with unlocked
            // = false. The picker therefore has to treat an absent id as locked, as the test
            // checks with Whale and Gull.
            response.contents.push_back({.type = request.type, .dataId = IdOf(name), .unlocked = true});
        }
        callback({}, AckResponseCode::Success, response);
        return true;
    }
    // Refuses the request and drops the callback, so no answer to an unlock ever follows.
    bool RequestUnlockContent(const RequestUnlockContentMessage&,
                              ResponseCallback<ResponseUnlockContentMessage>) override {
        return false;
    }
};

// Keeps the order of the rows, so one comparison checks both which icons are listed and how they
// are sorted.
std::vector<std::string> ListedIcons(UIPlayerIconEditing& picker) {
    std::vector<std::string> names;
    auto& manager = picker.CacheSelectionManager();
    for (int index = 0; index < manager.Count(); ++index) {
        names.push_back(manager.Get(index)->Data()->Id());
    }
    return names;
}

// Throws instead of returning null, so callers may use the entry without a check and a wrong name
// ends the test with a reason.
UIPlayerIcon& EntryOf(UIPlayerIconEditing& picker, std::string_view icon) {
    auto& manager = picker.CacheSelectionManager();
    for (int index = 0; index < manager.Count(); ++index) {
        if (manager.Get(index)->Data()->Id() == icon) {
            return *manager.Get(index);
        }
    }
    throw std::runtime_error("not listed");
}

// Reads the first locked object only and needs the entry to have at least one, since front() on an
// empty list is undefined. IsActiveSelf asks for the node's own flag, whatever its parents are.
bool IsLockShown(UIPlayerIconEditing& picker, std::string_view icon) {
    return EntryOf(picker, icon).lockedObjects.front()->IsActiveSelf();
}

TEST_F(LookScreens, ThePickerListsUsableIconsFirstAndMarksTheChoiceTheServerTook) {
    // The picker enters switched off. It has to stay so until the scripted handler is installed,
    // or its first request would go to another handler and the unlocked icons would not be the two
    // named here.
    EnterWith(R"({"template": "screens/looks/icon_picker", "active": false})");
    auto& handlers = Engine::Node::Create("Handlers").AddComponent<ScriptedUserContentHandlers>();
    handlers.unlocked = {"Octopus", "Crab"};
    GameInstance::ClientUserContentHandlers = &handlers;
    NodeNamed("PortraitPicker").SetActive(true);
    auto& picker = Get<UIPlayerIconEditing>("PortraitPicker");
    StepFrames(1);

    // Those that may be used come first, each group in the order of the game's table.
    EXPECT_EQ(ListedIcons(picker), (std::vector<std::string>{"Crab", "Octopus", "Gull", "Whale"}));
    EXPECT_TRUE(IsLockShown(picker, "Whale"));
    EXPECT_TRUE(IsLockShown(picker, "Gull"));
    EXPECT_FALSE(IsLockShown(picker, "Crab"));

    // Clicking an entry only selects it. The character does not wear Octopus yet, so the mark for
    // the current icon is hidden until the choice has been applied.
    Click(EntryOf(picker, "Octopus").GetNode());
    EXPECT_FALSE(IsShown("Current"));
    Click("Use this");
    // Waits on the character's own icon id, not on the picker, so the marks below are checked only
    // after the choice has taken effect. By then the selected icon is the worn one and there is
    // nothing left to apply.
    WaitUntil([] { return Me().IconDataId() == IdOf("Octopus"); });
    StepFrames(2);
    EXPECT_TRUE(IsShown("Current"));
    EXPECT_FALSE(IsShown("Apply"));
    SavePictures("icon_picker");
}

TEST_F(LookScreens, TheFrameAndTitlePickersListTheirOwnTables) {
    // Both windows are open at once, at -200 and 200, so their centres lie 400 units apart. They
    // also hold nodes of the same names, which is why later steps name the window or search below
    // one picker.
    EnterWith(R"({"template": "screens/looks/frame_picker", "components": {"RectTransform": {"position": [-200, 0]}}},
                 {"template": "screens/looks/title_picker", "components": {"RectTransform": {"position": [200, 0]}}})");
    auto& frames = Get<UIPlayerFrameEditing>("FramePicker");
    auto& titles = Get<UIPlayerTitleEditing>("TitlePicker");
    // The usable ids arrive some time after entering. The choice below would find nothing to pick
    // while either list is still empty.
    WaitUntil([&] { return !frames.AvailableIds().empty() && !titles.AvailableIds().empty(); });
    StepFrames(1);
    // Locked entries are listed too, so the count is that of the whole table and not of
    // AvailableIds. The cast keeps the comparison between two ints.
    EXPECT_EQ(frames.CacheSelectionManager().Count(), static_cast<int>(GameInstance::PlayerFrames.size()));
    EXPECT_EQ(titles.CacheSelectionManager().Count(), static_cast<int>(GameInstance::PlayerTitles.size()));
    EXPECT_TRUE(ShowsText("Mudlark"));
    SavePictures("frame_and_title_pickers");

    // Another usable frame and title are put on through the pickers' own buttons.
    const auto choose = [](auto& picker, std::string_view window) {
        // The lambda is generic because the two pickers are different types that share these
        // members.
        auto& manager = picker.CacheSelectionManager();
        for (int index = 0; index < manager.Count(); ++index) {
            const int dataId = manager.Get(index)->Data()->DataId();
            // Skips the entry already selected, since applying it again would change nothing and
            // the wait that follows would prove nothing. Locked entries are skipped as well,
            // because the aim is a choice that gets accepted.
            if (dataId != picker.SelectedDataId() &&
                std::ranges::find(picker.AvailableIds(), dataId) != picker.AvailableIds().end()) {
                Click(manager.Get(index)->GetNode());
                // The window's name goes in front because both windows have an Apply button.
                Click(std::string(window) + "/Apply");
                // The caller gets the chosen id back to wait until the character carries it.
                return dataId;
            }
        }
        throw std::runtime_error("nothing else to choose");
    };
    const int frame = choose(frames, "FramePicker");
    // The frame has to arrive before the title is chosen, so only one change is under way at a
    // time.
    WaitUntil([&] { return Me().FrameDataId() == frame; });
    const int title = choose(titles, "TitlePicker");
    WaitUntil([&] { return Me().TitleDataId() == title; });
    StepFrames(2);
    // Searches below each picker, since a bare "Current" could find the node of the other window.
    EXPECT_TRUE(frames.GetNode().FindDescendant("Current")->IsActive());
    EXPECT_TRUE(titles.GetNode().FindDescendant("Current")->IsActive());
}

// Content may show an icon by its data id and mark it locked through the entry's own actions.
TEST_F(LookScreens, ButtonsSetAnEntrysIconAndLockByName) {
    // In the format string doubled braces stand for single ones in the JSON. The one plain {}
    // takes Whale's numeric id, as the action wants a number and not a name.
    EnterWith(fmt::format(
        R"({{"name": "Portrait", "components": {{"UIPlayerIcon": {{"lockedObjects": ["Lock"], "unlockedObjects": ["Open"]}}}},
             "children": [{{"name": "Lock"}}, {{"name": "Open"}}]}},
           {{"name": "ShowWhale", "components": {{"Button": {{"onClick": {{"target": "Portrait",
                "action": "SetDataByDataId", "argument": {}}}}}}}}},
           {{"name": "LockIt", "components": {{"Button": {{"onClick": {{"target": "Portrait",
                "action": "SetIsLocked", "argument": true}}}}}}}})",
        IdOf("Whale")));
    // Raises the event directly instead of clicking, so the buttons need no size or place on the
    // screen.
    Get<Engine::Button>("ShowWhale").onClick.Raise();
    // An assertion that stops the test, because the next line dereferences the data.
    ASSERT_NE(Get<UIPlayerIcon>("Portrait").Data(), nullptr);
    EXPECT_EQ(Get<UIPlayerIcon>("Portrait").Data()->Id(), "Whale");
    Get<Engine::Button>("LockIt").onClick.Raise();
    // One action has to move both lists: with true, the locked objects appear and the unlocked
    // ones go.
    EXPECT_TRUE(IsShown("Lock"));
    EXPECT_FALSE(IsShown("Open"));
}

// A character's plate that is given a title view shows the character's title, and the table's first title for a
// character that has chosen none.
TEST_F(LookScreens, APlateWithATitleViewShowsTheCharactersTitle) {
    // The title view writes to the Label on its own node, named by ".", so the text can be read
    // straight from PlayerTitle.
    EnterWith(R"({"template": "screens/hud/character_plate",
                  "components": {"UICharacterEntity": {"uiPlayerTitle": "PlayerTitle"}},
                  "children": [{"name": "PlayerTitle", "components": {"Label": {}, "UIPlayerTitle": {"uiTextTitle": "."}}}]})");
    auto& plate = Get<UICharacterEntity>("CharacterPlate");
    // The case without a title comes second, when the plate already shows Mudlark, so it also
    // proves that an earlier title does not linger.
    for (const auto& [title, shown] : {std::pair("Mudlark", "Mudlark"), std::pair("", "Deckhand")}) {
        // *title is the first character, which is zero for an empty string. Such a case sets id 0,
        // meaning that no title was chosen.
        Me().SetTitleDataId(*title ? IdOf(title) : 0);
        plate.ShowCharacter(Me());
        EXPECT_EQ(TextOf("PlayerTitle"), shown) << title;
    }
}

// The target plate is handed one entity after another: the mark of a game master goes with the player who has it.
TEST_F(LookScreens, TheTargetPlateMarksOnlyAGameMaster) {
    BasePlayerCharacterEntity& hero = EnterWith(R"({"template": "screens/hud/target_plate",
                  "components": {"UICharacterEntity": {"uiGM": "Gm"}},
                  "children": [{"name": "Gm", "components": {"Label": {"text": "GM"}}}]})");
    auto& plate = Get<UICharacterEntity>("TargetPlate");
    auto& monster =
        Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", hero.Position() + Vector3(0, 0, 4));
    // The private integer at this index drives the mark: with 1 the plate shows it, and with 0 the
    // same hero goes without.
    constexpr int kGameMaster = 61;
    SetPrivateInt32(hero, kGameMaster, 1);
    plate.ShowCharacter(hero);
    StepFrames(1);
    EXPECT_TRUE(IsShown("Gm"));
    // The monster follows directly after the marked hero. A plate that only switched the mark on,
    // and never off, would fail here.
    plate.ShowCharacter(monster);
    StepFrames(1);
    EXPECT_FALSE(IsShown("Gm"));
    SetPrivateInt32(hero, kGameMaster, 0);
    plate.ShowCharacter(hero);
    StepFrames(1);
    EXPECT_FALSE(IsShown("Gm"));
}

TEST_F(LookScreens, SummonsOfOneSkillShareAnEntryAndPetsComeFirst) {
    EnterWith(R"({"template": "screens/summons/summons"})");
    BasePlayerCharacterEntity& hero = Me();
    // Three summons with different object ids but the same skill, which the list has to join into
    // one row reading x3.
    for (std::uint32_t objectId : {11U, 12U, 13U}) {
        CharacterSummon summon = CharacterSummon::Create(SummonType::Skill, IdOf("Call Bilgeling"));
        summon.objectId = objectId;
        summon.summonRemainsDuration = 40;
        summon.level = 3;
        hero.Summons().Add(summon);
    }
    // The pet is added last on purpose: it can only come first in the list if the view sorts it
    // there.
    CharacterSummon pet = CharacterSummon::Create(SummonType::PetItem, IdOf("Dock Otter"));
    pet.objectId = 20;
    pet.level = 1;
    hero.Summons().Add(pet);
    StepFrames(2);

    auto& manager = Get<UICharacterSummons>("Summons").CacheSelectionManager();
    // Four summons make two rows, three under the skill and one for the pet. The later reads rely
    // on this, so a wrong count stops the test.
    ASSERT_EQ(manager.Count(), 2);
    EXPECT_TRUE(ShowsText("x3"));
    EXPECT_TRUE(ShowsText("Dock Otter"));
    const Engine::Node& content = NodeNamed("Content");
    // The first node named SummonRow found below Content is taken as the top row, and that one
    // must hold the pet.
    EXPECT_EQ(content.FindDescendant("SummonRow")->FindComponent<UICharacterSummon>()->Data().type,
              SummonType::PetItem);
    SavePictures("summons");
}

TEST_F(LookScreens, APetIsSentHomeFromItsRowAndComesBackOnlyAfterItsLock) {
    BasePlayerCharacterEntity& hero = EnterWith(R"({"template": "screens/summons/summons"})");
    // Give returns the item's place in the bag, which is what the use command takes.
    const int otter = Give(hero, "Dock Otter");
    ASSERT_TRUE(hero.CallCmdUseItem(otter));
    PassTime(1);
    ASSERT_EQ(hero.Summons().Count(), 1);
    Click("Send home");
    // Waits for the summon to be gone, with 5 as the limit, because sending home is not finished
    // by the click itself.
    WaitUntil([&] { return hero.Summons().IsEmpty(); }, 5);
    // The pet stays in the bag, and a second call at once is refused.
    ASSERT_GE(IndexOfNonEquipItem(hero, IdOf("Dock Otter")), 0);
    // The result is not checked here. What counts is that no summon has appeared after some time.
    hero.CallCmdUseItem(IndexOfNonEquipItem(hero, IdOf("Dock Otter")));
    PassTime(1);
    EXPECT_TRUE(hero.Summons().IsEmpty());
    // Together with the wait above, 31 units of time lie between the refused call and the next
    // one, enough for the lock to run out.
    PassTime(30);
    hero.CallCmdUseItem(IndexOfNonEquipItem(hero, IdOf("Dock Otter")));
    PassTime(1);
    EXPECT_EQ(hero.Summons().Count(), 1);
}

TEST_F(LookScreens, PickingAHairstyleResetsItsColourAndTellsTheOwnerBoth) {
    EnterWith(R"({"template": "screens/looks/body_parts"})");
    auto& manager = Get<UIBodyPartManager>("BodyPart");
    std::vector<std::pair<int, int>> models;
    std::vector<std::pair<int, int>> colors;
    // Both callbacks are set before the model is given, so that no report can be missed. They
    // stand for the owner of the window, which learns of changes only through them.
    manager.onSetModelValue = [&](int settingId, int index) { models.emplace_back(settingId, index); };
    manager.onSetColorValue = [&](int settingId, int index) { colors.emplace_back(settingId, index); };
    manager.SetCharacterModel(Me().CharacterModel());
    ASSERT_NE(manager.BodyPart(), nullptr);
    // Models and colours are reported under different hashed ids, so the owner can tell the two
    // kinds apart.
    const int hairId = manager.BodyPart()->GetHashedModelSettingId();
    const int colorId = manager.BodyPart()->GetHashedColorSettingId();
    StepFrames(1);
    EXPECT_TRUE(ShowsText("Tousled"));
    EXPECT_TRUE(ShowsText("Salt"));

    Click("Flax");
    EXPECT_EQ(manager.BodyPart()->GetColor(), 2);
    // Forgets what listing and the click on Flax reported, so that only the effects of the
    // hairstyle click are compared.
    models.clear();
    colors.clear();
    // Trace: Flax left the colour at 2. Cropped sets the model to 1 and puts the colour back to 0,
    // its first entry.
    Click("Cropped");
    EXPECT_EQ(manager.BodyPart()->GetModel(), 1);
    EXPECT_EQ(manager.BodyPart()->GetColor(), 0);
    EXPECT_EQ(models, (std::vector<std::pair<int, int>>{{hairId, 1}}));
    // The hairstyle must be reported exactly once. For the colour only the last report counts, so
    // further reports on the way are allowed.
    ASSERT_FALSE(colors.empty());
    EXPECT_EQ(colors.back(), std::make_pair(colorId, 0));
    SavePicture("body_parts_en");
    LanguageManager::ChangeLanguage("TR");
    // The model is given again so that the lists are filled anew in the changed language.
    manager.SetCharacterModel(Me().CharacterModel());
    StepFrames(2);
    SavePicture("body_parts_tr");
    // The language is shared by the whole program, so it is put back for the tests that run after
    // this one.
    LanguageManager::ChangeLanguage("ENG");
}

TEST_F(LookScreens, PlayerHuntingIsSwitchedOnlyAfterTheWarningIsConfirmed) {
    EnterWith(R"({"template": "screens/pk/pk_mode"})");
    // The character panel shows its PK node from level 30 on, and hides it at 29.
    Me().SetLevel(30);
    EXPECT_TRUE(IsShown("Off"));
    EXPECT_FALSE(IsShown("Points"));

    Click("Switch");
    ASSERT_TRUE(ShowsText("Turn player hunting on?"));
    Click("No");
    // Time passes before the check, so a switch wrongly sent after "No" would have had the chance
    // to arrive.
    PassTime(1);
    EXPECT_FALSE(Me().IsPkOn());

    Click("Switch");
    SavePicture("pk_warning_en");
    Click("Yes");
    WaitUntil([] { return Me().IsPkOn(); });
    StepFrames(1);
    EXPECT_TRUE(IsShown("On"));
    EXPECT_TRUE(IsShown("Points"));
    SavePictures("pk_mode");
}

// The player-hunting window follows whichever character plays, from the moment it plays.
TEST_F(LookScreens, ThePlayerHuntingWindowFollowsTheCharacterThatPlays) {
    EnterWith(R"({"template": "screens/pk/pk_mode"})");
    // Nobody plays now, although the character still exists. Its flag goes on in the next line and
    // the window must still say Off.
    GameInstance::SetPlayingCharacter(nullptr);
    Me().SetIsPkOn(true);
    StepFrames(1);
    EXPECT_TRUE(IsShown("Off"));
    // The flag does not change at this moment, so the window has to read the state when the
    // character starts to play and not only wait for a change.
    GameInstance::SetPlayingCharacter(&Me());
    StepFrames(1);
    EXPECT_TRUE(IsShown("On"));
    Me().SetIsPkOn(false);
    StepFrames(1);
    EXPECT_TRUE(IsShown("Off"));
}

// Sliders shape the face of a model that has blend shapes: each reports its value and keeps it with the
// character; the detail view only shows, and listing again puts every slider back to its default.
TEST_F(LookScreens, EachBlendShapeHasASliderThatShapesTheModel) {
    EnterWith(R"({"name": "Shapes", "components": {"UIBlendshapeManager": {"uiRoot": "ShapeList", "uiPrefab": "Shape",
                      "uiContainer": "ShapeList", "uiDialog": "ShapeDetail"}},
                  "children": [{"name": "ShapeList", "components": {"ColumnLayout": {}}, "children": [
                      {"name": "Shape", "components": {"UIBlendshapeOption": {"uiTextTitle": "Title", "sliderValue": "Slider"}},
                       "children": [{"name": "Title", "components": {"Label": {}}},
                                    {"name": "Slider", "components": {"RectTransform": {"size": [200, 20]}, "Slider": {}}}]}]},
                      {"name": "ShapeDetail", "active": false,
                       "components": {"UIBlendshapeOption": {"sliderValue": "DetailSlider"}},
                       "children": [{"name": "DetailSlider", "components": {"Slider": {}}}]}]})");
    auto& manager = Get<UIBlendshapeManager>("Shapes");
    std::vector<std::pair<int, float>> reported;
    manager.onSetBlendshapeValue = [&](int settingId, float value) { reported.emplace_back(settingId, value); };
    // The character has no blend shape component yet, so the list hides itself. It is filled only
    // when the model is given again further down.
    manager.SetCharacterModel(Me().CharacterModel());
    EXPECT_FALSE(IsShown("ShapeList"));

    Engine::Node& face = Engine::Node::Create("Face", &Me().GetNode());
    auto& shapes = Me().GetNode().AddComponent<PlayerCharacterBlendshapeComponent>();
    shapes.settingIdPrefix = "FACE_";
    shapes.skinnedMeshRenderer = &face.AddComponent<Engine::SkinnedMeshRenderer>();
    // After the title and shape name come the default, the lowest and the highest value: Nose
    // starts at 0.25 within -1 to 1, Chin at 0 within 0 to 2.
    shapes.options = {{{.defaultTitle = "Nose"}, "Nose", 0.25f, -1.0f, 1.0f},
                      {{.defaultTitle = "Chin"}, "Chin", 0.0f, 0.0f, 2.0f}};
    // With nothing saved, the shapes take their defaults. This has to follow the options, as it
    // works on them.
    shapes.ApplySavedData({});
    const int chin = shapes.GetHashedSettingId(shapes.options[1]);
    manager.SetCharacterModel(Me().CharacterModel());
    ASSERT_TRUE(IsShown("ShapeList"));
    auto& rows = manager.CacheSelectionManager();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Get(1)->uiTextTitle->GetText(), "Chin");
    EXPECT_EQ(rows.Get(0)->sliderValue->Value(), 0.25f);
    EXPECT_EQ(rows.Get(1)->sliderValue->MaxValue(), 2.0f);
    EXPECT_TRUE(IsShown("ShapeDetail"));

    reported.clear();
    rows.Get(1)->sliderValue->SetValue(1.5f);
    EXPECT_EQ(reported, (std::vector<std::pair<int, float>>{{chin, 1.5f}}));
    EXPECT_EQ(shapes.GetData(1), 1.5f);
    StepFrames(2);
    // Besides the component, the value reaches the character's public floats under the hashed id,
    // a few frames later.
    EXPECT_EQ(GetPublicFloat32(Me(), chin), 1.5f);

    // -0.5 lies within Nose's range, so only the detail view's role keeps it out: the shape stays
    // at 0.25 and no second report is made.
    Get<UIBlendshapeOption>("ShapeDetail").sliderValue->SetValue(-0.5f);
    EXPECT_EQ(shapes.GetData(0), 0.25f);
    EXPECT_EQ(reported.size(), 1u);

    // Hidden and shown again, the list still leads to its detail view.
    NodeNamed("Shapes").SetActive(false);
    NodeNamed("Shapes").SetActive(true);
    // Giving the model again is not a plain refresh. It takes Chin from 1.5 back to 0 and reports
    // that to the owner too, so unsaved shaping is lost.
    manager.SetCharacterModel(Me().CharacterModel());
    EXPECT_EQ(rows.Get(1)->sliderValue->Value(), 0.0f);
    EXPECT_EQ(shapes.GetData(1), 0.0f);
    EXPECT_EQ(reported.back(), std::make_pair(chin, 0.0f));
    EXPECT_TRUE(IsShown("ShapeDetail"));
}

TEST_F(LookScreens, AModelWithoutThatBodyPartHidesBothLists) {
    // The template's model setting is replaced by "TAIL", which this model lacks. Without a body
    // part there are no colours to offer either, so both lists go.
    EnterWith(R"({"template": "screens/looks/body_parts",
                  "components": {"UIBodyPartManager": {"modelSettingId": "TAIL"}}})");
    auto& manager = Get<UIBodyPartManager>("BodyPart");
    manager.SetCharacterModel(Me().CharacterModel());
    EXPECT_FALSE(IsShown("Models"));
    EXPECT_FALSE(IsShown("Colors"));
}

} // namespace
} // namespace Fenwyr::Testing

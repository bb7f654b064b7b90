/*
 * Plays through the home screens as a player would, by clicking labels, typing and pressing keys,
 * then checks what the screens show, what the save system holds and which character the network
 * manager has selected. A test starts the game first, directly or through a helper that adds
 * content, and the screens then share that one running game. Saves and limits that a screen has to
 * respect are set before the screen is opened. Since loading, saving and redrawing go on while the
 * game runs, helpers let time pass or wait for a condition before the next step relies on the
 * result.
 */
#include "characters/player_character.hpp"
#include "characters/player_data.hpp"
#include "characters/player_entity_meta_data.hpp"
#include "core/generic_utils.hpp"
#include "core/text/language_manager.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/screen.hpp"
#include "engine/replication/network_discovery.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_blendshape_component.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/base_character.hpp"
#include "models/base_character_model.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "ui/home/ui_character_create.hpp"
#include "ui/home/ui_character_list.hpp"
#include "ui/home/ui_lan_connection.hpp"

#include <gtest/gtest.h>

#include <set>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

// Reaches a screen whether it is open or not, because inactive nodes are searched too. The game
// must have been started first: with no such screen the list is empty and front() has nothing to
// return.
template <typename T>
T& Screen() {
    T* screen = Scenes::FindAll<T>(Inactive::Include).front();
    return *screen;
}

/// Saves a character as a finished play would.
PlayerCharacterData& Save(PlayerCharacterData& character) {
    LanRpgNetworkManager::SaveSystem().SaveCharacter(character);
    // Keeps saves made one after another 1.5 seconds apart, as the test of the last played
    // character depends on which save came later.
    PassTime(1.5f);
    return character;
}

// Makes a Warrior and saves it through the overload above. The returned reference can be changed
// and saved again, which lets a test make an older character the most recent one.
PlayerCharacterData& Save(const std::string& name) {
    return Save(NewDeckhand("Warrior", name));
}

/// The characters that the rows of a screen show, in their order.
template <typename Screen = UICharacterList>
std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (UICharacter* row : Scenes::FindAll<UICharacter>()) {
        // The list and the creation screen both build their rows from UICharacter, so the ancestor
        // tells whose row it is. Rows that are inactive or hold no character are passed over.
        if (row->Character() && row->GetNode().IsActive() && row->GetNode().FindInParents<Screen>()) {
            names.push_back(row->Character()->CharacterName());
        }
    }
    return names;
}

void SetLanguage(std::string_view key) {
    LanguageManager::ChangeLanguage(key);
    // Gives the labels time to take up the new language, since the tests go on to find them by
    // their translated text.
    PassTime(0.1f);
}

TEST(HomeScreens, ANewPlayerMakesACharacterAndEntersTown) {
    StartStarterGame();
    SavePicture("home_menu");
    Click("Play alone");
    EXPECT_TRUE(FindWidget("EmptyHint"));
    EXPECT_FALSE(FindWidget("Start"));
    Click("New deckhand");
    Click("Slender Shaman");
    Click("Saltrakers");
    // Friends learn here that they must stand together to trade, duel and form a party.
    EXPECT_TRUE(ShowsText("Trade, duels and parties are only between players of one faction."));
    Click("Braids");
    Click("Flax");
    // The blanks around the name are there to be trimmed: the list below must show exactly
    // "Marrow".
    TypeInto("NameInput", "  Marrow  ");
    Click("CreateButton");

    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Marrow"});
    EXPECT_FALSE(FindWidget("EmptyHint"));
    const PlayerCharacterData* chosen = Screen<UICharacterList>().SelectedPlayerCharacterData();
    // The checks below dereference the selection, so the test stops here if nothing was selected.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->DataId(), IdOf("Shaman"));
    EXPECT_EQ(chosen->FactionId(), IdOf("Saltrakers"));
    EXPECT_EQ(chosen->EntityId(), NetworkIdentity::HashOf("templates/players/shaman_slender"));
    // The third hair and the third colour were chosen.
    EXPECT_EQ(GetPublicInt32(*chosen, GenericUtils::GenerateHashId("HAIR")), 2);
    // Choices are stored as indexes that count from 0, so the third one is saved as 2.
    EXPECT_EQ(GetPublicInt32(*chosen, GenericUtils::GenerateHashId("HAIR_COLOR")), 2);
    SavePicture("home_list");

    Click("Set sail");
    // Entering the map takes time, and Me() below needs the player's entity to be there.
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    EXPECT_EQ(Scenes::ActiveName(), "drykeel");
    EXPECT_EQ(Me().CharacterName(), "Marrow");
}

TEST(HomeScreens, EachBodyShowsItsOwnDressedPreviewAndClass) {
    StartStarterGame();
    Click("Play alone");
    Click("New deckhand");
    UICharacterCreate& create = Screen<UICharacterCreate>();
    // Collects the address of each preview. A model shared by two bodies would be entered once, so
    // 4 classes times 2 builds give 8 entries only when each body has a model of its own.
    std::set<BaseCharacterModel*> previews;
    for (const std::string_view className : {"Warrior", "Sura", "Ninja", "Shaman"}) {
        for (const std::string_view build : {"Broad", "Slender"}) {
            const std::string row = std::string(build) + " " + std::string(className);
            Click(row);
            ASSERT_TRUE(create.SelectedModel()) << row;
            EXPECT_TRUE(create.SelectedModel()->GetNode().IsActive());
            // A weapon in either hand is enough; the check fails only when both hands are empty.
            EXPECT_FALSE(create.SelectedModel()->Equipment().HandEntity(false) == nullptr &&
                         create.SelectedModel()->Equipment().HandEntity(true) == nullptr)
                << row << " holds nothing";
            // The hair on offer is that of the body shown.
            EXPECT_TRUE(FindText(build == "Broad" ? "Tousled" : "Ponytail")) << row;
            EXPECT_FALSE(FindText(build == "Broad" ? "Ponytail" : "Tousled")) << row;
            previews.insert(create.SelectedModel());
            ASSERT_TRUE(create.SelectedPlayerCharacter());
            EXPECT_EQ(create.SelectedPlayerCharacter()->DataId(), IdOf(className));
            EXPECT_TRUE(ShowsText(create.SelectedPlayerCharacter()->Title()));
            // Takes the build from the part of the row before the space: "Broad Warrior" gives the
            // picture name home_create_broad_warrior.
            SavePicture("home_create_" + Text::ToLower(row.substr(0, row.find(' '))) + "_" +
                        Text::ToLower(std::string(className)));
        }
    }
    EXPECT_EQ(previews.size(), 8u);
    // The locked faction is not offered.
    EXPECT_TRUE(FindText("Netmenders"));
    EXPECT_FALSE(FindText("Far Pilots"));

    Click("Back");
    // The language changes while the list is showing, so from here on the buttons must be clicked
    // by their Turkish labels, and the creation screen is opened afresh in that language.
    SetLanguage("TR");
    Click("Yeni tayfa");
    Click("Yapılı Savaşçı");
    EXPECT_TRUE(FindText("Ağcılar"));
    SavePicture("home_create_turkish");
}

// A screen with race toggles opens on the first race: only its bodies are offered, with those of no race. Switching
// another race on adds its bodies; switching one off takes nothing away until the list is loaded again.
TEST(HomeScreens, RaceTogglesOfferTheBodiesOfTheRacesSwitchedOn) {
    StartStarterGame();
    // The game's entities keep pointers to these races, so the races are static and outlive the
    // test's own scope.
    static CharacterRace broad;
    static CharacterRace slender;
    for (const auto& [id, entity] : GameInstance::PlayerCharacterEntities) {
        const std::string title = entity->Title();
        // Splits the eight bodies into four broad ones, three slender ones and the Slender Shaman,
        // which belongs to no race.
        entity->race = title.starts_with("Broad") ? &broad : title == "Slender Shaman" ? nullptr : &slender;
    }
    UICharacterCreate& create = Screen<UICharacterCreate>();
    auto& broadToggle = Node::Create("Broad folk", &create.GetNode()).AddComponent<Toggle>();
    auto& slenderToggle = Node::Create("Slender folk", &create.GetNode()).AddComponent<Toggle>();
    // The toggles must be in place before the screen is opened below, because it picks its first
    // race on opening.
    create.raceToggles = {{.race = &broad, .toggle = &broadToggle}, {.race = &slender, .toggle = &slenderToggle}};
    // Compares as a set, so the order of the rows does not matter here.
    const auto offered = [] {
        const std::vector<std::string> names = ListedNames<UICharacterCreate>();
        return std::set<std::string>(names.begin(), names.end());
    };

    Click("Play alone");
    Click("New deckhand");
    PassTime(0.2f);
    EXPECT_TRUE(broadToggle.IsOn());
    EXPECT_FALSE(slenderToggle.IsOn());
    // Four broad bodies and the one without a race make five; the three slender ones join them
    // when their toggle goes on, which makes eight.
    EXPECT_EQ(offered(),
              (std::set<std::string>{"Broad Warrior", "Broad Sura", "Broad Ninja", "Broad Shaman", "Slender Shaman"}));
    slenderToggle.SetOn(true);
    PassTime(0.2f);
    EXPECT_EQ(offered().size(), 8u);
    broadToggle.SetOn(false);
    PassTime(0.2f);
    EXPECT_EQ(offered().size(), 8u);
}

/// Enters the starter game with one more body, "Selkie", an entry of the database for the class Sura, whose face has
/// one slider, "Brow", that runs from 0 to 2 and starts at 0.25. The entry names its body by `body`.
void StartWithSelkies(std::string_view body = R"("entityTemplate": "bodies/selkie")") {
    // The files are added before the game starts, and the entry is looked up and registered after
    // it. The body is built on the slender Shaman's template, yet the entry lists Sura, so a test
    // can tell the entry's class from the template's.
    Content::AddFile("bodies/selkie.json", R"({"template": "templates/players/shaman_slender",
      "components": {"PlayerCharacterBlendshapeComponent": {"settingIdPrefix": "FACE_", "skinnedMeshRenderer": "Mesh",
        "options": [{"defaultTitle": "Brow", "blendshapeName": "Brow", "defaultValue": 0.25, "minValue": 0,
                     "maxValue": 2}]}}})");
    // The text in body is pasted between two members of the JSON object, so it must be one whole
    // member without a comma at either end.
    Content::AddFile("data/selkie.json", std::string(R"({"Selkie": {"type": "PlayerCharacterEntityMetaData",
      "defaultTitle": "Selkie", )") + std::string(body) +
                                             R"(, "characterDatabases": ["Sura"]}})");
    StartStarterGame();
    GameInstance::AddManyGameData(GameInstance::PlayerCharacterEntityMetaDataList,
                                  {Content::Find<PlayerCharacterEntityMetaData>("Selkie")});
}

// A body that an entry of the database describes is offered under the entry's title with the entry's classes. Its
// face slider writes the new character's public floats; choosing another body forgets what the slider wrote.
TEST(HomeScreens, AnEntryOfTheDatabaseOffersItsBodyWhoseFaceSliderShapesTheNewCharacter) {
    StartWithSelkies();
    // The key of a slider's value is the hash of the component's prefix followed by the
    // blendshape's name: "FACE_" and "Brow".
    const int brow = GenericUtils::GenerateHashId("FACE_Brow");
    // What was saved of a character: its body, its class and what the slider wrote.
    const auto created = [brow](std::string_view name) {
        for (const auto& character : LanRpgNetworkManager::SaveSystem().LoadCharacters()) {
            if (character->CharacterName() == name) {
                // The fallback of -1 lies outside the slider's range of 0 to 2, so it can only
                // mean that no value was saved.
                return std::tuple(character->EntityId(), character->DataId(), GetPublicFloat32(*character, brow, -1));
            }
        }
        // An exception fails the running test in GoogleTest, so a missing save cannot pass
        // unnoticed.
        throw std::runtime_error(std::string(name) + " was not saved");
    };
    Click("Play alone");

    // The first round moves the slider, then turns to another body and saves Oar; the second keeps
    // the Selkie and saves Pearl. Pearl comes second, so she also shows that the slider works
    // again after it was abandoned.
    for (const bool isKept : {false, true}) {
        Click("New deckhand");
        Click("Selkie");
        UICharacterCreate& create = Screen<UICharacterCreate>();
        ASSERT_TRUE(create.SelectedPlayerCharacter());
        EXPECT_EQ(create.SelectedPlayerCharacter()->DataId(), IdOf("Sura"));
        EXPECT_TRUE(ShowsText("Brow"));
        // The middle of the slider, which runs from 0 to 2.
        Click("Shapes/Slider");
        if (!isKept) {
            Click("Broad Warrior");
            EXPECT_FALSE(ShowsText("Brow"));
        }
        TypeInto("NameInput", isKept ? "Pearl" : "Oar");
        Click("CreateButton");
    }
    const auto [entity, characterClass, shaped] = created("Pearl");
    EXPECT_EQ(std::pair(entity, characterClass), std::pair(IdOf("Selkie"), IdOf("Sura")));
    // The middle of 0 to 2 is 1, well away from the default of 0.25, so the value must come from
    // the click. The tolerance allows for where exactly the click lands on the slider.
    EXPECT_NEAR(shaped, 1.0f, 0.05f);
    EXPECT_EQ(std::get<2>(created("Oar")), -1);
}

// A body may be named by key, as one kept in a group that is downloaded later: in the database's list of bodies or in
// one of its entries. The screen loads both and offers them as it offers any other.
TEST(HomeScreens, BodiesNamedByKeyAreLoadedAndOffered) {
    // The Diver is a broad Sura under another title. Its entityTitles list is emptied, which
    // leaves entityTitle to name it.
    Content::AddFile("bodies/diver.json", R"({"template": "templates/players/sura_broad",
      "components": {"PlayerCharacterEntity": {"entityTitle": "Diver", "entityTitles": []}}})");
    StartWithSelkies(R"("entityTemplateReference": {"key": "bodies/selkie"})");
    GameInstance::AddManyAssetReference(GameInstance::AddressablePlayerCharacterEntities,
                                        {AssetReferenceComponent<BasePlayerCharacterEntity>{{"bodies/diver"}}});
    Click("Play alone");
    Click("New deckhand");
    // The bodies arrive some time after the screen has opened, so both rows are awaited before
    // either is clicked.
    WaitUntil([] { return FindText("Selkie") && FindText("Diver"); }, 5);
    UICharacterCreate& create = Screen<UICharacterCreate>();
    Click("Diver");
    ASSERT_TRUE(create.SelectedPlayerCharacter());
    EXPECT_EQ(create.SelectedPlayerCharacter()->DataId(), IdOf("Sura"));
    EXPECT_FALSE(ShowsText("Brow"));
    Click("Selkie");
    EXPECT_TRUE(ShowsText("Brow"));
    TypeInto("NameInput", "Pearl");
    Click("CreateButton");
    PassTime(1.5f);
    const auto saved = LanRpgNetworkManager::SaveSystem().LoadCharacters();
    // The iterator points into saved, which therefore has to stay alive until the last check.
    const auto pearl =
        std::ranges::find_if(saved, [](const auto& character) { return character->CharacterName() == "Pearl"; });
    ASSERT_NE(pearl, saved.end());
    // A body that comes from an entry is saved under the entry's id, not under the hash of a
    // template path as in the first test.
    EXPECT_EQ(std::pair((*pearl)->EntityId(), (*pearl)->DataId()), std::pair(IdOf("Selkie"), IdOf("Sura")));
}

// The list shows a saved character with the face that its sliders gave it, not with the body's first face.
TEST(HomeScreens, TheListShowsACharacterWithTheFaceItWasGiven) {
    StartWithSelkies();
    PlayerCharacterData& pearl = NewDeckhand("Sura", "Pearl");
    pearl.SetEntityId(IdOf("Selkie"));
    // 1.5 differs from the default of 0.25, so a preview that ignored the saved value would be
    // found out.
    SetPublicFloat32(pearl, GenericUtils::GenerateHashId("FACE_Brow"), 1.5f);
    Save(pearl);
    Click("Play alone");
    PassTime(1);

    const BaseCharacterModel* preview = Screen<UICharacterList>().SelectedModel();
    ASSERT_TRUE(preview);
    // The face component sits on the model's node or above it, so the search goes upwards from the
    // model, inactive nodes included.
    const auto* face = preview->GetNode().FindInParents<PlayerCharacterBlendshapeComponent>(Inactive::Include);
    ASSERT_TRUE(face);
    // Index 0 is the body's single option, Brow. 1.5 has an exact binary form, so it can be
    // compared without a tolerance.
    EXPECT_EQ(face->GetData(0), 1.5f);
}

TEST(HomeScreens, TheNameIsTrimmedAndMustFitTheLimits) {
    StartStarterGame();
    Click("Play alone");
    Click("New deckhand");
    const GameInstance& game = *GameInstance::Singleton();
    struct Case {
        std::string typed;
        bool isCreated;
    };
    // The lengths are built from the game's limits, so the cases hold when the limits change. In
    // the second, the two blanks would lift the name over the minimum if they were counted. In the
    // last, each of the two Turkish letters takes two bytes in UTF-8, so the name has the maximum
    // number of characters but two bytes more; it passes only if characters are counted.
    const Case cases[] = {
        {"   ", false},
        {" " + std::string(game.minCharacterNameLength - 1, 'a') + " ", false},
        {"  " + std::string(game.minCharacterNameLength, 'b') + "  ", true},
        // No-break and ideographic spaces are white space too.
        {"\u00A0" + std::string(game.minCharacterNameLength - 1, 'e') + "\u3000", false},
        {std::string(game.maxCharacterNameLength - 2, 'c') + "ığ", true},
    };
    int created = 0;
    for (const Case& test : cases) {
        // Sets the text and calls the handler directly, so the name reaches the screen's own check
        // without going through typed input.
        Screen<UICharacterCreate>().uiInputCharacterName->SetText(test.typed);
        Screen<UICharacterCreate>().OnClickCreate();
        created += test.isCreated ? 1 : 0;
        EXPECT_EQ(std::ssize(LanRpgNetworkManager::SaveSystem().LoadCharacters()), created) << test.typed;
        if (test.isCreated) {
            // A successful creation leads back to the list, so the creation screen is opened again
            // for the next name. After a refusal it is still open and only the message has to be
            // closed.
            Click("New deckhand");
        } else {
            EXPECT_TRUE(ShowsText("Character name is too short")) << test.typed;
            Click("MessageDialog/Okay");
        }
    }
    // The field itself stops at the limit, so only a pasted or scripted name can be too long.
    Screen<UICharacterCreate>().uiInputCharacterName->SetCharacterLimit(0);
    Screen<UICharacterCreate>().uiInputCharacterName->SetText(std::string(game.maxCharacterNameLength + 1, 'd'));
    Screen<UICharacterCreate>().OnClickCreate();
    // The count of saves is the same as after the last case: the long name was refused and not cut
    // to fit.
    EXPECT_EQ(std::ssize(LanRpgNetworkManager::SaveSystem().LoadCharacters()), created);
    EXPECT_TRUE(ShowsText("Character name is too long"));
    SavePicture("home_name_too_long");
}

TEST(HomeScreens, TheLastPlayedIsListedFirstAndChosen) {
    StartStarterGame();
    PlayerCharacterData& older = Save("Older");
    Save("Newer");
    // The second save makes Older the most recent, although Newer was created after it. Order by
    // creation would therefore give the opposite list.
    older.SetGold(older.Gold() + 5);
    Save(older);
    Click("Play alone");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Older", "Newer"}));
    // Nothing has been clicked in the list yet, so this selection was made by opening it.
    ASSERT_TRUE(Network().selectedCharacter);
    EXPECT_EQ(Network().selectedCharacter->CharacterName(), "Older");
    EXPECT_TRUE(FindWidget("Start"));

    Click("Newer");
    EXPECT_EQ(Network().selectedCharacter->CharacterName(), "Newer");
}

TEST(HomeScreens, QuitEndsTheProgram) {
    StartStarterGame();
    ASSERT_TRUE(Application::IsRunning());
    Click("Quit");
    EXPECT_FALSE(Application::IsRunning());
    EXPECT_FALSE(Application::QuitFailure());
}

TEST(HomeScreens, DeletingTheLastCharacterLeavesAnEmptyList) {
    StartStarterGame();
    Save("Solo");
    Click("Play alone");
    ASSERT_EQ(ListedNames().size(), 1u);
    Click("Delete");
    EXPECT_TRUE(ShowsText("Delete character"));
    Click("MessageDialog/Cancel");
    // Cancelling must leave the row in place, so the same character can be used for the next two
    // attempts.
    EXPECT_EQ(ListedNames().size(), 1u);
    // Escape closes the question and leaves the list where it was.
    Click("Delete");
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(FindWidget("MessageDialog"));
    EXPECT_EQ(ListedNames().size(), 1u);
    Click("Delete");
    SavePicture("home_delete_question");
    Click("MessageDialog/Yes");
    EXPECT_TRUE(ListedNames().empty());
    // Looks in the save system as well, since an empty list alone would not prove that the save is
    // gone.
    EXPECT_TRUE(LanRpgNetworkManager::SaveSystem().LoadCharacters().empty());
    EXPECT_TRUE(FindWidget("EmptyHint"));
    EXPECT_FALSE(FindWidget("Start"));
    EXPECT_FALSE(Network().selectedCharacter);
}

TEST(HomeScreens, SavesBeyondTheLimitOrOfUnknownClassesAreHandled) {
    StartStarterGame();
    // Lowered before the list is opened, so that two saves are enough to reach the limit.
    GameInstance::Singleton()->maxCharacterSaves = 2;
    PlayerCharacterData& stray = NewDeckhand("Warrior", "Stray");
    // An id that belongs to no class of the game, which makes this save one that the list has to
    // leave out.
    stray.SetDataId(987654);
    LanRpgNetworkManager::SaveSystem().SaveCharacter(stray);
    Save("One");
    Click("Play alone");
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"One"});
    // Two saves exist now, as many as the limit, but Stray does not count towards it, so a new
    // character may still be made. Once Two is saved there are two listed characters and the
    // button goes.
    EXPECT_TRUE(FindWidget("NewCharacter"));

    // Save works behind the screens' back, so the list is left and opened again to read the new
    // character.
    Click("Back");
    Save("Two");
    Click("Play alone");
    EXPECT_EQ(ListedNames().size(), 2u);
    EXPECT_FALSE(FindWidget("NewCharacter"));
}

TEST(HomeScreens, ACharacterLeftOnAVanishedMapStartsWhereItsClassStarts) {
    StartStarterGame();
    PlayerCharacterData& lost = NewDeckhand("Ninja", "Lost");
    lost.SetCurrentMapName("Sunken Bell");
    lost.SetCurrentPosition({40, 0, 40});
    LanRpgNetworkManager::SaveSystem().SaveCharacter(lost);
    Click("Play alone");
    ASSERT_TRUE(Network().selectedCharacter);
    // Serves only as a measure of where a new Ninja starts; it is never saved. The map and the
    // position must both match, as the old position would mean nothing on another map.
    const PlayerCharacterData& fresh = NewDeckhand("Ninja", "Fresh");
    EXPECT_EQ(Network().selectedCharacter->CurrentMapName(), fresh.CurrentMapName());
    EXPECT_EQ(Network().selectedCharacter->CurrentPosition(), fresh.CurrentPosition());
    Click("Set sail");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    EXPECT_EQ(Scenes::ActiveName(), "drykeel");
}

TEST(HomeScreens, EscapeTheGamepadAndTheCrossEachLeadBack) {
    StartStarterGame();
    Click("Play on the local network");
    Click("Lan/Close");
    EXPECT_TRUE(FindWidget("Menu"));
    EXPECT_FALSE(FindWidget("Lan"));

    Click("Play alone");
    Click("New deckhand");
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(FindWidget("Characters"));
    // The pad's east button does the same as Escape, one step back at a time: from creation to the
    // list, from the list to the menu. On the menu there is nowhere further back, so Escape leaves
    // it open.
    PressKey(KeyCode::PadEast);
    EXPECT_TRUE(FindWidget("Menu"));
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(FindWidget("Menu"));
}

// The language is chosen in the settings, which open from the menu before play and by a key during it.
TEST(HomeScreens, TheSettingsOpenBeforeAndDuringPlayAndChangeTheLanguage) {
    StartStarterGame();
    Click("OpenSettings");
    EXPECT_FALSE(FindWidget("Menu"));
    Click("Türkçe");
    EXPECT_TRUE(ShowsText("Ayarlar"));
    SavePicture("home_settings_turkish");
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(FindWidget("Settings/Language"));
    EXPECT_TRUE(FindText("Tek başına oyna"));
    Click("OpenSettings");
    Click("Settings/Close");
    EXPECT_TRUE(FindWidget("Menu"));

    PlayAlone(NewDeckhand("Ninja"));
    // The language chosen on the menu carries over into play, so the hint appears in Turkish
    // before it is switched back.
    EXPECT_TRUE(ShowsText("F9: ayarlar"));
    PressKey(KeyCode::F9);
    Click("English");
    EXPECT_TRUE(ShowsText("F9: settings"));
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(FindWidget("Settings/Language"));
}

TEST(HomeScreens, EveryScreenFitsNarrowAndWideWindows) {
    StartStarterGame();
    // With no saved character the list has no Start button, and the check for it below would fail.
    Save("Tidewatcher");
    struct Window {
        const char* name;
        int width;
        int height;
    };
    for (const Window window : {Window{"4x3", 1024, 768}, Window{"21x9", 2520, 1080}}) {
        // A name before :: is looked up among types and namespaces only, so this means the
        // engine's Screen class and not the helper function of the same name.
        Screen::SetResolution(window.width, window.height, FullScreenMode::Windowed);
        PassTime(0.2f);
        const std::string name = window.name;
        SavePicture("home_menu_" + name);
        Click("Play alone");
        // Being present is not enough here: the widget must also have a point that can be reached
        // at this window size.
        EXPECT_TRUE(ReachablePoint(WidgetNamed("Start")));
        SavePicture("home_list_" + name);
        Click("New deckhand");
        EXPECT_TRUE(ReachablePoint(WidgetNamed("CreateButton")));
        EXPECT_TRUE(ReachablePoint(WidgetNamed("Slender Warrior")));
        SavePicture("home_create_" + name);
        // Both screens have a Back button, so the full path says which is meant. The two clicks
        // return to the menu, where the next window size begins.
        Click("Create/BodyPanel/Back");
        Click("Characters/ListPanel/Back");
    }
}

} // namespace
} // namespace Fenwyr::Testing

#include "core/text/language_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/instance/game_registry.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/widget_screen.hpp"
#include "ui/framework/language/text_setters.hpp"
#include "ui/hud/ui_entity_plates.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;

/// A deckhand of the level, in town, before Herald Yelkin's first words.
void TalkToYelkinAt(int level) {
    EnterTown().SetLevel(level);
    PassTime(1);
    NpcEntity& yelkin = NpcNamed("Herald Yelkin");
    StandBy(yelkin);
    Me().NpcAction().CallCmdNpcActivate(yelkin.GetObjectId());
    WaitUntil([] { return ShowsText("Send me to the Weir."); }, 5);
}

// Hold the Weir is for deckhands of level 30 in a guild, and Herald Yelkin hides it from anyone else; so his own words
// say who may take it, and a level-30 player without a guild, who sees no entry for it, learns why. His passage warns
// such a player before it takes him there that nobody outside a guild can hurt the Weir's guards.
TEST(StoryWords, HeraldYelkinSaysWhoMayHoldTheWeir) {
    TalkToYelkinAt(30);
    PassTime(0.3f);
    EXPECT_FALSE(FindText("Hold the Weir")) << "no guild";
    EXPECT_TRUE(ShowsText("Hold the Weir is for deckhands of level 30 and above who are in a guild"));
    SavePicture("yelkin_without_a_guild");
    Click("Send me to the Weir.");
    WaitUntil([] { return ShowsText("only those of another guild can hurt them"); }, 5);
    EXPECT_TRUE(FindText("Confirm"));
    SavePicture("yelkin_passage_without_a_guild");
}

// Herald Yelkin's passage to the Weir asks for level 30: one below it is told which level, in place of a confirmation.
TEST(StoryWords, HeraldYelkinsPassageNamesTheLevelItAsksFor) {
    TalkToYelkinAt(5);
    Click("Send me to the Weir.");
    WaitUntil([] { return ShowsText("Cormorant Weir opens at level 30; you are level 5."); }, 5);
    EXPECT_EQ(FindText("Confirm"), nullptr);
}

/// The words of a text cut at everything but letters and digits; any byte of a letter outside ASCII counts as a
/// letter, so that Turkish words stay whole, but an apostrophe of either kind parts a suffix from its word.
std::vector<std::string_view> Words(std::string_view text) {
    static constexpr std::string_view kApostrophe = "\u2019";
    std::vector<std::string_view> words;
    std::size_t start = std::string_view::npos;
    for (std::size_t index = 0; index <= text.size(); ++index) {
        const unsigned char byte = index < text.size() ? static_cast<unsigned char>(text[index]) : ' ';
        const bool inWord = (std::isalnum(byte) || byte >= 0x80) && !text.substr(index).starts_with(kApostrophe);
        if (inWord && start == std::string_view::npos) {
            start = index;
        } else if (!inWord && start != std::string_view::npos) {
            words.push_back(text.substr(start, index - start));
            start = std::string_view::npos;
        }
    }
    return words;
}

/// The first word that names a key of the keyboard, such as "C" in "press C" or "C'ye bas", "F10", "Tab" or "Enter" as
/// in "Enter: chat"; empty when there is none. A lone capital counts unless it is a word of English or Turkish ("A",
/// "I", "O"), one end of a range or a pair ("A-Z", "N/A"), or the whole text, as a compass mark is.
std::string NamedKey(std::string_view text) {
    static constexpr std::array kKeyWords{"Tab", "Space", "Esc", "Escape", "Shift", "Ctrl", "Alt", "Boşluk"};
    const std::vector<std::string_view> words = Words(text);
    for (const std::string_view word : words) {
        const std::size_t at = static_cast<std::size_t>(word.data() - text.data());
        const char before = at > 0 ? text[at - 1] : ' ';
        const char after = at + word.size() < text.size() ? text[at + word.size()] : ' ';
        const bool isRange = before == '-' || after == '-' || before == '/' || after == '/' || words.size() == 1;
        const bool isLoneCapital = word.size() == 1 && std::isupper(static_cast<unsigned char>(word[0])) &&
                                   word != "A" && word != "I" && word != "O";
        const bool isFunctionKey = word.size() >= 2 && word.size() <= 3 && word[0] == 'F' &&
                                   std::ranges::all_of(word.substr(1), [](char c) { return std::isdigit(c); });
        const bool isEnterKey =
            word == "Enter" && (after == ':' || after == '\'' || text.substr(at).starts_with("Enter’"));
        if ((isLoneCapital && !isRange) || isFunctionKey || isEnterKey ||
            std::ranges::find(kKeyWords, word) != kKeyWords.end()) {
            return std::string(word);
        }
    }
    return {};
}

/// The first word that names the mouse or its clicks, such as "right-click" or "fareyle sağ tıkla"; empty when there is
/// none.
std::string NamedMouse(std::string_view text) {
    static constexpr std::array kMouseWords{"mouse", "fare", "fareyle", "fareyi", "fareye", "farenin", "farenle"};
    static constexpr std::array kClickStems{"click", "tıkla"};
    for (const std::string_view word : Words(text)) {
        std::string lower(word);
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (std::ranges::find(kMouseWords, lower) != kMouseWords.end() ||
            std::ranges::any_of(kClickStems, [&lower](std::string_view stem) { return lower.starts_with(stem); })) {
            return std::string(word);
        }
    }
    return {};
}

/// Every text that the story's data, the language tables and the touch screen show, in the current language, each
/// with where it comes from.
std::vector<std::pair<std::string, std::string>> TextsOfATouchPlayer() {
    std::vector<std::pair<std::string, std::string>> texts;
    const auto add = [&texts](const std::string& from, std::string text) { texts.emplace_back(from, std::move(text)); };
    const auto addData = [&add](const char* kind, const auto& registry) {
        for (const auto& [dataId, data] : registry) {
            add(std::string(kind) + " " + data->Id(), data->Title());
            add(std::string(kind) + " " + data->Id(), data->Description());
        }
    };
    addData("item", GameRegistry::Items);
    addData("skill", GameRegistry::Skills);
    addData("quest", GameRegistry::Quests);
    for (const auto& [dataId, quest] : GameRegistry::Quests) {
        for (const QuestTask& task : quest->tasks) {
            add("quest " + quest->Id(), task.CustomDescription());
            add("quest " + quest->Id(), task.CustomCompletedDescription());
        }
        for (const QuestTasks& set : quest->randomTasks) {
            for (const QuestTask& task : set.tasks) {
                add("quest " + quest->Id(), task.CustomDescription());
                add("quest " + quest->Id(), task.CustomCompletedDescription());
            }
        }
    }
    for (const auto& [dataId, dialog] : GameRegistry::NpcDialogs) {
        add("dialog " + dialog->Id(), dialog->Title());
        add("dialog " + dialog->Id(), dialog->Description());
        if (const auto* talk = dynamic_cast<const NpcDialog*>(dialog)) {
            for (const NpcDialogMenu& menu : talk->menus) {
                add("dialog " + dialog->Id(), menu.Title());
            }
        }
    }
    const auto& table = LanguageManager::Texts();
    for (const auto& [key, text] : table) {
        // The mouse's own setting, which the touch screen does not show.
        if (key == "UI_TITLE_MOUSE_SENSITIVE") {
            continue;
        }
        // A word for the desktop, which names its key; touch play tells its twin, which names the button.
        if (key.ends_with("_BY_KEY")) {
            const std::string twin = key.substr(0, key.size() - 3) + "BUTTON";
            EXPECT_NE(table.find(twin), table.end()) << key << " has no twin for touch play";
            continue;
        }
        add("text " + key, text);
    }
    // The key hints belong to the desktop's screen; the touch screen keeps them hidden.
    for (const TextSetter* setter : Engine::Scenes::FindAll<TextSetter>(Engine::Inactive::Include)) {
        const std::string path = setter->GetNode().Path();
        if (path.find("KeyHints") == std::string::npos) {
            add("screen " + path, setter->Text());
        }
    }
    // A label whose setter has not run yet still reads as authored.
    for (const Engine::Label* label : Engine::Scenes::FindAll<Engine::Label>(Engine::Inactive::Include)) {
        const std::string path = label->GetNode().Path();
        if (path.find("KeyHints") == std::string::npos) {
            add("screen " + path, label->PlainText());
        }
    }
    return texts;
}

// A touch player has no keys and no mouse: no passage of the story, no item or skill, no message and no label of the
// touch screen (a window's foot too) names a key or a click, in either language. They name the window or the button
// instead, which the desktop's key hints tie to their keys, and the touch screen tells its own taps.
TEST(StoryWords, NoTextThatATouchPlayerIsShownNamesAKeyOrTheMouse) {
    EXPECT_EQ(NamedKey("Each level brings stat points too: press C and raise them."), "C");
    EXPECT_EQ(NamedKey("C’ye bas, sınıfına uyanı yükselt."), "C");
    EXPECT_EQ(NamedKey("F10: leave · Enter: chat"), "F10");
    EXPECT_EQ(NamedKey("Konuşmak için Enter'a bas"), "Enter");
    EXPECT_EQ(NamedKey("A-Z, 0-9 and _ only. Enter amount of item. O bir oyuncu. N/A"), "");
    EXPECT_EQ(NamedKey("E"), "");
    EXPECT_EQ(NamedMouse("or tap a slot (with a mouse, right-click it)"), "mouse");
    EXPECT_EQ(NamedMouse("ya da bir yuvaya dokun (fareyle sağ tıkla)"), "fareyle");
    EXPECT_EQ(NamedMouse("Right-Click a slot"), "Click");
    EXPECT_EQ(NamedMouse("Farewell. Tap an empty slot, or hold a full one."), "");

    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    for (const char* language : {"ENG", "TR"}) {
        LanguageManager::ChangeLanguage(language);
        PassTime(0.2f);
        for (const auto& [from, text] : TextsOfATouchPlayer()) {
            EXPECT_EQ(NamedKey(text), "") << language << ", " << from << ": " << text;
            EXPECT_EQ(NamedMouse(text), "") << language << ", " << from << ": " << text;
        }
    }
}

// The experience bar of the last level but one still fills towards the top level, and at the top level, where it stays
// full, it says so instead of a share.
TEST(StoryWords, TheExperienceBarSaysWhenTheTopLevelIsReached) {
    BasePlayerCharacterEntity& hero = EnterTown();
    hero.SetLevel(34);
    hero.SetExp(6630);
    PassTime(1);
    EXPECT_TRUE(ShowsText("50.0%"));
    EXPECT_FALSE(ShowsText("Top level"));

    hero.SetLevel(35);
    hero.SetExp(0);
    PassTime(1);
    EXPECT_TRUE(ShowsText("Top level: 35"));
    EXPECT_FALSE(ShowsText("100.0%"));
    SavePicture("experience_bar_at_the_top_level");
}

} // namespace
} // namespace Fenwyr

namespace Fenwyr {
namespace {

using namespace Testing;

/// The title on the plate of this process's otter; throws when there is none.
const Engine::Label& OttersTitle() {
    for (const UICharacterEntity* plate : Engine::Scenes::FindAll<UICharacterEntity>()) {
        const BaseGameEntity* entity = plate->Data().Get();
        if (entity && entity->Title() == "Dock Otter" && plate->uiTextTitle) {
            return *plate->uiTextTitle;
        }
    }
    throw std::runtime_error("no plate shows the otter");
}

void SeeTheOtterInTurkish() {
    const Engine::Label& title = OttersTitle();
    const Color before = title.GetColor();
    SavePicture("otter_plate_guest_en");
    EXPECT_NE(before, Color(0.0f, 1.0f, 1.0f, 1.0f)) << "an ally has the colour of a weak foe";
    LanguageManager::ChangeLanguage("TR");
    PassTime(1);
    EXPECT_EQ(title.GetColor(), before);
    LanguageManager::ChangeLanguage("ENG");
}

// The otter of a player far above its level is its owner's ally, so its plate, for its owner as a guest too, does not
// take the colour of a weak foe; nor does it change when a change of language rewrites the plates' titles.
TEST(StoryWords, TheOttersPlateKeepsTheColourOfAnAllyInAnotherLanguage) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    visitor.SetLevel(14);
    Give(visitor, "Dock Otter");
    PassTime(1);
    ASSERT_TRUE(visitor.CallCmdUseItem(IndexOfNonEquipItem(visitor, IdOf("Dock Otter"))));
    PassTime(2);
    ASSERT_EQ(visitor.Summons().Count(), 1);
    guest.Do([] {
        PassTime(1);
        SeeTheOtterInTurkish();
    });
}

} // namespace
} // namespace Fenwyr

/*
 * Checks the two text tables against each other, the number forms of each language, and the
 * components that rewrite their texts after a switch. The screen tests change the language by a
 * button or through LanguageManager, then read labels and the refresh counts of WordEntry, which
 * tell a needed refresh from a wasted one. The current language is static state, so a test that
 * counts refreshes depends on which language was set before.
 */
#include "core/generic_utils.hpp"
#include "core/text/default_locale.hpp"
#include "core/text/shown.hpp"
#include "engine/assets/content.hpp"
#include "engine/platform/preferences.hpp"
#include "framework_fixture.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/stats/character_stats_text.hpp"
#include "support/frames.hpp"
#include "ui/framework/language/text_setters.hpp"
#include "ui/framework/view_helpers.hpp"

#include <functional>
#include <set>

namespace Fenwyr::Testing {
namespace {

using Languages = FrameworkTest;

// Looks for an opening brace followed by a digit, so a placeholder with a format counts too: "{0}
// / {1:N2}" gives 0 and 1. A set ignores repeats and order, which a translation may change.
std::set<int> PlaceholdersOf(const std::string& text) {
    std::set<int> numbers;
    for (int number = 0; number < 10; ++number) {
        if (Engine::Text::Contains(text, "{" + std::to_string(number))) {
            numbers.insert(number);
        }
    }
    return numbers;
}

// The pack expands into a list of enum tables, whose member names are merged; a name found in
// several enums is kept once.
template <typename... Keys>
std::set<std::string> NamesOf() {
    std::set<std::string> names;
    for (const Engine::EnumTable* table : {&Engine::EnumTableOf<Keys>()...}) {
        for (const Engine::EnumTable::Member& member : table->Members()) {
            names.emplace(member.name);
        }
    }
    return names;
}

TEST_F(Languages, BothHaveEveryKeyWithTheSamePlaceholders) {
    std::set keys = NamesOf<UITextKeys, UIFormatKeys, UIGenderKeys, UIItemTypeKeys, UISkillTypeKeys>();
    // These two enum members are taken out because no table has to hold a text for them.
    keys.erase("NONE");
    keys.erase("UI_CUSTOM");
    const TextTable& english = *LanguageManager::Languages().at("ENG");
    const TextTable& turkish = *LanguageManager::Languages().at("TR");
    // Keys of the English table are added to those of the enums, so a text used by its plain name
    // needs a Turkish one as well.
    for (const auto& [key, text] : english) {
        keys.insert(key);
    }
    for (const std::string& key : keys) {
        // A missing key ends the test here, because at() below would throw on it.
        ASSERT_TRUE(english.contains(key) && turkish.contains(key)) << key;
        EXPECT_EQ(PlaceholdersOf(turkish.at(key)), PlaceholdersOf(english.at(key))) << key;
    }
    for (const auto& [key, builtIn] : DefaultLocale::Texts()) {
        EXPECT_EQ(PlaceholdersOf(english.at(key)), PlaceholdersOf(builtIn)) << key;
    }
}

// Neither language puts a space before "!", "?", ":" or ";", in a table or in a text built into the program.
TEST_F(Languages, NoTextPutsASpaceBeforeAMark) {
    const auto expectNoSpaceBeforeAMark = [](const std::string& from, const std::string& text) {
        for (const char mark : {'!', '?', ':', ';'}) {
            // Braces build a string of two characters, the space and the mark; parentheses would
            // take the space as a count.
            EXPECT_FALSE(Engine::Text::Contains(text, std::string{' ', mark})) << from << ": " << text;
        }
    };
    for (const char* language : {"ENG", "TR"}) {
        for (const auto& [key, text] : *LanguageManager::Languages().at(language)) {
            expectNoSpaceBeforeAMark(std::string(language) + " " + key, text);
        }
    }
    for (const auto& [key, builtIn] : DefaultLocale::Texts()) {
        expectNoSpaceBeforeAMark("built in " + key, builtIn);
    }
}

// Each kind of number is written one way in each language, whichever screen writes it; what goes into a save, to a
// peer or into a log keeps the fixed marks in both.
TEST_F(Languages, NumbersFollowTheLanguageAndStoredOnesKeepTheirForm) {
    // The text is made by a function and not kept as a value, because it has to be written anew
    // after each switch of language.
    struct Case {
        const char* kind;
        std::function<std::string()> write;
        const char* english;
        const char* turkish;
    };
    // Some rows show where the marks stop: 1536 bytes are 1.5 KB with a comma in Turkish, 247
    // seconds are 4:07 in both, "0.53" from a host is rewritten but "1234" gets no separator, and
    // the fixed form is the same twice.
    const Case cases[] = {
        {"thousands", [] { return Shown::N0(1234567); }, "1,234,567", "1.234.567"},
        {"decimals", [] { return Shown::N2(21.4f); }, "21.40", "21,40"},
        {"plain float", [] { return Shown::Number(0.25f); }, "0.25", "0,25"},
        {"percent", [] { return Shown::Percent(100, "N2"); }, "100.00%", "%100,00"},
        {"rate in a table's format", [] { return UI::Format(UIFormatKeys::UI_FORMAT_CRITICAL_RATE, 3.8f); },
         "Cri. Rate: 3.8%", "Kritik Şansı: %3,8"},
        {"gold", [] { return UI::Format(UIFormatKeys::UI_FORMAT_GOLD, Shown::N0(2000)); }, "Gold: 2,000",
         "Altın: 2.000"},
        {"weight",
         [] { return UI::Format(*UILocaleKeySetting::FromText("K->{0} / {1}"), Shown::N2(20.5f), Shown::N2(500)); },
         "20.50 / 500.00", "20,50 / 500,00"},
        {"experience", [] { return Shown::Format("{0:N0}", 12500); }, "12,500", "12.500"},
        {"bonus", [] { return GenericUtils::ToBonusString(5.5f, "N2"); }, "+5.50", "+5,50"},
        // A sign goes before the percent sign wherever the language puts that first.
        {"signed percent",
         [] {
             // The bonus arrives as finished text, "+10.00" or "+10,00", yet the Turkish percent
             // sign belongs between its sign and its digits, so formatting must look into the
             // argument to give "+%10,00".
             return UI::Format(UIFormatKeys::UI_FORMAT_RESISTANCE_AMOUNT, "Brine",
                               GenericUtils::ToBonusString(10.0f, "N2"));
         },
         "Brine Resistance: +10.00%", "Brine Direnci: +%10,00"},
        {"negative percent", [] { return Shown::Percent(-5, "N0"); }, "-5%", "-%5"},
        {"negative rate in a table's format", [] { return UI::Format(UIFormatKeys::UI_FORMAT_CRITICAL_RATE, -3.8f); },
         "Cri. Rate: -3.8%", "Kritik Şansı: -%3,8"},
        {"a lowered rate among the stats",
         [] {
             // The stats hold the rate as a fraction, so -0.05 is shown as -5.00%, while the
             // table's format alone takes 3.8 as it is. Filling all formats with one key still
             // yields one line, since stats left at zero write none.
             CharacterStatsTextGenerateData stats{.data = {.criRate = -0.05f}};
             stats.formats.fill("UI_FORMAT_CRITICAL_RATE");
             return stats.GetText();
         },
         "Cri. Rate: -5.00%", "Kritik Şansı: -%5,00"},
        {"a name's own percent sign",
         [] { return UI::Format(UIFormatKeys::UI_FORMAT_RESISTANCE_AMOUNT, "%-Brine", Shown::N0(4)); },
         "%-Brine Resistance: 4%", "%-Brine Direnci: %4"},
        {"size", [] { return GenericUtils::SizeSuffix(1536); }, "1.5 KB", "1,5 KB"},
        {"timer", [] { return UI::MinutesAndSeconds(247.0f); }, "4:07", "4:07"},
        {"authored percent format", [] { return Shown::Format(LanguageManager::GetText("{0}%", "{0}%"), 70); }, "70%",
         "%70"},
        {"host's number", [] { return Shown::Remarked("0.53"); }, "0.53", "0,53"},
        {"host's name", [] { return Shown::Remarked("1234"); }, "1234", "1234"},
        // As saves, messages and logs write them.
        {"fixed form", [] { return Engine::Text::Format("{0}:{1:F2}", Engine::Text::N2(1500), 12.5f); },
         "1,500.00:12.50", "1,500.00:12.50"},
    };
    // Held as a string and not a pointer, so that comparing it with "TR" below compares the
    // letters.
    for (const std::string language : {"ENG", "TR"}) {
        LanguageManager::ChangeLanguage(language);
        for (const Case& entry : cases) {
            EXPECT_EQ(entry.write(), language == "TR" ? entry.turkish : entry.english)
                << entry.kind << " in " << language;
        }
    }
}

TEST_F(Languages, ASwitchRewritesFixedTextsAndRefreshesVisibleEntries) {
    Show(R"({"components": {"ColumnLayout": {}, "ToggleGroup": {}}, "children": [
                {"name": "English", "components": {"Toggle": {}, "OnToggleChangeLanguage": {"languageKey": "ENG"}}},
                {"name": "Turkish", "components": {"Toggle": {}, "OnToggleChangeLanguage": {"languageKey": "TR"}}},
                {"components": {"Button": {"text": "Bag"},
                                "TextSetterByLanguageKeys": {"textByLanguageKeys": [["TR", "Çanta"]]}}},
                {"components": {"InputField": {}, "TextSetterByLocaleKey": {"localeKeySetting": "UI_TITLE_PASSWORD",
                                                                            "updateUI": true}}},
                {"components": {"Label": {}, "UILanguageText": {"dataKey": "MISSING", "defaultText": "Fallback"}}},
                {"name": "Shown", "components": {"WordEntry": {}}},
                {"name": "Hidden", "active": false, "components": {"WordEntry": {}}}]})");
    // Showing the screen alone does not refresh an entry that has no data yet.
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 0);
    Click("Turkish");
    // Three sources: a pair listed on the component, a locale key from the table, and the default
    // text for a key that the table lacks.
    EXPECT_TRUE(ShowsText("Çanta") && ShowsText("Şifre") && ShowsText("Fallback"));
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 1);
    EXPECT_EQ(Get<WordEntry>("Hidden").refreshCount, 0);
    Click("English");
    // Only Turkish was listed for the first button, so English falls back to the text it was
    // authored with.
    EXPECT_TRUE(ShowsText("Bag") && ShowsText("Password"));
}

// A switch refreshes what is shown even when it changes nothing: its own language, or one that is not loaded.
TEST_F(Languages, AButtonRefreshesVisibleEntriesWhenTheLanguageStaysAsItWas) {
    Show(R"({"components": {"ColumnLayout": {}}, "children": [
                {"name": "Same", "components": {"Button": {"onClick": [{"target": "Same", "action": "OnClick"}]},
                                                "OnClickChangeLanguage": {"languageKey": "ENG"}}},
                {"name": "Unknown", "components": {"Button": {"onClick": [{"target": "Unknown", "action": "OnClick"}]},
                                                   "OnClickChangeLanguage": {"languageKey": "XX"}}},
                {"name": "Shown", "components": {"WordEntry": {}}},
                {"name": "Hidden", "active": false, "components": {"WordEntry": {}}}]})");
    // The first button changes nothing only if English is already in force, so that is made sure
    // of first.
    ASSERT_EQ(LanguageManager::CurrentLanguageKey(), "ENG");
    Click("Same");
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 1);
    Click("Unknown");
    // The count rises to 2 although XX is not loaded, and neither the current language nor the
    // stored one takes the unknown key.
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 2);
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "ENG");
    EXPECT_EQ(Engine::Preferences::GetString("USER_LANG"), "ENG");
    EXPECT_EQ(Get<WordEntry>("Hidden").refreshCount, 0);
}

TEST_F(Languages, AGameDataLabelFollowsTheLanguage) {
    auto& kelp = Engine::Content::Create<JunkItem>();
    kelp.defaultTitle = "Kelp";
    kelp.languageSpecificTitles = {{"TR", "Yosun"}};
    kelp.defaultDescription = "Slimy.";
    // The authoring switch is accepted, and changes nothing in play.
    Show(R"({"name": "Title", "components": {"Label": {}, "TextSetterByGameDataTitle": {"updateUI": true}}},
            {"name": "About", "components": {"Label": {}, "TextSetterByGameDataDescription": {}}})");
    // The labels were shown without game data; it is set from code, and the switch and the frame
    // after it bring its texts to them.
    Get<TextSetterByGameDataTitle>("Title").gameData = &kelp;
    Get<TextSetterByGameDataDescription>("About").gameData = &kelp;
    LanguageManager::ChangeLanguage("TR");
    StepFrames(1);
    EXPECT_EQ(Get<TextWrapper>("Title").GetText(), "Yosun");
    // No Turkish description was given, so the default one stands in.
    EXPECT_EQ(Get<TextWrapper>("About").GetText(), "Slimy.");
    LanguageManager::ChangeLanguage("ENG");
    StepFrames(1);
    EXPECT_EQ(Get<TextWrapper>("Title").GetText(), "Kelp");
}

// A language text may write two labels, named as a screen names them; one left unnamed is the label of its node.
TEST_F(Languages, ALanguageTextWritesBothOfItsLabels) {
    Show(R"({"name": "Own", "components": {"Label": {}, "UILanguageText": {"dataKey": "UI_TITLE_CANCEL"}}},
            {"name": "Pair", "components": {"UILanguageText": {"dataKey": "UI_TITLE_CANCEL", "defaultText": "Back",
                                                                "legacyLabel": "Plain", "richLabel": "Rich"}},
             "children": [{"name": "Plain", "components": {"Label": {}}},
                          {"name": "Rich", "components": {"Label": {"richText": true}}}]},
            {"name": "Alone", "components": {"UILanguageText": {"dataKey": "MISSING", "defaultText": "Fallback",
                                                                 "richLabel": "Solo"}},
             "children": [{"name": "Solo", "components": {"Label": {}}}]})");
    // Own names no label and writes to its node's. Pair writes the same text to both named labels,
    // plain and rich. Alone has just the rich name and a key without a text, so Solo gets the
    // default.
    LanguageManager::ChangeLanguage("TR");
    StepFrames(1);
    for (const char* name : {"Own", "Plain", "Rich"}) {
        EXPECT_EQ(Get<TextWrapper>(name).GetText(), "İptal") << name;
    }
    EXPECT_EQ(Get<TextWrapper>("Solo").GetText(), "Fallback");
}

// The authoring aids of a locale-key text can be called by a screen: take the label's text as the default, then
// write the default back after another text took its place.
TEST_F(Languages, ALocaleKeyTextTakesAndWritesItsDefaultOnRequest) {
    Show(R"({"components": {"ColumnLayout": {}}, "children": [
                {"name": "Note", "components": {"Label": {}, "TextSetterByLocaleKey": {"defaultText": "Old"}}},
                {"name": "Take", "components": {"Button": {"onClick": [
                    {"target": "Note", "action": "SetAttachedTextWrapperComponentToField"},
                    {"target": "Note", "action": "SetCurrentTextValueAsDefaultText"}]}}},
                {"name": "Write", "components": {"Button": {"onClick": {"target": "Note", "action": "UpdateUI"}}}}]})");
    ASSERT_EQ(Get<TextWrapper>("Note").GetText(), "Old");
    Get<TextWrapper>("Note").SetText("Mine");
    // The button runs its two actions in order: the first attaches the label, the second reads
    // that label's text, "Mine", into defaultText.
    Click("Take");
    EXPECT_EQ(Get<TextSetterByLocaleKey>("Note").defaultText, "Mine");
    Get<TextWrapper>("Note").SetText("Other");
    // UpdateUI writes the default taken before, so "Other" is replaced by "Mine".
    Click("Write");
    EXPECT_EQ(Get<TextWrapper>("Note").GetText(), "Mine");
}

// Whoever changes the language, open views write their titles and entries anew, and an entry that was closed then
// catches up when it opens.
TEST_F(Languages, AnyChangeRefreshesOpenViewsAndClosedEntriesOnOpening) {
    Show(R"({"children": [
                {"name": "Panel", "components": {"UIBase": {"titles": {"uiCancelTitle": "Cancel"}}},
                 "children": [{"name": "Cancel", "components": {"Label": {}}}]},
                {"name": "Shown", "components": {"WordEntry": {}}},
                {"name": "Closed", "components": {"WordEntry": {}}}]})");
    EXPECT_TRUE(ShowsText("Cancel"));
    for (const char* name : {"Shown", "Closed"}) {
        // Each SetData causes a first refresh, so the counts below start from 1.
        Get<WordEntry>(name).SetData(name);
    }
    // Closed before the switch, so that it misses the refresh that the open entry gets: 1 against
    // 2.
    NodeNamed("Closed").Deactivate();
    LanguageManager::ChangeLanguage("TR");
    StepFrames(1);
    EXPECT_TRUE(ShowsText("İptal"));
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 2);
    EXPECT_EQ(Get<WordEntry>("Closed").refreshCount, 1);
    // Opening makes up for the missed language and brings the count to 2.
    NodeNamed("Closed").Activate();
    EXPECT_EQ(Get<WordEntry>("Closed").refreshCount, 2);
    // Opening it again in the same language costs nothing more.
    NodeNamed("Closed").Deactivate();
    NodeNamed("Closed").Activate();
    EXPECT_EQ(Get<WordEntry>("Closed").refreshCount, 2);
    // Turkish is already in force, so this direct call refreshes nothing, whereas the language
    // buttons refresh even then.
    LanguageManager::ChangeLanguage("TR");
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 2);
}

} // namespace
} // namespace Fenwyr::Testing

#include "core/text/default_locale.hpp"
#include "engine/assets/content.hpp"
#include "engine/platform/preferences.hpp"
#include "framework_fixture.hpp"
#include "gamedata/items/base_item.hpp"
#include "support/frames.hpp"
#include "ui/framework/language/text_setters.hpp"

#include <set>

namespace Fenwyr::Testing {
namespace {

using Languages = FrameworkTest;

std::set<int> PlaceholdersOf(const std::string& text) {
    std::set<int> numbers;
    for (int number = 0; number < 10; ++number) {
        if (Engine::Text::Contains(text, "{" + std::to_string(number))) {
            numbers.insert(number);
        }
    }
    return numbers;
}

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
    keys.erase("NONE");
    keys.erase("UI_CUSTOM");
    const TextTable& english = *LanguageManager::Languages().at("ENG");
    const TextTable& turkish = *LanguageManager::Languages().at("TR");
    for (const auto& [key, text] : english) {
        keys.insert(key);
    }
    for (const std::string& key : keys) {
        ASSERT_TRUE(english.contains(key) && turkish.contains(key)) << key;
        EXPECT_EQ(PlaceholdersOf(turkish.at(key)), PlaceholdersOf(english.at(key))) << key;
    }
    for (const auto& [key, builtIn] : DefaultLocale::Texts()) {
        EXPECT_EQ(PlaceholdersOf(english.at(key)), PlaceholdersOf(builtIn)) << key;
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
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 0);
    Click("Turkish");
    EXPECT_TRUE(ShowsText("Çanta") && ShowsText("Şifre") && ShowsText("Fallback"));
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 1);
    EXPECT_EQ(Get<WordEntry>("Hidden").refreshCount, 0);
    Click("English");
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
    ASSERT_EQ(LanguageManager::CurrentLanguageKey(), "ENG");
    Click("Same");
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 1);
    Click("Unknown");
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
    Get<TextSetterByGameDataTitle>("Title").gameData = &kelp;
    Get<TextSetterByGameDataDescription>("About").gameData = &kelp;
    LanguageManager::ChangeLanguage("TR");
    StepFrames(1);
    EXPECT_EQ(Get<TextWrapper>("Title").GetText(), "Yosun");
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
    Click("Take");
    EXPECT_EQ(Get<TextSetterByLocaleKey>("Note").defaultText, "Mine");
    Get<TextWrapper>("Note").SetText("Other");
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
        Get<WordEntry>(name).SetData(name);
    }
    NodeNamed("Closed").Deactivate();
    LanguageManager::ChangeLanguage("TR");
    StepFrames(1);
    EXPECT_TRUE(ShowsText("İptal"));
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 2);
    EXPECT_EQ(Get<WordEntry>("Closed").refreshCount, 1);
    NodeNamed("Closed").Activate();
    EXPECT_EQ(Get<WordEntry>("Closed").refreshCount, 2);
    // Opening it again in the same language costs nothing more.
    NodeNamed("Closed").Deactivate();
    NodeNamed("Closed").Activate();
    EXPECT_EQ(Get<WordEntry>("Closed").refreshCount, 2);
    LanguageManager::ChangeLanguage("TR");
    EXPECT_EQ(Get<WordEntry>("Shown").refreshCount, 2);
}

} // namespace
} // namespace Fenwyr::Testing

/*
 * Drives the language manager from JSON fields, through lookups in the chosen language, to a
 * choice that is kept in the preferences. The language calls are static and act on shared state,
 * so a manager has to be started first, and a change of language affects the lookups after it.
 */
#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/text/json.hpp"
#include "engine/platform/preferences.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

// The node stays inactive while the fields are applied, so that the manager becomes active with
// its languages in place. The fields must be valid JSON, as the parsed value is used at once.
LanguageManager& StartManager(std::string_view fields) {
    Engine::Node& node = Engine::Node::Create("Languages");
    node.SetActive(false);
    auto& manager = node.AddComponent<LanguageManager>();
    const Engine::Result<> applied = Engine::Content::Apply(manager, *Engine::Json::Parse(fields));
    EXPECT_TRUE(applied) << applied.Reason();
    node.SetActive(true);
    return manager;
}

// ENG has no texts of its own, so its lookups show the built-in English. TR mixes a file with a
// list that holds an empty text and a key given twice, for the fallback cases.
constexpr std::string_view kLanguages = R"({"languageList": [
    {"languageKey": "ENG"},
    {"languageKey": "TR", "file": {"texts": {"UI_LABEL_SUCCESS": "Başarılı", "UI_FORMAT_LEVEL": "Sv: {0}"}},
     "dataList": [{"key": "UI_LABEL_NONE", "value": ""},
                  {"key": "UI_LABEL_ERROR", "value": "Hata"}, {"key": "UI_LABEL_ERROR", "value": "Yanlış"}]}]})";

TEST(TextKeys, KeysKeepTheirNumbersAndTexts) {
    EXPECT_EQ(Engine::ToNumber(UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD), 27);
    EXPECT_EQ(Engine::ToNumber(UITextKeys::UI_TITLE_ROMANIAN), 475);
    EXPECT_EQ(Engine::ToNumber(UIFormatKeys::UI_FORMAT_GAME_VERSION), 354);
    EXPECT_EQ(DefaultLocale::Texts().size(), 536U);
    EXPECT_TRUE(IsError(UITextKeys::UI_ERROR_UNKNOW));
    // The word ERROR in a name is not enough, and neither is a number next to an error key: 26
    // lies beside the 27 above.
    EXPECT_FALSE(IsError(UITextKeys::UI_LABEL_ERROR));
    EXPECT_FALSE(IsError(UITextKeys{26}));
}

TEST(LanguageManager, LookupsFallBackStepByStep) {
    StartManager(kLanguages);
    LanguageManager::ChangeLanguage("TR");
    // An empty text in the table is a hit, so "x" is not used for UI_LABEL_NONE. The key given
    // twice yields neither of its texts and falls back to the English one. After "K->" the rest is
    // the text itself. An unknown key gives the fallback, or the key when the fallback is blank.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"UI_LABEL_SUCCESS", "", "Başarılı"},
        {"UI_LABEL_NONE", "x", ""},
        {"UI_LABEL_ERROR", "", "Error"},
        {"K->Hello", "x", "Hello"},
        {"UNKNOWN", " ", "UNKNOWN"},
        {"UNKNOWN", "x", "x"},
        {" ", "", ""},
    };
    for (const auto& [key, fallback, text] : cases) {
        EXPECT_EQ(LanguageManager::GetText(key, fallback), text) << key;
    }
    EXPECT_EQ(LanguageManager::GetTextByLanguage("ENG", "UI_LABEL_SUCCESS"), "Success");
    // Asked for one language by name, an unknown key gives an empty text and not the key.
    EXPECT_EQ(LanguageManager::GetTextByLanguage("TR", "UNKNOWN"), "");
    EXPECT_EQ(UILocaleKeySetting(UIFormatKeys::UI_FORMAT_LEVEL).ToFormat(), "Sv: {0}");
    EXPECT_EQ(UILocaleKeySetting::FromText("K->{0}!")->GetText(), "{0}!");

    // TR has no text for UI_LABEL_WARNING, so the setting's own Turkish one is used.
    // UI_LABEL_SUCCESS is in the table, which then wins over the setting's list.
    LanguageTextSetting setting{"Default", {{"ENG", "English"}, {"TR", "Türkçe"}}, "UI_LABEL_WARNING"};
    EXPECT_EQ(setting.Text(), "Türkçe");
    setting.localeKeySetting = "UI_LABEL_SUCCESS";
    EXPECT_EQ(setting.Text(), "Başarılı");
}

TEST(LanguageManager, OnlyAKnownLanguageIsChosenAndItOutlastsTheRun) {
    StartManager(kLanguages);
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "ENG");
    LanguageManager::ChangeLanguage("TR");
    // FR is not in the list, so this call leaves TR chosen.
    LanguageManager::ChangeLanguage("FR");

    // Reads the preferences back from storage, so the second manager can know TR only if the
    // choice was really saved.
    Engine::Preferences::Reload();
    StartManager(kLanguages);
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "TR");
}

TEST(LanguageManager, ANewLanguageStartsAsTheSortedEnglishTable) {
    LanguageManager& manager = StartManager(R"({"newLanguageKey": "DE"})");
    manager.AddNewLanguage();
    // The second call finds DE already there and adds nothing, hence the single entry below.
    manager.AddNewLanguage();
    ASSERT_EQ(manager.languageList.size(), 1U);
    EXPECT_EQ(manager.languageList[0].dataList.size(), DefaultLocale::Texts().size());
    EXPECT_TRUE(std::ranges::is_sorted(manager.languageList[0].dataList, {}, &LanguageData::key));
}

} // namespace
} // namespace Fenwyr

/*
 * Fills in the titles of game data for other languages by asking a chat completion service, and
 * tidies the list of titles. The translating task goes through the target languages, skips those
 * that have a title, and awaits one request at a time. The other two actions work at once, without
 * the network: one prunes the list, the other adds the default title under the English key. All
 * three change the same `languageSpecificTitles` list and are offered as actions in Describe.
 */
#include "core/tools/title_translator.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/text/text.hpp"
#include "engine/http/http.hpp"
#include "engine/http/url.hpp"
#include "engine/platform/application.hpp"
#include "gamedata/base_game_data.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Fenwyr {
namespace {

using Engine::Json;

constexpr std::string_view kTag = "TitleTranslation";
constexpr std::string_view kModel = "gpt-4";
constexpr std::string_view kEnglishKey = "ENG";
// Codes are written in lower case for the prompt; the list of titles uses the upper-case form, so
// "es" is stored under "ES".
constexpr const char* kTargetLanguages[] = {"es"};
constexpr int kLongestTitle = 39;

// An unset variable reads as an empty string, so the request is still sent and the service decides
// on it.
std::string Setting(const std::string& variable) {
    return Engine::Application::EnvironmentVariable(variable).value_or("");
}

// Gives the first entry with this key, or nullptr. The pointer leads into the vector, so it must
// not be kept across an insertion or a removal.
LanguageData* FindTitle(BaseGameData& gameData, std::string_view languageKey) {
    const auto found = std::ranges::find(gameData.languageSpecificTitles, languageKey, &LanguageData::key);
    return found == gameData.languageSpecificTitles.end() ? nullptr : &*found;
}

} // namespace

// Takes its strings by value, because a coroutine keeps its parameters in its own frame and the
// caller's strings may be gone after the wait. A failed request throws, while a reply without
// choices gives an empty string.
Engine::Task<std::string> OpenAIChatGPT::TranslateText(std::string text, std::string targetLanguage) {
    const std::string prompt = Engine::Text::Format(
        "Translate {0} to {1} in the context of the MMORPG game Dravok2. Translate its in-game items, character "
        "classes "
        "and abilities correctly, based on the terms used in the Dravok2 wiki ({2}). Give only the resulting text.",
        text, targetLanguage, wikiUrl);
    const Json message = Json::Object({{"role", "user"}, {"content", prompt}});
    const Engine::HttpRequest request{
        .url = Engine::Url::Join(serviceUrl, "chat/completions"),
        .headers = {Engine::HttpHeader::Bearer(Setting("FENWYR_TRANSLATION_KEY")),
                    {"OpenAI-Organization", Setting("FENWYR_TRANSLATION_ORGANIZATION")}},
        .body = Json::Object({{"model", kModel}, {"messages", Json::Array({message})}}).Dump(),
    };

    const Engine::HttpResult result = co_await Engine::Http::Send(request);
    if (result.IsError()) {
        // The service's own error text can quote the key, so it stays out of the log.
        throw std::runtime_error(result.isNetworkError
                                     ? "The translation service cannot be reached: " + result.error
                                     : "The translation service answered with status " + std::to_string(result.status));
    }
    const Json reply = result.ParseBody();
    if (reply["choices"].Items().empty()) {
        Engine::Log::Warning(kTag, "No text was generated from this prompt.");
        // The empty string tells TranslateAndAddTitles to leave this language as it is.
        co_return std::string();
    }
    co_return reply["choices"].Items().front()["message"]["content"].String();
}

// `gameData` has to outlive the task, since it is used again after each wait. An exception from
// TranslateText ends the loop, but titles stored before it stay.
Engine::Task<> OpenAIChatGPT::TranslateAndAddTitles(BaseGameData* gameData) {
    if (!gameData) {
        co_return;
    }
    for (const char* code : kTargetLanguages) {
        const std::string languageKey = Engine::Text::ToUpper(code);
        // An entry with an empty value does not count as translated, so it goes on to the request
        // and is filled in below.
        if (const LanguageData* title = FindTitle(*gameData, languageKey); title && !title->value.empty()) {
            continue;
        }
        const std::string translation = co_await TranslateText(gameData->defaultTitle, code);
        if (translation.empty()) {
            continue;
        }
        // Looks the entry up anew, since the list may have changed during the wait and an earlier
        // pointer could then dangle.
        if (LanguageData* title = FindTitle(*gameData, languageKey)) {
            title->value = translation;
            Engine::Log::Info(kTag, "Translated and updated title for {}: {}", code, translation);
        } else {
            AddTitleToLanguage(*gameData, translation, languageKey);
            Engine::Log::Info(kTag, "Added new language {} with translated title: {}", code, translation);
        }
    }
}

void OpenAIChatGPT::RemoveDuplicateLanguageKeys(BaseGameData* gameData) const {
    // Held outside the predicate and captured by reference, so that copies of the predicate made
    // by the algorithm share one set.
    std::set<std::string> keptKeys;
    const auto isDropped = [&keptKeys](const LanguageData& title) {
        // A title of 39 is kept and one of 40 is dropped.
        const bool isUsable = !title.value.empty() && Engine::Text::Length(title.value) <= kLongestTitle;
        // The length and emptiness test comes first, so an unusable title does not claim its key.
        // With "ES" empty and then "ES" filled, the first is dropped and the second stays; of two
        // usable ones the earlier stays.
        return !isUsable || !keptKeys.insert(title.key).second;
    };
    if (gameData && std::erase_if(gameData->languageSpecificTitles, isDropped) > 0) {
        Engine::Log::Info(kTag, "Duplicate keys have been removed.");
    }
}

void OpenAIChatGPT::AddDefaultTitleToLanguage(BaseGameData* gameData) const {
    // An English entry with an empty title does not count, so the default title is then appended
    // as a further entry, which RemoveDuplicateLanguageKeys keeps in place of the empty one.
    const auto isEnglish = [](const LanguageData& title) { return title.key == kEnglishKey && !title.value.empty(); };
    if (gameData && std::ranges::none_of(gameData->languageSpecificTitles, isEnglish)) {
        AddTitleToLanguage(*gameData, gameData->defaultTitle, kEnglishKey);
        Engine::Log::Info(kTag, "Added default title with ENG key: {}", gameData->defaultTitle);
    }
}

void OpenAIChatGPT::AddTitleToLanguage(BaseGameData& gameData, std::string_view translatedTitle,
                                       std::string_view languageKey) {
    gameData.languageSpecificTitles.push_back({std::string(languageKey), std::string(translatedTitle)});
}

void OpenAIChatGPT::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("serviceUrl", serviceUrl);
    fields.Add("wikiUrl", wikiUrl);
    fields.Action("TranslateAndAddTitles", this, &OpenAIChatGPT::TranslateAndAddTitles);
    fields.Action("RemoveDuplicateLanguageKeys", this, &OpenAIChatGPT::RemoveDuplicateLanguageKeys);
    fields.Action("AddDefaultTitleToLanguage", this, &OpenAIChatGPT::AddDefaultTitleToLanguage);
}

} // namespace Fenwyr

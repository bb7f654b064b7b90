#pragma once

#include "engine/scene/component.hpp"

#include <string>
#include <string_view>

namespace Fenwyr {

class BaseGameData;

/// A tool for preparing game data: it fills in a record's translated titles from a chat-completion service.
///
/// The key and the organisation come from the environment variables FENWYR_TRANSLATION_KEY and
/// FENWYR_TRANSLATION_ORGANIZATION, so that they are never part of the content.
class OpenAIChatGPT final : public Engine::Component {
public:
    /// The address below which the service has "chat/completions".
    std::string serviceUrl;
    /// Where the service is told to find the game's own terms.
    std::string wikiUrl;

    /// Empty when the service makes no text. A request that fails ends the task with an error.
    Engine::Task<std::string> TranslateText(std::string text, std::string targetLanguage);
    /// Translates the default title into each target language whose title is missing or empty.
    Engine::Task<> TranslateAndAddTitles(BaseGameData* gameData);
    /// Keeps each language's first title that is neither empty nor 40 or more characters long.
    void RemoveDuplicateLanguageKeys(BaseGameData* gameData) const;
    /// Adds the default title as the English one, unless there is one.
    void AddDefaultTitleToLanguage(BaseGameData* gameData) const;
    static void AddTitleToLanguage(BaseGameData& gameData, std::string_view translatedTitle,
                                   std::string_view languageKey);

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr

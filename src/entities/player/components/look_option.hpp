#pragma once

#include "core/text/language.hpp"

namespace Fenwyr {
namespace Engine {
struct Sprite;
} // namespace Engine

/// How one choice of a character's look is offered.
struct LookOption {
    std::string defaultTitle;
    std::vector<LanguageData> languageSpecificTitles;
    std::shared_ptr<Engine::Sprite> icon;

    std::string Title() const { return Language::GetText(languageSpecificTitles, defaultTitle); }
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr

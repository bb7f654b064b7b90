#pragma once

#include "core/text/language.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>

namespace Fenwyr {

class BaseGameData;

namespace UI {

/// Both give the placeholder for missing data.
std::string TitleOf(const BaseGameData* gameData);
std::string DescriptionOf(const BaseGameData* gameData);

} // namespace UI

/// The title, description and icon of any game data. A view holds it as a field, or derives from it.
struct UIGameDataElements {
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyDescription = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextTitle;
    TextRef uiTextDescription;
    ImageRef imageIcon;

    void Describe(Engine::Fields& fields);
    void ShowGameData(const BaseGameData* gameData) const;
};

} // namespace Fenwyr

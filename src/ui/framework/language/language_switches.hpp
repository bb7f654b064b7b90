#pragma once

#include "engine/scene/component.hpp"

#include <string>

namespace Fenwyr {

/// Has every open view write its texts anew; it follows each change of the language.
void RefreshOpenViews();

/// Lets a button switch the language.
class OnClickChangeLanguage final : public Engine::Component {
public:
    std::string languageKey;

    /// Lists the action `OnClick`.
    void Describe(Engine::Fields& fields) override;
    void OnClick();
};

/// Makes the toggle on its node stand for a language.
class OnToggleChangeLanguage final : public Engine::Component {
public:
    std::string languageKey;

    /// Lists the action `OnToggle`.
    void Describe(Engine::Fields& fields) override;
    void OnToggle(bool selected);

private:
    void OnStart() override;
};

} // namespace Fenwyr

#pragma once

#include "core/text/language.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

class BaseGameData;

/// Rewrites a label whenever the language is not the one that it last wrote in.
class TextSetter : public Engine::Component {
public:
    /// When left empty, the label of its own node or, on an input field, the placeholder.
    TextRef textWrapper;

    void Describe(Engine::Fields& fields) override;

    /// What the label is to read in the current language.
    virtual std::string Text() const = 0;

protected:
    void OnCreate() override;

private:
    /// Without this a panel that opens late in a frame would be drawn once in the wrong language.
    void OnEnable() override { Update(); }
    void Update() override;

    std::optional<std::string> _currentLanguageKey;
};

/// Shows the title of a game-data record.
class TextSetterByGameDataTitle : public TextSetter {
public:
    BaseGameData* gameData = nullptr;
    /// For authoring only: the game reads it nowhere.
    bool updateUI = false;

    void Describe(Engine::Fields& fields) override;
    std::string Text() const override;
};

/// Shows its description instead.
class TextSetterByGameDataDescription final : public TextSetterByGameDataTitle {
public:
    std::string Text() const override;
};

/// Shows the current language's own text for a key, or else the given translation, or else the default.
class TextSetterByLocaleKey final : public TextSetter {
public:
    /// When left empty, the label's authored text.
    std::string defaultText;
    std::vector<LanguageData> textByLanguageKeys;
    UILocaleKeySetting localeKeySetting;
    /// For authoring only: the game reads it nowhere.
    bool updateUI = false;

    void Describe(Engine::Fields& fields) override;
    std::string Text() const override;

private:
    void OnCreate() override;
};

/// The name for one that is used for its translations alone.
using TextSetterByLanguageKeys = TextSetterByLocaleKey;

/// Shows the current language's own text for a key, or else the default.
class UILanguageText final : public TextSetter {
public:
    std::string dataKey;
    std::string defaultText;

    void Describe(Engine::Fields& fields) override;
    std::string Text() const override;
};

} // namespace Fenwyr

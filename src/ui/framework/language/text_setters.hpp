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
    /// Writes into every label that it has.
    virtual void Write(const std::string& text) const;
    virtual bool HasLabel() const { return textWrapper; }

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
    /// For authoring only.
    bool updateUI = false;

    /// Lists the action `UpdateUI`.
    void Describe(Engine::Fields& fields) override;
    std::string Text() const override;
    /// Writes the text now, whatever language it last wrote in.
    void UpdateUI();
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
    /// For authoring only.
    bool updateUI = false;

    /// Lists the actions `UpdateUI`, `SetAttachedTextWrapperComponentToField` and `SetCurrentTextValueAsDefaultText`.
    void Describe(Engine::Fields& fields) override;
    std::string Text() const override;
    /// Writes `defaultText` into the label now.
    void UpdateUI();
    /// Takes the label of its own node.
    void SetAttachedTextWrapperComponentToField();
    /// Takes the label's current text as `defaultText`.
    void SetCurrentTextValueAsDefaultText();

private:
    void OnCreate() override;
};

/// The name for one that is used for its translations alone.
using TextSetterByLanguageKeys = TextSetterByLocaleKey;

/// Shows the current language's own text for a key, or else the default, in one label or two.
class UILanguageText final : public TextSetter {
public:
    std::string dataKey;
    std::string defaultText;
    /// A second label, written alike. The first is `textWrapper`, listed as `legacyLabel`.
    TextRef richLabel;

    void Describe(Engine::Fields& fields) override;
    std::string Text() const override;

private:
    void Write(const std::string& text) const override;
    bool HasLabel() const override { return textWrapper || richLabel; }
};

} // namespace Fenwyr

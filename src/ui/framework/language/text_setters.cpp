/*
 * Keeps labels in step with the current language. On enabling and in each update the base class
 * compares the current language key with the one it last wrote in; on a difference it asks `Text`
 * for the words and hands them to `Write`. Subclasses differ in where the words come from: a
 * game-data record, or a key looked up in the language's own table, with fallbacks behind it.
 */
#include "ui/framework/language/text_setters.hpp"

#include "engine/widgets/controls/input_field.hpp"
#include "gamedata/base_game_data.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

/// The built-in English table does not count here: a screen's own translation is better than that.
std::optional<std::string> OwnText(const std::string& key) {
    const TextTable& texts = LanguageManager::Texts();
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
}

} // namespace

void TextSetter::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, textWrapper);
}

void TextSetter::OnCreate() {
    // An assigned label is kept. Otherwise an input field on the node takes precedence, and a text
    // wrapper beside it is not used.
    if (!textWrapper) {
        auto* field = FindComponent<Engine::InputField>();
        textWrapper = field ? &field->Placeholder() : FindComponent<TextWrapper>();
    }
}

void TextSetter::Update() {
    // The remembered key starts out unset and so equals no language, which makes the first pass
    // with a label write. Without a label the key stays as it is, so a label assigned later still
    // gets its text.
    if (HasLabel() && _currentLanguageKey != LanguageManager::CurrentLanguageKey()) {
        _currentLanguageKey = LanguageManager::CurrentLanguageKey();
        Write(Text());
    }
}

void TextSetter::Write(const std::string& text) const {
    textWrapper->SetText(text);
}

void TextSetterByGameDataTitle::Describe(Engine::Fields& fields) {
    TextSetter::Describe(fields);
    FENWYR_FIELDS(fields, gameData);
    fields.Add("updateUI", updateUI, Engine::Effect::None);
    fields.Action("UpdateUI", this, &TextSetterByGameDataTitle::UpdateUI);
}

// Needed when `gameData` is replaced while the language stays the same: `Update` sees no
// difference then and would leave the old title standing.
void TextSetterByGameDataTitle::UpdateUI() {
    if (HasLabel()) {
        Write(Text());
    }
}

std::string TextSetterByGameDataTitle::Text() const {
    return gameData ? gameData->Title() : LanguageManager::GetUnknowTitle();
}

std::string TextSetterByGameDataDescription::Text() const {
    return gameData ? gameData->Description() : LanguageManager::GetUnknowDescription();
}

void TextSetterByLocaleKey::Describe(Engine::Fields& fields) {
    TextSetter::Describe(fields);
    FENWYR_FIELDS(fields, defaultText, textByLanguageKeys, localeKeySetting);
    fields.Add("updateUI", updateUI, Engine::Effect::None);
    fields.Action("UpdateUI", this, &TextSetterByLocaleKey::UpdateUI);
    fields.Action("SetAttachedTextWrapperComponentToField", this,
                  &TextSetterByLocaleKey::SetAttachedTextWrapperComponentToField);
    fields.Action("SetCurrentTextValueAsDefaultText", this, &TextSetterByLocaleKey::SetCurrentTextValueAsDefaultText);
}

void TextSetterByLocaleKey::UpdateUI() {
    if (textWrapper) {
        textWrapper->SetText(defaultText);
    }
}

void TextSetterByLocaleKey::SetAttachedTextWrapperComponentToField() {
    textWrapper = FindComponent<TextWrapper>();
}

void TextSetterByLocaleKey::SetCurrentTextValueAsDefaultText() {
    if (textWrapper) {
        defaultText = textWrapper->GetText();
    }
}

std::string TextSetterByLocaleKey::Text() const {
    // `value_or` has its argument evaluated beforehand, so the given translations are searched
    // even when the language has its own text; that result is then dropped.
    return OwnText(localeKeySetting.ToString()).value_or(Language::GetText(textByLanguageKeys, defaultText));
}

void TextSetterByLocaleKey::OnCreate() {
    // The base call comes first because it may be what finds the label. The authored words have to
    // be saved before `Write` replaces them, as they could not be read back from the label
    // afterwards.
    TextSetter::OnCreate();
    if (textWrapper && defaultText.empty()) {
        defaultText = textWrapper->GetText();
    }
}

void UILanguageText::Describe(Engine::Fields& fields) {
    // Goes past `TextSetter::Describe`, which would list the first label as `textWrapper` too.
    Component::Describe(fields);
    FENWYR_FIELDS(fields, dataKey, defaultText);
    fields.Add("legacyLabel", textWrapper);
    FENWYR_FIELDS(fields, richLabel);
}

void UILanguageText::Write(const std::string& text) const {
    // Either label may be missing here, since `HasLabel` is content with one of them.
    if (textWrapper) {
        textWrapper->SetText(text);
    }
    // Both references may name the same label; it is then written once.
    if (richLabel && richLabel.Get() != textWrapper.Get()) {
        richLabel->SetText(text);
    }
}

std::string UILanguageText::Text() const {
    return OwnText(dataKey).value_or(defaultText);
}

} // namespace Fenwyr

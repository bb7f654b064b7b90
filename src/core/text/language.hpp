#pragma once

#include "core/text/default_locale.hpp"
#include "core/text/ui_format_keys.hpp"
#include "engine/base/result.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
}

/// A text under a text key (in a language's table) or under a language key (in a list of translations).
struct LanguageData {
    std::string key;
    std::string value;

    void Describe(Engine::Fields& fields);
    bool operator==(const LanguageData&) const = default;
};

/// A language's texts in a file of their own: {"texts": {"UI_LABEL_SUCCESS": "Success", ...}}.
struct LanguageFile {
    TextTable texts;

    void Describe(Engine::Fields& fields);
};

/// The authored texts of one language.
struct Language {
    /// Such as "ENG"; compared exactly.
    std::string languageKey;
    std::vector<LanguageData> dataList;
    /// Supplies the keys that `dataList` lacks.
    std::shared_ptr<LanguageFile> file;

    /// The first translation for the current language, even an empty one, or else the default.
    static std::string GetText(std::span<const LanguageData> langs, std::string_view defaultValue);
    static std::string GetTextByLanguageKey(std::span<const LanguageData> langs, std::string_view languageKey,
                                            std::string_view defaultValue);

    bool ContainKey(std::string_view key) const;
    void Describe(Engine::Fields& fields);
};

/// One text of a screen, with its translations.
struct LanguageTextSetting {
    std::string defaultText;
    std::vector<LanguageData> languageSpecificTexts;
    /// Wins over the two above when the current language's own table has it.
    std::string localeKeySetting;

    std::string Text() const;

    /// Shows the text in a label of any kind, if there is one.
    template <typename LabelPointer>
    void Update(const LabelPointer& label) const {
        if (label) {
            label->SetText(Text());
        }
    }

    void Describe(Engine::Fields& fields);
};

/// Names a format text. It can be authored as a single text: a key, or "K->" and the format itself.
struct UILocaleKeySetting {
    bool useCustomValue = false;
    /// `UI_CUSTOM` leaves the choice to `customKey`.
    UIFormatKeys localeKey = UIFormatKeys::UI_CUSTOM;
    std::string customKey;
    std::string customValue;

    UILocaleKeySetting() = default;
    UILocaleKeySetting(UIFormatKeys localeKey) : localeKey(localeKey) {}

    /// The key to look up.
    std::string ToString() const;
    /// The format itself; a custom value is taken without any lookup.
    std::string ToFormat() const;
    std::string GetText() const;

    static Engine::Result<UILocaleKeySetting> FromText(std::string_view text);
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr

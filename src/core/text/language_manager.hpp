#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

/// Looks texts up in the current language. The tables belong to the whole program; each new manager replaces them.
class LanguageManager final : public Engine::Component {
public:
    using LanguageTables = Engine::OrderedMap<std::string, std::shared_ptr<const TextTable>>;

    /// A key that begins with this carries its own text.
    static constexpr std::string_view RETURN_KEY_AS_DEFAULT_VALUE_PREFIX = "K->";

    std::string defaultLanguageKey = "ENG";
    /// The preference in which the player's choice is kept.
    std::string playerPrefsKey = "USER_LANG";
    std::vector<Language> languageList;
    std::string newLanguageKey;
    /// Settings of the author's tools.
    bool addNewLanguage = false;
    bool migrateOldGameMessage = false;
    bool setMessage = false;
    std::string setMessageLanguageKey;
    std::string setMessageKey;
    std::string setMessageValue;

    /// The current language's text, else the built-in English one, else the default or, if that is blank, the key.
    static std::string GetText(std::string_view key, std::string_view defaultValue = {});
    template <Engine::NamedEnum Key>
    static std::string GetText(Key key, std::string_view defaultValue = {}) {
        return GetText(KeyOf(key), defaultValue);
    }
    /// Never falls back to the key.
    static std::string GetTextByLanguage(std::string_view languageKey, std::string_view key,
                                         std::string_view defaultValue = {});
    /// What stands for game data that cannot be found.
    static std::string GetUnknowTitle();
    static std::string GetUnknowDescription();

    /// A value's name, or its number when it has none.
    template <Engine::NamedEnum Key>
    static std::string KeyOf(Key key) {
        const std::string_view name = Engine::EnumName(key);
        return name.empty() ? std::to_string(Engine::ToNumber(key)) : std::string(name);
    }

    /// After the language has changed, so that what is on screen can be written anew.
    static inline Engine::Event<> OnLanguageChangedEvent;

    /// Switches to a known language and saves the choice.
    static void ChangeLanguage(std::string_view languageKey);
    static const std::string& CurrentLanguageKey();
    static const LanguageTables& Languages();
    /// The current language's own table.
    static const TextTable& Texts();

    Language* GetLanguageFromList(std::string_view languageKey);
    /// Gives the language `newLanguageKey`, made if need be, the English text of every key that it lacks.
    void AddNewLanguage();
    /// Actions of the author's tools.
    void MigrateOldGameMessage() {}
    void SetMessage() {}

    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
};

} // namespace Fenwyr

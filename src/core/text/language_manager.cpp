/*
 * Answers text keys with texts in the current language and falls back to the built-in English
 * table. When a manager is created, it turns its authored languages into one table per language
 * key, then asks for the language saved in the preferences. The static lookups read the file-level
 * tables, so they need no manager and also work before one exists. Switching replaces the current
 * table, saves the choice and, if the table is a different one, raises the change event.
 */
#include "core/text/language_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/preferences.hpp"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace Fenwyr {
namespace {

LanguageManager::LanguageTables s_languages;
// Never null: it starts as an empty table and is replaced only by one that was found, so Texts()
// can dereference it unchecked. It shares ownership, so the current texts survive the clearing of
// `s_languages`.
std::shared_ptr<const TextTable> s_texts = std::make_shared<TextTable>();
std::string s_currentLanguageKey;
std::string s_currentPlayerPrefsKey;

// Tries the given table, then the built-in texts, then the key's own text; a null table is
// skipped. An empty text counts as found. The view points into a table or into `key` itself, so
// callers copy it at once.
std::optional<std::string_view> LookUp(const TextTable* table, std::string_view key) {
    if (const std::string* text = table ? table->Find(key) : nullptr) {
        return *text;
    }
    if (const std::string* text = DefaultLocale::Texts().Find(key)) {
        return *text;
    }
    // Checked last, so a table may still translate such a key. Without an entry, "K->{0}/{1}"
    // yields "{0}/{1}".
    if (key.starts_with(LanguageManager::RETURN_KEY_AS_DEFAULT_VALUE_PREFIX)) {
        return key.substr(LanguageManager::RETURN_KEY_AS_DEFAULT_VALUE_PREFIX.size());
    }
    return std::nullopt;
}

/// A key that is authored twice is ambiguous, so none of its texts is used.
void DropUnusableEntries(std::vector<LanguageData>& entries) {
    std::unordered_map<std::string, int> counts;
    for (const LanguageData& entry : entries) {
        ++counts[entry.key];
    }
    std::erase_if(entries, [&counts](const LanguageData& entry) { return entry.key.empty() || counts[entry.key] > 1; });
}

// The file's texts go in first and the authored entries overwrite them. The empty key is erased
// only from the file's part, so `dataList` must have been through DropUnusableEntries before.
std::shared_ptr<const TextTable> BuildTable(const Language& language) {
    auto table = std::make_shared<TextTable>(language.file ? language.file->texts : TextTable());
    table->erase(std::string_view());
    for (const LanguageData& entry : language.dataList) {
        (*table)[entry.key] = entry.value;
    }
    return table;
}

} // namespace

std::string LanguageManager::GetText(std::string_view key, std::string_view defaultValue) {
    if (Engine::Text::IsBlank(key)) {
        return std::string(defaultValue);
    }
    // With no text found, "UI_X" comes back as "UI_X" if the default is blank, and as "Hi" if the
    // default is "Hi".
    return std::string(LookUp(s_texts.get(), key).value_or(Engine::Text::IsBlank(defaultValue) ? key : defaultValue));
}

std::string LanguageManager::GetTextByLanguage(std::string_view languageKey, std::string_view key,
                                               std::string_view defaultValue) {
    if (Engine::Text::IsBlank(languageKey) || Engine::Text::IsBlank(key)) {
        return std::string(defaultValue);
    }
    // An unknown language gives a null table, so the search then starts at the built-in texts.
    return std::string(LookUp(s_languages.ValueOr(languageKey).get(), key).value_or(defaultValue));
}

std::string LanguageManager::GetUnknowTitle() {
    return GetText(UITextKeys::UI_UNKNOW_GAME_DATA_TITLE, "Unknow");
}

std::string LanguageManager::GetUnknowDescription() {
    return GetText(UITextKeys::UI_UNKNOW_GAME_DATA_DESCRIPTION, "N/A");
}

void LanguageManager::ChangeLanguage(std::string_view languageKey) {
    if (const auto table = s_languages.ValueOr(languageKey)) {
        // Compares tables, not language keys: after a new manager has rebuilt them, even the same
        // language counts as changed.
        const bool isChange = s_texts != table;
        s_texts = table;
        s_currentLanguageKey = languageKey;
        Engine::Preferences::SetString(s_currentPlayerPrefsKey, s_currentLanguageKey);
        Engine::Preferences::Save();
        if (isChange) {
            // Raised last, so that listeners already read the new table and key.
            OnLanguageChangedEvent.Raise();
        }
    }
}

const std::string& LanguageManager::CurrentLanguageKey() {
    return s_currentLanguageKey;
}

const LanguageManager::LanguageTables& LanguageManager::Languages() {
    return s_languages;
}

const TextTable& LanguageManager::Texts() {
    return *s_texts;
}

// The pointer goes into `languageList` and is valid only until that list grows or is reordered.
Language* LanguageManager::GetLanguageFromList(std::string_view languageKey) {
    const auto found = std::ranges::find(languageList, languageKey, &Language::languageKey);
    return found == languageList.end() ? nullptr : &*found;
}

void LanguageManager::AddNewLanguage() {
    if (newLanguageKey.empty()) {
        Engine::Log::Warning("LanguageManager", "`New Language Key` is null or empty");
        return;
    }
    Language* language = GetLanguageFromList(newLanguageKey);
    if (!language) {
        language = &languageList.emplace_back(Language{.languageKey = newLanguageKey});
    }
    std::vector<LanguageData> missing;
    for (const auto& [key, text] : DefaultLocale::Texts()) {
        if (!language->ContainKey(key)) {
            missing.push_back({key, text});
        }
    }
    // Only the additions are sorted; entries that were already there keep their place and their
    // text.
    std::ranges::sort(missing, {}, &LanguageData::key);
    language->dataList.insert(language->dataList.end(), missing.begin(), missing.end());
}

void LanguageManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("defaultLanguageKey", defaultLanguageKey);
    fields.Add("playerPrefsKey", playerPrefsKey);
    fields.Add("languageList", languageList);
    fields.Add("newLanguageKey", newLanguageKey);
    fields.Add("addNewLanguage", addNewLanguage, Engine::Effect::None);
    fields.Add("migrateOldGameMessage", migrateOldGameMessage, Engine::Effect::None);
    fields.Add("setMessage", setMessage, Engine::Effect::None);
    fields.Add("setMessageLanguageKey", setMessageLanguageKey, Engine::Effect::None);
    fields.Add("setMessageKey", setMessageKey, Engine::Effect::None);
    fields.Add("setMessageValue", setMessageValue, Engine::Effect::None);
    fields.Action("AddNewLanguage", this, &LanguageManager::AddNewLanguage);
    fields.Action("MigrateOldGameMessage", this, &LanguageManager::MigrateOldGameMessage, Engine::Effect::None);
    fields.Action("SetMessage", this, &LanguageManager::SetMessage, Engine::Effect::None);
}

void LanguageManager::OnCreate() {
    // Must be set before ChangeLanguage below, which saves under this key.
    s_currentPlayerPrefsKey = playerPrefsKey;
    s_currentLanguageKey = Engine::Preferences::GetString(playerPrefsKey, defaultLanguageKey);
    s_languages.clear();
    for (Language& language : languageList) {
        // Edits the authored list itself, not a copy. If two languages share a key, the later
        // one's table replaces the earlier one's.
        DropUnusableEntries(language.dataList);
        s_languages[language.languageKey] = BuildTable(language);
    }
    ChangeLanguage(s_currentLanguageKey);
}

} // namespace Fenwyr

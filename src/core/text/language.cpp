#include "core/text/language.hpp"

#include "core/text/language_manager.hpp"
#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

const LanguageData* FindEntry(std::span<const LanguageData> entries, std::string_view key) {
    const auto found = std::ranges::find(entries, key, &LanguageData::key);
    return key.empty() || found == entries.end() ? nullptr : &*found;
}

} // namespace

void LanguageData::Describe(Engine::Fields& fields) {
    fields.Add("key", key);
    fields.Add("value", value);
}

void LanguageFile::Describe(Engine::Fields& fields) {
    fields.Add("texts", texts);
}

std::string Language::GetText(std::span<const LanguageData> langs, std::string_view defaultValue) {
    return GetTextByLanguageKey(langs, LanguageManager::CurrentLanguageKey(), defaultValue);
}

std::string Language::GetTextByLanguageKey(std::span<const LanguageData> langs, std::string_view languageKey,
                                           std::string_view defaultValue) {
    const LanguageData* entry = FindEntry(langs, languageKey);
    return entry ? entry->value : std::string(defaultValue);
}

bool Language::ContainKey(std::string_view key) const {
    return FindEntry(dataList, key) || (file && file->texts.contains(key));
}

void Language::Describe(Engine::Fields& fields) {
    fields.Add("languageKey", languageKey);
    fields.Add("dataList", dataList);
    fields.Add("file", file);
}

std::string LanguageTextSetting::Text() const {
    if (LanguageManager::Texts().contains(localeKeySetting)) {
        return LanguageManager::GetText(localeKeySetting, defaultText);
    }
    return Language::GetText(languageSpecificTexts, defaultText);
}

void LanguageTextSetting::Describe(Engine::Fields& fields) {
    fields.Add("defaultText", defaultText);
    fields.Add("languageSpecificTexts", languageSpecificTexts);
    fields.Add("localeKeySetting", localeKeySetting);
}

std::string UILocaleKeySetting::ToString() const {
    if (useCustomValue) {
        return std::string(LanguageManager::RETURN_KEY_AS_DEFAULT_VALUE_PREFIX) + customValue;
    }
    return localeKey == UIFormatKeys::UI_CUSTOM ? customKey : LanguageManager::KeyOf(localeKey);
}

std::string UILocaleKeySetting::ToFormat() const {
    return useCustomValue ? customValue : GetText();
}

std::string UILocaleKeySetting::GetText() const {
    return LanguageManager::GetText(ToString());
}

Engine::Result<UILocaleKeySetting> UILocaleKeySetting::FromText(std::string_view text) {
    constexpr std::string_view kPrefix = LanguageManager::RETURN_KEY_AS_DEFAULT_VALUE_PREFIX;
    UILocaleKeySetting setting;
    if (text.starts_with(kPrefix)) {
        setting.useCustomValue = true;
        setting.customValue = text.substr(kPrefix.size());
    } else if (const std::optional<UIFormatKeys> key = Engine::ParseEnum<UIFormatKeys>(text)) {
        setting.localeKey = *key;
    } else {
        setting.customKey = text;
    }
    return setting;
}

void UILocaleKeySetting::Describe(Engine::Fields& fields) {
    fields.Add("useCustomValue", useCustomValue);
    fields.Add("localeKey", localeKey);
    fields.Add("customKey", customKey);
    fields.Add("customValue", customValue);
}

} // namespace Fenwyr

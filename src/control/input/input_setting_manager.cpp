/*
 * Builds a table from button names to keys out of the authored `settings` and keeps the player's
 * changes in the preferences. `Setup` and `ResetSettings` share `Rebuild` and differ just in the
 * resolver that they hand to it: one reads each slot from the preferences, the other writes the
 * default there. `GetSaveKey` turns a name and an index into the preference key for both
 * directions. Queries answer from `_bindings`, which is empty until the first rebuild.
 */
#include "control/input/input_setting_manager.hpp"

#include "engine/base/text/text.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scenes.hpp"
#include "ui/framework/view_helpers.hpp"

#include <set>

namespace Fenwyr {

namespace {

Engine::Ref<InputSettingManager> s_singleton;

} // namespace

void InputSettingManager::InputSetting::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, keyName, keyCode);
}

InputSettingManager* InputSettingManager::Singleton() {
    return s_singleton;
}

void InputSettingManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, settings, settingsSaveKeyPrefix);
    fields.Action("Setup", this, &InputSettingManager::Setup);
    fields.Action("ResetSettings", this, &InputSettingManager::ResetSettings);
}

void InputSettingManager::OnCreate() {
    // A later copy destroys its own node and returns before `Setup`, so the first one stays in
    // force with its bindings.
    if (s_singleton) {
        Engine::Destroy(GetNode());
        return;
    }
    s_singleton = this;
    Engine::Scenes::KeepAcrossLoads(GetNode());
    Setup();
}

void InputSettingManager::Setup() {
    Rebuild(&InputSettingManager::LoadKeyBinding);
}

void InputSettingManager::ResetSettings() {
    Rebuild(&InputSettingManager::SaveKeyBinding);
}

void InputSettingManager::Rebuild(Resolve resolve) {
    // Without defaults the bindings stay as they are, since this returns before the clear.
    if (settings.empty()) {
        return;
    }
    _bindings.clear();
    // Only defaults count as repeats: a key that the player chose must not shift the slots after it.
    std::set<std::pair<std::string_view, KeyCode>> defaults;
    for (const InputSetting& setting : settings) {
        if (defaults.emplace(setting.keyName, setting.keyCode).second) {
            std::vector<KeyCode>& keys = _bindings[setting.keyName];
            // The size before the push is the index of the new slot. Defaults of Jump/Space,
            // Jump/Space and Jump/J give Space index 0 and J index 1, because the repeat never
            // gets here.
            keys.push_back((this->*resolve)(setting.keyName, static_cast<int>(keys.size()), setting.keyCode));
        }
    }
}

std::span<const KeyCode> InputSettingManager::KeysOf(std::string_view keyName) const {
    const auto found = _bindings.find(keyName);
    return found == _bindings.end() ? std::span<const KeyCode>() : found->second;
}

bool InputSettingManager::HasBinding(std::string_view keyName, int index) const {
    return index >= 0 && index < std::ssize(KeysOf(keyName));
}

KeyCode InputSettingManager::GetKeySetting(std::string_view keyName, int index) const {
    return HasBinding(keyName, index) ? KeysOf(keyName)[index] : KeyCode::None;
}

void InputSettingManager::SetKeySetting(std::string_view keyName, int index, KeyCode key) {
    if (HasBinding(keyName, index)) {
        // The result of `find` needs no check, because `HasBinding` holds only for a name that is
        // in the map.
        _bindings.find(keyName)->second[index] = SaveKeyBinding(keyName, index, key);
    }
}

std::string InputSettingManager::GetSaveKey(std::string_view keyName, int index) const {
    return Engine::Text::Format("{0}_{1}_{2}", settingsSaveKeyPrefix, keyName, index);
}

KeyCode InputSettingManager::LoadKeyBinding(std::string_view keyName, int index, KeyCode defaultKey) const {
    const KeyCode stored{Engine::Preferences::GetInt(GetSaveKey(keyName, index), Engine::ToNumber(defaultKey))};
    return Engine::EnumName(stored).empty() ? defaultKey : stored;
}

KeyCode InputSettingManager::SaveKeyBinding(std::string_view keyName, int index, KeyCode key) const {
    Engine::Preferences::SetInt(GetSaveKey(keyName, index), Engine::ToNumber(key));
    Engine::Preferences::Save();
    return key;
}

} // namespace Fenwyr

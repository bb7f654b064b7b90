#pragma once

#include "control/input/input_manager.hpp"
#include "engine/scene/component.hpp"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Fenwyr {

/// The keys of each named button: the authored defaults, or what the player has stored in their place.
class InputSettingManager final : public Engine::Component {
public:
    /// One default binding. A name may have several, whose order gives their indexes.
    struct InputSetting {
        std::string keyName;
        KeyCode keyCode = KeyCode::None;

        void Describe(Engine::Fields& fields);
    };

    std::vector<InputSetting> settings;
    std::string settingsSaveKeyPrefix = "SETTING_KEY_BIND";

    /// The first one made, which outlives scenes; null without one.
    static InputSettingManager* Singleton();

    /// Lists the actions `Setup` and `ResetSettings`.
    void Describe(Engine::Fields& fields) override;

    /// Binds the stored keys, and the defaults where none is stored.
    void Setup();
    /// Binds and stores the defaults.
    void ResetSettings();
    /// Empty for a name that is not bound.
    std::span<const KeyCode> KeysOf(std::string_view keyName) const;
    /// `None` when there is no such binding.
    KeyCode GetKeySetting(std::string_view keyName, int index) const;
    /// Changes and stores a binding, if there is one at that index.
    void SetKeySetting(std::string_view keyName, int index, KeyCode key);

    std::string GetSaveKey(std::string_view keyName, int index) const;
    /// A stored number that is no key gives the default too.
    KeyCode LoadKeyBinding(std::string_view keyName, int index, KeyCode defaultKey) const;
    KeyCode SaveKeyBinding(std::string_view keyName, int index, KeyCode key) const;

private:
    using Resolve = KeyCode (InputSettingManager::*)(std::string_view, int, KeyCode) const;

    void OnCreate() override;
    void Rebuild(Resolve resolve);
    bool HasBinding(std::string_view keyName, int index) const;

    std::map<std::string, std::vector<KeyCode>, std::less<>> _bindings;
};

} // namespace Fenwyr

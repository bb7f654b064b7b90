#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/ui_base.hpp"

namespace Fenwyr {

/// Sends the text of its field as the joined guild's message.
class UIGuildMessageUpdater final : public Engine::Component {
public:
    InputFieldRef inputField;

    /// Lists the action `UpdateData`.
    void Describe(Engine::Fields& fields) override;
    void UpdateData();

private:
    void OnEnable() override;
};

/// The same for the guild's second message.
class UIGuildMessage2Updater final : public Engine::Component {
public:
    InputFieldRef inputField;

    /// Lists the action `UpdateData`.
    void Describe(Engine::Fields& fields) override;
    void UpdateData();

private:
    void OnEnable() override;
};

/// Sends whether the joined guild takes requests to join without asking.
class UIGuildAutoAcceptRequestUpdater final : public Engine::Component {
public:
    ToggleRef toggle;
    ToggleRef toggleOff;

    /// Lists the action `UpdateData`.
    void Describe(Engine::Fields& fields) override;
    void UpdateData();

private:
    void OnEnable() override;
};

/// The joined guild's name; hidden without one.
class UIGuildName final : public UIBase {
public:
    UILocaleKeySetting formatKeyGuildName = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef textGuildName;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

} // namespace Fenwyr

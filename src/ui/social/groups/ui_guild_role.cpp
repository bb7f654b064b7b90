/*
 * Shows a guild role's name, rights and experience share, and edits them in a second view. Show
 * fills the inputs from a record and keeps the role's number, which the request needs later, so it
 * must run before OnClickSetting. That method checks the name and then the share, gathers the
 * inputs into a new record and sends it. The role on display is not changed from here; a
 * successful answer just hides the editing view.
 */
#include "ui/social/groups/ui_guild_role.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/groups/social_actions.hpp"

namespace Fenwyr {

void UIGuildRole::Describe(Engine::Fields& fields) {
    UISelectionEntryBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRoleName, formatKeyShareExpPercentage, textRoleName, textCanInvite, textCanKick,
                  textCanUseStorage, textShareExpPercentage, canInviteObjects, canKickObjects, canUseStorageObjects);
}

void UIGuildRole::UpdateData() {
    // A role's name is written by the guild's leader.
    UI::SetFormat(textRoleName, formatKeyRoleName, Engine::Markup::Literal(_data.roleName));
    // Each right is told twice, as a text in either case and as nodes that show only when it is
    // granted, so a layout can use one or both.
    const auto right = [](bool isGranted, UITextKeys granted, UITextKeys refused) {
        return LanguageManager::GetText(isGranted ? granted : refused);
    };
    UI::SetText(textCanInvite,
                right(_data.canInvite, UITextKeys::UI_GUILD_ROLE_CAN_INVITE, UITextKeys::UI_GUILD_ROLE_CANNOT_INVITE));
    UI::SetText(textCanKick,
                right(_data.canKick, UITextKeys::UI_GUILD_ROLE_CAN_KICK, UITextKeys::UI_GUILD_ROLE_CANNOT_KICK));
    UI::SetText(textCanUseStorage, right(_data.canUseStorage, UITextKeys::UI_GUILD_ROLE_CAN_USE_STORAGE,
                                         UITextKeys::UI_GUILD_ROLE_CANNOT_USE_STORAGE));
    UI::SetFormat(textShareExpPercentage, formatKeyShareExpPercentage,
                  Shown::N0(static_cast<int>(_data.shareExpPercentage)));
    UI::SetActive(canInviteObjects, _data.canInvite);
    UI::SetActive(canKickObjects, _data.canKick);
    UI::SetActive(canUseStorageObjects, _data.canUseStorage);
}

void UIGuildRole::OnDestroy() {
    UISelectionEntryBase::OnDestroy();
    textRoleName = nullptr;
    textCanInvite = nullptr;
    textCanKick = nullptr;
    textCanUseStorage = nullptr;
    textShareExpPercentage = nullptr;
    // The lists keep their length and only their entries become null, so code that walks them
    // afterwards meets null nodes, not an empty list.
    for (NodeList* objects : {&canInviteObjects, &canKickObjects, &canUseStorageObjects}) {
        std::ranges::fill(*objects, nullptr);
    }
}

void UIGuildRoleSetting::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, inputFieldRoleName, inputFieldShareExpPercentage, toggleCanInvite, toggleCanKick,
                  toggleCanUseStorage);
    fields.Action("OnClickSetting", this, &UIGuildRoleSetting::OnClickSetting);
}

void UIGuildRoleSetting::Show(std::uint8_t guildRole, const GuildRoleData& guildRoleData) {
    UIBase::Show();
    _guildRole = guildRole;
    // Whatever the layout says: a name is free text, and the share is a whole number.
    if (inputFieldRoleName) {
        inputFieldRoleName->SetContentType(Engine::InputContentType::Standard);
    }
    if (inputFieldShareExpPercentage) {
        inputFieldShareExpPercentage->SetContentType(Engine::InputContentType::IntegerNumber);
    }
    UI::SetInput(inputFieldRoleName, guildRoleData.roleName);
    UI::SetInput(inputFieldShareExpPercentage, Shown::N0(static_cast<int>(guildRoleData.shareExpPercentage)));
    // OnClickSetting reads the same three toggles back. A right added in one place alone would be
    // shown but not sent, or sent without having been shown.
    for (auto [toggle, isOn] : {std::pair{toggleCanInvite.Get(), guildRoleData.canInvite},
                                std::pair{toggleCanKick.Get(), guildRoleData.canKick},
                                std::pair{toggleCanUseStorage.Get(), guildRoleData.canUseStorage}}) {
        UI::SetOn(toggle, isOn);
    }
}

void UIGuildRoleSetting::OnClickSetting() {
    if (!inputFieldRoleName || inputFieldRoleName->GetText().empty()) {
        SocialActions::ShowError(UITextKeys::UI_ERROR_GUILD_ROLE_NAME_TOO_SHORT);
        return;
    }
    // A missing number is told apart from a typed 0, which is a valid share. The upper bound is
    // the largest value a std::uint8_t holds, so what passes fits the cast below.
    const std::optional<int> percentage = UI::WholeNumberIn(inputFieldShareExpPercentage.Get());
    if (!percentage || *percentage < 0 || *percentage > 255) {
        SocialActions::ShowError(UITextKeys::UI_ERROR_GUILD_ROLE_SHARE_EXP_NOT_NUMBER);
        return;
    }
    const SocialSystemSetting* social =
        GameInstance::Singleton() ? GameInstance::Singleton()->socialSystemSetting : nullptr;
    // The ceiling is 20 when there is no game instance or it has no social settings.
    const int limit = social ? social->maxShareExpPercentage : 20;
    GuildRoleData role;
    role.roleName = inputFieldRoleName->GetText();
    role.canInvite = UI::IsOn(toggleCanInvite);
    role.canKick = UI::IsOn(toggleCanKick);
    role.canUseStorage = UI::IsOn(toggleCanUseStorage);
    // A share above the limit is lowered without an error: with a limit of 20, a typed 35 is sent
    // as 20, while 15 stays 15.
    role.shareExpPercentage = static_cast<std::uint8_t>(std::min(*percentage, limit));

    IClientGuildHandlers* guilds = GameInstance::ClientGuildHandlers.Get();
    // The inputs are checked before the handlers, so mistakes are reported even when nothing can
    // be sent; without handlers the view stays open as it is.
    if (!guilds) {
        return;
    }
    // Hiding waits for success, so a refused change leaves the typed values in place for another
    // try. The reference is tested because the view may be destroyed before the answer comes.
    guilds->RequestChangeGuildRole({_guildRole, role}, AnswerThen(&ClientGuildActions::ResponseChangeGuildRole,
                                                                  [self = Engine::Ref<UIGuildRoleSetting>(this)] {
                                                                      if (self) {
                                                                          self->Hide();
                                                                      }
                                                                  }));
}

void UIGuildRoleSetting::OnDestroy() {
    UIBase::OnDestroy();
    inputFieldRoleName = nullptr;
    inputFieldShareExpPercentage = nullptr;
    toggleCanInvite = nullptr;
    toggleCanKick = nullptr;
    toggleCanUseStorage = nullptr;
}

} // namespace Fenwyr

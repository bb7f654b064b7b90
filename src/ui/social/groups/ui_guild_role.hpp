#pragma once

#include "records/social/guild_data.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"

namespace Fenwyr {

/// One guild role: its name, its three rights and its share of experience.
class UIGuildRole final : public UISelectionEntry<GuildRoleData> {
public:
    UILocaleKeySetting formatKeyRoleName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyShareExpPercentage = UIFormatKeys::UI_FORMAT_SHARE_EXP_PERCENTAGE;
    TextRef textRoleName;
    TextRef textCanInvite;
    TextRef textCanKick;
    TextRef textCanUseStorage;
    TextRef textShareExpPercentage;
    NodeList canInviteObjects;
    NodeList canKickObjects;
    NodeList canUseStorageObjects;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
    void OnDestroy() override;
};

using UIGuildRoleSelectionManager = UISelectionManager<GuildRoleData, UIGuildRole>;

/// The guild leader's editor of one role. It checks the input and caps the share before sending.
class UIGuildRoleSetting final : public UIBase {
public:
    InputFieldRef inputFieldRoleName;
    InputFieldRef inputFieldShareExpPercentage;
    ToggleRef toggleCanInvite;
    ToggleRef toggleCanKick;
    ToggleRef toggleCanUseStorage;

    /// Lists the action `OnClickSetting`.
    void Describe(Engine::Fields& fields) override;

    using UIBase::Show;
    /// `guildRole` is the role's place in the guild's list.
    void Show(std::uint8_t guildRole, const GuildRoleData& guildRoleData);
    void OnClickSetting();

private:
    void OnDestroy() override;

    std::uint8_t _guildRole = 0;
};

} // namespace Fenwyr

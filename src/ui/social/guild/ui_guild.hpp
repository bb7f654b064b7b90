#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "records/social/guild_data.hpp"
#include "records/social/social_messages.hpp"
#include "ui/hud/ui_gage_value.hpp"
#include "ui/social/groups/ui_guild_role.hpp"
#include "ui/social/groups/ui_guild_skill.hpp"
#include "ui/social/groups/ui_social_group.hpp"

#include <optional>
#include <span>
#include <string>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class UIGuildAutoAcceptRequestUpdater;
class UIGuildCreate;
class UIGuildIcon;
class UIGuildIconUpdater;
class UIGuildMessage2Updater;
class UIGuildMessageUpdater;

/// One member of the guild panel, with the name of the member's role.
class UIGuildCharacter final : public UISocialCharacter {
public:
    UILocaleKeySetting formatKeyGuildRole = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiGuildRole;

    void Describe(Engine::Fields& fields) override;

    std::uint8_t GuildRole() const { return _guildRole; }
    void Setup(const SocialCharacterData& member, std::uint8_t guildRole, const GuildRoleData& role);

private:
    std::uint8_t _guildRole = 0;
};

/// The leader's editor of a member's role. The leader's own role is never offered.
class UIGuildMemberRoleSetting final : public UIBase {
public:
    UILocaleKeySetting formatKeyName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    TextRef uiTextName;
    TextRef uiTextLevel;
    DropdownRef dropdownRoles;

    /// Lists the action `OnClickSetting`.
    void Describe(Engine::Fields& fields) override;

    using UIBase::Show;
    void Show(std::span<const GuildRoleData> roles, const SocialCharacterData& member, std::uint8_t guildRole);
    void OnClickSetting();

protected:
    void OnDestroy() override;

private:
    std::string _characterId;
};

/// The joined guild: its standing, members, roles and skills, and what its members and its leader may do.
class UIGuild final : public UISocialGroupView<UIGuildCharacter> {
public:
    UILocaleKeySetting formatKeyGuildName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyLeaderName = UIFormatKeys::UI_FORMAT_SOCIAL_LEADER;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    UILocaleKeySetting formatKeySkillPoint = UIFormatKeys::UI_FORMAT_SKILL_POINTS;
    UILocaleKeySetting formatKeyMessage = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyMessage2 = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyScore = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyRank = UIFormatKeys::UI_FORMAT_SIMPLE;
    /// Also writes the stone and the wood.
    UILocaleKeySetting formatKeyGold = UIFormatKeys::UI_FORMAT_GOLD;
    Engine::Ref<UIGuildCreate> uiGuildCreate;
    Engine::Ref<UIGuildRoleSetting> uiGuildRoleSetting;
    Engine::Ref<UIGuildMemberRoleSetting> uiGuildMemberRoleSetting;
    Engine::Ref<UIGuildRole> uiRoleDialog;
    Engine::Ref<UIGuildRole> uiRolePrefab;
    NodeRef uiRoleContainer;
    Engine::Ref<UIGuildSkill> uiSkillDialog;
    Engine::Ref<UIGuildSkill> uiSkillPrefab;
    NodeRef uiSkillContainer;
    Engine::Ref<UIGuildIcon> uiGuildIcon;
    TextRef textGuildName;
    TextRef textLeaderName;
    TextRef textLevel;
    TextRef textGold;
    TextRef textStone;
    TextRef textWood;
    UIGageValue uiGageExp;
    TextRef textSkillPoint;
    TextRef textMessage;
    TextRef textMessage2;
    TextRef textScore;
    TextRef textRank;
    NodeList autoAcceptRequestsObjects;
    NodeList notAutoAcceptRequestsObjects;
    InputFieldRef inputFieldMessage;
    InputFieldRef inputFieldMessage2;
    ToggleRef toggleAutoAcceptRequests;
    ToggleRef toggleNotAutoAcceptRequests;
    /// The amount of a donation, of experience or of gold.
    InputFieldRef increaseExpField;
    /// Shown while the member list is empty.
    NodeRef memberListEmptyObject;

    /// Lists the `OnClick` actions of the panel.
    void Describe(Engine::Fields& fields) override;

    /// Null without a guild.
    static const GuildData* Guild();

    int GetSocialId() const override;
    int GetMaxMemberAmount() const override;
    bool IsLeader(const std::string& characterId) const override;
    bool CanKick(const std::string& characterId) const override;
    bool OwningCharacterIsLeader() const override;
    bool OwningCharacterCanKick() const override;
    bool IsRoleAvailable(std::uint8_t guildRole) const;

    UIList& RoleList();
    UIList& SkillList();
    UIGuildRoleSelectionManager& RoleSelectionManager();
    UIGuildSkillSelectionManager& SkillSelectionManager();
    UIGuildMessageUpdater& GuildMessageUpdater();
    UIGuildMessage2Updater& GuildMessage2Updater();
    UIGuildAutoAcceptRequestUpdater& GuildAutoAcceptRequestUpdater();
    UIGuildIconUpdater& GuildIconUpdater();

    /// Lays the guild out from a record; a null record changes nothing.
    void UpdateGuildUIs(UpdateGuildMessage::UpdateType updateType, const GuildData* guild);
    void UpdateUIs() override;

    void OnClickCreateGuild();
    void OnClickIncreaseExp();
    void OnClickIncreaseGold();
    void OnClickChangeLeader();
    void OnClickSetRole();
    void OnClickSetMemberRole();
    void OnClickSetGuildMessage();
    void OnClickSetGuildMessage2();
    void OnClickSetGuildIcon();
    void OnClickLeaveGuild();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSelectRole(UIGuildRole& ui);
    void OnDeselectRole(UIGuildRole& ui);
    void OnRoleDialogHide();
    void OnSelectSkill(UIGuildSkill& ui);
    void OnDeselectSkill(UIGuildSkill& ui);
    void OnSkillDialogHide();
    void OnGuildUpdated(UpdateGuildMessage::UpdateType updateType, const GuildData* guild);
    void UpdateMembers(const GuildData& guild);
    void UpdateRoles(const GuildData& guild);
    void UpdateSkills(const GuildData& guild);
    void UpdateMessage(const std::string* message, std::string& shown, TextWrapper* text,
                       const UILocaleKeySetting& format, InputFieldWrapper* input);
    /// Nothing without a donation field. What it holds that is not a whole number reads as 0.
    std::optional<int> DonationAmount() const;
    /// Sends the donation when the playing character has that much of it, and shows `refusal` otherwise.
    void Donate(int (BasePlayerCharacterEntity::*available)() const, bool (BasePlayerCharacterEntity::*send)(int),
                UITextKeys refusal);

    std::string _guildMessage;
    std::string _guildMessage2;
    bool _isAutoAcceptRequests = false;
    Engine::Ref<UIList> _roleList;
    Engine::Ref<UIList> _skillList;
    Engine::Ref<UIGuildRoleSelectionManager> _roleSelectionManager;
    Engine::Ref<UIGuildSkillSelectionManager> _skillSelectionManager;
};

} // namespace Fenwyr

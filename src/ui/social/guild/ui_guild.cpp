/*
 * Shows the playing character's guild and sends the player's requests about it. The data comes
 * from `GameInstance::JoinedGuild`: OnEnable draws it once and then listens for updates, and
 * UpdateGuildUIs carries each update to the texts, members, roles and skills. The three lists are
 * filled anew each time, so the selection is noted beforehand and restored afterwards, which also
 * refreshes an open detail dialog. Buttons check what they can here before they open an editor,
 * ask for confirmation or send. The remembered messages and auto-accept choice keep a refresh from
 * overwriting what the player is editing.
 */
#include "ui/social/guild/ui_guild.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/guild/guild_options.hpp"
#include "ui/social/guild/ui_guild_create.hpp"
#include "ui/social/guild/ui_guild_icon.hpp"
#include "ui/social/guild/ui_guild_skill_drag_handler.hpp"
#include "ui/social/guild/ui_guild_updaters.hpp"

namespace Fenwyr {

namespace {

// May be null, so each caller checks it just before sending; behind a confirmation that means at
// the moment of the "yes", not of the click.
IClientGuildHandlers* GuildHandlers() {
    return GameInstance::ClientGuildHandlers.Get();
}

const std::string& PlayerId() {
    // The function returns a reference, so the id for "no player" has to outlive the call.
    static const std::string kNobody;
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    return player ? player->Id() : kNobody;
}

// The answer may come after the click handler has returned, so the callbacks passed here capture
// copies or nothing, never references to locals.
void Ask(UITextKeys title, std::string description, std::function<void()> onYes) {
    SocialActions::Confirm(LanguageManager::GetText(title), std::move(description), std::move(onYes));
}

} // namespace

// A member

void UIGuildCharacter::Describe(Engine::Fields& fields) {
    UISocialCharacter::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyGuildRole, uiGuildRole);
}

// The role comes from the guild and not from the member's data, so it is passed beside it. The
// number is kept because the role editor later starts from it.
void UIGuildCharacter::Setup(const SocialCharacterData& member, std::uint8_t guildRole, const GuildRoleData& role) {
    _guildRole = guildRole;
    SetData(member);
    UI::SetFormat(uiGuildRole, formatKeyGuildRole, Engine::Markup::Literal(role.roleName));
}

// A member's role

void UIGuildMemberRoleSetting::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyName, formatKeyLevel, uiTextName, uiTextLevel, dropdownRoles);
    fields.Action("OnClickSetting", this, &UIGuildMemberRoleSetting::OnClickSetting);
}

void UIGuildMemberRoleSetting::Show(std::span<const GuildRoleData> roles, const SocialCharacterData& member,
                                    std::uint8_t guildRole) {
    UIBase::Show();
    // Remembered for OnClickSetting, so that the request concerns the member shown here even if
    // another row is selected meanwhile.
    _characterId = member.id;
    UI::SetFormat(uiTextName, formatKeyName,
                  member.characterName.empty() ? LanguageManager::GetUnknowTitle()
                                               : Engine::Markup::Literal(member.characterName));
    UI::SetFormat(uiTextLevel, formatKeyLevel, Shown::N0(member.level));
    if (!dropdownRoles) {
        return;
    }
    // The leader's role stands first but is never given by this editor.
    std::vector<Engine::DropdownOption> options{{LanguageManager::GetText(UITextKeys::UI_LABEL_NONE)}};
    // Starting at 1 keeps each option's position equal to its role number, since "none" takes the
    // place of role 0. With the roles Leader, Officer and Member the options are none, Officer and
    // Member, and position 2 is role 2.
    for (std::size_t index = 1; index < roles.size(); ++index) {
        options.push_back({roles[index].roleName});
    }
    dropdownRoles->SetOptions(std::move(options));
    // The options have to be in place first, because the role number is a position among them. A
    // member with role 0 starts on "none".
    dropdownRoles->SetValueSilently(guildRole);
}

void UIGuildMemberRoleSetting::OnClickSetting() {
    // Without a dropdown the choice counts as 0 and is refused like "none".
    const int chosen = dropdownRoles ? dropdownRoles->Value() : 0;
    // Role numbers travel in 8 bits: 256 would be cut to 0, the leader's role, so anything above
    // 255 is refused before the cast.
    if (chosen <= 0 || chosen > 255) {
        SocialActions::ShowError(UITextKeys::UI_ERROR_INVALID_GUILD_ROLE);
        return;
    }
    IClientGuildHandlers* handlers = GuildHandlers();
    if (!handlers) {
        return;
    }
    // Hiding is part of the answer's callback and not of the click, so the editor stays open while
    // the request is under way.
    handlers->RequestChangeMemberGuildRole(
        {_characterId, static_cast<std::uint8_t>(chosen)},
        AnswerThen(&ClientGuildActions::ResponseChangeMemberGuildRole, this,
                   [](UIGuildMemberRoleSetting& view, const auto&) { view.Hide(); }));
}

void UIGuildMemberRoleSetting::OnDestroy() {
    uiTextName = nullptr;
    uiTextLevel = nullptr;
    dropdownRoles = nullptr;
}

// The panel

void UIGuild::Describe(Engine::Fields& fields) {
    UISocialGroupView::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyGuildName, formatKeyLeaderName, formatKeyLevel, formatKeySkillPoint,
                  formatKeyMessage, formatKeyMessage2, formatKeyScore, formatKeyRank, formatKeyGold, uiGuildCreate,
                  uiGuildRoleSetting, uiGuildMemberRoleSetting, uiRoleDialog, uiRolePrefab, uiRoleContainer,
                  uiSkillDialog, uiSkillPrefab, uiSkillContainer, uiGuildIcon, textGuildName, textLeaderName, textLevel,
                  textGold, textStone, textWood, uiGageExp, textSkillPoint, textMessage, textMessage2, textScore,
                  textRank, autoAcceptRequestsObjects, notAutoAcceptRequestsObjects, inputFieldMessage,
                  inputFieldMessage2, toggleAutoAcceptRequests, toggleNotAutoAcceptRequests, increaseExpField,
                  memberListEmptyObject);
    fields.Action("OnClickCreateGuild", this, &UIGuild::OnClickCreateGuild);
    fields.Action("OnClickIncreaseExp", this, &UIGuild::OnClickIncreaseExp);
    fields.Action("OnClickIncreaseGold", this, &UIGuild::OnClickIncreaseGold);
    fields.Action("OnClickChangeLeader", this, &UIGuild::OnClickChangeLeader);
    fields.Action("OnClickSetRole", this, &UIGuild::OnClickSetRole);
    fields.Action("OnClickSetMemberRole", this, &UIGuild::OnClickSetMemberRole);
    fields.Action("OnClickSetGuildMessage", this, &UIGuild::OnClickSetGuildMessage);
    fields.Action("OnClickSetGuildMessage2", this, &UIGuild::OnClickSetGuildMessage2);
    fields.Action("OnClickSetGuildIcon", this, &UIGuild::OnClickSetGuildIcon);
    fields.Action("OnClickLeaveGuild", this, &UIGuild::OnClickLeaveGuild);
}

// Null while no guild is joined. The pointer leads into `JoinedGuild` itself, so it is fetched
// anew for each use and not stored.
const GuildData* UIGuild::Guild() {
    return GameInstance::JoinedGuild ? &*GameInstance::JoinedGuild : nullptr;
}

// The id is read from the character, while the rest of the panel reads `JoinedGuild`. The two are
// separate sources, so an id above 0 does not prove that Guild() is set, and users of Guild()
// check it themselves.
int UIGuild::GetSocialId() const {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    return player ? player->GuildId() : 0;
}

// The 0 given without a guild means "no limit" to the base class.
int UIGuild::GetMaxMemberAmount() const {
    return Guild() ? Guild()->MaxMember() : 0;
}

// False without a guild, so leader-only buttons do nothing then; CanKick and IsRoleAvailable
// follow the same rule.
bool UIGuild::IsLeader(const std::string& characterId) const {
    return Guild() && Guild()->IsLeader(characterId);
}

bool UIGuild::CanKick(const std::string& characterId) const {
    return Guild() && Guild()->CanKick(characterId);
}

bool UIGuild::OwningCharacterIsLeader() const {
    return IsLeader(PlayerId());
}

bool UIGuild::OwningCharacterCanKick() const {
    return CanKick(PlayerId());
}

bool UIGuild::IsRoleAvailable(std::uint8_t guildRole) const {
    return Guild() && Guild()->IsRoleAvailable(guildRole);
}

// Needs `uiRolePrefab`; UpdateRoles returns before calling this when there is none. The same holds
// for SkillList and its prefab.
UIList& UIGuild::RoleList() {
    return UIList::Of(_roleList, *this, uiRolePrefab.Get(), uiRoleContainer.Get());
}

UIList& UIGuild::SkillList() {
    return UIList::Of(_skillList, *this, uiSkillPrefab.Get(), uiSkillContainer.Get());
}

// Single selection is set on each call, since the role dialog and OnClickSetRole handle one role
// at a time.
UIGuildRoleSelectionManager& UIGuild::RoleSelectionManager() {
    UIGuildRoleSelectionManager& manager = UIGuildRoleSelectionManager::Of(_roleSelectionManager, *this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

UIGuildSkillSelectionManager& UIGuild::SkillSelectionManager() {
    UIGuildSkillSelectionManager& manager = UIGuildSkillSelectionManager::Of(_skillSelectionManager, *this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

// The updater sits on the panel's own node and is added on first use. The field is handed over on
// each call, so a replaced `inputFieldMessage` is picked up. The other updaters below work the
// same way.
UIGuildMessageUpdater& UIGuild::GuildMessageUpdater() {
    UIGuildMessageUpdater& updater = GetNode().GetOrAddComponent<UIGuildMessageUpdater>();
    updater.inputField = inputFieldMessage;
    return updater;
}

UIGuildMessage2Updater& UIGuild::GuildMessage2Updater() {
    UIGuildMessage2Updater& updater = GetNode().GetOrAddComponent<UIGuildMessage2Updater>();
    updater.inputField = inputFieldMessage2;
    return updater;
}

UIGuildAutoAcceptRequestUpdater& UIGuild::GuildAutoAcceptRequestUpdater() {
    UIGuildAutoAcceptRequestUpdater& updater = GetNode().GetOrAddComponent<UIGuildAutoAcceptRequestUpdater>();
    updater.toggle = toggleAutoAcceptRequests;
    return updater;
}

UIGuildIconUpdater& UIGuild::GuildIconUpdater() {
    UIGuildIconUpdater& updater = GetNode().GetOrAddComponent<UIGuildIconUpdater>();
    updater.uiGuildIcon = uiGuildIcon;
    return updater;
}

// The kind of update is ignored: whatever changed, everything is drawn again. A null guild is
// skipped here, because leaving shows in the base's Update, which sees the id drop to 0, refreshes
// the texts and hides the member rows.
void UIGuild::UpdateGuildUIs(UpdateGuildMessage::UpdateType, const GuildData* guild) {
    if (!guild) {
        return;
    }
    memberAmount = guild->CountMember();
    // Reads Guild() by itself, while the three lists below are filled from the guild passed in.
    UpdateUIs();
    UpdateMembers(*guild);
    UpdateRoles(*guild);
    UpdateSkills(*guild);
}

// Fills the member rows from the guild's sorted members and keeps the selection on the same
// member, wherever the sorting now puts that member.
void UIGuild::UpdateMembers(const GuildData& guild) {
    UISocialCharacterSelectionManager& manager = MemberSelectionManager();
    const UISocialCharacter* selected = manager.SelectedUI();
    // Copied before the deselecting, because the rows are about to be filled with other members'
    // data.
    const std::string selectedId = selected ? selected->Data().id : std::string();
    manager.DeselectSelectedUI();
    manager.Clear();
    std::vector<std::uint8_t> roles;
    // Also fills `roles`, in which the entry at a position belongs to the member at that position.
    const std::vector<SocialCharacterData> members = guild.GetSortedMembers(roles);
    if (!uiMemberPrefab) {
        return;
    }
    UIGuildCharacter* reselected = nullptr;
    MemberList().GenerateViews<UIGuildCharacter>(
        members, [&](int index, const SocialCharacterData& member, UIGuildCharacter& ui) {
            // A member without an entry in `roles` gets the guild's lowest member role, so the
            // index never runs past the end.
            const std::uint8_t role = index < std::ssize(roles) ? roles[index] : guild.LowestMemberRole();
            // The panel and the position are set before Setup, so that they are already right when
            // the row takes its new data.
            ui.uiSocialGroup = this;
            ui.index = index;
            ui.Setup(member, role, guild.GetRole(role));
            manager.Add(&ui);
            // If the selected member has left the guild, no row matches and nothing is selected
            // afterwards.
            if (!selectedId.empty() && member.id == selectedId) {
                reselected = &ui;
            }
        });
    if (reselected) {
        // Done after the loop, once every row has been added to the manager; it opens the detail
        // dialog again with the new data.
        manager.Select(reselected);
    }
    UI::SetActive(memberListEmptyObject, members.empty());
}

void UIGuild::UpdateRoles(const GuildData& guild) {
    UIGuildRoleSelectionManager& manager = RoleSelectionManager();
    // Roles are told apart by position, so the position is read before the manager is cleared.
    // With position 2 selected, the row at 2 is selected again even if it now holds another role;
    // a negative position matches no row.
    const int selected = manager.IndexOf(manager.SelectedUI());
    manager.DeselectSelectedUI();
    manager.Clear();
    if (!uiRolePrefab) {
        return;
    }
    UIGuildRole* reselected = nullptr;
    RoleList().GenerateViews<UIGuildRole>(guild.GetRoles(), [&](int index, const GuildRoleData& role, UIGuildRole& ui) {
        ui.SetData(role);
        manager.Add(&ui);
        if (index == selected) {
            reselected = &ui;
        }
    });
    if (reselected) {
        manager.Select(reselected);
    }
}

void UIGuild::UpdateSkills(const GuildData& guild) {
    UIGuildSkillSelectionManager& manager = SkillSelectionManager();
    const UIGuildSkill* selected = manager.SelectedUI();
    // Skills are found again by data id, with 0 standing for "none selected".
    const int selectedId = selected && selected->Data().guildSkill ? selected->Data().guildSkill->DataId() : 0;
    manager.DeselectSelectedUI();
    manager.Clear();
    if (!uiSkillPrefab) {
        return;
    }
    std::vector<UIGuildSkillData> skills;
    // Goes through the game's guild skills and not just the ones this guild has raised; the guild
    // only supplies the level of each.
    for (const auto& [dataId, skill] : GameInstance::GuildSkills) {
        skills.push_back({skill, guild.GetSkillLevel(dataId)});
    }
    UIGuildSkill* reselected = nullptr;
    SkillList().GenerateViews<UIGuildSkill>(skills, [&](int, const UIGuildSkillData& skill, UIGuildSkill& ui) {
        ui.SetData(skill);
        // The drag handler is optional, and it is also looked for on inactive children, so a
        // switched-off one is still set up.
        if (auto* drag = ui.FindInChildren<UIGuildSkillDragHandler>(Engine::Inactive::Include)) {
            drag->SetupForSkills(&ui);
        }
        manager.Add(&ui);
        // The check against 0 keeps an empty selection from matching, and the second check keeps
        // an entry without a skill from being read.
        if (selectedId != 0 && skill.guildSkill && skill.guildSkill->DataId() == selectedId) {
            reselected = &ui;
        }
    });
    if (reselected) {
        manager.Select(reselected);
    }
}

// `message` is null without a guild, and `shown` is the caller's memory of the last text shown.
// That memory is not reset here; UpdateUIs does so before calling.
void UIGuild::UpdateMessage(const std::string* message, std::string& shown, TextWrapper* text,
                            const UILocaleKeySetting& format, InputFieldWrapper* input) {
    if (!message) {
        UI::SetFormat(text, format, "");
        UI::SetInput(input, "");
        return;
    }
    // An update that leaves the message alone must not touch the input field. If the guild's gold
    // changes while the leader is typing, the half-written text stays; only a new message replaces
    // it.
    if (*message != shown) {
        shown = *message;
        UI::SetFormat(text, format, Engine::Markup::Literal(shown));
        // The field gets the raw text and not the literal form used for display, so that sending
        // it again unedited gives the same message.
        UI::SetInput(input, shown);
    }
}

// Runs when the group id changes, when the panel opens and on each guild update. It has to work
// without a guild as well, when the names become the unknown title and the numbers 0.
void UIGuild::UpdateUIs() {
    const GuildData* guild = Guild();
    const GuildOptions options = guild ? GuildOptions::Read(guild->options) : GuildOptions{};
    if (uiGuildIcon) {
        uiGuildIcon->SetDataByDataId(options.iconDataId);
    }
    const auto number = [guild](int value) { return guild ? Shown::N0(value) : std::string("0"); };
    // Stone and wood use the format of the gold text.
    UI::SetFormat(textStone, formatKeyGold, number(options.currentStone));
    UI::SetFormat(textWood, formatKeyGold, number(options.currentWood));
    UI::SetFormat(textGuildName, formatKeyGuildName,
                  guild ? Engine::Markup::Literal(guild->guildName) : LanguageManager::GetUnknowTitle());
    UI::SetFormat(textLeaderName, formatKeyLeaderName,
                  guild ? Engine::Markup::Literal(guild->GetLeader().characterName)
                        : LanguageManager::GetUnknowTitle());
    UI::SetFormat(textLevel, formatKeyLevel, number(guild ? guild->level : 0));
    UI::SetFormat(textGold, formatKeyGold, number(guild ? guild->gold : 0));

    // Both stay 0 without a guild or an experience table, and the gauge is still updated with
    // them, so no old progress remains.
    int currentExp = 0;
    int nextLevelExp = 0;
    const GameInstance* game = GameInstance::Singleton();
    if (guild && game && game->socialSystemSetting && game->socialSystemSetting->guildExpTable) {
        game->socialSystemSetting->guildExpTable->GetProperCurrentByNextLevelExp(guild->level, guild->exp, currentExp,
                                                                                 nextLevelExp);
    }
    uiGageExp.Update(static_cast<float>(currentExp), static_cast<float>(nextLevelExp));
    UI::SetFormat(textSkillPoint, formatKeySkillPoint, number(guild ? guild->skillPoint : 0));

    if (!guild) {
        // Forgotten too, so that a guild joined later shows its messages and its choice.
        _guildMessage.clear();
        _guildMessage2.clear();
        _isAutoAcceptRequests = false;
    }
    UpdateMessage(guild ? &guild->guildMessage : nullptr, _guildMessage, textMessage, formatKeyMessage,
                  inputFieldMessage);
    UpdateMessage(guild ? &guild->guildMessage2 : nullptr, _guildMessage2, textMessage2, formatKeyMessage2,
                  inputFieldMessage2);
    // The toggles are set only when the guild's own choice changes, so an unrelated update does
    // not undo a choice the player has not sent yet. Without a guild they are reset each time.
    if (!guild || guild->autoAcceptRequests != _isAutoAcceptRequests) {
        _isAutoAcceptRequests = guild && guild->autoAcceptRequests;
        if (toggleAutoAcceptRequests) {
            toggleAutoAcceptRequests->SetOnSilently(_isAutoAcceptRequests);
        }
        if (toggleNotAutoAcceptRequests) {
            toggleNotAutoAcceptRequests->SetOnSilently(!_isAutoAcceptRequests);
        }
    }
    UI::SetFormat(textScore, formatKeyScore, number(guild ? guild->score : 0));
    // Rank 0 means unranked and is shown as "N/A" without the rank format.
    if (guild && guild->rank != 0) {
        UI::SetFormat(textRank, formatKeyRank, Shown::N0(guild->rank));
    } else {
        UI::SetText(textRank, "N/A");
    }
    UI::Switch(guild && guild->autoAcceptRequests, autoAcceptRequestsObjects, notAutoAcceptRequestsObjects);
    // This override replaces the base version, so it calls it to keep the in-group, leader and
    // kick objects switched.
    UISocialGroupView::UpdateUIs();
}

void UIGuild::OnClickCreateGuild() {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    const GameInstance* game = GameInstance::Singleton();
    // Does nothing for a character who is already in a group, going by the id the last Update
    // stored.
    if (!player || !game || !game->socialSystemSetting || !uiGuildCreate || currentSocialId >= 1) {
        return;
    }
    // With a required level of 10, a character at level 7 is told both numbers and the form stays
    // closed; level 10 is enough.
    if (const int needed = game->socialSystemSetting->createGuildRequiredLevel; player->Level() < needed) {
        ClientGenericActions::TellLevelNeeded(needed, player->Level());
        return;
    }
    uiGuildCreate->Show();
}

// Nothing means there is no input field, and then Donate stays silent. An empty or unreadable
// field gives 0 instead, which Donate answers with a message.
std::optional<int> UIGuild::DonationAmount() const {
    if (!increaseExpField) {
        return std::nullopt;
    }
    // What cannot be read counts as nothing, which is refused below.
    return UI::WholeNumberIn(increaseExpField.Get()).value_or(0);
}

// Shared by both donations: `available` reads what the character has, `send` is the command that
// gives it, and `refusal` is the message for an amount out of range.
void UIGuild::Donate(int (BasePlayerCharacterEntity::*available)() const, bool (BasePlayerCharacterEntity::*send)(int),
                     UITextKeys refusal) {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    const std::optional<int> amount = DonationAmount();
    if (!amount || !player) {
        return;
    }
    // With 50 available, 0 and 80 are refused and the field keeps what was typed; 1 to 50 are
    // sent.
    if (*amount < 1 || *amount > (player->*available)()) {
        ClientGenericActions::ClientReceiveGameMessage(refusal);
        return;
    }
    (player->*send)(*amount);
    // Set back to 0, which is refused, so that a second click does not donate the same amount
    // again.
    UI::SetInput(increaseExpField, "0");
}

void UIGuild::OnClickIncreaseExp() {
    Donate(&BasePlayerCharacterEntity::Exp, &BasePlayerCharacterEntity::CallCmdIncreaseGuildExp,
           UITextKeys::UI_ERROR_NOT_ALLOWED);
}

void UIGuild::OnClickIncreaseGold() {
    Donate(&BasePlayerCharacterEntity::Gold, &BasePlayerCharacterEntity::CallCmdIncreaseGuildGold,
           UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD);
}

// A player who is not the leader gets no message, while a leader with no member selected is told
// to choose one.
void UIGuild::OnClickChangeLeader() {
    if (!OwningCharacterIsLeader()) {
        return;
    }
    const std::optional<SocialCharacterData> member = ChosenMember();
    if (!member) {
        return;
    }
    // The name serves only the question; the request goes by the id. The id is copied into the
    // callback, so a selection that changes before the "yes" does not change who becomes leader.
    Ask(UITextKeys::UI_GUILD_CHANGE_LEADER,
        Engine::Text::Format(LanguageManager::GetText(UITextKeys::UI_GUILD_CHANGE_LEADER_DESCRIPTION),
                             Engine::Markup::Literal(member->characterName)),
        [memberId = member->id] {
            if (IClientGuildHandlers* handlers = GuildHandlers()) {
                handlers->RequestChangeGuildLeader({memberId}, [](const ResponseContext& context, AckResponseCode code,
                                                                  const ResponseChangeGuildLeaderMessage& response) {
                    ClientGuildActions::ResponseChangeGuildLeader(context, code, response);
                    ShowUnhandledResponseMessageDialog(code, response.message);
                });
            }
        });
}

// The selected row's position is the role's number, because UpdateRoles lists the roles in the
// guild's order.
void UIGuild::OnClickSetRole() {
    UIGuildRoleSelectionManager& manager = RoleSelectionManager();
    const GuildData* guild = Guild();
    const int index = manager.IndexOf(manager.SelectedUI());
    // A negative position means that no role is selected, and one above 255 would not survive the
    // cast to 8 bits.
    if (!OwningCharacterIsLeader() || !guild || index < 0 || index > 255 || !uiGuildRoleSetting) {
        return;
    }
    uiGuildRoleSetting->Show(static_cast<std::uint8_t>(index), guild->GetRole(static_cast<std::uint8_t>(index)));
}

void UIGuild::OnClickSetMemberRole() {
    const GuildData* guild = Guild();
    // The role number exists only on guild rows, so the selected row itself is needed and not just
    // its data. The cast gives null both for no selection and for another kind of row, and the
    // click then does nothing.
    const auto* member = dynamic_cast<const UIGuildCharacter*>(MemberSelectionManager().SelectedUI());
    if (!OwningCharacterIsLeader() || !guild || !member || !uiGuildMemberRoleSetting) {
        return;
    }
    uiGuildMemberRoleSetting->Show(guild->GetRoles(), member->Data(), member->GuildRole());
}

// Checks the standing and leaves the rest to the updater, which has just been given the current
// input field. The second message and the icon go the same way.
void UIGuild::OnClickSetGuildMessage() {
    if (OwningCharacterIsLeader()) {
        GuildMessageUpdater().UpdateData();
    }
}

void UIGuild::OnClickSetGuildMessage2() {
    if (OwningCharacterIsLeader()) {
        GuildMessage2Updater().UpdateData();
    }
}

void UIGuild::OnClickSetGuildIcon() {
    if (OwningCharacterIsLeader()) {
        GuildIconUpdater().UpdateData();
    }
}

void UIGuild::OnClickLeaveGuild() {
    // Nothing is captured, as the request names neither a guild nor a character. The player's
    // standing is not checked here.
    Ask(UITextKeys::UI_GUILD_LEAVE, LanguageManager::GetText(UITextKeys::UI_GUILD_LEAVE_DESCRIPTION), [] {
        if (IClientGuildHandlers* handlers = GuildHandlers()) {
            handlers->RequestLeaveGuild(
                [](const ResponseContext& context, AckResponseCode code, const ResponseLeaveGuildMessage& response) {
                    ClientGuildActions::ResponseLeaveGuild(context, code, response);
                    ShowUnhandledResponseMessageDialog(code, response.message);
                });
        }
    });
}

// Roles and skills each have the same pairing of list and dialog as the members in the base class:
// selecting fills and shows the dialog, and hiding it deselects.
void UIGuild::OnSelectRole(UIGuildRole& ui) {
    if (uiRoleDialog) {
        uiRoleDialog->selectionManager = &RoleSelectionManager();
        uiRoleDialog->SetData(ui.Data());
        uiRoleDialog->Show();
    }
}

void UIGuild::OnDeselectRole(UIGuildRole&) {
    if (uiRoleDialog) {
        // Hiding would otherwise call OnRoleDialogHide and start a second deselecting in the
        // middle of this one.
        uiRoleDialog->onHide.Remove(this, &UIGuild::OnRoleDialogHide);
        uiRoleDialog->Hide();
        uiRoleDialog->onHide.Add(this, &UIGuild::OnRoleDialogHide);
    }
}

// Reached when the dialog is closed other than through OnDeselectRole, so that no row stays
// selected without its dialog.
void UIGuild::OnRoleDialogHide() {
    RoleSelectionManager().DeselectSelectedUI();
}

void UIGuild::OnSelectSkill(UIGuildSkill& ui) {
    if (uiSkillDialog) {
        uiSkillDialog->selectionManager = &SkillSelectionManager();
        uiSkillDialog->SetData(ui.Data());
        uiSkillDialog->Show();
    }
}

void UIGuild::OnDeselectSkill(UIGuildSkill&) {
    if (uiSkillDialog) {
        // The same guard as for the role dialog: the listener is taken off only while the dialog
        // is hidden from here.
        uiSkillDialog->onHide.Remove(this, &UIGuild::OnSkillDialogHide);
        uiSkillDialog->Hide();
        uiSkillDialog->onHide.Add(this, &UIGuild::OnSkillDialogHide);
    }
}

void UIGuild::OnSkillDialogHide() {
    SkillSelectionManager().DeselectSelectedUI();
}

void UIGuild::OnGuildUpdated(UpdateGuildMessage::UpdateType updateType, const GuildData* guild) {
    UpdateGuildUIs(updateType, guild);
}

// The selection handlers are attached before the first draw, so a row selected during it already
// reaches its dialog.
void UIGuild::OnEnable() {
    UISocialGroupView::OnEnable();
    UIGuildRoleSelectionManager& roles = RoleSelectionManager();
    roles.eventOnSelect.Add(this, &UIGuild::OnSelectRole);
    roles.eventOnDeselect.Add(this, &UIGuild::OnDeselectRole);
    UIGuildSkillSelectionManager& skills = SkillSelectionManager();
    skills.eventOnSelect.Add(this, &UIGuild::OnSelectSkill);
    skills.eventOnDeselect.Add(this, &UIGuild::OnDeselectSkill);
    if (uiRoleDialog) {
        uiRoleDialog->onHide.Add(this, &UIGuild::OnRoleDialogHide);
    }
    if (uiSkillDialog) {
        uiSkillDialog->onHide.Add(this, &UIGuild::OnSkillDialogHide);
    }
    // The first draw catches up on updates that came while the panel was closed and not listening.
    // The type passed has no effect, since UpdateGuildUIs ignores it.
    UpdateGuildUIs(UpdateGuildMessage::UpdateType::Create, Guild());
    ClientGuildActions::onNotifyGuildUpdated.Add(this, &UIGuild::OnGuildUpdated);
}

void UIGuild::OnDisable() {
    UISocialGroupView::OnDisable();
    // The creation form is a separate view, so it is closed along with the panel.
    UI::SetVisible(uiGuildCreate, false);
    if (uiRoleDialog) {
        uiRoleDialog->onHide.Remove(this, &UIGuild::OnRoleDialogHide);
    }
    if (uiSkillDialog) {
        uiSkillDialog->onHide.Remove(this, &UIGuild::OnSkillDialogHide);
    }
    RoleSelectionManager().DeselectSelectedUI();
    SkillSelectionManager().DeselectSelectedUI();
    // A closed panel no longer redraws itself on guild updates; OnEnable draws the current state
    // when it opens again.
    ClientGuildActions::onNotifyGuildUpdated.Remove(this, &UIGuild::OnGuildUpdated);
}

void UIGuild::OnDestroy() {
    // The base clears the members it declares, its events and the online ids; what follows are
    // references this class adds.
    UISocialGroupView::OnDestroy();
    uiGuildCreate = nullptr;
    uiGuildRoleSetting = nullptr;
    uiGuildMemberRoleSetting = nullptr;
    uiRoleDialog = nullptr;
    uiSkillDialog = nullptr;
    _roleList = nullptr;
    _skillList = nullptr;
    _roleSelectionManager = nullptr;
    _skillSelectionManager = nullptr;
}

} // namespace Fenwyr

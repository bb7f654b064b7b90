/*
 * Links the guild settings controls to the joined guild. On enable a component copies the guild's
 * current value into its field or toggle, and its UpdateData action sends what the control holds
 * at that moment to the guild handlers. The controls are not filled again here until the next
 * enable, so an edit in progress is left alone. The guild's name works differently: it is read
 * again on each Update.
 */
#include "ui/social/guild/ui_guild_updaters.hpp"

#include "engine/render/markup.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

IClientGuildHandlers* GuildHandlers() {
    return GameInstance::ClientGuildHandlers.Get();
}

} // namespace

void UIGuildMessageUpdater::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, inputField);
    fields.Action("UpdateData", this, &UIGuildMessageUpdater::UpdateData);
}

void UIGuildMessageUpdater::UpdateData() {
    // Nothing is sent unless both handlers and field are there. The answer goes straight to
    // ClientGuildActions, so the component need not outlive the request.
    if (IClientGuildHandlers* handlers = GuildHandlers(); handlers && inputField) {
        handlers->RequestChangeGuildMessage({UI::TextOf(inputField)}, &ClientGuildActions::ResponseChangeGuildMessage);
    }
}

void UIGuildMessageUpdater::OnEnable() {
    // JoinedGuild is empty outside a guild, so it is tested before it is read; the field then
    // keeps its text.
    if (inputField && GameInstance::JoinedGuild) {
        UI::SetInput(inputField, GameInstance::JoinedGuild->guildMessage);
    }
}

void UIGuildMessage2Updater::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, inputField);
    fields.Action("UpdateData", this, &UIGuildMessage2Updater::UpdateData);
}

void UIGuildMessage2Updater::UpdateData() {
    if (IClientGuildHandlers* handlers = GuildHandlers(); handlers && inputField) {
        handlers->RequestChangeGuildMessage2({UI::TextOf(inputField)},
                                             &ClientGuildActions::ResponseChangeGuildMessage2);
    }
}

void UIGuildMessage2Updater::OnEnable() {
    if (inputField && GameInstance::JoinedGuild) {
        UI::SetInput(inputField, GameInstance::JoinedGuild->guildMessage2);
    }
}

void UIGuildAutoAcceptRequestUpdater::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, toggle, toggleOff);
    fields.Action("UpdateData", this, &UIGuildAutoAcceptRequestUpdater::UpdateData);
}

void UIGuildAutoAcceptRequestUpdater::UpdateData() {
    if (IClientGuildHandlers* handlers = GuildHandlers(); handlers && toggle) {
        handlers->RequestChangeGuildAutoAcceptRequests({toggle->IsOn()},
                                                       &ClientGuildActions::ResponseChangeGuildAutoAcceptRequests);
    }
}

void UIGuildAutoAcceptRequestUpdater::OnEnable() {
    if (!GameInstance::JoinedGuild) {
        return;
    }
    const bool isOn = GameInstance::JoinedGuild->autoAcceptRequests;
    UI::SetOn(toggle, isOn);
    // The second toggle mirrors the first: accepting gives on and off, not accepting gives off and
    // on. UpdateData reads the first alone.
    UI::SetOn(toggleOff, !isOn);
}

void UIGuildName::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyGuildName, textGuildName);
}

void UIGuildName::Update() {
    if (!textGuildName) {
        return;
    }
    const bool hasGuild = GameInstance::JoinedGuild.has_value();
    // The arguments are worked out before the call, so the name has to be read behind hasGuild;
    // SetFormatIf could not prevent the read.
    UI::SetFormatIf(hasGuild, textGuildName, formatKeyGuildName,
                    hasGuild ? Engine::Markup::Literal(GameInstance::JoinedGuild->guildName) : std::string());
}

} // namespace Fenwyr

/*
 * Runs the guild search window, the rows it lists, the window of an invitation and the badge of
 * join requests. A search goes from the input field to the guild handlers, and its answer rebuilds
 * the rows and gives the selection back to the guild that had it. Selecting a row fills and opens
 * the detail dialog, which is itself a UIGuildListEntry and so can send the join request; closing
 * that dialog clears the selection in turn. Requests go through the handlers held by GameInstance,
 * which are fetched for each use and tested for null.
 */
#include "ui/social/guild/ui_guild_list.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "net/server/registries/default_server_guild_handlers.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/count_badge.hpp"
#include "ui/social/guild/guild_options.hpp"
#include "ui/social/guild/ui_guild_icon.hpp"

namespace Fenwyr {

namespace {

constexpr int kListLimit = 50;

IClientGuildHandlers* GuildHandlers() {
    return GameInstance::ClientGuildHandlers.Get();
}

} // namespace

// One guild

void UIGuildListEntry::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyGuildName, formatKeyLevel, formatKeyMessage, formatKeyScore, formatKeyRank,
                  formatKeyMemberAmount, uiGuildIcon, textGuildName, textLevel, textMessage, textScore, textRank,
                  textMemberAmount, autoAcceptRequestsObjects, notAutoAcceptRequestsObjects, onGuildRequested);
    fields.Action("OnClickSendGuildRequest", this, &UIGuildListEntry::OnClickSendGuildRequest);
}

void UIGuildListEntry::UpdateData() {
    const GuildListEntry& guild = Data();
    if (uiGuildIcon) {
        uiGuildIcon->SetDataByDataId(GuildOptions::Read(guild.Options).iconDataId);
    }
    // The name and the message are typed by players, so they go through Markup::Literal to be
    // shown as written instead of being read as markup.
    UI::SetFormat(textGuildName, formatKeyGuildName, Engine::Markup::Literal(guild.GuildName));
    UI::SetFormat(textLevel, formatKeyLevel, Shown::N0(guild.Level));
    UI::SetFormat(textScore, formatKeyScore, Shown::N0(guild.Score));
    UI::SetFormat(textMessage, formatKeyMessage, Engine::Markup::Literal(guild.GuildMessage));
    UI::SetFormat(textRank, formatKeyRank, Shown::N0(guild.Rank));
    UI::SetFormat(textMemberAmount, formatKeyMemberAmount, Shown::N0(guild.CurrentMembers),
                  Shown::N0(guild.MaxMembers));
    UI::Switch(guild.AutoAcceptRequests, autoAcceptRequestsObjects, notAutoAcceptRequestsObjects);
}

void UIGuildListEntry::OnClickSendGuildRequest() {
    IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get();
    if (!dialogs) {
        return;
    }
    const int guildId = Data().Id;
    MessageDialog question;
    question.title = LanguageManager::GetText(UITextKeys::UI_GUILD_REQUEST);
    question.description = Engine::Text::Format(LanguageManager::GetText(UITextKeys::UI_GUILD_REQUEST_DESCRIPTION),
                                                Engine::Markup::Literal(Data().GuildName));
    question.showButtonOkay = false;
    question.showButtonYes = true;
    question.showButtonNo = true;
    // The guild is the one that was asked about, whatever the entry shows by the time of the answer.
    question.onClickYes = [self = Engine::Ref<UIGuildListEntry>(this), guildId] {
        IClientGuildHandlers* handlers = GuildHandlers();
        if (!handlers) {
            return;
        }
        handlers->RequestSendGuildRequest({guildId}, [self](const ResponseContext& context, AckResponseCode code,
                                                            const ResponseSendGuildRequestMessage& response) {
            ClientGuildActions::ResponseSendGuildRequest(context, code, response);
            // True means that the answer was a failure and has been shown to the player, so the
            // event is raised for a request that went through.
            if (!ShowUnhandledResponseMessageDialog(code, response.message) && self) {
                self->onGuildRequested.Raise();
            }
        });
    };
    dialogs->ShowMessageDialog(std::move(question));
}

void UIGuildListEntry::OnDestroy() {
    onGuildRequested.Clear();
    uiGuildIcon = nullptr;
}

// The search

void UIGuildList::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, listEmptyObject, uiDialog, uiPrefab, uiContainer, inputFind, fieldOptions);
    fields.Action("OnClickFind", this, &UIGuildList::OnClickFind);
    fields.Action("OnClickRefresh", this, &UIGuildList::OnClickRefresh);
    fields.Action("RequestFindGuilds", this, &UIGuildList::RequestFindGuilds);
}

UIList& UIGuildList::CacheList() const {
    return UIList::Of(*this, uiPrefab, uiContainer);
}

UIGuildListSelectionManager& UIGuildList::CacheSelectionManager() const {
    UIGuildListSelectionManager& manager = UIGuildListSelectionManager::Of(*this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

void UIGuildList::OnClickFind() {
    RequestFindGuilds(UI::TextOf(inputFind));
}

// The field is cleared first because OnClickFind reads the name back from it.
void UIGuildList::OnClickRefresh() {
    UI::SetInput(inputFind, "");
    OnClickFind();
}

void UIGuildList::RequestFindGuilds(const std::string& guildName) {
    IClientGuildHandlers* handlers = GuildHandlers();
    if (!handlers) {
        return;
    }
    handlers->RequestFindGuilds(
        {guildName, 0, kListLimit, fieldOptions},
        AnswerThen(&ClientGuildActions::ResponseFindGuilds, this,
                   [](UIGuildList& view, const auto& answer) { view.UpdateFoundGuildsUIs(answer.guilds); }));
}

// Rebuilds the rows and keeps the selection by guild id, since a row object may come to show
// another guild. With guild 7 selected and 3, 7 and 9 in the answer, the row given 7 is selected
// again; if 7 is missing, nothing is selected and the dialog stays closed.
void UIGuildList::UpdateFoundGuildsUIs(std::span<const GuildListEntry> guilds) {
    UIGuildListSelectionManager& manager = CacheSelectionManager();
    const UIGuildListEntry* selected = manager.SelectedUI();
    // Read before the deselection below, after which the manager has no selected row to ask. 0
    // stands for no selection.
    const int selectedId = selected ? selected->Data().Id : 0;
    manager.DeselectSelectedUI();
    manager.Clear();
    UIGuildListEntry* reselected = nullptr;
    CacheList().GenerateViews<UIGuildListEntry>(guilds, [&](int, const GuildListEntry& guild, UIGuildListEntry& ui) {
        ui.SetData(guild);
        manager.Add(&ui);
        if (selectedId != 0 && guild.Id == selectedId) {
            reselected = &ui;
        }
    });
    // Selecting waits until the rows are built, because OnSelect hands the row's data to the
    // dialog and needs SetData to have run.
    if (reselected) {
        manager.Select(reselected);
    }
    UI::SetActive(listEmptyObject, guilds.empty());
}

void UIGuildList::OnSelect(UIGuildListEntry& ui) {
    if (uiDialog) {
        uiDialog->SetData(ui.Data());
        uiDialog->Show();
    }
}

// Hiding the dialog raises onHide, and OnDialogHide would then ask for a deselection in the middle
// of this one. The listener is therefore taken off for the Hide and put back after it, so that
// closing the dialog by hand still clears the selection.
void UIGuildList::OnDeselect(UIGuildListEntry&) {
    if (!uiDialog) {
        return;
    }
    uiDialog->onHide.Remove(this, &UIGuildList::OnDialogHide);
    uiDialog->Hide();
    uiDialog->onHide.Add(this, &UIGuildList::OnDialogHide);
}

void UIGuildList::OnDialogHide() {
    CacheSelectionManager().DeselectSelectedUI();
}

void UIGuildList::OnEnable() {
    UIGuildListSelectionManager& manager = CacheSelectionManager();
    manager.eventOnSelect.Add(this, &UIGuildList::OnSelect);
    manager.eventOnDeselect.Add(this, &UIGuildList::OnDeselect);
    if (uiDialog) {
        uiDialog->onHide.Add(this, &UIGuildList::OnDialogHide);
    }
    UI::SetInput(inputFind, "");
    OnClickFind();
}

void UIGuildList::OnDisable() {
    if (uiDialog) {
        uiDialog->onHide.Remove(this, &UIGuildList::OnDialogHide);
    }
    CacheSelectionManager().DeselectSelectedUI();
}

// An invitation

void UIGuildInvitation::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyName, formatKeyLevel, formatKeyGuildName, formatKeyGuildLevel, formatKeyTimeLeft,
                  uiTextName, uiTextLevel, uiTextGuildName, uiTextGuildLevel, uiTextTimeLeft);
    fields.Action("OnClickAccept", this, &UIGuildInvitation::OnClickAccept);
    fields.Action("OnClickDecline", this, &UIGuildInvitation::OnClickDecline);
}

// The time left is not written here because it changes by the frame: UIInvitationEntry::Update
// writes it.
void UIGuildInvitation::UpdateData() {
    const GuildInvitationData& invitation = Data();
    UI::SetFormat(uiTextName, formatKeyName, Engine::Markup::Literal(invitation.InviterName));
    UI::SetFormat(uiTextLevel, formatKeyLevel, Shown::N0(invitation.InviterLevel));
    UI::SetFormat(uiTextGuildName, formatKeyGuildName, Engine::Markup::Literal(invitation.GuildName));
    UI::SetFormat(uiTextGuildLevel, formatKeyGuildLevel, Shown::N0(invitation.GuildLevel));
}

// Open starts the countdown with the server's own constant, so a change of that duration carries
// over to the window. The round trip is taken off it: a duration of 30000 with a round trip of 200
// would close the window after 29.8 seconds.
int UIGuildInvitation::OpenMilliseconds() const {
    return DefaultServerGuildHandlers::GuildInvitationDuration;
}

void UIGuildInvitation::OnClickAccept() {
    IClientGuildHandlers* handlers = GuildHandlers();
    if (!handlers) {
        return;
    }
    // The window stays open until the answer. HideIfStillShowing notes the guild and the inviter
    // now, so an answer about guild 4 leaves the window alone if an invitation from guild 9 has
    // replaced it meanwhile.
    handlers->RequestAcceptGuildInvitation({Data().GuildId, Data().InviterId},
                                           AnswerThen(&ClientGuildActions::ResponseAcceptGuildInvitation, this,
                                                      HideIfStillShowing(Data(), &GuildInvitationData::GuildId)));
}

void UIGuildInvitation::OnClickDecline() {
    if (IClientGuildHandlers* handlers = GuildHandlers()) {
        handlers->RequestDeclineGuildInvitation({Data().GuildId, Data().InviterId},
                                                AnswerThen(&ClientGuildActions::ResponseDeclineGuildInvitation, this,
                                                           HideIfStillShowing(Data(), &GuildInvitationData::GuildId)));
    }
    // Comes after the request, which reads Data(), and runs without handlers too, so the window
    // closes in either case.
    Hide();
}

// The badge

void UIGuildRequestNotification::Refresh() {
    if (IClientGuildHandlers* handlers = GuildHandlers()) {
        handlers->RequestGuildRequestNotification(
            ShowCountAfter(&ClientGuildActions::ResponseGuildRequestNotification));
    } else {
        // Without handlers no answer will come, so the count is cleared here rather than left at
        // its old number.
        SetNotificationCount(0);
    }
}

} // namespace Fenwyr

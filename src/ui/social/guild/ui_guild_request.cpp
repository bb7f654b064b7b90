/*
 * Fills the list of characters waiting to join the guild: each enable asks for the requests, and
 * the answer goes to the base list, which rebuilds its rows. A refresh also reaches the badges in
 * the scenes, so that list and count stay in step.
 */
#include "ui/social/guild/ui_guild_request.hpp"

#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "ui/social/guild/ui_guild_list.hpp"

namespace Fenwyr {

UIGuildRequest::UIGuildRequest()
    : UISocialCharacterList({SocialAction::AcceptGuildRequest, SocialAction::DeclineGuildRequest}) {}

void UIGuildRequest::Describe(Engine::Fields& fields) {
    UISocialCharacterList::Describe(fields);
    fields.Action("Refresh", this, &UIGuildRequest::Refresh);
}

void UIGuildRequest::OnEnable() {
    UISocialCharacterList::OnEnable();
    Refresh();
}

void UIGuildRequest::Refresh() {
    if (IClientGuildHandlers* handlers = GameInstance::ClientGuildHandlers.Get()) {
        handlers->RequestGetGuildRequests({0, 50}, AnswerThen(&ClientGuildActions::ResponseGetGuildRequests, this,
                                                              [](UIGuildRequest& view, const auto& answer) {
                                                                  view.UpdateGuildRequestsUIs(answer.guildRequests);
                                                              }));
    }
    // Outside the test above, because without handlers a badge still has to drop its count to 0.
    for (UIGuildRequestNotification* badge : Engine::Scenes::FindAll<UIGuildRequestNotification>()) {
        badge->Refresh();
    }
}

} // namespace Fenwyr

/*
 * Shows what founding a guild costs against what the player has, then sends the typed name and
 * handles the answer. The costs are read when the panel is enabled. A click checks the player's
 * level, locks the panel through `_busy` and sends the request. The callback unlocks it whatever
 * the outcome, and on success empties the name, raises `onGuildCreate` and hides the panel.
 */
#include "ui/social/guild/ui_guild_create.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"

namespace Fenwyr {

void UIGuildCreate::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySimpleRequireGold,
                  formatKeyRequireCash, formatKeyRequireCashNotEnough, formatKeySimpleRequireCash, inputFieldGuildName,
                  uiRequireItemAmounts, uiRequireCurrencyAmounts, uiTextRequireGold, uiTextSimpleRequireGold,
                  uiTextRequireCash, uiTextSimpleRequireCash, onGuildCreate);
    fields.Action("OnClickCreate", this, &UIGuildCreate::OnClickCreate);
}

// Without the social settings there are no costs to read, so the texts and lists stay as they are.
void UIGuildCreate::OnEnable() {
    _busy = false;
    const GameInstance* game = GameInstance::Singleton();
    if (!game || !game->socialSystemSetting) {
        return;
    }
    const SocialSystemSetting& setting = *game->socialSystemSetting;
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    // Without a playing character both amounts count as 0, and the costs are still shown.
    const int gold = player ? player->Gold() : 0;
    const int cash = player ? player->UserCash() : 0;
    UI::ShowGoldCost(uiTextRequireGold, formatKeyRequireGold, formatKeyRequireGoldNotEnough, gold,
                     setting.createGuildRequiredGold);
    UI::SetFormat(uiTextSimpleRequireGold, formatKeySimpleRequireGold, Shown::N0(setting.createGuildRequiredGold));
    // Having exactly the cost is enough: at a cost of 100, 99 cash takes the not-enough format and
    // 100 the ordinary one.
    UI::SetFormat(uiTextRequireCash,
                  cash < setting.createGuildRequiredCash ? formatKeyRequireCashNotEnough : formatKeyRequireCash,
                  Shown::N0(cash), Shown::N0(setting.createGuildRequiredCash));
    UI::SetFormat(uiTextSimpleRequireCash, formatKeySimpleRequireCash, Shown::N0(setting.createGuildRequiredCash));
    if (uiRequireItemAmounts) {
        // The display type is set first, so it is already in place when `SetData` hands over the
        // amounts.
        uiRequireItemAmounts->displayType = UIItemAmounts::DisplayType::Requirement;
        uiRequireItemAmounts->Show();
        uiRequireItemAmounts->SetData(setting.CreateGuildRequireItems());
    }
    if (uiRequireCurrencyAmounts) {
        uiRequireCurrencyAmounts->displayType = UICurrencyAmounts::DisplayType::Requirement;
        uiRequireCurrencyAmounts->Show();
        uiRequireCurrencyAmounts->SetData(setting.CreateGuildRequireCurrencies());
    }
}

void UIGuildCreate::OnClickCreate() {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    const GameInstance* game = GameInstance::Singleton();
    IClientGuildHandlers* handlers = GameInstance::ClientGuildHandlers.Get();
    if (!player || !game || !game->socialSystemSetting || !handlers || _busy) {
        return;
    }
    // Only the level is tested before sending: with 10 needed, level 9 gets the message and level
    // 10 goes on.
    if (const int needed = game->socialSystemSetting->createGuildRequiredLevel; player->Level() < needed) {
        ClientGenericActions::TellLevelNeeded(needed, player->Level());
        return;
    }
    // Locked before the request goes out, so a second click returns early and an answer that came
    // at once would still find the lock to release.
    _busy = true;
    UI::SetInteractable(inputFieldGuildName, false);
    handlers->RequestCreateGuild(
        {UI::TextOf(inputFieldGuildName)},
        AnswerToView(this, &UIGuildCreate::CreateGuildCallback, &ClientGuildActions::ResponseCreateGuild));
}

void UIGuildCreate::CreateGuildCallback(const ResponseContext& context, AckResponseCode code,
                                        const ResponseCreateGuildMessage& response) {
    // Unlocking comes before the early return below, so a refused name stays in the field and can
    // be edited and sent again.
    _busy = false;
    UI::SetInteractable(inputFieldGuildName, true);
    ClientGuildActions::ResponseCreateGuild(context, code, response);
    if (ShowUnhandledResponseMessageDialog(code, response.message)) {
        return;
    }
    UI::SetInput(inputFieldGuildName, "");
    // Raised before `Hide`, so listeners run while the panel has not yet been told to hide.
    onGuildCreate.Raise();
    Hide();
}

void UIGuildCreate::OnDestroy() {
    onGuildCreate.Clear();
    inputFieldGuildName = nullptr;
}

} // namespace Fenwyr

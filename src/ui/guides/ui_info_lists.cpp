/*
 * Fills three lists of rows: a ranking, today's events and the bonuses of an item. Events and
 * bonuses come from data at hand and are written at once. The ranking is cleared at once but
 * filled later, by the callback that takes the server's answer. All three clear their rows first,
 * so an early return leaves an empty list and not an old one.
 */
#include "ui/guides/ui_info_lists.hpp"

#include "core/text/shown.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/render/markup.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/friend_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/client/hubs/client_friend_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "net/protocol/friend_messages.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UILeaderBoard::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, category, currency, uiLeaderBoardItem, content, reward);
    fields.Action("OnClickSetCategory", this, &UILeaderBoard::OnClickSetCategory);
    fields.Action("OnClickSetCurrency", this, &UILeaderBoard::OnClickSetCurrency);
    fields.Action("GetLeaderBoard", this, &UILeaderBoard::GetLeaderBoard);
}

void UILeaderBoard::OnClickSetCategory(int value) {
    category = value;
    // A currency left over would win in GetLeaderBoard, which then sends kCurrencyCategory and
    // ignores the category set here.
    currency = nullptr;
    GetLeaderBoard();
}

void UILeaderBoard::OnClickSetCurrency(Currency* value) {
    category = kCurrencyCategory;
    currency = value;
    GetLeaderBoard();
}

// Gives each request a number, which the callback keeps. If request 5 goes out before request 4 is
// answered, the answer to 4 finds the count at 5 and its rows are dropped, though a failure is
// still reported. The callback tests its reference to the panel before it reads the count, because
// the answer can come after the panel is gone.
void UILeaderBoard::GetLeaderBoard() {
    constexpr int kRanks = 10;

    Rows().Clear();
    UI::SetActive(reward, currency && currency->canResetWeekly);
    if (!GameInstance::ClientFriendHandlers) {
        return;
    }
    // The request's `skip` carries the category.
    GameInstance::ClientFriendHandlers->RequestLeaderBoardCurrency(
        {.dataId = currency ? currency->DataId() : 0, .skip = currency ? kCurrencyCategory : category, .limit = kRanks},
        [self = Engine::Ref(this), request = ++_requestCount](const ResponseContext& context, AckResponseCode code,
                                                              const ResponseLeaderBoardCurrencyMessage& response) {
            ClientFriendActions::ResponseLeaderBoardCurrency(context, code, response);
            if (!ShowUnhandledResponseMessageDialog(code, response.message) && self && self->_requestCount == request) {
                self->UpdateFoundCharactersUIs(response.score);
            }
        });
}

void UILeaderBoard::UpdateFoundCharactersUIs(std::span<const SocialCharacterData> foundCharacters) const {
    constexpr Color kOwnColor{0, 0, 1, 1};

    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    const PlainRows rows = Rows();
    // The rank is the place in the answer, from 1 upwards; nothing is sorted here, and equal
    // scores get different ranks.
    int rank = 0;
    for (const SocialCharacterData& entry : foundCharacters) {
        rows.Add({.text = fmt::format("{}-{}", ++rank, Engine::Markup::Literal(entry.characterName)),
                  .color = player && player->Id() == entry.id ? std::optional(kOwnColor) : std::nullopt,
                  .value = Shown::N0(entry.amount)});
    }
}

void UIEventPanel::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiEventPrefab, content);
    fields.Action("ShowEvents", this, &UIEventPanel::ShowEvents);
}

void UIEventPanel::ShowEvents() const {
    const PlainRows rows = Rows();
    rows.Clear();
    const GameInstance* game = GameInstance::Singleton();
    if (!game || !game->gameplayRule) {
        return;
    }
    const std::int64_t now = GameAccess::ServerTimestampOrNow();
    // The timestamp is in milliseconds and the clock takes seconds. The weekday is that of local
    // time, so the list can change at a different moment than the UTC day.
    const auto today = static_cast<DayOfWeek>(Engine::Clock::ToLocal(now / 1000).weekday);
    for (const ItemDropTable* event : game->gameplayRule->AllEvents) {
        // An event with startOnStart is listed on every day, one with only autoStart on its own
        // weekday, and one with neither not at all.
        if (event && (event->startOnStart || (event->autoStart && event->dayOfWeek == today))) {
            rows.Add({event->Icon, event->Title()});
        }
    }
}

void UIBonusList::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiEventPrefab, content);
}

void UIBonusList::ShowItem(const CharacterItem& item) const {
    const PlainRows rows = Rows();
    rows.Clear();
    // An empty slot, an item that is no equipment and equipment without a bonus table all end in
    // null, and the list stays cleared.
    const IEquipmentItem* equipment = IsEmptySlot(item) ? nullptr : item.GetEquipmentItem();
    if (const ItemRandomByWeightTable* bonuses = equipment ? equipment->RandomBonus() : nullptr) {
        for (const ItemRandomByWeight& bonus : bonuses->CacheRandomItems()) {
            if (bonus.item) {
                rows.Add({.text = bonus.item->Title()});
            }
        }
    }
}

} // namespace Fenwyr

#include "ui/hud/ui_game_message_handler.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "entities/player/components/dealing_character_items.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/client/client_generic_actions.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <optional>

namespace Fenwyr {
namespace {

/// Experience, gold and currency notes stay so long, whatever `visibleDuration` says.
constexpr float kInfoChatDuration = 10.0f;

/// The most toasts that stand in the stack at once. It hangs from the top of the screen, and four rows, each of two
/// lines at most, end well above the middle, where the fight goes on; a fifth lets the stalest go.
constexpr std::size_t kMostToastsStacked = 4;

/// Why the player was carried off to another map, how a round of the siege ended, and a quest lost with the ride it
/// needed. They come just after the arrival, while the map is still loading in and its banner takes the eye, or in the
/// thick of a fight, so they stay as long as the reward notes.
constexpr UITextKeys kMessagesStayingLong[] = {UITextKeys::UI_LABEL_MAP_TIME_IS_UP,
                                               UITextKeys::UI_LABEL_RUN_WON,
                                               UITextKeys::UI_LABEL_FOE_FALLEN_SENT_ON,
                                               UITextKeys::UI_LABEL_TAKEN_ALONG,
                                               UITextKeys::UI_LABEL_SENT_BACK_BY_HOLDERS,
                                               UITextKeys::UI_LABEL_FELL_AND_CARRIED_BACK,
                                               UITextKeys::UI_LABEL_GUILD_WAR_ROUND_NO_WINNER,
                                               UITextKeys::UI_LABEL_QUEST_FAILED_OFF_RIDE,
                                               UITextKeys::UI_LABEL_QUEST_FAILED_AWAY_FROM_RIDE};

/// What the view must know of a filled-in notice besides its words. A notice that is not listed stays for
/// `visibleDuration`, and every argument of it that reads as a number is written in the player's marks.
struct NoticeTraits {
    UIFormatKeys format;
    /// Stays as long as the reward notes, for the reasons of `kMessagesStayingLong`.
    bool staysLong = false;
    /// How many arguments it begins with that are names or titles. A guild's name reads as its founder typed it and a
    /// title as the screen shows it, even where one looks like a number, such as a heap of gold titled "2.000" on a
    /// Turkish screen.
    std::size_t leadingNames = 0;
    /// The place of the argument that is an item's id, shown by the item's title in the player's language.
    std::optional<std::size_t> itemArgument;
    /// The same for a map's id.
    std::optional<std::size_t> mapArgument;
    /// The same for a currency's id.
    std::optional<std::size_t> currencyArgument;
    /// The place from which on every argument lists goods that changed hands (`TradedGoods`), shown in the player's
    /// words and marks.
    std::optional<std::size_t> firstGoodsArgument;
    /// For a notice that tells how things now stand, such as which weapon set is in the hands: the format of the row
    /// that it shares with the other notices of that state. A newer one takes the row's place whatever its words, so
    /// that what was is not told beside what is.
    std::optional<UIFormatKeys> stateRow;
    /// For a notice of a wait: the place of the argument that gives its seconds left, for which it stands, and the
    /// format of the notices of that wait with which it shares its row.
    std::optional<std::size_t> secondsArgument;
    std::optional<UIFormatKeys> waitRow;
};

constexpr NoticeTraits kNoticeTraits[] = {
    {.format = UIFormatKeys::UI_FORMAT_GUILD_WAR_ROUND_WON, .staysLong = true, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_GUILD_WAR_CASTLE_TAKEN, .staysLong = true, .leadingNames = 1},
    // What a death cost, told as the fallen rises.
    {.format = UIFormatKeys::UI_FORMAT_EXP_LOST_ON_THE_SPOT, .staysLong = true},
    {.format = UIFormatKeys::UI_FORMAT_EXP_LOST_ON_RISING, .staysLong = true},
    // A pet that falls goes home unseen in the thick of a fight.
    {.format = UIFormatKeys::UI_FORMAT_PET_FALLEN, .staysLong = true},
    {.format = UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_CHOSEN_FOE_FALLEN, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_WAY_BLOCKED, .leadingNames = 1},
    // A slot goes by the name written on it.
    {.format = UIFormatKeys::UI_FORMAT_EMPTY_HOTKEY, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_HOTKEY_ALREADY_EMPTY, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_NO_FREE_SEAT, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_PET_RESTING, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_NPC_ON_ANOTHER_MAP, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_NPC_ON_NAMED_MAP, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_NPC_ON_NAMED_MAP_BY_PORTAL, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_NPC_OUT_OF_SIGHT, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_WAY_SHOWN, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_NEEDS_ITEM, .itemArgument = 1},
    {.format = UIFormatKeys::UI_FORMAT_REFINE_NEEDS_ITEM, .itemArgument = 1},
    {.format = UIFormatKeys::UI_FORMAT_REFINE_NEEDS_CURRENCY, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_GUILD_SKILL_NOT_LEARNT, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_BUY_NEEDS_GOLD, .itemArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_BUY_NEEDS_CURRENCY, .itemArgument = 0, .currencyArgument = 2},
    {.format = UIFormatKeys::UI_FORMAT_SOLD_FOR_GOLD, .itemArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_SKILL_NOT_HAD, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_SKILL_NOT_LEARNT_FOR_HOTBAR, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_SKILL_NOT_LEARNT_FOR_HOTBAR_NEEDS_LEVEL, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_SKILL_NOT_LEARNT_FOR_HOTBAR_NEEDS_POINTS, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_SKILL_NOT_LEARNT_FOR_HOTBAR_BECAUSE, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_ITEM_OF_NO_USE, .itemArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_TOO_FAR_TO_CLICK, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_GM_COMMAND_NOT_ALLOWED, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_SENT, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_UNANSWERED, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_LAPSED, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_TOO_FAR_APART, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_DONE, .leadingNames = 1, .firstGoodsArgument = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_CALLED_OFF, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_CALLED_OFF_BY_YOU, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_DECLINED, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_DECLINED_BY_YOU, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_OFFER_FELL_SHORT, .leadingNames = 1, .firstGoodsArgument = 1},
    {.format = UIFormatKeys::UI_FORMAT_TRADE_PARTNERS_OFFER_FELL_SHORT, .leadingNames = 1, .firstGoodsArgument = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_DECLINED, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_DECLINED_BY_YOU, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_LOST_IN_SAFE_AREA, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_WON_BY_SAFE_AREA, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_TIMED_OUT, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_PARTNER_LEFT, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_ACCEPTED_IN_SAFE_AREA, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_CHALLENGE_MET_IN_SAFE_AREA, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_SENT, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_UNANSWERED, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_LAPSED, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DUEL_TOO_FAR_APART, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_PARTY_INVITATION_SENT, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_PARTY_JOINED, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_PARTY_MEMBER_JOINED, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_PARTY_MEMBER_LEFT, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_PARTY_ENDED_BY_LEADER, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_PARTY_KICKED_YOU, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_PARTY_MEMBER_KICKED, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_PLAYER_LEFT_THE_GAME, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_PLAYER_JOINED_THE_GAME, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BY_KEY, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BY_BUTTON, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_DRUNK_BY_ITSELF_AT_LOW_HP, .itemArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_DRUNK_BY_ITSELF_AT_LOW_MP, .itemArgument = 0},
    // A pick-up is told again as each second goes by, and its notice ends as the drop comes.
    {.format = UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND, .itemArgument = 0, .secondsArgument = 1},
    {.format = UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND_TOO,
     .itemArgument = 0,
     .secondsArgument = 1,
     .waitRow = UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND},
    {.format = UIFormatKeys::UI_FORMAT_DROP_OUT_OF_REACH, .itemArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_LOOTER, .leadingNames = 2, .itemArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_ANOTHER, .itemArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_NO_ROOM_FOR_DROP, .itemArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_DROP_TOO_HEAVY, .itemArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_FOE_IN_SAFE_AREA, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_NO_FOE_HARVEST_BY_BUTTON, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_NO_FOE_HARVEST_BY_KEY, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_NO_FOE_HARVEST_WITH_TOOL_BY_BUTTON, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_NO_FOE_HARVEST_WITH_TOOL_BY_KEY, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_NO_FOE_FISH_BY_BUTTON, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_NO_FOE_FISH_BY_KEY, .leadingNames = 2},
    {.format = UIFormatKeys::UI_FORMAT_THING_NEEDS_LEVEL, .leadingNames = 1},
    {.format = UIFormatKeys::UI_FORMAT_MAP_NEEDS_LEVEL, .mapArgument = 0},
    {.format = UIFormatKeys::UI_FORMAT_WEAPON_SET_HOLDS,
     .leadingNames = 2,
     .stateRow = UIFormatKeys::UI_FORMAT_WEAPON_SET_HOLDS},
    {.format = UIFormatKeys::UI_FORMAT_WEAPON_SET_EMPTY, .stateRow = UIFormatKeys::UI_FORMAT_WEAPON_SET_HOLDS},
};

NoticeTraits TraitsOf(UIFormatKeys format) {
    const auto found = std::ranges::find(kNoticeTraits, format, &NoticeTraits::format);
    return found == std::end(kNoticeTraits) ? NoticeTraits{.format = format} : *found;
}

std::string ItemTitleOf(const std::string& dataId) {
    const auto found = GameInstance::Items.find(Engine::Text::ParseInt(dataId).value_or(0));
    return found != GameInstance::Items.end() && found->second ? found->second->Title() : dataId;
}

/// "10 Gold, 2 Sun Elixir", or the word for nothing.
std::string GoodsOf(const std::string& argument) {
    const TradedGoods goods = TradedGoods::Read(argument);
    std::vector<std::string> parts;
    if (goods.gold > 0) {
        parts.push_back(UI::Format(UIFormatKeys::UI_FORMAT_NOTIFY_REWARD_GOLD, Shown::N0(goods.gold)));
    }
    for (const auto& [amount, dataId] : goods.items) {
        parts.push_back(Shown::N0(amount) + " " + ItemTitleOf(std::to_string(dataId)));
    }
    return parts.empty() ? LanguageManager::GetText("UI_TRADE_NOTHING", "nothing") : Engine::Text::Join(parts, ", ");
}

std::string CurrencyTitleOf(const std::string& dataId) {
    const auto found = GameInstance::Currencies.find(Engine::Text::ParseInt(dataId).value_or(0));
    return found != GameInstance::Currencies.end() && found->second ? found->second->Title() : dataId;
}

std::string MapTitleOf(const std::string& id) {
    const BaseMapInfo* map = GameInstance::MapInfos.ValueOr(id);
    return map ? map->Title() : id;
}

TextWrapper* LabelOf(Engine::Node& toast) {
    return toast.ChildCount() > 0 ? toast.Child(0).FindComponent<TextWrapper>() : nullptr;
}

constexpr Color kExpColor{0, 1, 1, 1};
constexpr Color kGoldColor{1, 1, 1, 1};
constexpr Color kItemColor{0, 1, 0, 1};
constexpr Color kCurrencyColor{1, 0, 0, 1};

} // namespace

void UIGameMessageHandler::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRewardExp, formatKeyRewardGold, formatKeyRewardItem, formatKeyRewardCurrency,
                  messagePrefab, rewardExpPrefab, rewardGoldPrefab, rewardItemPrefab, rewardCurrencyPrefab,
                  errorMessageColor, messageContainer, messageChatInfoContainer, visibleDuration, expIcon, yangIcon);
}

TextWrapper* UIGameMessageHandler::AddMessage(const Engine::Node& prefab, bool show,
                                              std::shared_ptr<Engine::Sprite> icon) {
    return AddToast(prefab, messageContainer, visibleDuration, show, std::move(icon));
}

TextWrapper* UIGameMessageHandler::AddMessageInfoChat(const Engine::Node& prefab, bool show,
                                                      std::shared_ptr<Engine::Sprite> icon) {
    return AddToast(prefab, messageChatInfoContainer, kInfoChatDuration, show, std::move(icon));
}

TextWrapper* UIGameMessageHandler::AddToast(const Engine::Node& prefab, Engine::Node* container,
                                            std::optional<float> lifetime, bool show,
                                            std::shared_ptr<Engine::Sprite> icon) {
    const bool isStacked = container && container == messageContainer.Get();
    if (isStacked) {
        MakeRoomInTheStack();
    }
    Engine::Node& toast = Engine::Instantiate(prefab, {.parent = container ? container : &GetNode(), .active = false});
    toast.SetLocalScale(Vector3(1));
    toast.SetLocalRotation(Math::kIdentity);
    if (toast.ChildCount() > 1) {
        Engine::Node& iconNode = toast.Child(1);
        if (!show) {
            iconNode.Deactivate();
        } else if (icon) {
            iconNode.Activate();
            if (auto* image = iconNode.FindComponent<Engine::Image>()) {
                image->SetSprite(std::move(icon));
            }
        }
    }
    toast.Activate();
    if (lifetime) {
        Engine::Destroy(toast, *lifetime);
    }
    if (isStacked) {
        _stack.push_back({.toast = toast});
    }
    return LabelOf(toast);
}

void UIGameMessageHandler::OnReceiveGameMessage(UITextKeys message) {
    ShowMessage({.key = message}, LanguageManager::GetText(message), IsError(message),
                std::ranges::count(kMessagesStayingLong, message) > 0);
}

void UIGameMessageHandler::OnReceiveFormattedGameMessage(UIFormatKeys format,
                                                         const std::vector<std::string>& arguments) {
    const NoticeTraits traits = TraitsOf(format);
    NoticeKind kind{.format = format};
    std::vector<std::string> shown;
    shown.reserve(arguments.size());
    for (const std::string& argument : arguments) {
        const std::size_t index = shown.size();
        if (traits.firstGoodsArgument && index >= *traits.firstGoodsArgument) {
            shown.push_back(GoodsOf(argument));
        } else if (index == traits.itemArgument) {
            shown.push_back(ItemTitleOf(argument));
        } else if (index == traits.mapArgument) {
            shown.push_back(MapTitleOf(argument));
        } else if (index == traits.currencyArgument) {
            shown.push_back(CurrencyTitleOf(argument));
        } else if (index < traits.leadingNames) {
            shown.push_back(argument);
        } else {
            // The host writes its numbers in the fixed marks, whatever its own language; the player reads them in his.
            shown.push_back(Shown::Remarked(argument));
            // A distance or a wait told again with a new number tells nothing new; another word filled in does.
            if (Engine::Text::RemarkNumber(argument, Shown::Marks())) {
                continue;
            }
        }
        kind.subject.push_back(argument);
    }
    if (traits.stateRow) {
        kind = {.format = *traits.stateRow};
    }
    if (traits.waitRow) {
        kind.format = *traits.waitRow;
    }
    std::optional<float> lifetime;
    if (traits.secondsArgument && *traits.secondsArgument < arguments.size()) {
        lifetime = Engine::Text::ParseFloat(arguments[*traits.secondsArgument]);
    }
    const std::vector<Engine::Text::Argument> filled(shown.begin(), shown.end());
    ShowMessage(kind, Shown::FormatList(LanguageManager::GetText(format), filled), false, traits.staysLong, lifetime);
}

void UIGameMessageHandler::ShowMessage(const NoticeKind& kind, const std::string& text, bool isError, bool staysLong,
                                       std::optional<float> lasts) {
    if (!messagePrefab) {
        return;
    }
    const float lifetime = lasts.value_or(staysLong ? kInfoChatDuration : visibleDuration);
    const auto told = std::ranges::find_if(_stack, [&](const StackedToast& stacked) {
        return stacked.kind == kind && stacked.toast && !stacked.toast->IsDoomed();
    });
    if (told != _stack.end()) {
        UI::SetText(LabelOf(*told->toast), text);
        EndAfter(*told, lifetime);
        // Told again, it is the freshest, whatever its place on the screen.
        std::rotate(told, told + 1, _stack.end());
        return;
    }
    // Without a stack to find the toast in again, it ends as a note does.
    const bool isStacked = messageContainer;
    TextWrapper* label =
        AddToast(*messagePrefab, messageContainer, isStacked ? std::nullopt : std::optional(lifetime), false, nullptr);
    if (isStacked) {
        StackedToast& stacked = _stack.back();
        stacked.kind = kind;
        stacked.staysLong = staysLong;
        EndAfter(stacked, lifetime);
    }
    if (!label) {
        return;
    }
    if (isError) {
        label->SetColor(errorMessageColor);
    }
    label->SetText(text);
}

void UIGameMessageHandler::EndAfter(StackedToast& stacked, float lifetime) {
    stacked.ending.Stop();
    stacked.ending = After(lifetime, [toast = stacked.toast] { Engine::Destroy(toast.Get()); });
}

void UIGameMessageHandler::MakeRoomInTheStack() {
    std::erase_if(_stack, [](const StackedToast& stacked) {
        return !stacked.toast || stacked.toast->IsDoomed() || !stacked.toast->IsActiveSelf();
    });
    while (_stack.size() >= kMostToastsStacked) {
        // A player who goes on pressing keys would otherwise push the news of how his run ended off the screen with
        // his own refusals before he has read it.
        auto stalest = std::ranges::find(_stack, false, &StackedToast::staysLong);
        if (stalest == _stack.end()) {
            stalest = _stack.begin();
        }
        stalest->ending.Stop();
        stalest->toast->Deactivate();
        Engine::Destroy(stalest->toast.Get());
        _stack.erase(stalest);
    }
}

void UIGameMessageHandler::OnNotifyRewardExp(RewardGivenType /*givenType*/, int exp) {
    if (!rewardExpPrefab) {
        return;
    }
    if (TextWrapper* text = AddMessageInfoChat(*rewardExpPrefab, true, expIcon)) {
        text->SetColor(kExpColor);
        text->SetText(UI::Format(formatKeyRewardExp, Shown::N0(exp)));
    }
}

void UIGameMessageHandler::OnNotifyRewardGold(RewardGivenType /*givenType*/, int gold) {
    if (!rewardGoldPrefab) {
        return;
    }
    if (TextWrapper* text = AddMessageInfoChat(*rewardGoldPrefab, true, yangIcon)) {
        text->SetColor(kGoldColor);
        // In the words and marks of the game's own tables, as every other screen writes the money.
        text->SetText(UI::Format(formatKeyRewardGold, Shown::N0(gold)));
    }
}

void UIGameMessageHandler::OnNotifyRewardItem(RewardGivenType /*givenType*/, int dataId, int amount) {
    const auto found = GameInstance::Items.find(dataId);
    if (!rewardItemPrefab || found == GameInstance::Items.end() || !found->second) {
        return;
    }
    const BaseItem& item = *found->second;
    if (TextWrapper* text = AddMessage(*rewardItemPrefab, true, item.icon)) {
        text->SetColor(kItemColor);
        text->SetText(UI::Format(formatKeyRewardItem, item.Title(), Shown::N0(amount)));
    }
}

void UIGameMessageHandler::OnNotifyRewardCurrency(RewardGivenType /*givenType*/, int dataId, int amount) {
    const auto found = GameInstance::Currencies.find(dataId);
    if (!rewardCurrencyPrefab || found == GameInstance::Currencies.end() || !found->second) {
        return;
    }
    const Currency& currency = *found->second;
    if (TextWrapper* text = AddMessageInfoChat(*rewardCurrencyPrefab, true, currency.icon)) {
        text->SetColor(kCurrencyColor);
        text->SetText(UI::Format(formatKeyRewardCurrency, currency.Title(), Shown::N0(amount)));
    }
}

void UIGameMessageHandler::OnCreate() {
    for (NodeRef* reward : {&rewardExpPrefab, &rewardGoldPrefab, &rewardItemPrefab, &rewardCurrencyPrefab}) {
        if (!*reward) {
            *reward = messagePrefab;
        }
    }
}

void UIGameMessageHandler::OnEnable() {
    using namespace ClientGenericActions;
    onClientReceiveGameMessage.Add(this, &UIGameMessageHandler::OnReceiveGameMessage);
    onClientReceiveFormattedGameMessage.Add(this, &UIGameMessageHandler::OnReceiveFormattedGameMessage);
    onNotifyRewardExp.Add(this, &UIGameMessageHandler::OnNotifyRewardExp);
    onNotifyRewardGold.Add(this, &UIGameMessageHandler::OnNotifyRewardGold);
    onNotifyRewardItem.Add(this, &UIGameMessageHandler::OnNotifyRewardItem);
    onNotifyRewardCurrency.Add(this, &UIGameMessageHandler::OnNotifyRewardCurrency);
}

void UIGameMessageHandler::OnDisable() {
    using namespace ClientGenericActions;
    onClientReceiveGameMessage.RemoveAll(this);
    onClientReceiveFormattedGameMessage.RemoveAll(this);
    onNotifyRewardExp.RemoveAll(this);
    onNotifyRewardGold.RemoveAll(this);
    onNotifyRewardItem.RemoveAll(this);
    onNotifyRewardCurrency.RemoveAll(this);
}

} // namespace Fenwyr

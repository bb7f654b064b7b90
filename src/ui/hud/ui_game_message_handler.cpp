#include "ui/hud/ui_game_message_handler.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/client/client_generic_actions.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

/// Experience, gold and currency notes stay so long, whatever `visibleDuration` says.
constexpr float kInfoChatDuration = 10.0f;

/// Why the player was carried off to another map, and how a round of the siege ended. They come just after the
/// arrival, while the map is still loading in and its banner takes the eye, or in the thick of a fight, so they stay
/// as long as the reward notes.
constexpr UITextKeys kReadLater[] = {
    UITextKeys::UI_LABEL_MAP_TIME_IS_UP,           UITextKeys::UI_LABEL_RUN_WON,
    UITextKeys::UI_LABEL_FOE_FALLEN_SENT_ON,       UITextKeys::UI_LABEL_TAKEN_ALONG,
    UITextKeys::UI_LABEL_SENT_BACK_BY_HOLDERS,     UITextKeys::UI_LABEL_FELL_AND_CARRIED_BACK,
    UITextKeys::UI_LABEL_GUILD_WAR_ROUND_NO_WINNER};
constexpr UIFormatKeys kFormatsReadLater[] = {UIFormatKeys::UI_FORMAT_GUILD_WAR_ROUND_WON,
                                              UIFormatKeys::UI_FORMAT_GUILD_WAR_CASTLE_TAKEN};
/// Notices that begin with names or titles, and how many: a guild's name reads as its founder typed it and a title as
/// the screen shows it, even where one looks like a number, such as a heap of gold titled "2.000" on a Turkish screen.
struct LeadingNames {
    UIFormatKeys format;
    std::size_t count;
};
constexpr LeadingNames kLeadingNames[] = {
    {UIFormatKeys::UI_FORMAT_GUILD_WAR_ROUND_WON, 1}, {UIFormatKeys::UI_FORMAT_GUILD_WAR_CASTLE_TAKEN, 1},
    {UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH, 1},    {UIFormatKeys::UI_FORMAT_PET_RESTING, 1},
    {UIFormatKeys::UI_FORMAT_NPC_ON_ANOTHER_MAP, 1},  {UIFormatKeys::UI_FORMAT_NPC_ON_NAMED_MAP, 2}};

/// Formats whose argument of this place is an item's id, shown by the item's title in the player's language.
struct ItemArgument {
    UIFormatKeys format;
    std::size_t index;
};
constexpr ItemArgument kItemArguments[] = {{UIFormatKeys::UI_FORMAT_NEEDS_ITEM, 1}};

std::string ItemTitleOf(const std::string& dataId) {
    const auto found = GameInstance::Items.find(Engine::Text::ParseInt(dataId).value_or(0));
    return found != GameInstance::Items.end() && found->second ? found->second->Title() : dataId;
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

TextWrapper* UIGameMessageHandler::AddToast(const Engine::Node& prefab, Engine::Node* container, float lifetime,
                                            bool show, std::shared_ptr<Engine::Sprite> icon) {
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
    Engine::Destroy(toast, lifetime);
    return toast.ChildCount() > 0 ? toast.Child(0).FindComponent<TextWrapper>() : nullptr;
}

void UIGameMessageHandler::OnReceiveGameMessage(UITextKeys message) {
    ShowMessage(message, {}, LanguageManager::GetText(message), IsError(message),
                std::ranges::count(kReadLater, message) > 0);
}

void UIGameMessageHandler::OnReceiveFormattedGameMessage(UIFormatKeys format,
                                                         const std::vector<std::string>& arguments) {
    // The host writes its numbers in the fixed marks, whatever its own language; the player reads them in his.
    const auto names = std::ranges::find(kLeadingNames, format, &LeadingNames::format);
    const std::size_t nameCount = names == std::end(kLeadingNames) ? 0 : names->count;
    std::vector<std::string> remarked;
    remarked.reserve(arguments.size());
    const auto item = std::ranges::find(kItemArguments, format, &ItemArgument::format);
    for (const std::string& argument : arguments) {
        if (item != std::end(kItemArguments) && remarked.size() == item->index) {
            remarked.push_back(ItemTitleOf(argument));
        } else {
            remarked.push_back(remarked.size() < nameCount ? argument : Shown::Remarked(argument));
        }
    }
    const std::vector<Engine::Text::Argument> filled(remarked.begin(), remarked.end());
    const std::string text = Shown::FormatList(LanguageManager::GetText(format), filled);
    ShowMessage(UITextKeys::NONE, text, text, false, std::ranges::count(kFormatsReadLater, format) > 0);
}

void UIGameMessageHandler::ShowMessage(UITextKeys key, const std::string& filledIn, const std::string& text,
                                       bool isError, bool staysLong) {
    if (!messagePrefab) {
        return;
    }
    const float now = Engine::Time::UnscaledTime();
    if (key == _lastMessage && filledIn == _lastFilledIn && now - _lastMessagedTime < visibleDuration) {
        return;
    }
    _lastMessage = key;
    _lastFilledIn = filledIn;
    _lastMessagedTime = now;
    TextWrapper* label =
        AddToast(*messagePrefab, messageContainer, staysLong ? kInfoChatDuration : visibleDuration, false, nullptr);
    if (!label) {
        return;
    }
    if (isError) {
        label->SetColor(errorMessageColor);
    }
    label->SetText(text);
}

void UIGameMessageHandler::OnNotifyRewardExp(RewardGivenType /*givenType*/, int exp) {
    if (!rewardExpPrefab) {
        return;
    }
    if (TextWrapper* text = AddMessageInfoChat(*rewardExpPrefab, true, expIcon)) {
        text->SetColor(kExpColor);
        text->SetText(UI::Format(formatKeyRewardExp, exp));
    }
}

void UIGameMessageHandler::OnNotifyRewardGold(RewardGivenType /*givenType*/, int gold) {
    if (!rewardGoldPrefab) {
        return;
    }
    if (TextWrapper* text = AddMessageInfoChat(*rewardGoldPrefab, true, yangIcon)) {
        text->SetColor(kGoldColor);
        // In the words of the game's own tables, as every other screen names the money; the digits stay plain.
        text->SetText(UI::Format(formatKeyRewardGold, gold));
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
        text->SetText(UI::Format(formatKeyRewardItem, item.Title(), amount));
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
        text->SetText(UI::Format(formatKeyRewardCurrency, currency.Title(), amount));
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

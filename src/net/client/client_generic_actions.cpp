/*
 * Turns what happens to the client into events that views can listen to. Most functions simply
 * raise the matching event, while the Tell functions first build the arguments of a formatted
 * notice and pass them through the formatted overload. Plain result keys take the other overload,
 * which drops NONE. The events are shared by the whole process, so listeners stay until they are
 * removed or Clean runs.
 */
#include "net/client/client_generic_actions.hpp"

#include "engine/base/text/text.hpp"
#include "records/character/i_character_data.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/social/chat_message.hpp"

#include <cmath>

namespace Fenwyr::ClientGenericActions {

void ClientReceiveGameMessage(UITextKeys message) {
    if (message != UITextKeys::NONE) {
        onClientReceiveGameMessage.Raise(message);
    }
}

void ClientConnected() {
    onClientConnected.Raise();
}

void ClientDisconnected(Engine::DisconnectReason reason, int socketError, UITextKeys message) {
    onClientDisconnected.Raise(reason, socketError, message);
}

void ClientStopped() {
    onClientStopped.Raise();
}

void ClientWarp() {
    onClientWarp.Raise();
}

void ClientReceiveChatMessage(const ChatMessage& message) {
    onClientReceiveChatMessage.Raise(message);
}

// Unlike the plain overload, this filters nothing: each call raises the event, even with an empty
// argument list.
void ClientReceiveGameMessage(UIFormatKeys format, const std::vector<std::string>& args) {
    onClientReceiveFormattedGameMessage.Raise(format, args);
}

void TellLevelNeeded(int neededLevel, int playerLevel) {
    // The needed level goes first and the player's own second; a needed 20 against 12 gives "20",
    // "12". The next overload puts the thing's title before both.
    ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_NEEDS_LEVEL,
                             {Engine::Text::ToString(neededLevel), Engine::Text::ToString(playerLevel)});
}

void TellLevelNeeded(const std::string& thing, int neededLevel, int playerLevel) {
    ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_THING_NEEDS_LEVEL,
                             {thing, Engine::Text::ToString(neededLevel), Engine::Text::ToString(playerLevel)});
}

void TellItemNeeded(int amount, int dataId) {
    // The id travels as text in second place, after the amount; no name is looked up here.
    ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_NEEDS_ITEM,
                             {Engine::Text::ToString(amount), Engine::Text::ToString(dataId)});
}

void TellCoolingDown(const ICharacterData& character, SkillUsageType type, int dataId) {
    // Anything other than a usable item, guild skills included, gets the skill wording.
    const bool isItem = type == SkillUsageType::UsableItem;
    const int index = IndexOfSkillUsage(character, type, dataId);
    // A negative index means there is no cooldown record to read seconds from, and using it below
    // would reach outside the list.
    if (index < 0) {
        ClientReceiveGameMessage(isItem ? UITextKeys::UI_ERROR_ITEM_IS_COOLING_DOWN
                                        : UITextKeys::UI_ERROR_SKILL_IS_COOLING_DOWN);
        return;
    }
    // Rounded up, so that the count never reaches nought while the wait goes on.
    const float seconds = std::ceil(character.SkillUsages()[index].coolDownRemainsDuration);
    // The lower bound of 1 covers a record with no time left: 2.3 seconds show as 3, and 0 shows
    // as 1.
    ClientReceiveGameMessage(isItem ? UIFormatKeys::UI_FORMAT_ITEM_COOLING_DOWN
                                    : UIFormatKeys::UI_FORMAT_SKILL_COOLING_DOWN,
                             {Engine::Text::N0(std::max(seconds, 1.0f))});
}

void NotifyRewardExp(RewardGivenType givenType, int exp) {
    onNotifyRewardExp.Raise(givenType, exp);
}

void NotifyRewardGold(RewardGivenType givenType, int gold) {
    onNotifyRewardGold.Raise(givenType, gold);
}

// Id and amount are both plain ints, so swapping them would still compile; the id comes first here
// and for currencies.
void NotifyRewardItem(RewardGivenType givenType, int dataId, int amount) {
    onNotifyRewardItem.Raise(givenType, dataId, amount);
}

void NotifyRewardCurrency(RewardGivenType givenType, int dataId, int amount) {
    onNotifyRewardCurrency.Raise(givenType, dataId, amount);
}

void NotifyBattlePointsChanged(int amount) {
    onNotifyBattlePointsChanged.Raise(amount);
}

// Clears each event declared in the header, so a new event needs its own line here or its
// listeners outlive the run. A view that lives on has to add itself again afterwards.
void Clean() {
    onClientConnected.Clear();
    onClientDisconnected.Clear();
    onClientStopped.Clear();
    onClientWarp.Clear();
    onClientReceiveChatMessage.Clear();
    onClientReceiveGameMessage.Clear();
    onClientReceiveFormattedGameMessage.Clear();
    onNotifyRewardExp.Clear();
    onNotifyRewardGold.Clear();
    onNotifyRewardItem.Clear();
    onNotifyRewardCurrency.Clear();
    onNotifyBattlePointsChanged.Clear();
}

} // namespace Fenwyr::ClientGenericActions

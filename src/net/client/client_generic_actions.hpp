#pragma once

#include "core/combat_types.hpp"
#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/replication/connection.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

struct ChatMessage;

/// What happens to this client as a whole, for the views to listen to. Leaving the game removes every listener.
namespace ClientGenericActions {

inline Engine::Event<> onClientConnected;
/// Reason, socket error, and what the server gave as its reason.
inline Engine::Event<Engine::DisconnectReason, int, UITextKeys> onClientDisconnected;
inline Engine::Event<> onClientStopped;
inline Engine::Event<> onClientWarp;
inline Engine::Event<const ChatMessage&> onClientReceiveChatMessage;
inline Engine::Event<UITextKeys> onClientReceiveGameMessage;
inline Engine::Event<UIFormatKeys, const std::vector<std::string>&> onClientReceiveFormattedGameMessage;
inline Engine::Event<RewardGivenType, int> onNotifyRewardExp;
inline Engine::Event<RewardGivenType, int> onNotifyRewardGold;
/// These two carry the data id and then the amount.
inline Engine::Event<RewardGivenType, int, int> onNotifyRewardItem;
inline Engine::Event<RewardGivenType, int, int> onNotifyRewardCurrency;
inline Engine::Event<int> onNotifyBattlePointsChanged;

/// The one road by which a result key reaches the screen; `NONE` shows nothing.
void ClientReceiveGameMessage(UITextKeys message);

void ClientConnected();
void ClientDisconnected(Engine::DisconnectReason reason, int socketError, UITextKeys message);
void ClientStopped();
void ClientWarp();
void ClientReceiveChatMessage(const ChatMessage& message);
void ClientReceiveGameMessage(UIFormatKeys format, const std::vector<std::string>& args);
/// Tells the player that an action needs a level above their own, and which.
void TellLevelNeeded(int neededLevel, int playerLevel);
void NotifyRewardExp(RewardGivenType givenType, int exp);
void NotifyRewardGold(RewardGivenType givenType, int gold);
void NotifyRewardItem(RewardGivenType givenType, int dataId, int amount);
void NotifyRewardCurrency(RewardGivenType givenType, int dataId, int amount);
void NotifyBattlePointsChanged(int amount);

void Clean();

} // namespace ClientGenericActions

} // namespace Fenwyr

#pragma once

#include "core/combat_types.hpp"
#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/replication/connection.hpp"
#include "records/character/character_skill_usage.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

struct ChatMessage;
class ICharacterData;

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
/// The same, naming the thing that needs it by its title.
void TellLevelNeeded(const std::string& thing, int neededLevel, int playerLevel);
/// Tells the player that an action needs so many of an item, which they lack; the item goes by its data id, so that
/// the notice names it in the player's language.
void TellItemNeeded(int amount, int dataId);
/// Tells the player that a skill, guild skill or item is still cooling down, and how many seconds are left. Without
/// such a cooldown it gives the plain refusal.
void TellCoolingDown(const ICharacterData& character, SkillUsageType type, int dataId);
void NotifyRewardExp(RewardGivenType givenType, int exp);
void NotifyRewardGold(RewardGivenType givenType, int gold);
void NotifyRewardItem(RewardGivenType givenType, int dataId, int amount);
void NotifyRewardCurrency(RewardGivenType givenType, int dataId, int amount);
void NotifyBattlePointsChanged(int amount);

void Clean();

} // namespace ClientGenericActions

} // namespace Fenwyr

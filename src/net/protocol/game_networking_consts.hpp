#pragma once

#include "engine/replication/messaging/message.hpp"

namespace Fenwyr::GameNetworkingConsts {

// Plain messages. Requests are numbered apart from them, in "request_types.hpp".
inline constexpr Engine::MessageId GameMessage = 100;
inline constexpr Engine::MessageId Warp = 101;
inline constexpr Engine::MessageId Chat = 102;
inline constexpr Engine::MessageId UpdatePartyMember = 103;
inline constexpr Engine::MessageId UpdateParty = 104;
inline constexpr Engine::MessageId UpdateGuildMember = 105;
inline constexpr Engine::MessageId UpdateGuild = 106;
inline constexpr Engine::MessageId UpdateMapInfo = 107;
inline constexpr Engine::MessageId NotifyOnlineCharacter = 108;
inline constexpr Engine::MessageId NotifyRewardExp = 109;
inline constexpr Engine::MessageId NotifyRewardGold = 110;
inline constexpr Engine::MessageId NotifyRewardItem = 111;
inline constexpr Engine::MessageId UpdateTimeOfDay = 112;
inline constexpr Engine::MessageId NotifyStorageOpened = 113;
inline constexpr Engine::MessageId NotifyStorageClosed = 114;
inline constexpr Engine::MessageId NotifyStorageItemsUpdated = 115;
inline constexpr Engine::MessageId NotifyPartyInvitation = 116;
inline constexpr Engine::MessageId NotifyGuildInvitation = 117;
inline constexpr Engine::MessageId NotifyRewardCurrency = 118;
inline constexpr Engine::MessageId EntityState = 119;
inline constexpr Engine::MessageId FormattedGameMessage = 121;

/// Party and guild updates share a channel, so they keep their order and hold nothing else up.
inline constexpr Engine::Route kSocialRoute{5, Engine::Delivery::ReliableOrdered};

} // namespace Fenwyr::GameNetworkingConsts

#pragma once

#include "engine/base/log.hpp"
#include "engine/replication/messaging/transport_handler.hpp"
#include "engine/replication/protocol.hpp"
#include "net/protocol/game_networking_consts.hpp"

namespace Fenwyr::Testing {

/// Stepping a frame costs far more than handling a message, so several inputs share one.
inline constexpr int kInputsPerFrame = 16;
/// After so many inputs the guest joins afresh, in case they have ended its session.
inline constexpr int kInputsPerVisit = 4096;

inline void SilenceLog() {
    for (const auto channel :
         {Engine::Log::Channel::Default, Engine::Log::Channel::Warning, Engine::Log::Channel::Error}) {
        Engine::Log::SetSink(channel, nullptr);
    }
}

/// The game lives on between inputs, so each would set off a search for leaks. The search at the end remains.
inline int SkipLeakSearchAfterEachInput(int* count, char*** arguments) {
    static char s_option[] = "-detect_leaks=0";
    static std::vector<char*> s_arguments(*arguments, *arguments + *count);
    s_arguments.push_back(s_option);
    ++*count;
    *arguments = s_arguments.data();
    return 0;
}

/// Has a handler receive one whole message, id first.
inline void Deliver(Engine::TransportHandler& victim, ConnectionId sender, const ByteWriter& message) {
    struct Intruder : Engine::TransportHandler {
        using TransportHandler::Dispatch;
    };
    (victim.*&Intruder::Dispatch)(sender, message.Data());
}

/// One of the replication layer's ids or one of the game's.
inline Engine::MessageId MessageIdFrom(std::uint8_t choice) {
    constexpr int kLayerIds = Engine::Protocol::kDisconnect + 1;
    constexpr int kGameIds = GameNetworkingConsts::FormattedGameMessage - GameNetworkingConsts::GameMessage + 1;
    const int index = choice % (kLayerIds + kGameIds);
    return static_cast<Engine::MessageId>(index < kLayerIds ? index
                                                            : GameNetworkingConsts::GameMessage + index - kLayerIds);
}

/// Replaces bytes of a well-formed text: each three of `edits` are a place and a new value.
inline Engine::Bytes Damaged(Engine::Bytes bytes, Engine::ByteSpan edits) {
    for (; edits.size() >= 3; edits = edits.subspan(3)) {
        bytes[(edits[0] * 256 + edits[1]) % bytes.size()] = edits[2];
    }
    return bytes;
}

} // namespace Fenwyr::Testing

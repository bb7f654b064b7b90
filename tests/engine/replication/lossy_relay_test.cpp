#include "engine/replication/transport/datagram_socket.hpp"
#include "support/lossy_relay.hpp"

#include <gtest/gtest.h>

#include <set>

namespace Fenwyr::Testing {
namespace {

using Engine::DatagramSocket;

/// The numbers of a client's datagrams that reach the server, while the server answers each with `answers` of its own.
std::set<int> ArrivedFromClient(int answers) {
    const std::unique_ptr<DatagramSocket> server = DatagramSocket::Open(0);
    const std::unique_ptr<DatagramSocket> client = DatagramSocket::Open(0);
    LossyRelay relay(server->Port(), {.loss = 0.3, .delayMilliseconds = 0});
    std::set<int> arrived;
    for (int number = 0; number < 200; ++number) {
        client->Send({"127.0.0.1", relay.Port()}, Engine::Bytes{static_cast<std::uint8_t>(number)});
        // Loopback hands a datagram over at once, but give it a few turns.
        for (int turn = 0; turn < 50 && !arrived.contains(number); ++turn) {
            relay.Pump();
            while (auto datagram = server->Receive()) {
                arrived.insert(datagram->bytes.at(0));
                for (int answer = 0; answer < answers; ++answer) {
                    server->Send(datagram->sender, Engine::Bytes{1, 2, 3});
                }
            }
            relay.Pump();
            while (client->Receive()) {
            }
        }
    }
    return arrived;
}

TEST(LossyRelay, WhatTheServerSendsMovesNoneOfTheClientsLosses) {
    const std::set<int> quiet = ArrivedFromClient(0);
    EXPECT_GT(quiet.size(), 100U);
    EXPECT_LT(quiet.size(), 180U);
    EXPECT_EQ(ArrivedFromClient(1), quiet);
    EXPECT_EQ(ArrivedFromClient(3), quiet);
}

} // namespace
} // namespace Fenwyr::Testing

#include "engine/base/tasks/clock.hpp"
#include "engine/replication/messaging/client_transport_handler.hpp"
#include "engine/replication/messaging/server_transport_handler.hpp"
#include "engine/replication/transport/datagram_socket.hpp"
#include "engine/replication/transport/udp_transport.hpp"
#include "support/junk_datagrams.hpp"
#include "support/lossy_relay.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <numeric>

namespace Fenwyr::Engine {
namespace {

using testing::ElementsAre;

struct Number {
    int value = 0;

    void Serialize(ByteWriter& writer) const { writer.Write(value); }
    void Deserialize(ByteReader& reader) { reader.Read(value); }
};

constexpr MessageId kNumber = 300;
constexpr MessageId kFarewell = 12;
constexpr RequestType<Number, Number> kAsk{300};

/// A client that writes down what happens to it.
struct Visitor : ClientTransportHandler {
    std::vector<std::string> history;
    std::vector<int> numbers;
    DisconnectInfo lastDisconnect;

    Visitor() {
        EnableRequests(1, 2);
        RegisterMessage(kNumber, [this](Message& message) { numbers.push_back(message.reader.Read<int>()); });
        RegisterMessage(kFarewell, [this](Message& message) { SetDisconnectData(message.reader.ReadRest()); });
        onConnected.Add([this] { history.push_back("connected"); });
        onStopped.Add([this] { history.push_back("stopped"); });
        onDisconnected.Add([this](const DisconnectInfo& info) {
            history.push_back("disconnected");
            lastDisconnect = info;
        });
    }
};

class TransportHandlers : public testing::Test {
protected:
    void SetUp() override {
        Clock::Simulate(1'700'000'000'000);
        server.EnableRequests(1, 2);
        server.RegisterMessage(kNumber, [this](Message& message) { numbers.push_back(message.reader.Read<int>()); });
        ASSERT_TRUE(server.Start(0, 2));
    }

    /// `eachFrame` runs before the frame's updates.
    void Run(float seconds, const std::function<void()>& eachFrame = {}) {
        constexpr float kFrame = 0.02f;
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            if (eachFrame) {
                eachFrame();
            }
            Time::Advance(kFrame);
            for (Visitor& visitor : visitors) {
                visitor.Update();
            }
            if (relay) {
                relay->Pump();
            }
            server.Update();
            Waits::ResumeDue(WaitPoint::AfterUpdates);
        }
    }

    Visitor& Join(std::string key = "Fenwyr") {
        Visitor& visitor = visitors.emplace_back();
        visitor.connectionKey = std::move(key);
        visitor.Start("127.0.0.1", relay ? relay->Port() : server.Port());
        Run(relay ? 5.0f : 0.2f);
        return visitor;
    }

    ServerTransportHandler server;
    std::vector<int> numbers;
    std::list<Visitor> visitors;
    std::optional<Testing::LossyRelay> relay;
};

TEST_F(TransportHandlers, EachDeliveryKeepsItsPromiseOnABadLine) {
    relay.emplace(server.Port());
    Visitor& visitor = Join();
    ASSERT_TRUE(visitor.IsConnected());
    Bytes large(100'000);
    std::iota(large.begin(), large.end(), 0);
    Bytes receivedLarge;
    server.RegisterMessage(7, [&](Message& message) {
        const ByteSpan rest = message.reader.ReadRest();
        receivedLarge.assign(rest.begin(), rest.end());
    });

    visitor.Send(7, large, {15});
    std::vector<int> sent(200);
    std::iota(sent.begin(), sent.end(), 0);
    for (const int number : sent) {
        visitor.Send(kNumber, Number{number});
        server.SendToAll(kNumber, Number{number}, {3, Delivery::Sequenced});
        Run(0.02f);
    }
    Run(20);

    EXPECT_EQ(numbers, sent);
    EXPECT_EQ(receivedLarge, large);
    EXPECT_TRUE(std::ranges::is_sorted(visitor.numbers));
    EXPECT_THAT(visitor.numbers.size(), testing::AllOf(testing::Gt(150u), testing::Lt(200u)));
    EXPECT_NEAR(visitor.Rtt(), 340, 60);
}

TEST_F(TransportHandlers, WhatWasLostWhileTheLineWasDownArrivesSoonAfterItComesBack) {
    relay.emplace(server.Port());
    Visitor& visitor = Join();
    relay->quality.loss = 1;
    visitor.Send(kNumber, Number{1});
    Run(0.5f);
    visitor.Send(kNumber, Number{2});
    Run(7);
    relay->quality.loss = 0;
    Run(1.5f);
    EXPECT_THAT(numbers, ElementsAre(1, 2));
    EXPECT_TRUE(visitor.IsConnected());
}

TEST_F(TransportHandlers, RefusesAWrongKeyAndASurplusClient) {
    Visitor& first = Join();
    const Visitor& stranger = Join("another game");
    Visitor& second = Join();
    const Visitor& surplus = Join();

    for (const Visitor* refused : {&stranger, &surplus}) {
        EXPECT_THAT(refused->history, ElementsAre("disconnected", "stopped"));
        EXPECT_EQ(refused->lastDisconnect.reason, DisconnectReason::Rejected);
    }
    EXPECT_THAT(first.history, ElementsAre("connected"));

    second.Stop();
    Run(0.2f);
    Join();
    EXPECT_THAT(second.history, ElementsAre("connected", "stopped"));
    EXPECT_THAT(server.ConnectionIds(), ElementsAre(1, 3));
}

TEST_F(TransportHandlers, TellsWhyAConnectionEnded) {
    Visitor& kicked = Join();
    server.Send(1, kFarewell, Bytes{4, 2});
    server.Disconnect(1);
    kicked.Send(kNumber, Number{1});
    Run(1);
    EXPECT_EQ(kicked.lastDisconnect.reason, DisconnectReason::RemoteClosed);
    EXPECT_EQ(kicked.lastDisconnect.data, (Bytes{4, 2}));
    EXPECT_TRUE(numbers.empty());

    relay.emplace(server.Port(), Testing::LineQuality{0, 0});
    const Visitor& cutOff = Join();
    relay->quality.loss = 1;
    const Visitor& unheard = Join();
    Run(60);
    EXPECT_THAT(cutOff.history, ElementsAre("connected", "disconnected", "stopped"));
    EXPECT_EQ(cutOff.lastDisconnect.reason, DisconnectReason::Timeout);
    EXPECT_THAT(unheard.history, ElementsAre("disconnected", "stopped"));
    EXPECT_EQ(unheard.lastDisconnect.reason, DisconnectReason::ConnectionFailed);
    EXPECT_TRUE(server.ConnectionIds().empty());
    EXPECT_FALSE(ServerTransportHandler().Start(server.Port(), 1));
}

TEST_F(TransportHandlers, DropsBadMessagesAndGoesOn) {
    const Visitor& bystander = Join();
    TransportEvents ignored;
    const auto raw = UdpTransport::Connect("127.0.0.1", server.Port(), "Fenwyr", ignored);
    for (int frame = 0; frame < 10; ++frame) {
        raw->Poll();
        Run(0.02f);
    }
    server.RegisterMessage(9, [](Message&) { throw std::runtime_error("a fault in a handler"); });

    const Bytes empty;
    const Bytes unknown = {99};
    const Bytes truncated = {241, 60, 251, 1};
    const Bytes throwing = {9};
    const Bytes good = {241, 60, 14};
    for (const Bytes& message : {empty, unknown, truncated, throwing, good}) {
        ASSERT_TRUE(raw->Send(kServerConnection, {}, message));
    }
    raw->Flush();
    DatagramSocket::Open(0)->Send({"127.0.0.1", server.Port()}, Bytes(4000, 0xAB));
    EXPECT_FALSE(server.Send(1, kNumber, Bytes(kMaxMessageSize)));
    Run(0.2f);

    EXPECT_THAT(numbers, ElementsAre(7));
    EXPECT_THAT(bystander.history, ElementsAre("connected"));
    EXPECT_THAT(server.ConnectionIds(), ElementsAre(1, 2));
}

// A connect that nobody follows up holds a place at the host; replayed from ever new ports, it used to keep every new
// guest out for as long as it came.
TEST_F(TransportHandlers, AGuestGetsInThroughAFloodOfReplayedConnects) {
    const std::unique_ptr<DatagramSocket> catcher = DatagramSocket::Open(0);
    TransportEvents ignored;
    UdpTransport::Connect("127.0.0.1", catcher->Port(), "Fenwyr", ignored)->Poll();
    const std::optional<Datagram> connect = catcher->Receive();
    ASSERT_TRUE(connect);
    const Visitor& settled = Join();

    for (const int perSecond : {3, 100, 500}) {
        int sent = 0;
        const auto replay = [&] {
            for (; sent < perSecond * Time::UnscaledTime(); ++sent) {
                DatagramSocket::Open(0)->Send({"127.0.0.1", server.Port()}, connect->bytes);
            }
        };
        sent = perSecond * Time::UnscaledTime();
        Run(12, replay);
        Visitor& guest = visitors.emplace_back();
        guest.Start("127.0.0.1", server.Port());
        Run(2, replay);
        EXPECT_THAT(guest.history, ElementsAre("connected")) << perSecond << " a second";
        guest.Stop();
        Run(2);
    }
    EXPECT_THAT(settled.history, ElementsAre("connected"));
}

// Random, cut-off and overlong datagrams, 5,000 a second, must leave a guest's traffic flowing.
TEST_F(TransportHandlers, AGuestIsHeardThroughAFloodOfJunk) {
    Visitor& guest = Join();
    const std::vector<Bytes> junk = Testing::RandomJunk(11, 100);
    const std::unique_ptr<DatagramSocket> junkSender = DatagramSocket::Open(0);
    const auto flood = [&] {
        for (const Bytes& bytes : junk) {
            junkSender->Send({"127.0.0.1", server.Port()}, bytes);
        }
    };
    std::vector<int> sent;
    for (int number = 0; number < 150; ++number) {
        guest.Send(kNumber, Number{number});
        sent.push_back(number);
        Run(0.02f, flood);
    }
    Run(0.5f);
    EXPECT_EQ(numbers, sent);
    EXPECT_THAT(guest.history, ElementsAre("connected"));
}

// What the host could never take is thrown away before anything reads it; the rest is left to its own checks.
TEST_F(TransportHandlers, ThrowsAwayJunkBeforeReadingIt) {
    Visitor& guest = Join();
    const std::unique_ptr<DatagramSocket> sender = DatagramSocket::Open(0);
    const auto withBody = [](Bytes header) {
        header.resize(64, 0x5A);
        return header;
    };
    const struct {
        std::string_view what;
        Bytes bytes;
        int dropped;
    } cases[] = {
        {"too short for a header", {0x00}, 1},
        {"longer than a host takes", Bytes(5000, 0x00), 1},
        {"compressed", withBody({0x40, 0x00}), 1},
        {"for a peer slot that the host lacks", withBody({0x0F, 0xFE}), 1},
        {"for a slot that the host has, from elsewhere", withBody({0x80, 0x00}), 0},
        {"for no peer, as connects are", withBody({0x8F, 0xFF}), 0},
    };
    int number = 0;
    for (const auto& [what, bytes, dropped] : cases) {
        const std::int64_t droppedBefore = Testing::DroppedAt(server.Port());
        sender->Send({"127.0.0.1", server.Port()}, bytes);
        // Once the guest's next message is in, so is the datagram sent before it.
        guest.Send(kNumber, Number{++number});
        for (int frame = 0; frame < 50 && numbers.size() < static_cast<std::size_t>(number); ++frame) {
            Run(0.02f);
        }
        EXPECT_EQ(Testing::DroppedAt(server.Port()) - droppedBefore, dropped) << what;
    }
    EXPECT_EQ(numbers.size(), std::size(cases));
    EXPECT_THAT(guest.history, ElementsAre("connected"));
}

TEST_F(TransportHandlers, ClosesAPeerThatTakesNothing) {
    const Visitor& bystander = Join();
    relay.emplace(server.Port(), Testing::LineQuality{0, 0});
    Join();
    relay->quality.loss = 1;
    for (int count = 0; count < 10; ++count) {
        server.Send(2, kNumber, Bytes(kMaxMessageSize / 2));
        Run(0.02f);
    }
    EXPECT_THAT(server.ConnectionIds(), ElementsAre(1));
    EXPECT_TRUE(bystander.IsConnected());
}

Task<> ServeByNumber(RequestContext context, Number request, Responder<Number> respond) {
    co_await Seconds(0.5f);
    if (request.value == 1) {
        respond.Success({ByteReader(context.extra).Read<int>()});
        respond.Error();
    } else if (request.value == 2) {
        respond.Error({22});
    } else if (request.value == 3) {
        throw std::runtime_error("a fault after a wait");
    }
}

TEST_F(TransportHandlers, EveryRequestCompletesExactlyOnce) {
    using Outcome = std::pair<AckResponseCode, int>;
    using enum AckResponseCode;
    server.RegisterRequest(kAsk, &ServeByNumber);
    Visitor& visitor = Join();
    std::vector<Outcome> outcomes;
    const auto note = [&](const ResponseContext&, AckResponseCode code, const Number& answer) {
        outcomes.emplace_back(code, answer.value);
    };

    visitor.SendRequest(RequestType<Number, Number>{5}, {}, note);
    visitor.SendRequest(RequestType<EmptyMessage, Number>{kAsk.id}, {}, note);
    for (int number = 1; number <= 4; ++number) {
        EXPECT_TRUE(visitor.SendRequest(kAsk, {number}, note, 2000, Number{11}));
    }
    const auto tooLate = visitor.SendRequestAsync(kAsk, {2}, 100);
    const auto inTime = visitor.SendRequestAsync(kAsk, {2});
    visitor.SendRequest(kAsk, {4}, note);
    Run(3);
    EXPECT_EQ(visitor.PendingRequestCount(), 1);
    visitor.Stop();
    EXPECT_FALSE(visitor.SendRequest(kAsk, {1}, note));

    const std::vector<Outcome> expected = {{Unimplemented, 0}, {Exception, 0}, {Success, 11}, {Error, 22},
                                           {Exception, 0},     {Timeout, 0},   {Timeout, 0},  {Error, 0}};
    EXPECT_EQ(outcomes, expected);
    EXPECT_EQ(tooLate.Value().code, Timeout);
    EXPECT_EQ(inTime.Value().record.value, 22);
}

TEST_F(TransportHandlers, AQuestionToAClientThatLeavesEndsAtOnceAndOnlyItsOwn) {
    Visitor& leaving = Join();
    Visitor& staying = Join();
    for (Visitor* visitor : {&leaving, &staying}) {
        visitor->RegisterRequest(kAsk, [](RequestContext, Number request, Responder<Number> respond) -> Task<> {
            co_await Seconds(1.0f);
            respond.Success({request.value * 2});
        });
    }
    const std::vector<ConnectionId> ids = server.ConnectionIds();
    ASSERT_EQ(ids.size(), 2u);
    std::vector<std::pair<ConnectionId, AckResponseCode>> outcomes;
    std::vector<int> answers;
    for (const ConnectionId id : ids) {
        EXPECT_TRUE(server.SendRequest(id, kAsk, {static_cast<int>(id)},
                                       [&](const ResponseContext& context, AckResponseCode code, const Number& answer) {
                                           outcomes.emplace_back(context.connectionId, code);
                                           answers.push_back(answer.value);
                                       }));
    }
    Run(0.3f);
    leaving.Stop();
    Run(0.3f);
    EXPECT_THAT(outcomes, ElementsAre(std::pair(ids[0], AckResponseCode::Timeout)));
    EXPECT_EQ(server.PendingRequestCount(), 1);

    Run(1.0f);
    EXPECT_THAT(outcomes,
                ElementsAre(std::pair(ids[0], AckResponseCode::Timeout), std::pair(ids[1], AckResponseCode::Success)));
    EXPECT_THAT(answers, ElementsAre(0, static_cast<int>(ids[1]) * 2));
    EXPECT_EQ(server.PendingRequestCount(), 0);
}

TEST_F(TransportHandlers, ARestartInsideAHandlerLeavesTheOldRunBehind) {
    Visitor& visitor = Join();
    visitor.RegisterMessage(8, [&](Message&) {
        visitor.Stop();
        visitor.Start("127.0.0.1", server.Port());
    });
    server.SendToAll(8);
    server.SendToAll(kNumber, Number{1});
    Run(0.5f);

    EXPECT_THAT(visitor.history, ElementsAre("connected", "stopped", "connected"));
    EXPECT_TRUE(visitor.numbers.empty());
    EXPECT_THAT(server.ConnectionIds(), ElementsAre(2));
}

TEST_F(TransportHandlers, AMessageForManyReachesEachOnceAndInOrder) {
    Visitor& first = Join();
    Visitor& local = visitors.emplace_back();
    ASSERT_TRUE(local.StartLocal(server));
    Visitor& last = Join();
    Run(0.1f);
    const std::vector<ConnectionId> everyone = server.ConnectionIds();
    ASSERT_EQ(everyone.size(), 3u);
    ASSERT_EQ(everyone[1], server.LocalConnectionId());

    for (int number = 1; number <= 300; ++number) {
        // Many go to all three at once, with the client in this process between the others; some to one alone.
        if (number % 3 == 0) {
            server.Send(everyone[number % 9 / 3], kNumber, Number{number});
        } else {
            server.SendToEach(everyone, kNumber, Number{number});
        }
    }
    Run(0.5f);

    for (std::size_t index = 0; index < everyone.size(); ++index) {
        std::vector<int> expected;
        for (int number = 1; number <= 300; ++number) {
            if (number % 3 != 0 || static_cast<std::size_t>(number % 9 / 3) == index) {
                expected.push_back(number);
            }
        }
        EXPECT_EQ((std::array{&first, &local, &last}[index]->numbers), expected) << "connection " << index;
    }
}

TEST_F(TransportHandlers, ALocalClientIsServedByQueueAndAnInjectionAtOnce) {
    Visitor& local = visitors.emplace_back();
    ASSERT_TRUE(local.StartLocal(server));
    local.RegisterRequest(
        kAsk, [](const auto&, Number request, const Responder<Number>& respond) { respond.Success({-request.value}); });
    Run(0.1f);

    const auto answer = server.SendRequestAsync(server.LocalConnectionId(), kAsk, {6});
    local.Send(kNumber, Number{1});
    server.Inject(kNumber, Number{2});
    EXPECT_THAT(numbers, ElementsAre(2));
    Run(0.1f);
    EXPECT_THAT(numbers, ElementsAre(2, 1));
    EXPECT_EQ(answer.Value().record.value, -6);

    server.Stop();
    Run(0.1f);
    EXPECT_THAT(local.history, ElementsAre("connected", "disconnected", "stopped"));
}

TEST(DatagramSockets, RefuseAPortThatNoAddressHas) {
    const std::unique_ptr<DatagramSocket> receiver = DatagramSocket::Open(0);
    const std::unique_ptr<DatagramSocket> sender = DatagramSocket::Open(0);
    ASSERT_TRUE(receiver && sender);
    const Bytes bytes{1, 2, 3};

    for (const int port : {receiver->Port() + 65536, -1}) {
        EXPECT_FALSE(sender->Send({"127.0.0.1", port}, bytes)) << port;
    }
    EXPECT_FALSE(receiver->Receive());
    ASSERT_TRUE(sender->Send({"127.0.0.1", receiver->Port()}, bytes));
    const std::optional<Datagram> arrived = receiver->Receive();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->bytes, bytes);
}

} // namespace
} // namespace Fenwyr::Engine

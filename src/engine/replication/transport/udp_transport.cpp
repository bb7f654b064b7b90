#include "engine/replication/transport/udp_transport.hpp"

#include "engine/base/digests.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"

#include <enet/enet.h>
#include <enet/time.h>
#include <linux/filter.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace Fenwyr::Engine {
namespace {

/// Carries only the empty packet by which a listener tells a client that it was let in.
constexpr std::uint8_t kWelcomeChannel = kChannelCount;
constexpr std::size_t kChannelsInUse = kChannelCount + 1;

/// Leaves room for the headers within one datagram, so that a shared packet is never fragmented.
constexpr std::size_t kSharedPacketSize = 1300;
constexpr std::size_t kLengthPrefixSize = 4;
/// What one peer may make us hold, in each direction.
constexpr std::size_t kMaxBufferedBytes = 4 * kMaxMessageSize;
/// Roughly what the library allocates beside a packet's bytes.
constexpr std::size_t kPacketOverhead = 160;
/// Keeps a flood from holding up the frame.
constexpr int kMaxEventsPerPoll = 4096;
/// Slots beyond the connection limit, in which a surplus peer is told that it is refused.
constexpr int kRefusalSlots = 8;
/// A connect takes a slot until the peer answers the listener's reply, and a forged one never does. At most so many
/// wait at once, each for a short while, in slots of their own: a guest whose answer comes is let in however many
/// forged connects arrive, as long as fewer than these arrive while it answers.
constexpr int kWaitingSlots = 32;
constexpr std::int64_t kLongestWaitMilliseconds = 2000;

constexpr std::int64_t kConnectTimeoutMilliseconds = 10'000;
/// An idle connection costs nothing but these.
constexpr std::uint32_t kKeepAliveMilliseconds = 1000;
/// Long enough for a peer that stalls while it loads a map.
constexpr std::uint32_t kShortestTimeoutMilliseconds = 15'000;
constexpr std::uint32_t kLongestTimeoutMilliseconds = 30'000;
/// A lost reliable packet waits at most so many times its first wait before it goes again, or the floor below,
/// whichever is longer: a peer on a fast line that stalls for a moment is not to be flooded with copies.
constexpr std::uint32_t kLongestRetryFactor = 2;
constexpr std::uint32_t kLongestRetryWaitFloorMilliseconds = 500;

using HostPointer = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

/// Has the system throw away, before anything reads them, the datagrams that the library would throw away on their
/// first two bytes: too short for a header, longer than it takes, compressed (no host here compresses), or for a peer
/// slot that the host does not have. A flood of junk then costs the host next to nothing; what is let through still
/// meets all of the library's own checks. Without the filter the library drops the same datagrams itself.
void RejectJunkEarly(const ENetHost& host) {
    // The filter sees a datagram from its UDP header on.
    constexpr std::uint32_t kUdpHeaderSize = 8;
    constexpr std::uint32_t kShortestHeader = 2;
    constexpr std::uint32_t kPeerMask =
        0xFFFFU & ~std::uint32_t{ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK};
    constexpr std::uint32_t kKeep = 0xFFFFFFFFU;
    const auto slots = static_cast<std::uint32_t>(host.peerCount);
    // Jumps count the instructions skipped: the last two keep and drop.
    std::array<sock_filter, 10> program{{
        BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0),
        BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, kUdpHeaderSize + ENET_PROTOCOL_MAXIMUM_MTU, 7, 0),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, kUdpHeaderSize + kShortestHeader, 0, 6),
        BPF_STMT(BPF_LD | BPF_H | BPF_ABS, kUdpHeaderSize),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, ENET_PROTOCOL_HEADER_FLAG_COMPRESSED, 4, 0),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, kPeerMask),
        // A datagram for no peer asks to connect.
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ENET_PROTOCOL_MAXIMUM_PEER_ID, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, slots, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, kKeep),
        BPF_STMT(BPF_RET | BPF_K, 0),
    }};
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    setsockopt(host.socket, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter);
}

HostPointer CreateHost(const ENetAddress* address, int slots) {
    HostPointer host(enet_host_create(address, static_cast<std::size_t>(slots), kChannelsInUse, 0, 0),
                     &enet_host_destroy);
    if (host) {
        host->maximumPacketSize = kMaxMessageSize + kLengthPrefixSize;
        host->maximumWaitingData = kMaxBufferedBytes;
        RejectJunkEarly(*host);
    }
    return host;
}

std::uint32_t KeyCode(std::string_view connectionKey) {
    return static_cast<std::uint32_t>(Digests::StableHash(connectionKey));
}

std::uint32_t PacketFlags(Delivery delivery) {
    switch (delivery) {
    case Delivery::ReliableOrdered:
        return ENET_PACKET_FLAG_RELIABLE;
    case Delivery::Sequenced:
        return ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    case Delivery::Unreliable:
        return ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT | ENET_PACKET_FLAG_UNSEQUENCED;
    }
    return ENET_PACKET_FLAG_RELIABLE;
}

/// A goodbye carries its reason; a peer that fell silent is reported with 0.
DisconnectReason ReasonOfGoodbye(std::uint32_t code) {
    if (code == 0) {
        return DisconnectReason::Timeout;
    }
    const bool isRefusal = code == static_cast<std::uint32_t>(DisconnectReason::Rejected);
    return isRefusal ? DisconnectReason::Rejected : DisconnectReason::RemoteClosed;
}

/// The library doubles a reliable packet's wait after each loss, and times all of a peer's packets by the one that it
/// sent first. On a lossy line one unlucky packet then holds back its channel for many seconds, and packets lost after
/// it wait on its timer. So each packet's wait is capped, and the peer's timer is the earliest of them.
void CapRetryWaits(ENetPeer& peer) {
    ENetList& sent = peer.sentReliableCommands;
    if (enet_list_empty(&sent)) {
        return;
    }
    // The library's first wait is the round trip and four times its variance.
    const std::uint32_t firstWait = peer.roundTripTime + 4 * peer.roundTripTimeVariance;
    const std::uint32_t longestWait = std::max(kLongestRetryFactor * firstWait, kLongestRetryWaitFloorMilliseconds);
    ENetOutgoingCommand* first = reinterpret_cast<ENetOutgoingCommand*>(enet_list_begin(&sent));
    std::uint32_t nextTimeout = first->sentTime + first->roundTripTimeout;
    for (ENetListIterator at = enet_list_begin(&sent); at != enet_list_end(&sent); at = enet_list_next(at)) {
        ENetOutgoingCommand& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
        command.roundTripTimeout = std::min(command.roundTripTimeout, longestWait);
        // A peer that answers nothing is still let go after the shortest time-out, now that waits stop growing.
        command.roundTripTimeoutLimit = std::min(command.roundTripTimeoutLimit, longestWait);
        const std::uint32_t due = command.sentTime + command.roundTripTimeout;
        if (ENET_TIME_LESS(due, nextTimeout)) {
            nextTimeout = due;
        }
    }
    peer.nextTimeout = nextTimeout;
}

/// The connect id of a datagram that asks to connect; nothing for any other datagram.
std::optional<std::uint32_t> ConnectIdOf(ByteSpan datagram) {
    std::uint16_t peerField = 0;
    if (datagram.size() < sizeof peerField) {
        return std::nullopt;
    }
    std::memcpy(&peerField, datagram.data(), sizeof peerField);
    peerField = ENET_NET_TO_HOST_16(peerField);
    const std::uint16_t flags = peerField & ENET_PROTOCOL_HEADER_FLAG_MASK;
    const bool hasNoPeer = (peerField & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) ==
                           ENET_PROTOCOL_MAXIMUM_PEER_ID;
    const std::size_t headerSize = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)
                                       ? sizeof(ENetProtocolHeader)
                                       : offsetof(ENetProtocolHeader, sentTime);
    ENetProtocolConnect connect;
    if (!hasNoPeer || (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) || datagram.size() < headerSize + sizeof connect) {
        return std::nullopt;
    }
    std::memcpy(&connect, datagram.data() + headerSize, sizeof connect);
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) {
        return std::nullopt;
    }
    return connect.connectID;
}

bool IsSameAddress(const ENetAddress& one, const ENetAddress& other) {
    return one.host == other.host && one.port == other.port;
}

/// The packet that a channel is filling.
struct OpenPacket {
    Delivery delivery = Delivery::ReliableOrdered;
    ByteWriter bytes;
};

/// A peer that was let in.
struct Link {
    ConnectionId id = kNoConnection;
    ENetPeer* peer = nullptr;
    std::array<OpenPacket, kChannelCount> channels;
};

/// A slot that a connect took, whose peer has yet to answer.
struct WaitingConnect {
    std::uint32_t connectId = 0;
    ENetAddress address{};
    std::int64_t since = 0;
};

class EnetTransport final : public UdpTransport {
public:
    EnetTransport(HostPointer host, TransportEvents& events)
        : _events(events), _unacknowledgedBytes(host ? host->peerCount : 0), _host(std::move(host)),
          _waiting(_unacknowledgedBytes.size()) {}

    ~EnetTransport() override {
        Flush();
        for (ENetPeer& peer : Peers()) {
            enet_peer_disconnect_now(&peer, static_cast<std::uint32_t>(DisconnectReason::RemoteClosed));
        }
    }

    void Accept(int maxConnections, std::string_view connectionKey, std::function<ConnectionId()> newConnectionId) {
        _maxConnections = maxConnections;
        _keyCode = KeyCode(connectionKey);
        _newConnectionId = std::move(newConnectionId);
        _host->intercept = &EnetTransport::Intercept;
    }

    void Connect(const std::string& hostName, int port, std::string_view connectionKey) {
        if (!_host) {
            ReportDisconnected(kServerConnection, DisconnectReason::ConnectionFailed, errno);
            return;
        }
        ENetAddress address{ENET_HOST_ANY, static_cast<std::uint16_t>(port)};
        if (!std::in_range<std::uint16_t>(port) || enet_address_set_host(&address, hostName.c_str()) != 0) {
            ReportDisconnected(kServerConnection, DisconnectReason::NameUnresolved);
            return;
        }
        enet_host_connect(_host.get(), &address, kChannelsInUse, KeyCode(connectionKey));
        _connectDeadline = Clock::SteadyMilliseconds() + kConnectTimeoutMilliseconds;
    }

    bool SendToEach(std::span<const ConnectionId> connections, Route route, ByteSpan message) override {
        // Every packet takes the message behind the same length, which is written once.
        _length.Clear();
        _length.WritePackedUInt64(message.size());
        bool wasSent = true;
        for (const ConnectionId connection : connections) {
            const auto found = _links.find(connection);
            if (found == _links.end()) {
                wasSent = false;
                continue;
            }
            Link& link = found->second;
            OpenPacket& packet = link.channels.at(route.channel);
            const std::size_t sizeWithMessage = packet.bytes.Size() + kLengthPrefixSize + message.size();
            if (packet.delivery != route.delivery || sizeWithMessage > kSharedPacketSize) {
                Seal(link, route.channel);
            }
            packet.delivery = route.delivery;
            packet.bytes.WriteRaw(_length.Data());
            packet.bytes.WriteRaw(message);
        }
        return wasSent;
    }

    void Flush() override {
        if (_host) {
            SealAll();
            SetLibraryClock();
            enet_host_flush(_host.get());
            LimitRetryWaits();
        }
    }

    void Poll() override {
        if (!_host) {
            return;
        }
        SealAll();
        SetLibraryClock();
        const Servicing servicing(*this);
        ENetEvent event;
        int outcome = 1;
        // The library reads a datagram longer than it takes as a failure, but has thrown it away and may go on.
        const auto mayGoOn = [&] { return outcome > 0 || (outcome < 0 && errno == 0); };
        for (int count = 0; count < kMaxEventsPerPoll && mayGoOn(); ++count) {
            errno = 0;
            outcome = enet_host_service(_host.get(), &event, 0);
            if (outcome > 0) {
                Handle(event);
            }
        }
        LimitRetryWaits();
        if (_newConnectionId) {
            SweepWaiting(Clock::SteadyMilliseconds());
        }
        if (_connectDeadline) {
            CheckConnecting(outcome < 0 ? errno : 0);
        }
    }

    void Disconnect(ConnectionId connection) override {
        if (const auto found = _links.find(connection); found != _links.end()) {
            ENetPeer* peer = found->second.peer;
            SealChannels(found->second);
            Forget(found->second, DisconnectReason::ClosedByThisPeer);
            enet_peer_disconnect_later(peer, static_cast<std::uint32_t>(DisconnectReason::RemoteClosed));
        }
    }

    int Rtt(ConnectionId connection) const override {
        const auto found = _links.find(connection);
        return found == _links.end() ? 0 : static_cast<int>(found->second.peer->roundTripTime);
    }

    int Port() const override { return _host ? _host->address.port : 0; }

private:
    /// Tells the library's callback which transport is at work.
    class Servicing {
    public:
        explicit Servicing(EnetTransport& transport) : _outer(std::exchange(tServicing, &transport)) {}
        Servicing(const Servicing&) = delete;
        Servicing& operator=(const Servicing&) = delete;
        ~Servicing() { tServicing = _outer; }

    private:
        EnetTransport* _outer;
    };

    /// Sees each datagram before the library does.
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent*) {
        const auto connectId = ConnectIdOf(ByteSpan(host->receivedData, host->receivedDataLength));
        if (connectId && tServicing != nullptr && tServicing->_host.get() == host) {
            tServicing->MakeRoomToWait(host->receivedAddress, *connectId);
        }
        return 0;
    }

    /// Lets go of each waiting connect that has waited too long, and gives the rest that wait.
    std::vector<ENetPeer*> SweepWaiting(std::int64_t now) {
        std::vector<ENetPeer*> waiting;
        for (ENetPeer& peer : Peers()) {
            std::optional<WaitingConnect>& entry = _waiting[static_cast<std::size_t>(&peer - _host->peers)];
            if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
                entry.reset();
                continue;
            }
            if (!entry || entry->connectId != peer.connectID || !IsSameAddress(entry->address, peer.address)) {
                entry = WaitingConnect{peer.connectID, peer.address, now};
            } else if (now - entry->since >= kLongestWaitMilliseconds) {
                enet_peer_reset(&peer);
                entry.reset();
                continue;
            }
            waiting.push_back(&peer);
        }
        return waiting;
    }

    /// Before the library takes a new connect: when too many wait, the one that has waited longest makes way.
    void MakeRoomToWait(const ENetAddress& from, std::uint32_t connectId) {
        const std::int64_t now = Clock::SteadyMilliseconds();
        const std::vector<ENetPeer*> waiting = SweepWaiting(now);
        // The library ignores a peer's repeated connect, which takes no room.
        const bool isRepeat = std::ranges::any_of(Peers(), [&](const ENetPeer& peer) {
            return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.connectID == connectId &&
                   IsSameAddress(peer.address, from);
        });
        if (isRepeat || std::ssize(waiting) < kWaitingSlots) {
            return;
        }
        ENetPeer* const longest = *std::ranges::min_element(waiting, {}, [this](const ENetPeer* peer) {
            return _waiting[static_cast<std::size_t>(peer - _host->peers)]->since;
        });
        _waiting[static_cast<std::size_t>(longest - _host->peers)].reset();
        enet_peer_reset(longest);
    }

    std::span<ENetPeer> Peers() const {
        return _host ? std::span(_host->peers, _host->peerCount) : std::span<ENetPeer>();
    }

    /// The library's clock runs on in real time between calls, and must not be set back by what it gained.
    void SetLibraryClock() {
        const auto now = static_cast<std::uint32_t>(Clock::SteadyMilliseconds() + 1);
        enet_time_set(_hasClock && ENET_TIME_LESS(now, _host->serviceTime) ? _host->serviceTime : now);
        _hasClock = true;
    }

    void LimitRetryWaits() {
        for (const auto& [id, link] : _links) {
            CapRetryWaits(*link.peer);
        }
    }

    void Seal(Link& link, std::uint8_t channel) {
        OpenPacket& open = link.channels[channel];
        if (open.bytes.IsEmpty()) {
            return;
        }
        Queue(*link.peer, channel, open.bytes.Data(), open.delivery);
        open.bytes.Clear();
    }

    void SealChannels(Link& link) {
        for (std::uint8_t channel = 0; channel < kChannelCount; ++channel) {
            Seal(link, channel);
        }
    }

    void SealAll() {
        for (auto next = _links.begin(); next != _links.end();) {
            Link& link = (next++)->second;
            SealChannels(link);
            if (_unacknowledgedBytes[link.peer->incomingPeerID] > kMaxBufferedBytes) {
                Log::Warning("Transport", "Connection {} does not take what is sent to it and is closed", link.id);
                ENetPeer* peer = link.peer;
                Forget(link, DisconnectReason::Timeout);
                enet_peer_disconnect_now(peer, static_cast<std::uint32_t>(DisconnectReason::RemoteClosed));
            }
        }
    }

    void Queue(ENetPeer& peer, std::uint8_t channel, ByteSpan bytes, Delivery delivery) {
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), PacketFlags(delivery));
        if (packet == nullptr) {
            throw std::bad_alloc();
        }
        std::size_t& unacknowledged = _unacknowledgedBytes[peer.incomingPeerID];
        unacknowledged += bytes.size() + kPacketOverhead;
        packet->userData = &unacknowledged;
        packet->freeCallback = [](ENetPacket* done) {
            *static_cast<std::size_t*>(done->userData) -= done->dataLength + kPacketOverhead;
        };
        if (enet_peer_send(&peer, channel, packet) != 0) {
            enet_packet_destroy(packet);
        }
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT && _newConnectionId) {
            Admit(*event.peer, event.data);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Receive(*event.peer, event.channelID, ByteSpan(event.packet->data, event.packet->dataLength));
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            if (Link* link = static_cast<Link*>(event.peer->data)) {
                Forget(*link, ReasonOfGoodbye(event.data));
            } else if (std::exchange(_connectDeadline, std::nullopt)) {
                ReportDisconnected(kServerConnection, ReasonOfGoodbye(event.data));
            }
        }
    }

    void Admit(ENetPeer& peer, std::uint32_t keyCode) {
        const bool isFull = std::cmp_greater_equal(_links.size(), _maxConnections);
        if (keyCode != _keyCode || peer.channelCount != kChannelsInUse || isFull) {
            enet_peer_disconnect(&peer, static_cast<std::uint32_t>(DisconnectReason::Rejected));
            return;
        }
        AddLink(peer, _newConnectionId());
        Queue(peer, kWelcomeChannel, {}, Delivery::ReliableOrdered);
    }

    void Receive(ENetPeer& peer, std::uint8_t channel, ByteSpan bytes) {
        // A listener talks only to peers that it let in, so whatever overtakes the welcome is as good as one.
        if (std::exchange(_connectDeadline, std::nullopt)) {
            AddLink(peer, kServerConnection);
        }
        const Link* link = static_cast<Link*>(peer.data);
        if (link != nullptr && channel != kWelcomeChannel) {
            _events.push_back({TransportEvent::Kind::Packet, link->id, Bytes(bytes.begin(), bytes.end())});
        }
    }

    void CheckConnecting(int socketError) {
        DisconnectReason reason = DisconnectReason::ConnectionFailed;
        if (socketError == ENETUNREACH) {
            reason = DisconnectReason::NetworkUnreachable;
        } else if (socketError == EHOSTUNREACH) {
            reason = DisconnectReason::HostUnreachable;
        } else if (Clock::SteadyMilliseconds() < *_connectDeadline) {
            return;
        }
        _connectDeadline.reset();
        enet_peer_reset(_host->peers);
        ReportDisconnected(kServerConnection, reason, socketError);
    }

    void AddLink(ENetPeer& peer, ConnectionId id) {
        Link& link = _links[id];
        link.id = id;
        link.peer = &peer;
        peer.data = &link;
        enet_peer_ping_interval(&peer, kKeepAliveMilliseconds);
        enet_peer_timeout(&peer, 0, kShortestTimeoutMilliseconds, kLongestTimeoutMilliseconds);
        // Left alone, the library reads uneven frame times as congestion and discards unreliable packets unsent.
        peer.packetThrottleDeceleration = 0;
        _events.push_back({TransportEvent::Kind::Connected, id});
    }

    void Forget(Link& link, DisconnectReason reason) {
        const ConnectionId id = link.id;
        link.peer->data = nullptr;
        _links.erase(id);
        ReportDisconnected(id, reason);
    }

    void ReportDisconnected(ConnectionId id, DisconnectReason reason, int socketError = 0) {
        _events.push_back({TransportEvent::Kind::Disconnected, id, {}, reason, socketError});
    }

    TransportEvents& _events;
    /// By peer slot. The host's packets count themselves off as they die, so this must outlive the host.
    std::vector<std::size_t> _unacknowledgedBytes;
    HostPointer _host;
    std::unordered_map<ConnectionId, Link> _links;
    /// The length of the message being sent, as packets carry it.
    ByteWriter _length;
    bool _hasClock = false;

    int _maxConnections = 0;
    std::uint32_t _keyCode = 0;
    std::function<ConnectionId()> _newConnectionId;

    /// Set while a client waits for its welcome.
    std::optional<std::int64_t> _connectDeadline;
    /// By peer slot, on a listener.
    std::vector<std::optional<WaitingConnect>> _waiting;

    static thread_local EnetTransport* tServicing;
};

thread_local EnetTransport* EnetTransport::tServicing = nullptr;

} // namespace

Result<std::unique_ptr<UdpTransport>> UdpTransport::Listen(int port, int maxConnections, std::string_view connectionKey,
                                                           std::function<ConnectionId()> newConnectionId,
                                                           TransportEvents& events) {
    if (!std::in_range<std::uint16_t>(port)) {
        return Failure{"there is no such port"};
    }
    const int limit = std::clamp(maxConnections, 0, ENET_PROTOCOL_MAXIMUM_PEER_ID - kRefusalSlots - kWaitingSlots);
    const ENetAddress address{ENET_HOST_ANY, static_cast<std::uint16_t>(port)};
    HostPointer host = CreateHost(&address, limit + kRefusalSlots + kWaitingSlots);
    if (!host) {
        return Failure{std::generic_category().message(errno)};
    }
    auto transport = std::make_unique<EnetTransport>(std::move(host), events);
    transport->Accept(limit, connectionKey, std::move(newConnectionId));
    return std::unique_ptr<UdpTransport>(std::move(transport));
}

std::unique_ptr<UdpTransport> UdpTransport::Connect(const std::string& address, int port,
                                                    std::string_view connectionKey, TransportEvents& events) {
    auto transport = std::make_unique<EnetTransport>(CreateHost(nullptr, 1), events);
    transport->Connect(address, port, connectionKey);
    return transport;
}

} // namespace Fenwyr::Engine

#pragma once

#include "engine/replication/transport/datagram_socket.hpp"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace Fenwyr::Testing {

/// What a relay does to each packet, in each direction.
struct LineQuality {
    double loss = 0.10;
    int delayMilliseconds = 150;
    /// Each packet is held up to this much longer or shorter than the delay, so that packets may pass each other.
    int jitterMilliseconds = 0;
};

/// A bad line on loopback: clients connect to `Port()` and reach the server through it.
///
/// It runs on the engine's clock and loses and delays the same packets in every run. Whether a packet is lost depends
/// only on its client, its direction and its place among the packets that went that way, so that a packet more or less
/// in one direction or for one client leaves the losses of all the others where they were.
class LossyRelay {
public:
    explicit LossyRelay(int serverPort, LineQuality quality = {});

    /// May be changed at any time; a loss of 1 cuts the line.
    LineQuality quality;

    int Port() const { return _front->Port(); }
    int LostCount() const { return _lostCount; }
    /// The packets that clients have sent through it, lost ones included.
    std::uint64_t CountFromClients() const;

    /// Takes what has arrived and passes on what is due. Call it every frame.
    void Pump();

private:
    struct HeldPacket {
        std::int64_t dueTime = 0;
        Engine::DatagramSocket* socket = nullptr;
        int targetPort = 0;
        Engine::Bytes bytes;
    };

    /// One side of one client's line.
    struct Lane {
        std::uint64_t key = 0;
        std::uint64_t passed = 0;
    };

    /// The relay's end that a client's packets leave from towards the server.
    struct Back {
        std::unique_ptr<Engine::DatagramSocket> socket;
        Lane toServer;
        Lane toClient;
    };

    bool IsLost(Lane& lane);
    /// How long a packet that is not lost waits: the same in every run, and drawn apart from its loss.
    std::int64_t Delay(const Lane& lane) const;
    void Hold(Lane& lane, Engine::DatagramSocket& socket, int targetPort, Engine::Bytes bytes);

    int _serverPort;
    std::unique_ptr<Engine::DatagramSocket> _front;
    /// One for each client, by its port, so that the server can tell them apart.
    std::map<int, Back> _backs;
    std::deque<HeldPacket> _held;
    int _lostCount = 0;
};

} // namespace Fenwyr::Testing

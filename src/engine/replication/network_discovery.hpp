#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/replication/transport/datagram_socket.hpp"
#include "engine/scene/component.hpp"

#include <unordered_map>

namespace Fenwyr::Engine {

/// Finds hosts on the local network: a client broadcasts a request, and each responder answers with a text.
class NetworkDiscovery final : public Component {
public:
    /// Only requests and answers with the same key count.
    std::string broadcastKey = "Fenwyr";
    /// Tests set a loopback address here.
    std::string broadcastAddress = "255.255.255.255";
    int broadcastPort = 7779;
    /// Seconds between a client's requests.
    float broadcastInterval = 1.0f;
    /// What the responder answers; it must fit one packet.
    std::string data;

    /// Each answer, with its sender. Anybody on the network may have written the text.
    Event<const EndPoint&, const std::string&> onReceivedBroadcast;

    void Describe(Fields& fields) override;

    /// These are false, with a logged warning, when no socket can be had. Starting again does nothing.
    bool StartServer();
    bool StartClient();
    void StopServer() { _responder.reset(); }
    void StopClient() { _seeker.reset(); }

    bool IsServer() const { return _responder != nullptr; }
    bool IsClient() const { return _seeker != nullptr; }

private:
    void Update() override;
    void AnswerRequests();
    void RequestIfDue();
    void ReportAnswers();
    /// Counts the answer against its sender's share, and is false when the share is spent.
    bool MayAnswer(const std::string& address);

    std::unique_ptr<DatagramSocket> _responder;
    std::unique_ptr<DatagramSocket> _seeker;
    double _nextRequestTime = 0;
    /// Answers given to each address since `_answerWindowStart`.
    std::unordered_map<std::string, int> _answersByAddress;
    double _answerWindowStart = 0;
};

} // namespace Fenwyr::Engine

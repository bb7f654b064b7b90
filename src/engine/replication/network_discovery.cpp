#include "engine/replication/network_discovery.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kTag = "NetworkDiscovery";
/// Keeps a flood from holding up the frame.
constexpr int kMaxPacketsPerFrame = 64;
/// An answer is much longer than a request, so a stranger who writes somebody else's address on a stream of requests
/// could aim our answers at that address. One address is answered this often at most; seekers ask once a second.
constexpr int kAnswersPerSecond = 5;
/// Addresses answered within one second; a flood from more addresses than a local network holds goes unanswered.
constexpr std::size_t kMaxAddressesPerSecond = 64;

enum class Kind : std::uint8_t { Request, Answer };

/// A request is just this; an answer goes on with its text.
Bytes Heading(Kind kind, const std::string& key) {
    ByteWriter writer;
    writer.Write(kind, key);
    return writer.Take();
}

std::optional<Datagram> ReceiveFrom(const std::unique_ptr<DatagramSocket>& socket, int receivedSoFar) {
    return socket && receivedSoFar < kMaxPacketsPerFrame ? socket->Receive() : std::nullopt;
}

bool EnsureOpen(std::unique_ptr<DatagramSocket>& socket, int port) {
    if (!socket) {
        socket = DatagramSocket::Open(port);
    }
    if (!socket) {
        Log::Warning(kTag, "Cannot open port {}", port);
    }
    return socket != nullptr;
}

} // namespace

void NetworkDiscovery::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("broadcastKey", broadcastKey);
    fields.Add("broadcastAddress", broadcastAddress);
    fields.Add("broadcastPort", broadcastPort);
    fields.Add("broadcastInterval", broadcastInterval);
}

bool NetworkDiscovery::StartServer() {
    return EnsureOpen(_responder, broadcastPort);
}

bool NetworkDiscovery::StartClient() {
    _nextRequestTime = 0;
    return EnsureOpen(_seeker, 0);
}

void NetworkDiscovery::Update() {
    AnswerRequests();
    RequestIfDue();
    ReportAnswers();
}

void NetworkDiscovery::AnswerRequests() {
    for (int count = 0; const auto request = ReceiveFrom(_responder, count); ++count) {
        if (request->bytes == Heading(Kind::Request, broadcastKey) && MayAnswer(request->sender.address)) {
            Bytes answer = Heading(Kind::Answer, broadcastKey);
            answer.insert(answer.end(), data.begin(), data.end());
            _responder->Send(request->sender, answer);
        }
    }
}

bool NetworkDiscovery::MayAnswer(const std::string& address) {
    const double now = Time::PreciseUnscaledTime();
    if (now - _answerWindowStart >= 1 || now < _answerWindowStart) {
        _answerWindowStart = now;
        _answersByAddress.clear();
    }
    if (_answersByAddress.size() >= kMaxAddressesPerSecond && !_answersByAddress.contains(address)) {
        return false;
    }
    int& answers = _answersByAddress[address];
    if (answers >= kAnswersPerSecond) {
        return false;
    }
    ++answers;
    return true;
}

void NetworkDiscovery::RequestIfDue() {
    if (!_seeker || Time::PreciseUnscaledTime() < _nextRequestTime) {
        return;
    }
    _nextRequestTime = Time::PreciseUnscaledTime() + broadcastInterval;
    const Bytes request = Heading(Kind::Request, broadcastKey);
    // A machine without a network cannot broadcast, but may still run a host of its own.
    if (!_seeker->Send({broadcastAddress, broadcastPort}, request)) {
        _seeker->Send({"127.0.0.1", broadcastPort}, request);
    }
}

void NetworkDiscovery::ReportAnswers() {
    for (int count = 0; const auto answer = ReceiveFrom(_seeker, count); ++count) {
        const Bytes heading = Heading(Kind::Answer, broadcastKey);
        const auto [headingEnd, text] = std::ranges::mismatch(heading, answer->bytes);
        if (headingEnd == heading.end()) {
            onReceivedBroadcast.Raise(answer->sender, std::string(text, answer->bytes.end()));
        }
    }
}

} // namespace Fenwyr::Engine

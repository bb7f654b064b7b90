/*
 * Carries messages and requests for both ends of a connection. Outgoing messages are written once
 * by `SendMessage` and handed to the derived class's `Transmit`, which comes back through
 * `TransmitVia` to UDP or to a peer in this process. Incoming ones wait as events until `Update`
 * passes them through `HandlePacket` and `Dispatch` to the registered handler. Requests are
 * ordinary messages with a serial that links the answer to its entry in `_pendingRequests`.
 * `_session` changes whenever a session ends, which halts running loops and silences old
 * responders.
 */
#include "engine/replication/messaging/transport_handler.hpp"

#include "engine/base/guarded.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/transport/udp_transport.hpp"

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kTag = "Network";
constexpr int kLoggedOffences = 10;

// Both parameters are taken by value because the coroutine may still be suspended after its caller
// has returned. If the handler answered before it threw, the `Exception` answer has no effect,
// since only the first one counts.
Task<> AnswerIfItThrows(Task<> handler, ResponderBase responder) {
    try {
        co_await handler;
    } catch (const TaskCancelled&) {
        // Its owner has gone. A handler is free never to answer.
    } catch (const std::exception& error) {
        Log::Exception(kTag, error);
        responder.Answer(AckResponseCode::Exception);
    }
}

} // namespace

TransportHandler::TransportHandler() = default;
TransportHandler::~TransportHandler() = default;

// A second registration of the same id replaces the first. No life token is stored, as there is no
// owner to follow.
void TransportHandler::RegisterMessage(MessageId id, MessageHandler handler) {
    _messageHandlers[id] = {std::nullopt, std::move(handler)};
}

// Until this has run, `StartRequest` completes every request with `Error`. Both ends have to use
// the same two ids, since each finds its handler by the id that the other wrote.
void TransportHandler::EnableRequests(MessageId requestMessage, MessageId responseMessage) {
    _requestMessage = requestMessage;
    _responseMessage = responseMessage;
    RegisterMessage(requestMessage, this, &TransportHandler::HandleRequest);
    RegisterMessage(responseMessage, this, &TransportHandler::HandleResponse);
}

std::optional<LifeToken> TransportHandler::ExistenceOf(const Object* owner) {
    return owner != nullptr ? std::optional(owner->Existence()) : std::nullopt;
}

void TransportHandler::Update() {
    if (_udp) {
        _udp->Poll();
    }
    // What the handlers post to this queue waits for the next frame.
    const std::uint64_t session = _session;
    for (std::size_t left = _events.size(); left > 0 && session == _session && !_events.empty(); --left) {
        // Moved out before handling, because the handlers read the packet's bytes while a stop
        // inside them may clear the queue.
        const TransportEvent event = std::move(_events.front());
        _events.pop_front();
        switch (event.kind) {
        case TransportEvent::Kind::Connected:
            HandleConnected(event.connection);
            break;
        case TransportEvent::Kind::Packet:
            HandlePacket(event.connection, event.packet);
            break;
        case TransportEvent::Kind::Disconnected:
            HandleDisconnected(event);
            break;
        }
    }
    const std::int64_t now = Clock::SteadyMilliseconds();
    // Runs after the events, so an answer handled in this update wins over a deadline that has
    // passed meanwhile.
    EndRequestsWhere([now](const PendingRequest& request) { return request.deadline <= now; });
    // Last, so that it covers what the handlers and callbacks above have sent.
    Flush();
}

void TransportHandler::Flush() {
    if (_udp) {
        _udp->Flush();
    }
}

// The counter and the transport go first and the callbacks run last, so a callback finds the old
// session already gone. Each request that is still pending completes with `Timeout`.
void TransportHandler::EndSession() {
    ++_session;
    _udp.reset();
    _events.clear();
    _offences.clear();
    EndRequestsWhere([](const PendingRequest&) { return true; });
}

bool TransportHandler::SendMessage(std::span<const ConnectionId> connections, MessageId id, Payload payload,
                                   Route route) {
    // Taken, not borrowed: a payload may itself send while it is being written.
    ByteWriter writer = std::move(_spareWriter);
    // Needed for more than old content: a nested send finds the writer that the outer one has
    // moved from.
    writer.Clear();
    writer.WritePackedUInt16(id);
    payload.WriteTo(writer);
    // An empty list counts as sent, though the payload has been written all the same.
    const bool wasSent = connections.empty() || Transmit(connections, route, writer.Data());
    _spareWriter = std::move(writer);
    return wasSent;
}

bool TransportHandler::TransmitVia(TransportHandler* localPeer, ConnectionId idAtPeer,
                                   std::span<const ConnectionId> connections, Route route, ByteSpan message) {
    // Checked ahead of both paths, so a peer in this process is held to the same limits as a
    // remote one.
    if (message.size() > kMaxMessageSize || route.channel >= kChannelCount) {
        Log::Error(kTag, "A message of {} bytes cannot be sent on channel {}", message.size(), route.channel);
        return false;
    }
    if (localPeer == nullptr) {
        return _udp && _udp->SendToEach(connections, route, message);
    }
    // The peer gets a packet of its own for each listed connection. The bytes are copied because
    // `message` only views a writer that the next send reuses. `idAtPeer` names the sender as the
    // receiver knows it.
    for (std::size_t left = connections.size(); left > 0; --left) {
        ByteWriter packet;
        AppendToPacket(packet, message);
        Post(*localPeer, {TransportEvent::Kind::Packet, idAtPeer, packet.Take()});
    }
    return true;
}

void TransportHandler::HandlePacket(ConnectionId connection, ByteSpan packet) {
    const std::uint64_t session = _session;
    try {
        // Any message may make its handler stop this end or close the connection; the rest of the
        // packet is then dropped.
        for (ByteReader reader(packet); !reader.IsAtEnd() && session == _session && IsOpen(connection);) {
            Dispatch(connection, TakeFromPacket(reader));
        }
    } catch (const MalformedBytes& error) {
        // Without a readable boundary the next message cannot be found, so the rest of the packet
        // is lost. A fault inside one message is caught in `Dispatch` and costs only that message.
        ReportBadMessage(connection, error.what());
    }
}

void TransportHandler::Dispatch(ConnectionId connection, ByteSpan bytes) {
    Message message{0, connection, ByteReader(bytes)};
    try {
        // When the id itself cannot be read, it stays 0 and the report names message 0.
        message.id = message.reader.ReadPackedUInt16();
        const auto found = _messageHandlers.find(message.id);
        if (found == _messageHandlers.end() || !found->second.IsLive()) {
            ReportBadMessage(connection, fmt::format("message {} has no handler", message.id));
            return;
        }
        found->second.handler(message);
    } catch (const MalformedBytes& error) {
        ReportBadMessage(connection, fmt::format("message {}: {}", message.id, error.what()));
    } catch (const std::exception& error) {
        Log::Exception(kTag, error);
    }
}

void TransportHandler::ReportBadMessage(ConnectionId connection, std::string_view why) {
    int& offences = _offences[connection];
    // The count stops at the limit, so a connection's first ten bad messages are logged and later
    // ones are dropped silently. The entry goes when the session ends.
    if (offences < kLoggedOffences) {
        ++offences;
        Log::Warning(kTag, "Dropped a message from connection {} ({})", connection, why);
    }
}

bool TransportHandler::StartRequest(ConnectionId connection, RequestId id, Payload request, Payload extra,
                                    int timeoutMilliseconds, Completion completion) {
    const std::uint32_t serial = ++_lastSerial;
    // The layout is id, serial, record, extra; `HandleRequest` reads the first two back in this
    // order.
    const auto write = [&](ByteWriter& writer) {
        writer.Write(id, serial);
        request.WriteTo(writer);
        extra.WriteTo(writer);
    };
    if (!_requestMessage || !SendMessage(connection, *_requestMessage, write, {})) {
        completion({serial, connection}, AckResponseCode::Error, nullptr);
        return false;
    }
    // Stored only after a successful send, so a failed request completes just once, above. A local
    // peer merely queues the packet, so its answer cannot arrive before this entry exists. Sent at
    // 5,000 ms with a timeout of 30,000, the request ends in the first update at or after 35,000.
    _pendingRequests[serial] = {connection, Clock::SteadyMilliseconds() + timeoutMilliseconds, std::move(completion)};
    return true;
}

void TransportHandler::HandleRequest(Message& message) {
    RequestContext context;
    context.connectionId = message.connectionId;
    // If this read throws, there is no serial to answer to; `Dispatch` reports the message and the
    // sender runs into its timeout.
    message.reader.Read(context.requestId, context.serial);
    // Built before the context is moved into the handler.
    const ResponderBase responder = ResponderFor(context);

    const auto found = _requestHandlers.find(context.requestId);
    if (found == _requestHandlers.end() || !found->second.IsLive()) {
        responder.Answer(AckResponseCode::Unimplemented);
        return;
    }
    try {
        AnswerIfItThrows(found->second.handler(std::move(context), message.reader, responder), responder);
    } catch (const std::exception&) {
        // Reached when the handler throws before it has returned a task; later failures end in
        // `AnswerIfItThrows`. The exception goes on to `Dispatch`, which logs it.
        responder.Answer(AckResponseCode::Exception);
        throw;
    }
}

ResponderBase TransportHandler::ResponderFor(const RequestContext& context) {
    return ResponderBase([self = Ref(this), session = _session, connection = context.connectionId,
                          serial = context.serial](AckResponseCode code, Payload record) {
        // An answer may come long after the request. The session check matters most for a client,
        // whose server has the same connection id after a reconnect: a late answer would otherwise
        // go to the new session.
        if (!self || self->_session != session) {
            return;
        }
        const auto write = [&](ByteWriter& writer) {
            writer.Write(serial, code);
            record.WriteTo(writer);
        };
        self->SendMessage(connection, self->_responseMessage, write, {});
    });
}

void TransportHandler::HandleResponse(Message& message) {
    const auto serial = message.reader.Read<std::uint32_t>();
    const auto code = message.reader.Read<AckResponseCode>();
    if (code > AckResponseCode::Exception) {
        // The request stays pending after this and ends by its deadline, unless a valid answer
        // comes first.
        throw MalformedBytes("There is no such response code");
    }
    const auto found = _pendingRequests.find(serial);
    // The serial is unknown when the request has already ended, for instance by timeout. The
    // connection has to match as well, so one peer cannot complete a request made to another.
    if (found == _pendingRequests.end() || found->second.connection != message.connectionId) {
        return;
    }
    // Taken out before the call, so a callback that stops this end cannot have the same request
    // completed again with `Timeout`.
    const Completion completion = std::move(found->second.completion);
    _pendingRequests.erase(found);
    // A success always has its record read, so missing bytes show up as a failed read. Other codes
    // may come bare, as `Unimplemented` does, and then the completion gets no reader.
    const bool hasRecord = code == AckResponseCode::Success || !message.reader.IsAtEnd();
    completion({serial, message.connectionId}, code, hasRecord ? &message.reader : nullptr);
}

// Turns a throwing read into false, so a bad record does not unwind through the caller.
bool TransportHandler::TryRead(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        Log::Warning(kTag, "A response could not be read ({})", error.what());
        return false;
    }
}

void TransportHandler::EndRequestsOf(ConnectionId connection) {
    EndRequestsWhere([connection](const PendingRequest& request) { return request.connection == connection; });
}

void TransportHandler::EndRequestsWhere(const std::function<bool(const PendingRequest&)>& isOver) {
    // All are taken out first, because a callback may send new requests or stop the handler.
    std::vector<std::pair<std::uint32_t, PendingRequest>> ended;
    for (auto entry = _pendingRequests.begin(); entry != _pendingRequests.end();) {
        if (isOver(entry->second)) {
            ended.emplace_back(entry->first, std::move(entry->second));
            entry = _pendingRequests.erase(entry);
        } else {
            ++entry;
        }
    }
    // Walks only what was collected, so a request that a callback sends now is not ended in this
    // pass.
    for (const auto& [serial, request] : ended) {
        Guarded(kTag, [&] { request.completion({serial, request.connection}, AckResponseCode::Timeout, nullptr); });
    }
}

} // namespace Fenwyr::Engine

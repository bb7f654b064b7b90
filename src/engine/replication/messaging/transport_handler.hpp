#pragma once

#include "engine/base/tasks/task.hpp"
#include "engine/replication/messaging/request.hpp"
#include "engine/replication/transport/transport_event.hpp"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace Fenwyr::Engine {

class UdpTransport;

/// What a client and a server share: numbered messages, and requests with their answers.
///
/// Handlers are registered once and stay through stops and restarts. They run inside `Update`, and may stop or
/// restart anything. One that throws is logged; its message is dropped and the next one is handled.
class TransportHandler : public Object {
public:
    ~TransportHandler() override;

    /// A server lets in only clients with the same key. Read at each start.
    std::string connectionKey = "Fenwyr";

    void RegisterMessage(MessageId id, MessageHandler handler);

    /// The method takes a `Message&`, and is not called once its owner is destroyed.
    template <typename Owner, typename Method>
    void RegisterMessage(MessageId id, Owner* owner, Method method) {
        _messageHandlers[id] = {ExistenceOf(AsObject(owner)), [=](Message& message) { (owner->*method)(message); }};
    }

    /// Names the two messages that carry requests and answers. Until then no request is sent or served.
    void EnableRequests(MessageId requestMessage, MessageId responseMessage);

    /// The handler takes `(RequestContext, Request, Responder<Response>)` and returns nothing or a `Task<>`; a
    /// coroutine takes all three by value. If it throws before it has answered, the answer is `Exception`.
    template <typename Request, typename Reply, typename Handler>
    void RegisterRequest(RequestType<Request, Reply> type, Handler handler) {
        _requestHandlers[type.id] = {std::nullopt, Serving<Request, Reply>(std::move(handler))};
    }

    /// The same for a method, which is not called once its owner is destroyed.
    template <typename Request, typename Reply, typename Owner, typename Method>
    void RegisterRequest(RequestType<Request, Reply> type, Owner* owner, Method method) {
        _requestHandlers[type.id] = {ExistenceOf(AsObject(owner)), Serving<Request, Reply>(method, owner)};
    }

    int PendingRequestCount() const { return static_cast<int>(_pendingRequests.size()); }

    /// Receives, runs the handlers, ends overdue requests and flushes. Call it every frame.
    void Update();
    /// Puts what was sent on the wire now, and not at the next `Update`.
    void Flush();

protected:
    /// Given the record's bytes, or null when there are none to read.
    using Completion = std::function<void(const ResponseContext&, AckResponseCode, ByteReader*)>;

    TransportHandler();

    /// False when one of the connections is not there or the message is too large.
    bool SendMessage(std::span<const ConnectionId> connections, MessageId id, Payload payload, Route route);
    bool SendMessage(ConnectionId connection, MessageId id, Payload payload, Route route) {
        return SendMessage({&connection, 1}, id, payload, route);
    }
    bool StartRequest(ConnectionId connection, RequestId id, Payload request, Payload extra, int timeoutMilliseconds,
                      Completion completion);

    template <typename Reply>
    static Completion Completing(ResponseCallback<Reply> callback) {
        return
            [callback = std::move(callback)](const ResponseContext& context, AckResponseCode code, ByteReader* reader) {
                Reply record{};
                if (reader != nullptr && !TryRead([&] { reader->Read(record); })) {
                    record = Reply{};
                    code = AckResponseCode::Exception;
                }
                if (callback) {
                    callback(context, code, record);
                }
            };
    }

    template <typename Reply>
    static Completion Completing(const TaskSource<Response<Reply>>& source) {
        return Completing<Reply>([source](const ResponseContext& context, AckResponseCode code, const Reply& record) {
            source.SetResult(Response<Reply>{context, code, record});
        });
    }

    /// Runs the handler of one whole message, id first.
    void Dispatch(ConnectionId connection, ByteSpan message);
    /// Closes the sockets, forgets what was received, and ends every pending request with a time-out.
    void EndSession();
    void EndRequestsOf(ConnectionId connection);

    /// Sends over UDP, or to the other end of a link within this process if one is given. False when one of the
    /// connections is not there or the message is too large.
    bool TransmitVia(TransportHandler* localPeer, ConnectionId idAtPeer, std::span<const ConnectionId> connections,
                     Route route, ByteSpan message);
    static void Post(TransportHandler& receiver, TransportEvent event) { receiver._events.push_back(std::move(event)); }

    /// The same message to each connection, written once.
    virtual bool Transmit(std::span<const ConnectionId> connections, Route route, ByteSpan message) = 0;
    virtual bool IsOpen(ConnectionId connection) const = 0;
    virtual void HandleConnected(ConnectionId connection) = 0;
    virtual void HandleDisconnected(const TransportEvent& event) = 0;

    TransportEvents _events;
    std::unique_ptr<UdpTransport> _udp;
    /// How many bad messages each connection has sent; only the first few are logged.
    std::unordered_map<ConnectionId, int> _offences;

private:
    using RequestHandler = std::function<Task<>(RequestContext, ByteReader&, ResponderBase)>;

    template <typename Handler>
    struct Registration {
        std::optional<LifeToken> owner;
        Handler handler;

        bool IsLive() const { return !owner || owner->IsAlive(); }
    };

    struct PendingRequest {
        ConnectionId connection = kNoConnection;
        std::int64_t deadline = 0;
        Completion completion;
    };

    template <typename Request, typename Reply, typename Handler, typename... Self>
    static RequestHandler Serving(Handler handler, Self... self) {
        return [handler = std::move(handler), self...](RequestContext context, ByteReader& reader,
                                                       ResponderBase responder) -> Task<> {
            auto request = reader.Read<Request>();
            const ByteSpan extra = reader.ReadRest();
            context.extra.assign(extra.begin(), extra.end());
            const auto serve = [&] {
                return std::invoke(handler, self..., std::move(context), std::move(request),
                                   Responder<Reply>(std::move(responder)));
            };
            if constexpr (std::is_void_v<decltype(serve())>) {
                serve();
                return {};
            } else {
                return serve();
            }
        };
    }

    static std::optional<LifeToken> ExistenceOf(const Object* owner);
    static bool TryRead(const std::function<void()>& read);

    void HandlePacket(ConnectionId connection, ByteSpan packet);
    void ReportBadMessage(ConnectionId connection, std::string_view why);
    void HandleRequest(Message& message);
    void HandleResponse(Message& message);
    ResponderBase ResponderFor(const RequestContext& context);
    void EndRequestsWhere(const std::function<bool(const PendingRequest&)>& isOver);

    std::unordered_map<MessageId, Registration<MessageHandler>> _messageHandlers;
    std::unordered_map<RequestId, Registration<RequestHandler>> _requestHandlers;
    std::optional<MessageId> _requestMessage;
    MessageId _responseMessage = 0;
    /// By serial, which is also the order in which they were sent.
    std::map<std::uint32_t, PendingRequest> _pendingRequests;
    std::uint32_t _lastSerial = 0;
    /// Changes at every stop, so that code around a callback can tell that its run is over.
    std::uint64_t _session = 0;
    ByteWriter _spareWriter;
};

} // namespace Fenwyr::Engine

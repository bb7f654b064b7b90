#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/replication/messaging/message.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace Fenwyr::Engine {

using RequestId = std::uint16_t;

inline constexpr int kDefaultRequestTimeoutMilliseconds = 30'000;

/// How a request ended. Timeout: no answer came in time, or the connection ended first. Error: the handler refused,
/// or the request could not be sent. Unimplemented: the peer has no handler for the request. Exception: the handler
/// threw, or a record could not be read.
FENWYR_ENUM(AckResponseCode, std::uint8_t, Success, Timeout, Error, Unimplemented, Exception);

/// A kind of request: its id and its two records. Sender and handler name the same constant, so they cannot disagree:
///
///     inline constexpr RequestType<RequestRespawnMessage, ResponseRespawnMessage> kRespawn{164};
template <typename RequestRecord, typename ResponseRecord>
struct RequestType {
    using Request = RequestRecord;
    using Response = ResponseRecord;

    RequestId id = 0;
};

/// Who asks, as a request's handler is told.
struct RequestContext {
    RequestId requestId = 0;
    std::uint32_t serial = 0;
    ConnectionId connectionId = kNoConnection;
    /// Whatever the sender wrote behind the record.
    Bytes extra;
};

/// Which request an answer belongs to.
struct ResponseContext {
    std::uint32_t serial = 0;
    ConnectionId connectionId = kNoConnection;
};

/// The outcome of an awaited request. The record is a default one unless a handler answered.
template <typename Record>
struct Response {
    ResponseContext context;
    AckResponseCode code = AckResponseCode::Error;
    Record record;

    bool IsSuccess() const { return code == AckResponseCode::Success; }
};

/// Runs exactly once for each request. It may outlive whoever sent the request, so capture a `Ref`, not `this`.
template <typename Record>
using ResponseCallback = std::function<void(const ResponseContext&, AckResponseCode, const Record&)>;

/// The way back to whoever sent a request, whatever its record.
class ResponderBase {
public:
    /// Takes the code and what the handler answered with.
    using Sink = std::function<void(AckResponseCode, Payload)>;

    /// Answers nobody.
    ResponderBase() = default;
    explicit ResponderBase(Sink sink);

    void Answer(AckResponseCode code, Payload record = {}) const;

private:
    /// Shared by the copies and emptied by the first answer.
    std::shared_ptr<Sink> _sink;
};

/// Answers one request, now, later or never. It may be copied and kept; only the first answer counts, and one whose
/// connection has closed is dropped.
template <typename Record>
class Responder : public ResponderBase {
public:
    Responder() = default;
    explicit Responder(ResponderBase base) : ResponderBase(std::move(base)) {}

    void operator()(AckResponseCode code, const Record& record = {}) const { Answer(code, record); }
    void Success(const Record& record = {}) const { Answer(AckResponseCode::Success, record); }
    void Error(const Record& record = {}) const { Answer(AckResponseCode::Error, record); }
};

} // namespace Fenwyr::Engine

namespace Fenwyr {
using Engine::AckResponseCode;
using Engine::RequestContext;
using Engine::RequestType;
using Engine::Responder;
using Engine::ResponseCallback;
using Engine::ResponseContext;
} // namespace Fenwyr

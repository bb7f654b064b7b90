/*
 * Answers database requests over the game transport and over HTTP from one set of maps and lists
 * that the test fills. The constructor expands the request table once, giving each row a transport
 * handler and an HTTP path that end in the same Serve, so a change made through one front shows in
 * the other. Before Serve, both fronts note the request code and then look for a fault and for an
 * empty answer, in that order.
 */
#include "standins/game/database_stand_in.hpp"

#include "engine/scene/frame.hpp"

#include <algorithm>

namespace Fenwyr::Testing {
namespace {

template <typename Record>
Engine::Json JsonOfRecord(const Record& record) {
    if constexpr (std::is_same_v<Record, EmptyMessage>) {
        return Engine::Json::Object();
    } else {
        return DbRecordToJson(record);
    }
}

// Returns whether the JSON could be taken as the record. For EmptyMessage any object passes and
// its keys are ignored, while an array, a number or null fails.
template <typename Record>
bool RecordOfJson(const Engine::Json& json, Record& record) {
    if constexpr (std::is_same_v<Record, EmptyMessage>) {
        return json.IsObject();
    } else {
        return DbRecordFromJson(json, record);
    }
}

bool Has(const std::map<DatabaseRequestTypes, bool>& flags, DatabaseRequestTypes code) {
    const auto found = flags.find(code);
    return found != flags.end() && found->second;
}

ServerFault FaultOf(const std::map<DatabaseRequestTypes, ServerFault>& faults, DatabaseRequestTypes code) {
    const auto found = faults.find(code);
    return found == faults.end() ? ServerFault::None : found->second;
}

} // namespace

// The record types choose the branch before the code does: an answer of type CashResp, a player
// log or a currency leaderboard never looks at scripted. A code with neither kept data nor a
// script gets the value-initialised answer.
template <typename Request, typename Answer>
Answer DatabaseStandIn::Serve(DatabaseRequestTypes code, const Request& request) {
    Answer answer{};
    // Requests of one shape share a type, so the answer tells cash from gold and the shape a change from a read.
    if constexpr (std::is_same_v<Answer, CashResp>) {
        // An unknown user gets an entry of 0 here, even from a plain read. With 100 held, a change
        // of -30 leaves 70, and the answer carries that new balance.
        int& held = cash[request.UserId.value_or("")];
        if constexpr (requires { request.ChangeAmount; }) {
            held += request.ChangeAmount;
        }
        answer.Cash = held;
    } else if constexpr (std::is_same_v<Request, PlayerLogReq>) {
        playerLogs.push_back(request);
    } else if constexpr (std::is_same_v<Request, LeaderBoardCurrencyReq>) {
        const std::vector<SocialCharacterData>& board = leaderboards[request.DataId];
        // Negative values become 0 before the cast, which would turn them into huge numbers, and
        // skip is capped before it is subtracted below, so the difference cannot wrap. On a board
        // of 5, Skip 3 and Limit 10 give the last two entries; Skip 7 becomes 5 and leaves a limit
        // of 0.
        const auto skip = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(request.Skip, 0)), 0, board.size());
        const auto limit =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(request.Limit, 0)), board.size() - skip);
        answer.List.emplace(board.begin() + static_cast<std::ptrdiff_t>(skip),
                            board.begin() + static_cast<std::ptrdiff_t>(skip + limit));
    } else if (const auto script = scripted.find(code); script != scripted.end()) {
        RecordOfJson(script->second, answer);
    }
    return answer;
}

// The checks run from method to content type, key and body, and the first that fails decides the
// status. Only a request that passes them all is put into received and can meet a fault.
template <typename Request, typename Answer>
WebAnswer DatabaseStandIn::ServeHttp(DatabaseRequestTypes code, const WebRequest& request) {
    const auto refuse = [](int status, std::string_view why) {
        return WebAnswer::OfJson(Engine::Json::Object({{"error", Engine::Json(why)}}), status);
    };
    if (request.method != "POST") {
        return refuse(405, "Only POST is served");
    }
    // Tests a prefix, so a type with parameters such as "application/json; charset=utf-8" passes.
    // A missing header fails.
    if (request.Header("Content-Type").value_or("").rfind("application/json", 0) != 0) {
        return refuse(415, "The body must be JSON");
    }
    if (request.Header("Authorization") != "Bearer " + secretKey) {
        return refuse(401, "Wrong service key");
    }
    Request record{};
    if (!RecordOfJson(request.JsonBody(), record)) {
        return refuse(400, "The body is no request of this path");
    }
    received.push_back(code);
    switch (FaultOf(faults, code)) {
    case ServerFault::Hold:
        // A return value is due here, so a held request ends as status 504 on this front, whereas
        // the transport handler returns without touching its responder.
        return refuse(504, "Held");
    case ServerFault::Refuse:
        return refuse(500, "UI_ERROR_SERVICE_NOT_AVAILABLE");
    case ServerFault::Garble:
        return {200, "<<garbled>>", "application/json"};
    case ServerFault::None:
        break;
    }
    if (Has(emptyAnswers, code)) {
        return {200, "", "application/json"};
    }
    return WebAnswer::OfJson(JsonOfRecord(Serve<Request, Answer>(code, record)));
}

DatabaseStandIn::DatabaseStandIn() {
    _server.EnableRequests(1, 2);
// Both registrations use the Req and Resp of the row. The lambdas hold this, so the object must
// stay where it is for as long as they can be called.
#define FENWYR_STAND_IN_ROUTE(function, name, code, Req, Resp, path)                                                   \
    _server.RegisterRequest(RequestType<Req, Resp>{code},                                                              \
                            [this](RequestContext, Req request, Responder<Resp> result) {                              \
                                received.push_back(DatabaseRequestTypes::name);                                        \
                                switch (FaultOf(faults, DatabaseRequestTypes::name)) {                                 \
                                case ServerFault::Hold:                                                                \
                                    return;                                                                            \
                                case ServerFault::Refuse:                                                              \
                                    result.Error();                                                                    \
                                    return;                                                                            \
                                case ServerFault::Garble:                                                              \
                                    result.Answer(AckResponseCode::Success, Engine::Bytes{0xff, 0xff, 0xff});          \
                                    return;                                                                            \
                                case ServerFault::None:                                                                \
                                    break;                                                                             \
                                }                                                                                      \
                                if (Has(emptyAnswers, DatabaseRequestTypes::name)) {                                   \
                                    result.Answer(AckResponseCode::Success, Engine::Bytes{});                          \
                                    return;                                                                            \
                                }                                                                                      \
                                result.Success(Serve<Req, Resp>(DatabaseRequestTypes::name, request));                 \
                            });                                                                                        \
    _web.On("POST", std::string("/api/") + std::string(path),                                                          \
            [this](const WebRequest& request) { return ServeHttp<Req, Resp>(DatabaseRequestTypes::name, request); });
    FENWYR_DATABASE_REQUESTS(FENWYR_STAND_IN_ROUTE)
#undef FENWYR_STAND_IN_ROUTE
    _server.Start(0, 128);
    // Transport requests are handled in the Input phase, so a test must let frames pass before it
    // can expect an answer there.
    _pump = Engine::Frame::On(Engine::Phase::Input).Add([this] { _server.Update(); });
}

DatabaseStandIn::~DatabaseStandIn() {
    // The listener holds this, so it has to go before the members that it updates are destroyed.
    Engine::Frame::On(Engine::Phase::Input).Remove(_pump);
}

} // namespace Fenwyr::Testing

/*
 * Plays a web service by answering, on the main thread, the requests that WebServer collects on
 * its threads. Once a frame Pump records the new arrivals, adds them to the open exchanges and
 * calls Serve on each of those. Serve gets an answer from the routes, bent by the current fault,
 * and then lets its bytes go; an exchange stays open over later frames while it is held or
 * throttled.
 */
#include "standins/web_stand_in.hpp"

#include "engine/base/text/text.hpp"
#include "engine/http/http.hpp"
#include "engine/scene/frame.hpp"
#include "standins/web_server.hpp"

#include <algorithm>

namespace Fenwyr::Testing {
namespace {

constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;

bool Matches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

} // namespace

// Gives the first value when a key is repeated. A key sent with an empty value gives an empty
// string, and a missing key gives nothing.
std::optional<std::string> WebRequest::Query(std::string_view key) const {
    const auto found = std::ranges::find_if(query, [&](const auto& pair) { return pair.first == key; });
    return found == query.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> WebRequest::Header(std::string_view name) const {
    const auto found = std::ranges::find_if(
        headers, [&](const auto& pair) { return Engine::Text::EqualsIgnoringCase(pair.first, name); });
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

Engine::Json WebRequest::JsonBody() const {
    const Engine::Result<Engine::Json> json = Engine::Json::Parse(body);
    return json ? *json : Engine::Json();
}

WebAnswer WebAnswer::OfJson(const Engine::Json& json, int status) {
    return {status, json.Dump(), "application/json"};
}

WebStandIn::WebStandIn(Security security) : _server(std::make_unique<WebServer>(security == Security::UntrustedTls)) {
    Engine::Frame::On(Engine::Phase::Input).Add(this, &WebStandIn::Pump);
}

// Defined here because the header only declares WebServer, and destroying the unique_ptr needs the
// complete type.
WebStandIn::~WebStandIn() = default;

std::string WebStandIn::Url(std::string_view path) const {
    return _server->Url() + std::string(path);
}

std::string WebStandIn::DeadUrl() {
    // A port that was free a moment ago may be another test's by now; this one is never handed out.
    return "http://127.0.0.1:1";
}

void WebStandIn::On(std::string method, std::string path, Route route) {
    _routes.insert(_routes.begin(), {std::move(method), std::move(path), std::move(route)});
}

void WebStandIn::On(std::string method, std::string path, WebAnswer answer) {
    On(std::move(method), std::move(path), [answer = std::move(answer)](const WebRequest&) { return answer; });
}

void WebStandIn::SetFault(WebFault fault, std::string path) {
    _fault = fault;
    _faultyPath = std::move(path);
}

void WebStandIn::Hold(std::string path) {
    _heldPath = std::move(path);
}

void WebStandIn::Release() {
    // An empty pattern equals no request path, so nothing is held and Pump serves the waiting
    // exchanges in its next run.
    _heldPath.clear();
}

void WebStandIn::Throttle(int bytesPerFrame) {
    _bytesPerFrame = bytesPerFrame;
}

int WebStandIn::CountRequests(std::string_view path) const {
    return static_cast<int>(
        std::ranges::count_if(_requests, [&](const WebRequest& request) { return Matches(path, request.path); }));
}

void WebStandIn::Pump() {
    for (const std::shared_ptr<WebExchange>& exchange : _server->TakeArrivals()) {
        _requests.push_back(exchange->request);
        _open.push_back(exchange);
    }
    // Counted before serving, so requests that are answered within this same frame count too.
    _peakConcurrency = std::max(_peakConcurrency, static_cast<int>(_open.size()));
    std::erase_if(_open, [this](const std::shared_ptr<WebExchange>& exchange) { return Serve(*exchange); });
    // Simulated frames take no time, and would run through a test's patience before a socket had its turn.
    if (Engine::Http::PendingCount() > std::ssize(_open)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool WebStandIn::Serve(WebExchange& exchange) {
    // Holds and faults matter only until the answer is set; later calls just let more bytes go.
    if (!exchange.answer) {
        if (Matches(_heldPath, exchange.request.path)) {
            return false;
        }
        Answer(exchange);
    }
    // At 100 bytes a frame, an answer of 250 bytes is allowed 100, 200 and then 250, and leaves
    // the open list in the third frame.
    return _server->Allow(exchange, _bytesPerFrame > 0 ? static_cast<std::size_t>(_bytesPerFrame) : exchange.cutAfter);
}

void WebStandIn::Answer(WebExchange& exchange) {
    const WebFault fault = Matches(_faultyPath, exchange.request.path) ? _fault : WebFault::None;
    if (fault == WebFault::Refuse) {
        _server->Answer(exchange, {.status = kUnavailable}, 0);
        return;
    }
    if (fault == WebFault::Drop) {
        // The body must not be empty: WebServer sets up a body sender only when there is a body,
        // and it is the sender that cuts the connection.
        _server->Answer(exchange, {.body = "never sent"}, 0);
        return;
    }
    WebAnswer answer = RunRoute(exchange.request);
    if (fault == WebFault::Garble) {
        std::ranges::transform(answer.body, answer.body.begin(), [](char byte) { return static_cast<char>(~byte); });
    }
    // Read before the answer is moved from. Truncating 9 bytes lets 4 go; an empty body has
    // nothing to cut.
    const std::size_t length = answer.body.size();
    _server->Answer(exchange, std::move(answer), fault == WebFault::Truncate ? length / 2 : length);
}

WebAnswer WebStandIn::RunRoute(const WebRequest& request) const {
    for (const RouteEntry& entry : _routes) {
        if (entry.method == request.method && Matches(entry.path, request.path)) {
            // Copied, since a route may add routes.
            return Route(entry.route)(request);
        }
    }
    return {.status = kNotFound};
}

} // namespace Fenwyr::Testing

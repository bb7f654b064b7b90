#pragma once

#include "engine/base/objects/object.hpp"
#include "engine/base/text/json.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr::Testing {

class WebServer;
struct WebExchange;

/// A request as the stand-in received it.
struct WebRequest {
    std::string method;
    /// The path and query exactly as they were sent.
    std::string target;
    /// Decoded, and without the query.
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::optional<std::string> Query(std::string_view key) const;
    /// The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;
    /// Null when the body is not JSON.
    Engine::Json JsonBody() const;
};

/// What a route answers.
struct WebAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    /// Where a redirecting status leads.
    std::string location;

    static WebAnswer OfJson(const Engine::Json& json, int status = 200);
};

/// How answers go wrong.
enum class WebFault {
    None,
    /// Status 503, without running the route.
    Refuse,
    /// The connection is cut before any of the body, without running the route.
    Drop,
    /// The connection is cut halfway through the body.
    Truncate,
    /// The body keeps its length and loses its meaning.
    Garble,
};

/// A real HTTP server on a free loopback port that plays any web service. Requests are recorded and routes run on the
/// main thread, once a frame, so they may use the test's own variables. A path without a route gets status 404.
///
///     WebStandIn web;
///     web.On("GET", "/gold/*", [&](const WebRequest& request) { return WebAnswer::OfJson(gold); });
///     client.apiUrl = web.Url();
class WebStandIn final : public Engine::Object {
public:
    enum class Security { Plain, UntrustedTls };
    using Route = std::function<WebAnswer(const WebRequest&)>;

    explicit WebStandIn(Security security = Security::Plain);
    ~WebStandIn() override;

    /// The address of a path, which starts with a slash.
    std::string Url(std::string_view path = {}) const;
    /// An address where nothing listens.
    static std::string DeadUrl();

    /// A path that ends in '*' matches all that start like it. The route added last is tried first.
    void On(std::string method, std::string path, Route route);
    void On(std::string method, std::string path, WebAnswer answer);

    /// Applies to matching paths from now on, in place of the earlier fault.
    void SetFault(WebFault fault, std::string path = "*");
    /// Matching requests are recorded but wait for their routes until `Release`.
    void Hold(std::string path = "*");
    void Release();
    /// Lets each answer send only so many bytes a frame; 0 lifts the limit.
    void Throttle(int bytesPerFrame);

    /// Every request so far, oldest first.
    const std::vector<WebRequest>& Requests() const { return _requests; }
    int CountRequests(std::string_view path) const;
    /// The most requests that were ever waiting for the end of their answers at once.
    int PeakConcurrency() const { return _peakConcurrency; }

private:
    struct RouteEntry {
        std::string method;
        std::string path;
        Route route;
    };

    void Pump();
    /// Gives whether all of the answer is on its way.
    bool Serve(WebExchange& exchange);
    void Answer(WebExchange& exchange);
    WebAnswer RunRoute(const WebRequest& request) const;

    std::unique_ptr<WebServer> _server;
    std::vector<RouteEntry> _routes;
    std::vector<WebRequest> _requests;
    std::vector<std::shared_ptr<WebExchange>> _open;
    WebFault _fault = WebFault::None;
    std::string _faultyPath;
    std::string _heldPath;
    int _bytesPerFrame = 0;
    int _peakConcurrency = 0;
};

} // namespace Fenwyr::Testing

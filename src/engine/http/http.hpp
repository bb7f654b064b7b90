#pragma once

#include "engine/base/tasks/task.hpp"
#include "engine/base/text/json.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr::Engine {

struct Picture;

/// One request header. It is not sent while its value is empty.
struct HttpHeader {
    std::string name;
    std::string value;

    /// "Authorization: Bearer <key>", or no header for an empty key.
    static HttpHeader Bearer(const std::string& key);
};

/// How far an answer has come. It is brought up to date once a frame.
struct HttpProgress {
    std::int64_t receivedBytes = 0;
    /// 0 until the server has told it.
    std::int64_t totalBytes = 0;

    float Fraction() const;
};

/// Everything that can be said about a request; `Http::Get` and `Http::Post` cover the usual ones.
struct HttpRequest {
    /// An http or https address. Bytes that are illegal in one are encoded.
    std::string url;
    /// Only a request without headers follows redirects, so that a key cannot be led to another host.
    std::vector<HttpHeader> headers;
    /// With a body the request is a POST of "application/json"; without, a GET.
    std::optional<std::string> body;
    std::shared_ptr<HttpProgress> progress;
    /// A longer answer is a network error.
    std::int64_t maxAnswerBytes = 64 << 20;
};

/// The outcome of a request, good or bad.
struct HttpResult {
    /// 0 after a network error.
    int status = 0;
    /// The server answered with a status of 400 or above.
    bool isHttpError = false;
    /// No whole answer came, and there is no body.
    bool isNetworkError = false;
    /// For a network error its description. For an HTTP error the "error" or "message" of a JSON body, or else the
    /// name of the status.
    std::string error;
    std::string body;

    bool IsError() const { return isHttpError || isNetworkError; }
    /// The body as JSON, also after an HTTP error. Without an answer it is null, as it is, with a logged error, when
    /// the body does not parse; every member of null reads as absent, which leaves a record empty.
    Json ParseBody() const;
};

/// Web requests that never block, never throw and never finish inside the call that starts them. There are no retries
/// and no time-out. Certificates are checked in the standard way.
namespace Http {

Task<HttpResult> Send(const HttpRequest& request);
/// `Url::WithQuery` builds an address with parameters.
Task<HttpResult> Get(std::string url, HttpHeader key = {});
Task<HttpResult> Post(std::string url, const Json& body, HttpHeader key = {});
/// Downloads and decodes a picture.
Task<Result<Picture>> GetPicture(std::string url, std::shared_ptr<HttpProgress> progress = {});

void SetMaxConnectionsPerHost(int count);
/// The requests that have not finished.
int PendingCount();

/// For the frame loop: moves the transfers on and finishes those that have ended.
void Poll();
/// Drops every open transfer and its connection, for shutdown. Whoever still waits for one is cancelled.
void CancelAll();

} // namespace Http
} // namespace Fenwyr::Engine

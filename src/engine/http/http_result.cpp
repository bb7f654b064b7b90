#include "engine/http/http_result.hpp"

#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"

#include <map>

namespace Fenwyr::Engine {
namespace {

constexpr int kFirstClientError = 400;
constexpr int kFirstServerError = 500;
constexpr int kFirstUnknownStatus = 600;
constexpr int kMaxLoggedLength = 500;
constexpr const char* kUnknownError = "Unknow Error";

std::string StatusText(int status) {
    static const std::map<int, const char*> s_texts{
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Request Entity Too Large"},
        {414, "Request-url Too Long"},
        {415, "Unsupported Media Type"},
        {416, "Requested Range Not Satisfiable"},
        {417, "Expectation Failed"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
    };
    if (const auto known = s_texts.find(status); known != s_texts.end()) {
        return known->second;
    }
    if (status >= kFirstUnknownStatus) {
        return kUnknownError;
    }
    return status >= kFirstServerError ? "Server Error" : "Client Error";
}

std::string ErrorText(int status, std::string_view body) {
    const Result<Json> json = Json::Parse(body);
    if (!json || !json->IsObject()) {
        return StatusText(status);
    }
    for (const char* key : {"error", "Error", "message", "Message"}) {
        if (const Json& member = (*json)[key]; !member.IsNull()) {
            return member.IsString() ? member.String() : member.Dump();
        }
    }
    return kUnknownError;
}

} // namespace

HttpResult ResultOfAnswer(int status, std::string body) {
    HttpResult result{.status = status, .isHttpError = status >= kFirstClientError, .body = std::move(body)};
    if (result.isHttpError) {
        result.error = ErrorText(status, result.body);
    }
    return result;
}

HttpResult ResultOfNetworkError(std::string description) {
    return {.isNetworkError = true, .error = std::move(description)};
}

Json HttpResult::ParseBody() const {
    if (isNetworkError) {
        return {};
    }
    Result<Json> json = Json::Parse(body);
    if (!json) {
        // A successful answer may carry a token, so only the body of a refusal is quoted.
        const std::string shown = isHttpError ? Text::Truncate(Text::ToValidUtf8(body), kMaxLoggedLength)
                                              : fmt::format("({} bytes)", body.size());
        Log::Error("Http", "Can't deserialize content: {}, {}", shown, json.Reason());
        return {};
    }
    return *std::move(json);
}

} // namespace Fenwyr::Engine

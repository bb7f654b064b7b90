/*
 * Turns each database operation into an HTTP POST and its answer into a result record. The
 * operation functions are generated by a macro at the end; they go through Exchange, which builds
 * the address and picks one of two SendRequest coroutines, depending on whether the operation has
 * an answer record. On creation the client reads its settings first and then announces itself to
 * the game rules; on destruction it withdraws.
 */
#include "services/database/rest_database_client.hpp"

#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/http/http.hpp"
#include "engine/http/url.hpp"
#include "online/server_config.hpp"
#include "services/database/player_database.hpp"

namespace Fenwyr {
namespace {

// An EmptyMessage is sent as an empty JSON object, so the body is valid JSON even for an operation
// without parameters.
template <typename Request>
Engine::Json BodyOf(const Request& request) {
    if constexpr (std::is_same_v<Request, EmptyMessage>) {
        return Engine::Json::Object();
    } else {
        return DbRecordToJson(request);
    }
}

/// A member that is there and not null replaces the setting, also with an empty text.
void TakeText(const Engine::Json& config, const char* key, std::optional<std::string>& target) {
    const Engine::Json* member = config.Find(key);
    // A number or an object under the key leaves the setting as it was.
    if (member && member->IsString()) {
        target = member->String();
    }
}

} // namespace

void RestDatabaseClient::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("apiUrl", apiUrl);
    fields.Add("secretKey", secretKey);
}

void RestDatabaseClient::OnCreate() {
    // The settings must be in place before the refresh, since the rules may use the client from
    // then on.
    ReadConfig();
    ServerPlayerDatabase::RefreshInstance();
}

void RestDatabaseClient::OnDestroy() {
    ServerPlayerDatabase::Release();
}

void RestDatabaseClient::ReadConfig() {
    const std::string path = ConfigManager::ServerConfigPath();
    Engine::Log::Info(LogTag, "Reading config file from {}", path);
    // A missing file is no error: the address and key keep the values they already have.
    if (!Engine::Files::Exists(path)) {
        return;
    }
    Engine::Log::Info(LogTag, "Found config file");
    const Engine::Result<std::string> text = Engine::Files::Read(path);
    if (!text) {
        Engine::Log::Error(LogTag, "Cannot read {}: {}", path, text.Reason());
        return;
    }
    const Engine::Result<Engine::Json> json = Engine::Json::Parse(*text);
    if (!json || !json->IsObject()) {
        Engine::Log::Error(LogTag, "Cannot read {}: {}", path, json ? "it holds no object" : json.Reason());
        return;
    }
    Config config;
    TakeText(*json, "dbApiUrl", config.dbApiUrl);
    TakeText(*json, "dbSecretKey", config.dbSecretKey);
    // Both members are assigned only after the whole file has parsed, so a broken file changes
    // neither of them.
    if (config.dbApiUrl) {
        apiUrl = *config.dbApiUrl;
    }
    if (config.dbSecretKey) {
        secretKey = *config.dbSecretKey;
    }
}

// The parameters are taken by value because they must live in the coroutine's frame until the
// answer arrives.
template <typename Request, typename Answer>
Engine::Task<DatabaseApiResultOf<Answer>> RestDatabaseClient::SendRequest(Request request, std::string url,
                                                                          std::string functionName) {
    const Engine::HttpHeader key = Engine::HttpHeader::Bearer(secretKey);
    const Engine::HttpResult answer = co_await Engine::Http::Post(std::move(url), BodyOf(request), key);
    DatabaseApiResultOf<Answer> result;
    bool isReadable = false;
    // Only a network error skips the body. A refusal with a readable record keeps that record in
    // Response beside IsError.
    if (!answer.isNetworkError) {
        const Engine::Json body = answer.ParseBody();
        isReadable = DbRecordFromJson(body, result.Response);
        if (!isReadable) {
            // Drops whatever the failed read may have left behind, so the caller sees a default
            // record.
            result.Response = Answer{};
        }
    }
    if (answer.IsError()) {
        result.IsError = true;
        result.Error = answer.error;
    } else if (!isReadable) {
        // A success without a readable record would pass for an empty one: no gold, a free name.
        result.IsError = true;
        result.Error = "The answer holds no record";
    }
    // A success status with an unreadable body is logged here too, so the line can show a status
    // such as 200.
    if (result.IsError) {
        Engine::Log::Error(LogTag, "Cannot {} status: {}", functionName, answer.status);
    }
    co_return result;
}

// For operations without an answer record: the body is not read, and the status alone decides.
template <typename Request>
Engine::Task<DatabaseApiResult> RestDatabaseClient::SendRequest(Request request, std::string url,
                                                                std::string functionName) {
    const Engine::HttpHeader key = Engine::HttpHeader::Bearer(secretKey);
    const Engine::HttpResult answer = co_await Engine::Http::Post(std::move(url), BodyOf(request), key);
    DatabaseApiResult result;
    if (answer.IsError()) {
        Engine::Log::Error(LogTag, "Cannot {} status: {}", functionName, answer.status);
        result.IsError = true;
        result.Error = answer.error;
    }
    co_return result;
}

template <typename Answer, typename Request>
DatabaseTask<Answer> RestDatabaseClient::Exchange(Request request, std::string_view path, std::string functionName) {
    // The path is a view, so it is joined into an owned string before the coroutine takes over.
    std::string url = Engine::Url::Join(apiUrl, path);
    if constexpr (std::is_same_v<Answer, EmptyMessage>) {
        return SendRequest<Request>(std::move(request), std::move(url), std::move(functionName));
    } else {
        return SendRequest<Request, Answer>(std::move(request), std::move(url), std::move(functionName));
    }
}

// Defines one member function per entry of the operation list. The function's name, turned into
// text, becomes the operation name in the log, as in "Cannot ChangeCashAsync status: 500".
#define FENWYR_DATABASE_OPERATION(function, name, code, Request, Answer, path)                                         \
    DatabaseTask<Answer> RestDatabaseClient::function(Request request) {                                               \
        return Exchange<Answer>(std::move(request), DatabaseApiPath::name, #function);                                 \
    }
FENWYR_DATABASE_OPERATIONS(FENWYR_DATABASE_OPERATION)
#undef FENWYR_DATABASE_OPERATION

} // namespace Fenwyr

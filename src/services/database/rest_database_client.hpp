#pragma once

#include "engine/scene/component.hpp"
#include "services/database/database_client.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

/// The database client over HTTP: each operation posts its request record as JSON to one path of the database web
/// service, with the service key as a bearer token, and reads the answer record from the body.
///
/// Nothing times out or is retried here. A refusal or a failed transfer comes back as a result with `IsError` set and
/// one logged line that names the operation and the status, never a key, a password or a body.
class RestDatabaseClient : public Engine::Component, public IDatabaseClient {
public:
    static constexpr std::string_view LogTag = "RestDatabaseClient";

    /// What the server configuration file may set here; the other keys of that file are read elsewhere.
    struct Config {
        std::optional<std::string> dbApiUrl;
        std::optional<std::string> dbSecretKey;
    };

    std::string apiUrl = "http://127.0.0.1:5757/api/";
    /// Sent with every request; a deployment puts its own on the scene object or in the configuration file.
    std::string secretKey = "vandix";

    void Describe(Engine::Fields& fields) override;

    /// Takes "dbApiUrl" and "dbSecretKey" from the server configuration file, where they are present and not null.
    void ReadConfig();

    FENWYR_DATABASE_OPERATIONS(FENWYR_DATABASE_CLIENT_OVERRIDE)
    using IDatabaseClient::DeleteAllReservedStorageAsync;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    template <typename Request, typename Answer>
    Engine::Task<DatabaseApiResultOf<Answer>> SendRequest(Request request, std::string url, std::string functionName);
    template <typename Request>
    Engine::Task<DatabaseApiResult> SendRequest(Request request, std::string url, std::string functionName);
    template <typename Answer, typename Request>
    DatabaseTask<Answer> Exchange(Request request, std::string_view path, std::string functionName);
};

} // namespace Fenwyr

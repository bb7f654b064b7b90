#include "services/database/database_network_manager.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/wait.hpp"
#include "services/database/player_database.hpp"

#include <limits>
#include <stdexcept>

namespace Fenwyr {
namespace {

constexpr int kQuitCountdownSeconds = 30;

/// The answer of a request that answers nothing: bytes behind it make the answer unreadable.
struct NoAnswer {
    void Serialize(ByteWriter&) const {}
    void Deserialize(ByteReader& reader) {
        if (!reader.IsAtEnd()) {
            throw Engine::MalformedBytes("An answer that carries nothing has bytes");
        }
    }
};

std::vector<GuildRoleData> DefaultGuildMemberRoles() {
    std::vector<GuildRoleData> roles{{"Master", true, true, true, 0}};
    for (int member = 1; member <= 5; ++member) {
        roles.push_back({"Member " + std::to_string(member), false, false, false, 0});
    }
    return roles;
}

} // namespace

std::vector<GuildRoleData> DatabaseNetworkManager::GuildMemberRoles = DefaultGuildMemberRoles();
std::vector<int> DatabaseNetworkManager::GuildExpTree;

DatabaseNetworkManager::DatabaseNetworkManager() = default;

void DatabaseNetworkManager::OnCreate() {
    NetworkManager::OnCreate();
    ServerPlayerDatabase::RefreshInstance();
}

void DatabaseNetworkManager::OnDestroy() {
    ServerPlayerDatabase::Release();
    NetworkManager::OnDestroy();
}

void DatabaseNetworkManager::Describe(Engine::Fields& fields) {
    NetworkManager::Describe(fields);
    fields.Add("database", _database);
    fields.Add("databaseOptions", _databaseOptions);
}

BaseDatabase* DatabaseNetworkManager::Database() const {
    if (BaseDatabase* chosen = _database.Get()) {
        return chosen;
    }
    return _databaseOptions.empty() ? nullptr : _databaseOptions.front().Get();
}

void DatabaseNetworkManager::SetDatabaseByOptionIndex(int index) {
    if (index < 0 || std::cmp_greater_equal(index, _databaseOptions.size())) {
        return;
    }
    _database = _databaseOptions[static_cast<std::size_t>(index)];
}

void DatabaseNetworkManager::Initialize() {
    useWebSocket = false;
    maxConnections = std::numeric_limits<int>::max();
}

void DatabaseNetworkManager::OnStartServer() {
    NetworkManager::OnStartServer();
}

Engine::Task<> DatabaseNetworkManager::ProceedBeforeQuit() {
    if (_proceedingBeforeQuit) {
        co_return;
    }
    _proceedingBeforeQuit = true;
    for (int seconds = kQuitCountdownSeconds; seconds >= 1; --seconds) {
        Engine::Log::Info("", "[DatabaseNetworkManager] {} seconds before quit.", seconds);
    }
    co_await Engine::NextFrame();
    _readyToQuit = true;
}

void DatabaseNetworkManager::RegisterMessages() {
    NetworkManager::RegisterMessages();
    Server().EnableRequests(RequestMessage, ResponseMessage);
    Client().EnableRequests(RequestMessage, ResponseMessage);
// The cast picks the handler where a client operation has the same name, as "UpdateUserCount" has.
#define FENWYR_DATABASE_REGISTER(function, name, code, Request, Answer, path)                                          \
    Server().RegisterRequest(                                                                                          \
        RequestType<Request, Answer>{code}, this,                                                                      \
        static_cast<void (DatabaseNetworkManager::*)(const RequestContext&, const Request&,                            \
                                                     const Responder<Answer>&)>(&DatabaseNetworkManager::name));
    FENWYR_DATABASE_REQUESTS(FENWYR_DATABASE_REGISTER)
#undef FENWYR_DATABASE_REGISTER
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "RegisterMessages");
}

// The service's work is done by the database server itself: here a request is taken and left unanswered.
#define FENWYR_DATABASE_HANDLER(function, name, code, Request, Answer, path)                                           \
    void DatabaseNetworkManager::name(const RequestContext&, const Request&, const Responder<Answer>&) {}
FENWYR_DATABASE_REQUESTS(FENWYR_DATABASE_HANDLER)
#undef FENWYR_DATABASE_HANDLER

template <typename Request, typename Answer>
Engine::Task<DatabaseApiResultOf<Answer>>
DatabaseNetworkManager::SendRequest(Request request, DatabaseRequestTypes requestType, std::string functionName) {
    if (!IsClient()) {
        throw std::runtime_error("The database client has no connection to send " + functionName + " over");
    }
    Engine::Task<Engine::Response<Answer>> pending = Client().SendRequestAsync(
        RequestType<Request, Answer>{static_cast<Engine::RequestId>(requestType)}, request, RequestTimeoutMilliseconds);
    Engine::Response<Answer> answer = co_await pending;
    DatabaseApiResultOf<Answer> result;
    result.Response = std::move(answer.record);
    if (!answer.IsSuccess()) {
        Engine::Log::Error(LogTag, "Cannot {} status: {}", functionName, Engine::EnumName(answer.code));
        result.IsError = true;
    }
    co_return result;
}

template <typename Request>
Engine::Task<DatabaseApiResult> DatabaseNetworkManager::SendRequest(Request request, DatabaseRequestTypes requestType,
                                                                    std::string functionName) {
    DatabaseApiResultOf<NoAnswer> result =
        co_await SendRequest<Request, NoAnswer>(std::move(request), requestType, std::move(functionName));
    co_return static_cast<DatabaseApiResult>(result);
}

template <typename Answer, typename Request>
DatabaseTask<Answer> DatabaseNetworkManager::Exchange(Request request, DatabaseRequestTypes requestType,
                                                      std::string functionName) {
    if constexpr (std::is_same_v<Answer, EmptyMessage>) {
        return SendRequest<Request>(std::move(request), requestType, std::move(functionName));
    } else {
        return SendRequest<Request, Answer>(std::move(request), requestType, std::move(functionName));
    }
}

#define FENWYR_DATABASE_OPERATION(function, name, code, Request, Answer, path)                                         \
    DatabaseTask<Answer> DatabaseNetworkManager::function(Request request) {                                           \
        return Exchange<Answer>(std::move(request), DatabaseRequestTypes::name, #function);                            \
    }
FENWYR_DATABASE_OPERATIONS(FENWYR_DATABASE_OPERATION)
#undef FENWYR_DATABASE_OPERATION

} // namespace Fenwyr

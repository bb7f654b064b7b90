#pragma once

#include "engine/base/log.hpp"
#include "engine/replication/network_manager.hpp"
#include "online/database/base_database.hpp"
#include "online/database/database_cache.hpp"
#include "records/social/guild_data.hpp"
#include "services/database/database_client.hpp"

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Fenwyr {

/// The database client of the server roles over the game transport, and the place where the database service's
/// request handlers are registered. The service's own work lies outside this program: its handlers take a request
/// and never answer, so the sender's time-out ends it.
class DatabaseNetworkManager : public Engine::NetworkManager, public IDatabaseClient {
public:
    static constexpr Engine::MessageId RequestMessage = 1;
    static constexpr Engine::MessageId ResponseMessage = 2;
    static constexpr int RequestTimeoutMilliseconds = 30'000;
    static constexpr std::string_view LogTag = "DatabaseNetworkManager";

    /// The roles of the service's guilds: a master with every right and five members without any.
    static std::vector<GuildRoleData> GuildMemberRoles;
    /// The experience of the service's guild levels.
    static std::vector<int> GuildExpTree;

    DatabaseNetworkManager();

    void Describe(Engine::Fields& fields) override;

    /// The chosen back end, else the first option, else null.
    BaseDatabase* Database() const;
    /// Leaves the choice as it is for an index outside the options.
    void SetDatabaseByOptionIndex(int index);
    std::vector<Engine::Ref<BaseDatabase>>& DatabaseOptions() { return _databaseOptions; }

    IDatabaseCache* DatabaseCache() const { return _databaseCache; }
    void SetDatabaseCache(IDatabaseCache* cache) { _databaseCache = cache; }

    bool ProceedingBeforeQuit() const { return _proceedingBeforeQuit; }
    bool ReadyToQuit() const { return _readyToQuit; }
    /// Counts thirty seconds down in the log at once, and is ready to quit a frame later. Only the first call counts.
    Engine::Task<> ProceedBeforeQuit();

    /// The transport settings of the role: no web sockets, and no limit on connections.
    void Initialize();

    FENWYR_DATABASE_OPERATIONS(FENWYR_DATABASE_CLIENT_OVERRIDE)
    using IDatabaseClient::DeleteAllReservedStorageAsync;

#define FENWYR_DATABASE_HANDLER(function, name, code, Request, Answer, path)                                           \
    void name(const RequestContext& context, const Request& request, const Responder<Answer>& result);
    FENWYR_DATABASE_REQUESTS(FENWYR_DATABASE_HANDLER)
#undef FENWYR_DATABASE_HANDLER

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void RegisterMessages() override;
    void OnStartServer() override;

private:
    /// A set that the service's handlers may share between threads.
    struct NameSet {
        std::mutex mutex;
        std::set<std::string> names;
    };

    template <typename Request, typename Answer>
    Engine::Task<DatabaseApiResultOf<Answer>> SendRequest(Request request, DatabaseRequestTypes requestType,
                                                          std::string functionName);
    template <typename Request>
    Engine::Task<DatabaseApiResult> SendRequest(Request request, DatabaseRequestTypes requestType,
                                                std::string functionName);
    /// The form of the exchange that suits the answer record.
    template <typename Answer, typename Request>
    DatabaseTask<Answer> Exchange(Request request, DatabaseRequestTypes requestType, std::string functionName);

    Engine::Ref<BaseDatabase> _database;
    std::vector<Engine::Ref<BaseDatabase>> _databaseOptions;
    Engine::Ref<IDatabaseCache> _databaseCache;
    bool _proceedingBeforeQuit = false;
    bool _readyToQuit = false;
    NameSet _insertingCharacterNames;
    NameSet _insertingGuildNames;
};

} // namespace Fenwyr

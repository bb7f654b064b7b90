#pragma once

#include "engine/replication/messaging/server_transport_handler.hpp"
#include "services/database/database_operations.hpp"
#include "standins/game/central_stand_in.hpp"
#include "standins/web_stand_in.hpp"

#include <map>
#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// A database server with two fronts on free loopback ports: the game transport and HTTP. Both reach one store,
/// which keeps real cash, currency leaderboards and player logs; every other request gets its scripted answer, or an
/// empty record. The HTTP front takes only a POST of JSON to its path below "/api/" with the right bearer key.
class DatabaseStandIn {
public:
    /// What the HTTP front expects after "Bearer ".
    std::string secretKey = "stand-in-key";
    std::map<std::string, int> cash;
    /// By currency data id, best first.
    std::map<int, std::vector<SocialCharacterData>> leaderboards;
    /// From both fronts, in the order of arrival.
    std::vector<PlayerLogReq> playerLogs;
    /// The JSON of the answer record that a code gets, when it is not one of the kept ones.
    std::map<DatabaseRequestTypes, Engine::Json> scripted;
    /// Both fronts: Hold never answers, Refuse answers the error code or status 500 with an error key, Garble
    /// answers success with bytes or text that are no record.
    std::map<DatabaseRequestTypes, ServerFault> faults;
    /// Both fronts: a success with nothing behind it (no bytes, an empty body).
    std::map<DatabaseRequestTypes, bool> emptyAnswers;
    std::vector<DatabaseRequestTypes> received;

    DatabaseStandIn();
    ~DatabaseStandIn();
    DatabaseStandIn(const DatabaseStandIn&) = delete;
    DatabaseStandIn& operator=(const DatabaseStandIn&) = delete;

    int UdpPort() const { return _server.Port(); }
    /// The base address for the HTTP client, ending in "/api/".
    std::string ApiUrl() const { return _web.Url("/api/"); }
    WebStandIn& Web() { return _web; }

    template <typename Request, typename Answer>
    Answer Serve(DatabaseRequestTypes code, const Request& request);

private:
    template <typename Request, typename Answer>
    WebAnswer ServeHttp(DatabaseRequestTypes code, const WebRequest& request);

    Engine::ServerTransportHandler _server;
    WebStandIn _web;
    Engine::ListenerId _pump{};
};

} // namespace Fenwyr::Testing

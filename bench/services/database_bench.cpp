#include "../busy_seconds.hpp"
#include "engine/http/http.hpp"
#include "engine/http/url.hpp"
#include "engine/scene/node.hpp"
#include "services/database/database_network_manager.hpp"
#include "services/database/rest_database_client.hpp"
#include "standins/game/database_stand_in.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/second_process.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>

namespace Fenwyr::Testing {
namespace {

constexpr int kInFlight = 64;
constexpr int kRounds = 40;

struct Figures {
    /// Busy seconds of one request through the client.
    double clientSeconds = 0;
    /// The same through the bare library, with the same bytes.
    double bareSeconds = 0;
    double longestFrameMs = 0;
};

/// Sends rounds of requests, each round all at once, and waits for every answer.
template <typename Send>
double BusySecondsPerRequest(Send send, double& longestFrameMs) {
    const double before = BusySeconds();
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::function<bool()>> pending;
        for (int index = 0; index < kInFlight; ++index) {
            pending.push_back(send());
        }
        // The answers are looked for between frames, so a round ends with the first frame after
        // which all 64 requests are done.
        while (!std::ranges::all_of(pending, [](const auto& isDone) { return isDone(); })) {
            const auto start = std::chrono::steady_clock::now();
            StepFrames(1);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // Not reset here: Measure passes the same variable to the bare run and the client run,
            // so the maximum covers both.
            longestFrameMs = std::max(longestFrameMs, ms);
        }
    }
    // 40 rounds of 64 make 2560 requests, so 5.12 busy seconds come out as 0.002 per request.
    return (BusySeconds() - before) / (kRounds * kInFlight);
}

template <typename Task>
std::function<bool()> DoneOf(Task task) {
    // Hides the task's type, so that tasks with different results fit the same list. The closure
    // keeps the task alive until its round is over, and std::function requires it, and so the
    // task, to be copyable.
    return [task = std::move(task)] { return task.IsDone(); };
}

Figures Measure(bool overHttp) {
    StartProvingGround();
    DatabaseStandIn database;
    Engine::Node& node = Engine::Node::Create("Database");
    auto& transport = node.AddComponent<DatabaseNetworkManager>();
    auto& rest = node.AddComponent<RestDatabaseClient>();
    rest.apiUrl = database.ApiUrl();
    rest.secretKey = database.secretKey;
    StepFrames(1);
    transport.StartClient("127.0.0.1", database.UdpPort());
    // The connection stands before BusySeconds is first read, so connecting is not charged to the
    // requests.
    StepUntil([&] { return transport.IsClientConnected(); });

    const ChangeCashReq request{"user-7", 1};
    Figures figures;
    if (overHttp) {
        const std::string url = Engine::Url::Join(rest.apiUrl, DatabaseApiPath::ChangeCash);
        figures.bareSeconds = BusySecondsPerRequest(
            [&] {
                return DoneOf(
                    Engine::Http::Post(url, DbRecordToJson(request), Engine::HttpHeader::Bearer(rest.secretKey)));
            },
            figures.longestFrameMs);
        figures.clientSeconds =
            BusySecondsPerRequest([&] { return DoneOf(rest.ChangeCashAsync(request)); }, figures.longestFrameMs);
    } else {
        const RequestType<ChangeCashReq, CashResp> type{
            static_cast<Engine::RequestId>(DatabaseRequestTypes::ChangeCash)};
        figures.bareSeconds = BusySecondsPerRequest(
            [&] { return DoneOf(transport.Client().SendRequestAsync(type, request)); }, figures.longestFrameMs);
        figures.clientSeconds =
            BusySecondsPerRequest([&] { return DoneOf(transport.ChangeCashAsync(request)); }, figures.longestFrameMs);
    }
    transport.StopClient();
    return figures;
}

/// A game can be started once in a process, so each measure runs in one of its own.
void RoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        SecondProcess process([&](Partner& parent) {
            const Figures figures = Measure(state.range(0) != 0);
            // The parent reads the three numbers back in this same order.
            parent.Exchange(
                fmt::format("{} {} {}", figures.clientSeconds, figures.bareSeconds, figures.longestFrameMs));
        });
        Figures figures;
        std::istringstream(process.Exchange()) >> figures.clientSeconds >> figures.bareSeconds >>
            figures.longestFrameMs;
        state.SetIterationTime(figures.clientSeconds);
        // A client at 30 microseconds over a bare 20 gives 1.5. The floor keeps a bare reading of
        // zero from dividing by zero.
        state.counters["timesBare"] = figures.clientSeconds / std::max(figures.bareSeconds, 1e-9);
        state.counters["longestFrameMs"] = figures.longestFrameMs;
    }
}

// UseManualTime makes the benchmark report what SetIterationTime was given, not the cost of
// starting a process.
BENCHMARK(RoundTrip)
    ->Name("Database/RoundTrip")
    ->ArgName("overHttp")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr::Testing

#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

/// Where a list of downloadable groups is served.
struct CatalogueAddress {
    std::string name;
    std::string url;

    void Describe(Engine::Fields& fields);
};

/// Runs the program's first scene: fetches what the catalogues list and then creates the start objects, also after a
/// download that failed.
class OptimizedAddressableDownloader final : public Engine::Component {
public:
    /// Without any, nothing is fetched.
    std::vector<CatalogueAddress> catalogues;
    ImageRef progressBar;
    TextRef progressText;
    TextRef logText;
    TextRef benchmarkText;
    TextRef speedText;
    /// Switched on when the download fails.
    NodeRef updateGamePanel;
    int runtimeMaxRequests = 16;
    AssetReferenceDownloadManagerSettings settingsAssetReference;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { RunFlow(); }

    Engine::Task<> RunFlow();
    Engine::Task<> UpdateCatalogsIfNeeded();
    void GatherKeys();
    Engine::Task<> DownloadAll();
    /// False without the settings.
    Engine::Task<bool> InstantiateInitialObjects();

    void UpdateSpeed();
    void UpdateProgress(float fraction) const;
    void LogBenchmark(float seconds) const;
    void Log(const std::string& message) const;

    std::vector<std::string> _downloadKeys;
    std::int64_t _totalBytes = 0;
    std::int64_t _downloadedBytes = 0;
    /// `_downloadedBytes` when `_speedWatch` last started.
    std::int64_t _lastBytes = 0;
    Engine::Stopwatch _speedWatch;
};

} // namespace Fenwyr

#include "client/startup/optimized_addressable_downloader.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "core/assets/asset_components.hpp"
#include "engine/assets/downloads/downloads.hpp"
#include "engine/base/log.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

using namespace Engine;

constexpr int kPollMilliseconds = 100;
constexpr float kSpeedSampleSeconds = 0.2f;
constexpr float kShortestBenchmarkSeconds = 0.1f;

float Megabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / (1024 * 1024);
}

float SecondsOn(const Stopwatch& watch) {
    return static_cast<float>(watch.ElapsedMilliseconds()) / 1000;
}

} // namespace

void CatalogueAddress::Describe(Fields& fields) {
    FENWYR_FIELDS(fields, name, url);
}

void OptimizedAddressableDownloader::Describe(Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, catalogues, progressBar, progressText, logText, benchmarkText, speedText, updateGamePanel,
                  runtimeMaxRequests, settingsAssetReference);
}

void OptimizedAddressableDownloader::OnCreate() {
    Application::SetRunsInBackground(true);
    Application::SetNeverSleeps(true);
    UI::SetFill(progressBar, 0);
    for (const TextRef& text : {progressText, benchmarkText, speedText}) {
        UI::SetText(text, "");
    }
}

Task<> OptimizedAddressableDownloader::RunFlow() {
    Downloads::SetMaxConcurrentRequests(runtimeMaxRequests);
    const Stopwatch benchWatch;
    Log("Katalog kontrol ediliyor…");
    co_await UpdateCatalogsIfNeeded();
    GatherKeys();
    co_await DownloadAll();
    LogBenchmark(SecondsOn(benchWatch));
    if (co_await InstantiateInitialObjects()) {
        Log("Bitti ✔");
    }
}

Task<> OptimizedAddressableDownloader::UpdateCatalogsIfNeeded() {
    for (const auto& [name, url] : catalogues) {
        if (const Result<> added = Downloads::AddCatalogue(name, url); !added) {
            Log::Error("Downloads", "{}", added.Reason());
        }
    }
    const std::vector<std::string> changed = co_await Downloads::CheckForCatalogueUpdates();
    if (!changed.empty()) {
        Log(Text::Format("{0} yeni katalog, indiriliyor…", changed.size()));
        co_await Downloads::UpdateCatalogues(changed);
    }
}

void OptimizedAddressableDownloader::GatherKeys() {
    OrderedSet<std::string> keys;
    for (const RemoteCatalogue& catalogue : Downloads::Catalogues()) {
        const std::vector<std::string> listed = catalogue.loaded.Keys();
        keys.insert(listed.begin(), listed.end());
    }
    _downloadKeys.assign(keys.begin(), keys.end());
    Log(Text::Format("{0} key toplandı", _downloadKeys.size()));
}

Task<> OptimizedAddressableDownloader::DownloadAll() {
    if (_downloadKeys.empty()) {
        UpdateProgress(1);
        co_return;
    }
    const std::shared_ptr<const DownloadStatus> status = Downloads::Download(_downloadKeys);
    _speedWatch.Restart();
    while (!status->isDone) {
        if (status->totalBytes < 1) {
            UpdateProgress(status->fraction);
        } else {
            _totalBytes = status->totalBytes;
            _downloadedBytes = status->downloadedBytes;
            UpdateSpeed();
            UpdateProgress(Megabytes(_downloadedBytes) / Megabytes(_totalBytes));
        }
        co_await Milliseconds(kPollMilliseconds);
    }
    if (status->hasSucceeded) {
        UpdateProgress(1);
        Log("Tüm varlıklar indirildi");
    } else {
        Log("İndirme başarısız");
        UI::SetActive(updateGamePanel, true);
    }
}

Task<bool> OptimizedAddressableDownloader::InstantiateInitialObjects() {
    const AddressableAssetDownloadManagerSettings* settings = co_await settingsAssetReference.LoadAssetAsync();
    if (!settings) {
        Log("Ayarlar yüklenemedi");
        co_return false;
    }
    // All are read before any is created: the game instance leaves this scene, and so ends this task, when it starts.
    for (const Node* source : co_await AddressableAssetsManager::GetOrLoadAssetsAsync(settings->InitialObjects())) {
        if (source) {
            Instantiate(*source);
        }
    }
    AddressableAssetsManager::Release(settingsAssetReference);
    co_return true;
}

void OptimizedAddressableDownloader::UpdateSpeed() {
    const float seconds = SecondsOn(_speedWatch);
    if (speedText && seconds >= kSpeedSampleSeconds) {
        UI::SetText(speedText, Text::Format("{0:F2} MB/s", Megabytes(_downloadedBytes - _lastBytes) / seconds));
        _lastBytes = _downloadedBytes;
        _speedWatch.Restart();
    }
}

void OptimizedAddressableDownloader::UpdateProgress(float fraction) const {
    UI::SetFill(progressBar, fraction);
    UI::SetText(progressText, Text::Format("{0:0.0}%", fraction * 100));
}

void OptimizedAddressableDownloader::LogBenchmark(float seconds) const {
    const float size = Megabytes(_totalBytes);
    UI::SetText(benchmarkText, Text::Format("\n[Benchmark]\nCihaz: {0}\nOS: {1}\nCPU Çekirdeği: {2}\nBoyut: {3:F2} MB\n"
                                            "Süre: {4:F2} sn\nOrtalama Hız: {5:F2} MB/s",
                                            Device::Model(), Device::SystemDescription(), Device::ProcessorCount(),
                                            size, seconds, size / std::max(seconds, kShortestBenchmarkSeconds)));
}

void OptimizedAddressableDownloader::Log(const std::string& message) const {
    Log::Info("", "{}", message);
    UI::SetText(logText, message);
}

} // namespace Fenwyr

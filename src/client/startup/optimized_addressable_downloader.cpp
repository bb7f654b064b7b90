/*
 * Brings the game's remote content up to date and then creates its first objects, showing progress
 * on the way. RunFlow sets the order: catalogues are updated before keys are gathered from them,
 * and the keys are complete before the download starts. DownloadAll polls a shared status and
 * leaves the byte counts in members, from which the speed and benchmark texts are worked out. The
 * settings asset, loaded last, names the objects to create.
 */
#include "client/startup/optimized_addressable_downloader.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "core/assets/asset_components.hpp"
#include "core/text/shown.hpp"
#include "engine/assets/downloads/downloads.hpp"
#include "engine/base/log.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

constexpr int kPollMilliseconds = 100;
constexpr float kSpeedSampleSeconds = 0.2f;
// A floor for the benchmark's divisor: 5 MB in 0.02 seconds is shown as 50 MB/s, and a time of
// zero cannot divide by zero.
constexpr float kShortestBenchmarkSeconds = 0.1f;

float Megabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / (1024 * 1024);
}

// The division is done in float, so parts of a second survive: 250 milliseconds give 0.25.
float SecondsOn(const Engine::Stopwatch& watch) {
    return static_cast<float>(watch.ElapsedMilliseconds()) / 1000;
}

} // namespace

void CatalogueAddress::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, name, url);
}

void OptimizedAddressableDownloader::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, catalogues, progressBar, progressText, logText, benchmarkText, speedText, updateGamePanel,
                  runtimeMaxRequests, settingsAssetReference);
}

void OptimizedAddressableDownloader::OnCreate() {
    Engine::Application::SetRunsInBackground(true);
    Engine::Application::SetNeverSleeps(true);
    UI::SetFill(progressBar, 0);
    for (const TextRef& text : {progressText, benchmarkText, speedText}) {
        UI::SetText(text, "");
    }
}

Engine::Task<> OptimizedAddressableDownloader::RunFlow() {
    Engine::Downloads::SetMaxConcurrentRequests(runtimeMaxRequests);
    // The watch starts before the catalogue check, so the benchmark's time and average speed cover
    // the catalogue work and key gathering as well as the transfer.
    const Engine::Stopwatch benchWatch;
    Log("Katalog kontrol ediliyor…");
    co_await UpdateCatalogsIfNeeded();
    GatherKeys();
    co_await DownloadAll();
    LogBenchmark(SecondsOn(benchWatch));
    if (co_await InstantiateInitialObjects()) {
        Log("Bitti ✔");
    }
}

Engine::Task<> OptimizedAddressableDownloader::UpdateCatalogsIfNeeded() {
    for (const auto& [name, url] : catalogues) {
        // A catalogue that cannot be added is logged and passed over, and the others still get
        // their turn.
        if (const Engine::Result<> added = Engine::Downloads::AddCatalogue(name, url); !added) {
            Engine::Log::Error("Downloads", "{}", added.Reason());
        }
    }
    const std::vector<std::string> changed = co_await Engine::Downloads::CheckForCatalogueUpdates();
    if (!changed.empty()) {
        Log(Engine::Text::Format("{0} yeni katalog, indiriliyor…", changed.size()));
        co_await Engine::Downloads::UpdateCatalogues(changed);
    }
}

void OptimizedAddressableDownloader::GatherKeys() {
    // A set, so that a key listed by several catalogues is requested once.
    Engine::OrderedSet<std::string> keys;
    for (const Engine::RemoteCatalogue& catalogue : Engine::Downloads::Catalogues()) {
        const std::vector<std::string> listed = catalogue.loaded.Keys();
        keys.insert(listed.begin(), listed.end());
    }
    _downloadKeys.assign(keys.begin(), keys.end());
    Log(Engine::Text::Format("{0} key toplandı", _downloadKeys.size()));
}

Engine::Task<> OptimizedAddressableDownloader::DownloadAll() {
    // With nothing to fetch, the bar goes straight to full and no download is started.
    if (_downloadKeys.empty()) {
        UpdateProgress(1);
        co_return;
    }
    const std::shared_ptr<const Engine::DownloadStatus> status = Engine::Downloads::Download(_downloadKeys);
    _speedWatch.Restart();
    while (!status->isDone) {
        // Until the total size is known, the status's own fraction drives the bar. This also keeps
        // a total of zero out of the division below.
        if (status->totalBytes < 1) {
            UpdateProgress(status->fraction);
        } else {
            _totalBytes = status->totalBytes;
            _downloadedBytes = status->downloadedBytes;
            UpdateSpeed();
            UpdateProgress(Megabytes(_downloadedBytes) / Megabytes(_totalBytes));
        }
        // The wait suspends the coroutine between polls, so other work can go on while the
        // download runs.
        co_await Engine::Milliseconds(kPollMilliseconds);
    }
    if (status->hasSucceeded) {
        UpdateProgress(1);
        Log("Tüm varlıklar indirildi");
    } else {
        Log("İndirme başarısız");
        UI::SetActive(updateGamePanel, true);
    }
}

Engine::Task<bool> OptimizedAddressableDownloader::InstantiateInitialObjects() {
    // Without settings there is no list of objects, and the false result makes RunFlow leave out
    // its closing message.
    const AddressableAssetDownloadManagerSettings* settings = co_await settingsAssetReference.LoadAssetAsync();
    if (!settings) {
        Log("Ayarlar yüklenemedi");
        co_return false;
    }
    // All are read before any is created: the game instance leaves this scene, and so ends this task, when it starts.
    for (const Engine::Node* source :
         co_await AddressableAssetsManager::GetOrLoadAssetsAsync(settings->InitialObjects())) {
        if (source) {
            Instantiate(*source);
        }
    }
    // The settings are released only after the loop, since the list of initial objects comes from
    // them.
    AddressableAssetsManager::Release(settingsAssetReference);
    co_return true;
}

void OptimizedAddressableDownloader::UpdateSpeed() {
    const float seconds = SecondsOn(_speedWatch);
    // Samples shorter than the minimum are left to grow: at 0.1 seconds nothing happens, and the
    // bytes count towards a later poll.
    if (speedText && seconds >= kSpeedSampleSeconds) {
        UI::SetText(speedText, Shown::Format("{0:F2} MB/s", Megabytes(_downloadedBytes - _lastBytes) / seconds));
        // Bytes and watch restart together, so that each figure covers just its own interval: 3 MB
        // more after 0.25 seconds shows 12 MB/s.
        _lastBytes = _downloadedBytes;
        _speedWatch.Restart();
    }
}

void OptimizedAddressableDownloader::UpdateProgress(float fraction) const {
    UI::SetFill(progressBar, fraction);
    // The fraction runs from 0 to 1 for the bar and is scaled for the text, so 0.5 is passed on as
    // 50.
    UI::SetText(progressText, Shown::Percent(fraction * 100, "0.0"));
}

void OptimizedAddressableDownloader::LogBenchmark(float seconds) const {
    // The size is the total noted at the last poll that knew it.
    const float size = Megabytes(_totalBytes);
    UI::SetText(benchmarkText,
                Shown::Format("\n[Benchmark]\nCihaz: {0}\nOS: {1}\nCPU Çekirdeği: {2}\nBoyut: {3:F2} MB\n"
                              "Süre: {4:F2} sn\nOrtalama Hız: {5:F2} MB/s",
                              Engine::Device::Model(), Engine::Device::SystemDescription(),
                              Engine::Device::ProcessorCount(), size, seconds,
                              size / std::max(seconds, kShortestBenchmarkSeconds)));
}

void OptimizedAddressableDownloader::Log(const std::string& message) const {
    Engine::Log::Info("", message);
    UI::SetText(logText, message);
}

} // namespace Fenwyr

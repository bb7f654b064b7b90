/*
 * Opens a scene and then the further scenes it names, raising events for loading screens along the
 * way. `Load` starts `LoadAll`, which opens the main scene through `Open` and passes the rest to
 * `OpenAdditives`, which calls `Open` for one scene after another. `Open` first waits for
 * `Download` if a catalogue lists the scene. A token from `_load` goes through the whole chain and
 * ties its tasks to the current load.
 */
#include "engine/replication/network_scene_loader.hpp"

#include "engine/assets/content.hpp"
#include "engine/assets/downloads/downloads.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"

// The steps of a load are tasks owned by the load's token, so none of them resumes once it is cancelled.

namespace Fenwyr::Engine {
namespace {

/// The key under which a catalogue lists the scene, if one does.
std::optional<std::string> DownloadKeyOf(const std::string& scene) {
    // The scene "Harbor" matches the key "Harbor" or "scenes/Harbor"; the first match in catalogue
    // order wins.
    for (const RemoteCatalogue& catalogue : Downloads::Catalogues()) {
        for (const std::string& key : catalogue.loaded.Keys()) {
            if (key == scene || key == "scenes/" + scene) {
                return key;
            }
        }
    }
    return std::nullopt;
}

Task<> Download(LifeToken load, const NetworkSceneLoader* loader, std::string key) {
    loader->onSceneFileSizeRetrieving.Raise();
    const auto status = Downloads::Download({key});
    while (!status->isDone) {
        loader->onSceneDepsFileDownloading.Raise(status->downloadedBytes, status->totalBytes, status->fraction);
        co_await NextFrame();
    }
    loader->onSceneDepsDownloaded.Raise();
}

Task<bool> Open(LifeToken load, const NetworkSceneLoader* loader, std::string scene, SceneMode mode, bool isOnline,
                std::function<void()> onOpened) {
    if (const auto key = DownloadKeyOf(scene)) {
        co_await Download(load, loader, *key);
    }
    const bool isAdditive = mode == SceneMode::Additive;
    loader->onLoadSceneStart.Raise(scene, isAdditive, isOnline, 0.0f);
    // The loading screen gets a whole frame to be drawn in before the load holds everything up.
    co_await Frames(2);
    const Result<> opened = Content::LoadScene(scene, mode);
    if (!opened) {
        // Cancelling takes effect where a task would resume, and there is no such point after
        // `LoadScene`. The check keeps `onOpened` from being called if the load was cancelled
        // during that call.
        Log::Error("NetworkSceneLoader", "Cannot load the scene {}: {}", scene, opened.Reason());
    } else if (load.IsAlive() && onOpened) {
        onOpened();
    }
    loader->onLoadSceneProgress.Raise(scene, isAdditive, isOnline, 1.0f);
    // The main scene's finish is left to `LoadAll`, which raises it once the additive scenes are
    // through.
    if (isAdditive) {
        loader->onLoadSceneFinish.Raise(scene, true, isOnline, 1.0f);
    }
    co_return static_cast<bool>(opened);
}

// Names are gathered once, before the first additive scene opens, so lists inside those scenes are
// not followed. With three names of which the second fails, progress is (1, 3), finish is (1, 3),
// the third is not tried and the result is false.
Task<bool> OpenAdditives(LifeToken load, const NetworkSceneLoader* loader, bool isOnline,
                         std::function<void()> onOpened) {
    std::vector<std::string> scenes;
    for (const AdditiveScenes* list : Scenes::FindAll<AdditiveScenes>()) {
        scenes.insert(scenes.end(), list->scenes.begin(), list->scenes.end());
    }
    const int total = static_cast<int>(scenes.size());
    if (total == 0) {
        co_return true;
    }
    int loaded = 0;
    loader->onLoadAdditiveSceneStart.Raise(loaded, total);
    while (loaded < total && co_await Open(load, loader, scenes[loaded], SceneMode::Additive, isOnline, onOpened)) {
        loader->onLoadAdditiveSceneProgress.Raise(++loaded, total);
    }
    loader->onLoadAdditiveSceneFinish.Raise(loaded, total);
    co_return loaded == total;
}

Task<> LoadAll(LifeToken load, const NetworkSceneLoader* loader, std::string scene, bool isOnline,
               NetworkSceneLoader::Listener listener) {
    bool hasSucceeded = co_await Open(load, loader, scene, SceneMode::Single, isOnline, listener.onOpened);
    if (hasSucceeded) {
        hasSucceeded = co_await OpenAdditives(load, loader, isOnline, listener.onOpened);
    }
    // Raised after a failure too, so a loading screen waiting for it can close; success is told
    // through `onDone`.
    loader->onLoadSceneFinish.Raise(scene, false, isOnline, 1.0f);
    if (load.IsAlive() && listener.onDone) {
        listener.onDone(hasSucceeded);
    }
}

} // namespace

void AdditiveScenes::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("scenes", scenes);
}

void NetworkSceneLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("onLoadSceneStart", onLoadSceneStart);
    fields.Add("onLoadSceneProgress", onLoadSceneProgress);
    fields.Add("onLoadSceneFinish", onLoadSceneFinish);
}

void NetworkSceneLoader::Load(std::string scene, bool isOnline, Listener listener) {
    // Must come before `Watch`: a token taken first would belong to the lifetime that `Cancel`
    // ends, and the new load would stop with the old one.
    Cancel();
    LoadAll(_load.Watch(), this, std::move(scene), isOnline, std::move(listener));
}

} // namespace Fenwyr::Engine

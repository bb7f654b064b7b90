#pragma once

#include "engine/scene/component.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Fenwyr::Engine {

/// Placed in a scene, it names further scenes that a network scene loader opens beside it.
class AdditiveScenes final : public Component {
public:
    std::vector<std::string> scenes;

    void Describe(Fields& fields) override;
};

/// Downloads and opens a game manager's scenes, and tells loading screens how far it is. It sits on the manager's node.
class NetworkSceneLoader final : public Component {
public:
    /// Scene, is additive, is online, fraction.
    using SceneEvent = Event<std::string, bool, bool, float>;

    /// A load's own callbacks. One that is cancelled or replaced calls neither again.
    struct Listener {
        /// Inside the frame in which the scene, or one of its additive scenes, is opened.
        std::function<void()> onOpened;
        std::function<void(bool hasSucceeded)> onDone;
    };

    SceneEvent onLoadSceneStart;
    SceneEvent onLoadSceneProgress;
    SceneEvent onLoadSceneFinish;

    /// These three come only for a scene that a catalogue lists.
    Event<> onSceneFileSizeRetrieving;
    /// Bytes done, bytes in all, fraction.
    Event<std::int64_t, std::int64_t, float> onSceneDepsFileDownloading;
    Event<> onSceneDepsDownloaded;

    /// Scenes loaded, scenes in all. They come only for a scene with `AdditiveScenes`.
    Event<int, int> onLoadAdditiveSceneStart;
    Event<int, int> onLoadAdditiveSceneProgress;
    Event<int, int> onLoadAdditiveSceneFinish;

    void Describe(Fields& fields) override;

    /// Opens the scene, by name or key, in a later frame. It replaces a load that is under way.
    void Load(std::string scene, bool isOnline, Listener listener = {});
    void Cancel() { _load.Restart(); }

private:
    void OnDestroy() override { _load.EndForGood(); }

    Lifetime _load;
};

} // namespace Fenwyr::Engine

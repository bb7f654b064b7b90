#pragma once

#include "core/assets/asset_references.hpp"
#include "core/text/language.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/scene/component.hpp"
#include "game/front/loading_screen.hpp"
#include "ui/framework/wrappers.hpp"

#include <cstdint>
#include <string>

namespace Fenwyr {

namespace Engine {
class NetworkSceneLoader;
}

/// Loads a scene as the only one and covers the change with its progress.
class UIInstancedSceneLoading : public Engine::Component {
public:
    NodeRef rootObject;
    TextRef uiTextProgress;
    ImageRef imageGage;
    SliderRef sliderGage;
    /// How long the finished bar stays on the screen, in real seconds.
    float finishedDelay = 0.25f;

    void Describe(Engine::Fields& fields) override;

    /// Does nothing for the scene that is open already. The load is a routine of this screen.
    virtual Engine::Task<> LoadScene(std::string sceneName);
    virtual Engine::Task<> LoadScene(AssetReferenceScene sceneRef);
    /// The same, for a caller that waits.
    Engine::Task<> LoadSceneTask(std::string sceneName);
    Engine::Task<> LoadSceneTask(AssetReferenceScene sceneRef);

protected:
    void OnCreate() override;
    virtual Engine::Routine LoadSceneRoutine(std::string sceneName);
    virtual Engine::Routine LoadSceneRoutine(AssetReferenceScene sceneRef);

private:
    void ShowProgress(float progress) const;
};

/// The loading screen that lasts for the whole run; the game loads its home scene through it.
class UISceneLoading final : public UIInstancedSceneLoading, public ILoadingScreen {
public:
    /// Null when there is none.
    static UISceneLoading* Singleton();

    using UIInstancedSceneLoading::LoadScene;
    Engine::Task<> LoadScene(std::string scene) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Shows the downloads and scene loads that the network performs when a player enters or leaves a map.
class UINetworkSceneLoading : public Engine::Component {
public:
    NodeRef rootObject;
    TextRef uiTextStatus;
    TextRef uiTextProgress;
    TextRef uiTextAdditiveScenesCount;
    ImageRef imageGage;
    SliderRef sliderGage;
    float finishedDelay = 0.25f;
    LanguageTextSetting msgGetFileSize{.defaultText = "Downloading..."};
    LanguageTextSetting msgFileLoading{.defaultText = "Downloading..."};
    LanguageTextSetting msgFileLoaded{.defaultText = "Downloaded"};
    LanguageTextSetting msgSceneLoading{.defaultText = "Scene Loading..."};
    LanguageTextSetting msgSceneLoaded{.defaultText = "Scene Loaded"};
    LanguageTextSetting formatFileLoadingProgress{.defaultText = "{0} {1}%"};
    LanguageTextSetting formatAdditiveSceneLoadingProgress{.defaultText = "Loading {0}/{1} Scenes"};

    /// Null when there is none.
    static UINetworkSceneLoading* Singleton();

    void Describe(Engine::Fields& fields) override;

    virtual void OnLoadSceneStart(const std::string& sceneName, bool isAdditive, bool isOnline, float progress);
    virtual void OnLoadSceneProgress(const std::string& sceneName, bool isAdditive, bool isOnline, float progress);
    virtual void OnLoadSceneFinish(const std::string& sceneName, bool isAdditive, bool isOnline, float progress);
    virtual Engine::Routine OnLoadSceneFinishRoutine();
    virtual void OnSceneFileSizeRetrieving();
    virtual void OnSceneDepsFileDownloading(std::int64_t downloadedSize, std::int64_t fileSize, float percentCompleted);
    virtual void OnSceneDepsDownloaded();
    virtual void OnLoadAdditiveSceneStart(int loaded, int total);
    virtual void OnLoadAdditiveSceneProgress(int loaded, int total);
    virtual void OnLoadAdditiveSceneFinish(int loaded, int total);

protected:
    void OnCreate() override;

private:
    void ShowProgress(float progress) const;
    void ShowAdditiveCount(int loaded, int total) const;
};

/// Connects the network's scene loads to the network loading screen.
class UINetworkSceneLoadingEventsSetup final : public Engine::Component {
public:
    /// The loader on this node when left empty.
    Engine::Ref<Engine::NetworkSceneLoader> assets;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Fenwyr

/*
 * Drives two kinds of loading screen: one that starts a scene load itself and follows it, and one
 * for networked loads that reacts to the events of a NetworkSceneLoader. The first runs as a
 * coroutine that opens the screen, loads, waits and closes it again. For the second,
 * UINetworkSceneLoadingEventsSetup subscribes to the loader and passes each event to whichever
 * screen is registered at that moment. Both report progress as a fraction from 0 to 1 through
 * SetProgress. After a non-additive load the networked screen stays until the game can be shown or
 * a time limit runs out, while additive loads close it once their count is complete.
 */
#include "ui/hud/scenes/ui_scene_loading.hpp"

#include "control/base_player_character_controller.hpp"
#include "core/assets/addressable_assets_manager.hpp"
#include "core/generic_utils.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/base/text/text.hpp"
#include "engine/replication/network_scene_loader.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/base_game_network_manager.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/ui_hud_readouts.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

Engine::Ref<UISceneLoading> s_sceneLoading;
Engine::Ref<UINetworkSceneLoading> s_networkSceneLoading;

/// Real seconds that the map loading screen waits for the player's character after the map has loaded.
constexpr float kLongestWaitForCharacter = 10.0f;

// Takes progress as a fraction: 0.25 reaches the text as 25, while the image and the slider get
// 0.25 itself. The slider therefore needs a range of 0 to 1.
void SetProgress(TextWrapper* text, Engine::Image* image, Engine::Slider* slider, float progress) {
    UI::SetText(text, Shown::Percent(progress * 100, "N2"));
    UI::SetFill(image, progress);
    if (slider) {
        slider->SetValue(progress);
    }
}

/// Makes the topmost node of a component's own survive scene loads.
void KeepAcrossLoads(Engine::Component& component) {
    Engine::Node* top = &component.GetNode();
    while (top->Parent()) {
        top = top->Parent();
    }
    Engine::Scenes::KeepAcrossLoads(*top);
}

/// Whether the player's character has come, with the controls on him and the map on the minimap; or whether nobody
/// is to come, as on a server without a player.
bool IsGameShown() {
    // Without a network manager, or on one that is not a client, no character is waited for, so
    // the loading screen can close at once.
    const BaseGameNetworkManager* network = BaseGameNetworkManager::Singleton();
    if (!network || !network->IsClient()) {
        return true;
    }
    BasePlayerCharacterEntity* character = GameInstance::PlayingCharacterEntity();
    const BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    // The controller must hold this very character, since it may exist before it has taken him on.
    // The minimap test is true when the scene has no minimap at all, so such a scene does not hold
    // the screen open.
    return character && controller && controller->PlayingCharacterEntity() == character &&
           controller->UISceneGameplay &&
           std::ranges::all_of(Engine::Scenes::FindAll<UIMinimapRenderer>(),
                               [](const UIMinimapRenderer* minimap) { return minimap->ShowsMap(); });
}

} // namespace

void UIInstancedSceneLoading::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, rootObject, uiTextProgress, imageGage, sliderGage, finishedDelay);
    using LoadByName = Engine::Task<> (UIInstancedSceneLoading::*)(std::string);
    // LoadScene is overloaded, so the cast picks the version that takes a name; a plain member
    // pointer would be ambiguous here.
    fields.Action("LoadScene", this, static_cast<LoadByName>(&UIInstancedSceneLoading::LoadScene));
}

void UIInstancedSceneLoading::OnCreate() {
    UI::SetActive(rootObject, false);
}

Engine::Task<> UIInstancedSceneLoading::LoadScene(std::string sceneName) {
    return LoadSceneRoutine(std::move(sceneName));
}

Engine::Task<> UIInstancedSceneLoading::LoadScene(AssetReferenceScene sceneRef) {
    return LoadSceneRoutine(std::move(sceneRef));
}

Engine::Task<> UIInstancedSceneLoading::LoadSceneTask(std::string sceneName) {
    co_await LoadSceneRoutine(std::move(sceneName));
}

Engine::Task<> UIInstancedSceneLoading::LoadSceneTask(AssetReferenceScene sceneRef) {
    co_await LoadSceneRoutine(std::move(sceneRef));
}

void UIInstancedSceneLoading::ShowProgress(float progress) const {
    SetProgress(uiTextProgress, imageGage, sliderGage, progress);
}

// Opens the screen, loads the scene in place of the current one and closes the screen after
// finishedDelay. Asking for the scene that is already active ends at once, without showing the
// screen or releasing assets.
Engine::Routine UIInstancedSceneLoading::LoadSceneRoutine(std::string sceneName) {
    if (Engine::Scenes::ActiveName() == sceneName) {
        co_return;
    }
    UI::SetActive(rootObject, true);
    ShowProgress(0);
    // Gives the screen a frame to appear at zero before the load begins.
    co_await Engine::NextFrame();
    // The progress callback holds this reference instead of a bare pointer and tests it on each
    // call, because the load may still report after the component is gone.
    const Engine::Ref<UIInstancedSceneLoading> self = this;
    const Engine::Result<> loaded =
        co_await Engine::Content::LoadSceneAsync(sceneName, Engine::SceneMode::Single, [self](float progress) {
            if (self) {
                self->ShowProgress(progress);
            }
        });
    if (!loaded) {
        Engine::Log::Error("UISceneLoading", "Cannot load {}: {}", sceneName, loaded.Reason());
    }
    // A failed load is logged and then takes the same path as a good one, so the screen fills up
    // and closes instead of staying over the scene that remains.
    ShowProgress(1);
    co_await Engine::RealSeconds(finishedDelay);
    UI::SetActive(rootObject, false);
    AddressableAssetsManager::ReleaseAll();
}

Engine::Routine UIInstancedSceneLoading::LoadSceneRoutine(AssetReferenceScene sceneRef) {
    // A scene is opened by its name or key however it is referred to.
    co_await LoadSceneRoutine(sceneRef.SceneName());
}

UISceneLoading* UISceneLoading::Singleton() {
    return s_sceneLoading.Get();
}

// The base class is named explicitly because this method hides the base overloads; an unqualified
// call would come straight back here.
Engine::Task<> UISceneLoading::LoadScene(std::string scene) {
    return UIInstancedSceneLoading::LoadScene(std::move(scene));
}

void UISceneLoading::OnCreate() {
    // A second loading screen destroys its node and returns before registering, so the first stays
    // the one that Singleton() and ILoadingScreen::Instance give out.
    if (s_sceneLoading && s_sceneLoading.Get() != this) {
        Engine::Destroy(GetNode());
        return;
    }
    KeepAcrossLoads(*this);
    s_sceneLoading = this;
    ILoadingScreen::Instance = this;
    UIInstancedSceneLoading::OnCreate();
}

void UISceneLoading::OnDestroy() {
    // Clears the shared pointer only if it still names this screen, so that the end of a duplicate
    // leaves the live screen registered. The cast makes both sides pointers to the same base.
    if (ILoadingScreen::Instance.Get() == static_cast<ILoadingScreen*>(this)) {
        ILoadingScreen::Instance = nullptr;
    }
}

UINetworkSceneLoading* UINetworkSceneLoading::Singleton() {
    return s_networkSceneLoading.Get();
}

void UINetworkSceneLoading::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, rootObject, uiTextStatus, uiTextProgress, uiTextAdditiveScenesCount, imageGage, sliderGage,
                  finishedDelay, msgGetFileSize, msgFileLoading, msgFileLoaded, msgSceneLoading, msgSceneLoaded,
                  formatFileLoadingProgress, formatAdditiveSceneLoadingProgress);
    fields.Action("OnSceneFileSizeRetrieving", this, &UINetworkSceneLoading::OnSceneFileSizeRetrieving);
    fields.Action("OnSceneDepsDownloaded", this, &UINetworkSceneLoading::OnSceneDepsDownloaded);
}

void UINetworkSceneLoading::OnCreate() {
    if (s_networkSceneLoading && s_networkSceneLoading.Get() != this) {
        Engine::Destroy(GetNode());
        return;
    }
    KeepAcrossLoads(*this);
    s_networkSceneLoading = this;
    UI::SetActive(rootObject, false);
    // Progress arrives as a fraction, so the slider has to run from 0 to 1 before the first value
    // is set.
    if (Engine::Slider* slider = sliderGage) {
        slider->SetRange(0, 1);
    }
}

void UINetworkSceneLoading::ShowProgress(float progress) const {
    SetProgress(uiTextProgress, imageGage, sliderGage, progress);
}

// A non-additive load starts afresh and clears the count of additive scenes, while an additive one
// keeps it. The bar starts at zero whatever progress the event carries.
void UINetworkSceneLoading::OnLoadSceneStart(const std::string&, bool isAdditive, bool, float) {
    if (!isAdditive) {
        UI::SetText(uiTextAdditiveScenesCount, "");
    }
    UI::SetActive(rootObject, true);
    ShowProgress(0);
}

void UINetworkSceneLoading::OnLoadSceneProgress(const std::string&, bool, bool, float progress) {
    msgSceneLoading.Update(uiTextStatus.Get());
    ShowProgress(progress);
}

void UINetworkSceneLoading::OnLoadSceneFinish(const std::string&, bool isAdditive, bool, float) {
    // The finish of a single additive scene does not close the screen; OnLoadAdditiveSceneFinish
    // does that by count. The routine is not awaited, so the loader's event does not wait for the
    // delays in it.
    if (!isAdditive) {
        OnLoadSceneFinishRoutine();
    }
}

// Keeps the full bar up for finishedDelay and only then starts the time limit. If the delay ends
// at second 40, the wait for the character ends at second 50 at the latest, and the screen closes
// a frame later.
Engine::Routine UINetworkSceneLoading::OnLoadSceneFinishRoutine() {
    msgSceneLoaded.Update(uiTextStatus.Get());
    ShowProgress(1);
    co_await Engine::RealSeconds(finishedDelay);
    // Until the player's character has come and the controls have taken him on there is no camera to show the map
    // with, nor anything for the bars and the minimap to show, only an empty screen.
    const float giveUpAt = Engine::Time::UnscaledTime() + kLongestWaitForCharacter;
    // The condition is checked until either half holds, so a character who never comes cannot keep
    // the screen up for good. The deadline is captured by value, and the check uses no member of
    // the screen.
    co_await Engine::Until([giveUpAt] { return IsGameShown() || Engine::Time::UnscaledTime() >= giveUpAt; });
    // The heads-up display writes what it shows in the frame after.
    co_await Engine::NextFrame();
    UI::SetActive(rootObject, false);
}

// Prepares the text and the bar for a download whose size is not known yet, which is why the
// percentage is left blank. It does not activate rootObject itself.
void UINetworkSceneLoading::OnSceneFileSizeRetrieving() {
    UI::SetActive(uiTextStatus, true);
    msgGetFileSize.Update(uiTextStatus.Get());
    UI::SetActive(uiTextProgress, true);
    UI::SetText(uiTextProgress, "");
    UI::SetFill(imageGage, 0);
    if (Engine::Slider* slider = sliderGage) {
        slider->SetRange(0, 1);
        slider->SetValue(0);
    }
}

void UINetworkSceneLoading::OnSceneDepsFileDownloading(std::int64_t, std::int64_t fileSize, float percentCompleted) {
    msgFileLoading.Update(uiTextStatus.Get());
    // Without a known size there is no amount to write, so the text is blank, but the bar below
    // still follows the fraction.
    if (fileSize < 1) {
        UI::SetText(uiTextProgress, "");
    } else {
        // The amount done is worked out from the fraction, not taken from the unnamed first
        // argument: 2,000,000 bytes at 0.25 give 500,000, shown with 25 percent. The size becomes
        // a double first, because multiplying it by a float directly would round large sizes to
        // float precision.
        const auto done = static_cast<std::int64_t>(static_cast<double>(fileSize) * percentCompleted);
        UI::SetText(uiTextProgress,
                    Shown::Format(formatFileLoadingProgress.Text(), GenericUtils::MinMaxSizeSuffix(done, fileSize, 1),
                                  Shown::N2(percentCompleted * 100)));
    }
    UI::SetFill(imageGage, percentCompleted);
    if (Engine::Slider* slider = sliderGage) {
        slider->SetValue(percentCompleted);
    }
}

// Leaves the bar full and the percentage blank; the next OnLoadSceneStart sets both back to zero
// for the load itself.
void UINetworkSceneLoading::OnSceneDepsDownloaded() {
    msgFileLoaded.Update(uiTextStatus.Get());
    UI::SetText(uiTextProgress, "");
    UI::SetFill(imageGage, 1);
    if (Engine::Slider* slider = sliderGage) {
        slider->SetValue(1);
    }
}

// A total below 1 clears the text, so no count such as 0 of 0 is shown. Otherwise the format gets
// the loaded number first and the total second.
void UINetworkSceneLoading::ShowAdditiveCount(int loaded, int total) const {
    UI::SetText(uiTextAdditiveScenesCount,
                total < 1 ? std::string()
                          : Engine::Text::Format(formatAdditiveSceneLoadingProgress.Text(), loaded, total));
}

void UINetworkSceneLoading::OnLoadAdditiveSceneStart(int loaded, int total) {
    ShowAdditiveCount(loaded, total);
}

void UINetworkSceneLoading::OnLoadAdditiveSceneProgress(int loaded, int total) {
    ShowAdditiveCount(loaded, total);
}

void UINetworkSceneLoading::OnLoadAdditiveSceneFinish(int loaded, int total) {
    ShowAdditiveCount(loaded, total);
    // With a total of 3 the screen stays open at 1 and 2 and closes at 3. A total of 0 closes it
    // on the first call.
    if (loaded >= total) {
        UI::SetActive(rootObject, false);
    }
}

void UINetworkSceneLoadingEventsSetup::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, assets);
}

void UINetworkSceneLoadingEventsSetup::OnCreate() {
    // A loader set in the data comes first, and otherwise one is looked up from this node. The
    // result is kept in the field, because OnDestroy needs the same loader to unsubscribe from.
    if (!assets) {
        assets = GetNode().FindComponent<Engine::NetworkSceneLoader>();
    }
    Engine::NetworkSceneLoader* loader = assets;
    if (!loader) {
        return;
    }
    // Each call looks the screen up again: the screen may come after the network, and a later one serves as well.
    using Screen = UINetworkSceneLoading;
    const auto screen = [] { return Screen::Singleton(); };
    // Each handler is added under this component as its owner, which is the key that OnDestroy
    // removes it by. An event that comes while no screen is registered is dropped.
    loader->onLoadSceneStart.Add(this, [screen](const std::string& name, bool additive, bool online, float progress) {
        if (Screen* live = screen()) {
            live->OnLoadSceneStart(name, additive, online, progress);
        }
    });
    loader->onLoadSceneProgress.Add(this,
                                    [screen](const std::string& name, bool additive, bool online, float progress) {
                                        if (Screen* live = screen()) {
                                            live->OnLoadSceneProgress(name, additive, online, progress);
                                        }
                                    });
    loader->onLoadSceneFinish.Add(this, [screen](const std::string& name, bool additive, bool online, float progress) {
        if (Screen* live = screen()) {
            live->OnLoadSceneFinish(name, additive, online, progress);
        }
    });
    loader->onSceneFileSizeRetrieving.Add(this, [screen] {
        if (Screen* live = screen()) {
            live->OnSceneFileSizeRetrieving();
        }
    });
    loader->onSceneDepsFileDownloading.Add(this, [screen](std::int64_t done, std::int64_t size, float fraction) {
        if (Screen* live = screen()) {
            live->OnSceneDepsFileDownloading(done, size, fraction);
        }
    });
    loader->onSceneDepsDownloaded.Add(this, [screen] {
        if (Screen* live = screen()) {
            live->OnSceneDepsDownloaded();
        }
    });
    loader->onLoadAdditiveSceneStart.Add(this, [screen](int loaded, int total) {
        if (Screen* live = screen()) {
            live->OnLoadAdditiveSceneStart(loaded, total);
        }
    });
    loader->onLoadAdditiveSceneProgress.Add(this, [screen](int loaded, int total) {
        if (Screen* live = screen()) {
            live->OnLoadAdditiveSceneProgress(loaded, total);
        }
    });
    loader->onLoadAdditiveSceneFinish.Add(this, [screen](int loaded, int total) {
        if (Screen* live = screen()) {
            live->OnLoadAdditiveSceneFinish(loaded, total);
        }
    });
}

// Must mirror OnCreate: an event subscribed there and not removed here would keep calling its
// handler after this component is gone. If the loader is already gone, or was never found, there
// is nothing to remove.
void UINetworkSceneLoadingEventsSetup::OnDestroy() {
    if (Engine::NetworkSceneLoader* loader = assets) {
        loader->onLoadSceneStart.RemoveAll(this);
        loader->onLoadSceneProgress.RemoveAll(this);
        loader->onLoadSceneFinish.RemoveAll(this);
        loader->onSceneFileSizeRetrieving.RemoveAll(this);
        loader->onSceneDepsFileDownloading.RemoveAll(this);
        loader->onSceneDepsDownloaded.RemoveAll(this);
        loader->onLoadAdditiveSceneStart.RemoveAll(this);
        loader->onLoadAdditiveSceneProgress.RemoveAll(this);
        loader->onLoadAdditiveSceneFinish.RemoveAll(this);
    }
}

} // namespace Fenwyr

#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/events/pointer_event.hpp"

#include <string>

namespace Fenwyr {

namespace Engine {
class CanvasGroup;
class Slider;
} // namespace Engine

/// The place, size and opacity that the player has chosen for one on-screen control.
class MobileInputConfig final : public Engine::Component, public Engine::IPressHandler, public Engine::IDragHandler {
public:
    /// Begins its keys in the preferences. A control and its stand-in in the editor share one.
    std::string saveKey = "_ANY_KEY_NAME_";
    /// An anchored position.
    Vector2 defaultPosition;
    float defaultScale = 1.0f;
    float minScale = 0.1f;
    float maxScale = 2.0f;
    float defaultAlpha = 1.0f;
    float minAlpha = 0.1f;
    float maxAlpha = 1.0f;
    /// Only then can it be dragged, saved and reset.
    bool isEditMode = false;
    /// Saves the position at the end of each drag.
    bool autoSave = false;

    Engine::Event<Vector2> onLoadPosition;
    Engine::Event<Vector2> onSavePosition;
    Engine::Event<float> onLoadScale;
    Engine::Event<float> onSaveScale;
    Engine::Event<float> onLoadAlpha;
    Engine::Event<float> onSaveAlpha;

    void Describe(Engine::Fields& fields) override;

    std::string SaveKeyX() const { return saveKey + "_X"; }
    std::string SaveKeyY() const { return saveKey + "_Y"; }
    std::string SaveKeyScale() const { return saveKey + "_SCALE"; }
    std::string SaveKeyAlpha() const { return saveKey + "_ALPHA"; }

    // Each gives the default when nothing is stored, or something that would hide the control.
    Vector2 SavedPosition() const;
    float SavedScale() const;
    float SavedAlpha() const;

    Vector2 CurrentPosition() const;
    float CurrentScale() const;
    /// The layout's opacity as last loaded, set or reset. A control that fades by its state shows a share of it, so
    /// its fader is no measure of it.
    float CurrentAlpha() const { return _alpha; }
    /// These two clamp, and store nothing.
    void SetScale(float amount);
    void SetAlpha(float amount);

    /// Each shows the stored value and announces it.
    void LoadPosition();
    void LoadScale();
    void LoadAlpha();
    /// Each stores the shown value and announces it, in edit mode only.
    void SavePosition();
    void SaveScale();
    void SaveAlpha();
    /// Each shows the default, in edit mode only, and stores nothing.
    void ResetPosition();
    void ResetScale();
    void ResetAlpha();
    void Load();
    void Save();
    void Reset();

    /// In edit mode each makes it the control that the editor's sliders change. A control that it holds as a group
    /// takes the presses itself, so the group is picked when it is dragged.
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override { OnPointerDown(event); }
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void OnEnable() override { Load(); }
    Engine::CanvasGroup& Fader() const;
    void ShowAlpha(float alpha);
    bool IsOnScreenAt(const Vector2& position) const;

    float _alpha = 1.0f;
};

/// The layout editor: it edits the controls below its node, and has sliders for the one touched last.
class MobileInputConfigManager final : public Engine::Component {
public:
    /// The panel of the sliders.
    Engine::Ref<Engine::Node> uiRoot;
    Engine::Ref<Engine::Slider> scaleSlider;
    Engine::Ref<Engine::Slider> alphaSlider;
    bool turnOnEditModeOnEnable = false;

    /// The editor that is shown, or null.
    static MobileInputConfigManager* Instance();

    void Describe(Engine::Fields& fields) override;

    void TurnOnEditMode() { SetEditMode(true); }
    void TurnOffEditMode() { SetEditMode(false); }
    void SelectMobileInput(MobileInputConfig* input);
    void DeselectMobileInput();
    /// Stores the edited layout, and has every shown control take it up.
    void SaveConfig();
    void LoadConfig();
    void ResetConfig();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetEditMode(bool isEditMode);
};

} // namespace Fenwyr

#pragma once

#include "engine/base/objects/fields.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/canvas_scaler.hpp"

#include <algorithm>
#include <vector>

namespace Fenwyr {

/// The screen shape from which on a setting applies.
struct SetupByAspectRatioSetting {
    int width = 16;
    int height = 9;

    /// Width over height in hundredths: 178 for 16:9.
    int GetAspectAsInt() const;
    void Describe(Engine::Fields& fields);
};

/// How canvas scalers follow a screen of this shape.
struct SetupByAspectRatioCanvasScalerSetting : SetupByAspectRatioSetting {
    float matchWidthOrHeight = 0.0f;
    Engine::ScreenMatchMode screenMatchMode = Engine::ScreenMatchMode::MatchWidthOrHeight;

    void Describe(Engine::Fields& fields);
};

/// A node to switch on or off for a screen of this shape.
struct SetupByAspectRatioActivatingSetting : SetupByAspectRatioSetting {
    Engine::Ref<Engine::Node> gameObject;
    bool isActivate = false;

    void Describe(Engine::Fields& fields);
};

/// Where a node goes on a screen of this shape. The local pose is always set; the rest only where its flag says so.
struct SetupByAspectRatioTransformSetting : SetupByAspectRatioSetting {
    bool setParent = false;
    Engine::Ref<Engine::Node> parent;
    bool setAsFirstSibling = false;
    bool setAsLastSibling = false;
    bool setSiblingIndex = false;
    int siblingIndex = 0;
    bool setAnchoredPosition = false;
    Vector2 anchoredPosition;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Math::kOne;

    void Describe(Engine::Fields& fields);
};

/// Whenever the screen's shape changes, applies the widest setting that is not wider than it, or else the narrowest.
template <typename Setting>
class BaseSetupByAspectRatio : public Engine::Component {
public:
    std::vector<Setting> settings;

    static int GetCurrentAspectAsInt() {
        return SetupByAspectRatioSetting{Engine::Screen::Width(), Engine::Screen::Height()}.GetAspectAsInt();
    }

    /// Sorts the settings, narrowest first; -1 when there are none.
    int IndexOfAspect(int aspectAsInt) {
        std::ranges::stable_sort(settings, {}, &Setting::GetAspectAsInt);
        const auto firstWider = std::ranges::upper_bound(settings, aspectAsInt, {}, &Setting::GetAspectAsInt);
        return settings.empty() ? -1 : std::max(0, static_cast<int>(firstWider - settings.begin()) - 1);
    }

    void Apply() {
        if (const int index = IndexOfAspect(GetCurrentAspectAsInt()); index >= 0) {
            ApplySetting(settings[index]);
        }
    }

    void Describe(Engine::Fields& fields) override {
        Component::Describe(fields);
        fields.Add("settings", settings);
        fields.Action("Apply", this, &BaseSetupByAspectRatio::Apply);
    }

private:
    virtual void ApplySetting(const Setting& setting) = 0;

    void Update() override {
        if (const int aspect = GetCurrentAspectAsInt(); aspect != _prevAspect) {
            _prevAspect = aspect;
            Apply();
        }
    }

    int _prevAspect = -1;
};

/// Sets how canvases follow the screen, by its shape. Those of a constant pixel size are left alone.
class CanvasScalerSetupByAspectRatio final : public BaseSetupByAspectRatio<SetupByAspectRatioCanvasScalerSetting> {
public:
    std::vector<Engine::Ref<Engine::CanvasScaler>> scalers;

    void Describe(Engine::Fields& fields) override;
    /// Only a scaler that scales with the screen's size takes the setting.
    static void UpdateCanvasScaler(Engine::CanvasScaler* scaler, const SetupByAspectRatioCanvasScalerSetting& setting);

private:
    void ApplySetting(const SetupByAspectRatioCanvasScalerSetting& setting) override;
};

/// Switches a node by the screen's shape. The nodes of the other settings are not touched.
class ActivatingSetupByAspectRatio final : public BaseSetupByAspectRatio<SetupByAspectRatioActivatingSetting> {
private:
    void ApplySetting(const SetupByAspectRatioActivatingSetting& setting) override;
};

/// Places its node by the screen's shape.
class TransformSetupByAspectRatio final : public BaseSetupByAspectRatio<SetupByAspectRatioTransformSetting> {
private:
    void ApplySetting(const SetupByAspectRatioTransformSetting& setting) override;
};

/// On request, sets how all canvas scalers on and below its node follow the screen.
class ChangeScreenScalersMatchMode final : public Engine::Component {
public:
    Engine::ScreenMatchMode matchMode = Engine::ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 1.0f;
    /// A switch for the author's tools.
    bool apply = false;

    void Apply();

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr

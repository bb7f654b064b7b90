#pragma once

#include "client/graphics/graphic_options.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>

namespace Fenwyr {

/// A control of the graphics page.
class IGraphicSetting : public Engine::Component {
public:
    /// Otherwise a change waits for `Apply`.
    bool applyImmediately = true;

    void Describe(Engine::Fields& fields) override;
    virtual void Apply() = 0;

protected:
    void ApplyIfImmediate();
};

/// Applies all the controls below it, hidden ones too.
class GraphicSettingManager final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Apply();
};

/// A toggle or a button that stands for one value of a setting.
class GraphicChoiceControl : public IGraphicSetting {
public:
    ToggleRef toggle;
    ButtonRef button;

    void Describe(Engine::Fields& fields) override;

    void OnToggle(bool isOn);
    void OnClick();
    /// Does nothing unless the player has switched the toggle on.
    void Apply() final;

protected:
    void OnStart() override;
    /// No answer leaves the toggle as it was authored.
    virtual std::optional<bool> IsCurrent() const = 0;
    virtual void Choose() = 0;

private:
    bool _isOn = false;
};

/// The choice control of an option.
template <const GraphicOption<int>& Option, auto Default>
class GraphicChoice : public GraphicChoiceControl {
public:
    using Setting = decltype(Default);

    Setting setting = Default;

    void Describe(Engine::Fields& fields) override {
        GraphicChoiceControl::Describe(fields);
        fields.Add("setting", setting);
    }

private:
    std::optional<bool> IsCurrent() const override { return Option.get() == static_cast<int>(setting); }
    void Choose() override { Option.Choose(static_cast<int>(setting)); }
};

/// A slider for an option.
class GraphicSlider : public IGraphicSetting {
public:
    SliderRef slider;
    float valueChangeStepOnClick = 1.0f;
    ButtonRef buttonIncrease;
    ButtonRef buttonDecrease;
    TextRef textValue;
    std::string valueFormat;

    void Describe(Engine::Fields& fields) override;

    void OnValueChanged(float value);
    void OnClickIncrease() { Step(valueChangeStepOnClick); }
    void OnClickDecrease() { Step(-valueChangeStepOnClick); }
    void Apply() final;

protected:
    /// A scale runs from 0.3 to 1 and shows as per cent; a distance keeps the slider's authored range.
    enum class Unit : std::uint8_t { Scale, Distance };

    GraphicSlider(const GraphicOption<float>& option, Unit unit);

private:
    void OnStart() final;
    void Step(float change);
    void ShowValue(float value) const;
    /// Writes the value again in the marks of a language that the player has just chosen.
    void ShowSliderValue();

    const GraphicOption<float>& _option;
    Unit _unit;
    /// False until it has started, as on a page that was never opened.
    bool _showsEngineValue = false;
};

} // namespace Fenwyr

#pragma once

#include "engine/widgets/controls/selectable.hpp"

namespace Fenwyr::Engine {

class ToggleGroup;

/// A switch. A style with a "Box" part makes it a tick box; one with an "On" part, such as "Tab", changes its face.
class Toggle : public Selectable {
public:
    /// Active only while the toggle is on. Without one, a tick box makes its own.
    Ref<Node> checkmark;
    Event<bool> onValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Turning it on first turns the others of its group off, with their events.
    void SetOn(bool isOn) { Switch(isOn, true); }
    void SetOnSilently(bool isOn) { Switch(isOn, false); }

    /// Without one it joins the group on its parent node, if there is one.
    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

protected:
    std::string DefaultStyle() const override { return "Toggle"; }
    void BuildParts() override;
    void OnCreate() override;
    void OnUse() override;

private:
    void Switch(bool isOn, bool raisesEvents);
    void ShowValue();

    std::string _text;
    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a click may turn the toggle that is on off. Code always may.
    bool allowSwitchOff = false;

    void Describe(Fields& fields) override;

    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _members;
};

} // namespace Fenwyr::Engine

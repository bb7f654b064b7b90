/*
 * Keeps an on/off state, shows it through a checkmark node or a change of style, and turns off the
 * other toggles of its group when it comes on. Clicks and SetOn lead to Switch, which stores the
 * state, switches the others, updates the look and then raises the event. A group only holds the
 * list of members; SetGroup maintains it.
 */
#include "engine/widgets/controls/toggle.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/theme/theme.hpp"

namespace Fenwyr::Engine {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("text", _text);
    fields.Add("isOn", _isOn);
    fields.Add("group", _group);
    fields.Add("checkmark", checkmark);
    fields.Add("onValueChanged", onValueChanged);
    fields.Action("SetOn", this, &Toggle::SetOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) {
        // Also sweeps out entries that have become null.
        std::erase_if(_group->_members, [this](const Toggle* member) { return !member || member == this; });
    }
    _group = group;
    if (!group) {
        return;
    }
    // The toggle that was on first stays on.
    if (_isOn && group->ActiveToggle()) {
        // This toggle is not in the list at this point, so the active one found is another.
        SetOn(false);
    }
    group->_members.emplace_back(this);
}

void Toggle::BuildParts() {
    Background();
    AdoptLabel(_text);
    if (!checkmark && !Theme::Current().PartOf(StyleName(), "Box").empty()) {
        Image& box = PartImage(GetNode(), "Box", Anchor::Left);
        checkmark = PartImage(box.GetNode(), "Tick", Anchor::Center).GetNode();
        targetGraphic = targetGraphic ? targetGraphic.Get() : &box;
    }
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    const Node* parent = GetNode().Parent();
    // A group read from the fields goes through SetGroup too, since that is what enters this
    // toggle in its member list.
    SetGroup(_group || !parent ? _group.Get() : parent->FindComponent<ToggleGroup>());
    ShowValue();
}

void Toggle::OnUse() {
    // In a group without allowSwitchOff, a click on the toggle that is on does nothing.
    if (!_isOn || !_group || _group->allowSwitchOff) {
        SetOn(!_isOn);
    }
}

void Toggle::Switch(bool isOn, bool raisesEvents) {
    // The state is stored before any listener runs, so a nested call with the same value ends
    // here.
    if (std::exchange(_isOn, isOn) == isOn) {
        return;
    }
    if (isOn && _group) {
        // Loops over a copy because listeners may change the membership, and stops switching
        // others once one of them has turned this toggle off.
        for (Toggle* other : std::vector(_group->_members)) {
            if (other && other != this && _isOn) {
                other->Switch(false, raisesEvents);
            }
        }
    }
    ShowValue();
    // A listener of another toggle may have switched this one again, and then that was announced.
    if (raisesEvents && _isOn == isOn) {
        onValueChanged.Raise(isOn);
    }
}

void Toggle::ShowValue() {
    // Before creation only the state is kept; OnCreate shows it later.
    if (!IsCreated()) {
        return;
    }
    if (checkmark) {
        checkmark->SetActive(_isOn);
    }
    if (const std::string onStyle = Theme::Current().PartOf(StyleName(), "On"); !onStyle.empty()) {
        for (Graphic* graphic : FindComponents<Graphic>()) {
            graphic->SetStyle(_isOn ? onStyle : StyleName());
        }
    }
}

void ToggleGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("allowSwitchOff", allowSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* member : _members) {
        if (member && member->IsOn()) {
            return member;
        }
    }
    return nullptr;
}

} // namespace Fenwyr::Engine

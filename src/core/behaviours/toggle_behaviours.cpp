/*
 * Keeps other objects in step with a toggle by polling it, not by listening for events. The base
 * class finds the toggle when enabled, shows the "off" look, and from then on compares the toggle
 * with the last shown state in each Update. Only a difference leads to Show, where the derived
 * class applies one of two looks to each entry of its `settings`. Entries whose target is empty
 * are passed over.
 */
#include "core/behaviours/toggle_behaviours.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/graphics/image.hpp"

namespace Fenwyr {

void ToggleActiveObject::Setting::Describe(Engine::Fields& fields) {
    fields.Add("defaultObject", defaultObject);
    fields.Add("selectedObject", selectedObject);
}

void ToggleGraphicColor::Setting::Describe(Engine::Fields& fields) {
    fields.Add("graphic", graphic);
    fields.Add("defaultColor", defaultColor);
    fields.Add("selectedColor", selectedColor);
}

void ToggleImageSprite::Setting::Describe(Engine::Fields& fields) {
    fields.Add("image", image);
    fields.Add("defaultSprite", defaultSprite);
    fields.Add("selectedSprite", selectedSprite);
}

void ToggleMirror::OnEnable() {
    // Looked up again at each enabling. With no toggle on the node this is null, Update does
    // nothing and the "off" look stays.
    _toggle = FindComponent<Engine::Toggle>();
    // Must agree with the Show(false) below. If the component was disabled while on, a leftover
    // true would match a toggle that is still on, and Update would never replace the "off" look.
    // With false, the next Update sees the difference and shows "on".
    _dirtyIsOn = false;
    Show(false);
}

void ToggleMirror::Update() {
    if (_toggle && _toggle->IsOn() != _dirtyIsOn) {
        _dirtyIsOn = _toggle->IsOn();
        Show(_dirtyIsOn);
    }
}

void ToggleActiveObject::Describe(Engine::Fields& fields) {
    ToggleMirror::Describe(fields);
    fields.Add("settings", settings);
    fields.Action("SetActiveDefaultObject", this, &ToggleActiveObject::SetActiveDefaultObject, Engine::Effect::None);
    fields.Action("SwapDefaultObjectAndSelectedObject", this, &ToggleActiveObject::SwapDefaultObjectAndSelectedObject,
                  Engine::Effect::None);
}

void ToggleActiveObject::Show(bool isOn) {
    // Either reference may be empty by itself. A node named in both ends up active when the toggle
    // is on, because the selected one is set last.
    for (const Setting& setting : settings) {
        if (setting.defaultObject) {
            setting.defaultObject->SetActive(!isOn);
        }
        if (setting.selectedObject) {
            setting.selectedObject->SetActive(isOn);
        }
    }
}

void ToggleGraphicColor::Describe(Engine::Fields& fields) {
    ToggleMirror::Describe(fields);
    fields.Add("settings", settings);
    fields.Action("SetDefaultColorByGraphic", this, &ToggleGraphicColor::SetDefaultColorByGraphic,
                  Engine::Effect::None);
    fields.Action("SwapDefaultColorAndSelectedColor", this, &ToggleGraphicColor::SwapDefaultColorAndSelectedColor,
                  Engine::Effect::None);
}

void ToggleGraphicColor::Show(bool isOn) {
    for (const Setting& setting : settings) {
        if (setting.graphic) {
            setting.graphic->SetColor(isOn ? setting.selectedColor : setting.defaultColor);
        }
    }
}

void ToggleImageSprite::Describe(Engine::Fields& fields) {
    ToggleMirror::Describe(fields);
    fields.Add("settings", settings);
    fields.Action("SetDefaultSpriteByImage", this, &ToggleImageSprite::SetDefaultSpriteByImage, Engine::Effect::None);
    fields.Action("SetImageByDefaultSprite", this, &ToggleImageSprite::SetImageByDefaultSprite, Engine::Effect::None);
    fields.Action("SwapDefaultSpriteAndSelectedSprite", this, &ToggleImageSprite::SwapDefaultSpriteAndSelectedSprite,
                  Engine::Effect::None);
}

void ToggleImageSprite::Show(bool isOn) {
    for (const Setting& setting : settings) {
        // Only the image is tested. A sprite left empty is handed on as null.
        if (setting.image) {
            setting.image->SetSprite(isOn ? setting.selectedSprite : setting.defaultSprite);
        }
    }
}

} // namespace Fenwyr

/*
 * Gives selection entries their selected and unselected looks. The decorators poll the entry
 * rather than listen to it: `Update` compares its state with the look last applied and calls the
 * subclass's `Apply` only on a change. The button helper instead does its wiring once, on
 * creation.
 */
#include "ui/framework/selection/entry_decorators.hpp"

#include "engine/render/sprite.hpp"
#include "engine/widgets/controls/button.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UISelectionEntryDecorator::OnCreate() {
    _entry = FindComponent<IUISelectionEntry>();
}

void UISelectionEntryDecorator::OnEnable() {
    // Flag and look are reset together. If the flag stayed true for a still selected entry,
    // `Update` would see no difference and the unselected look would remain; now the next `Update`
    // applies the selected one.
    _dirtySelected = false;
    Apply(false);
}

void UISelectionEntryDecorator::Update() {
    if (_entry && _entry->IsSelected() != _dirtySelected) {
        // The two values differ here, so flipping the flag makes it equal to the entry's state.
        _dirtySelected = !_dirtySelected;
        Apply(_dirtySelected);
    }
}

void UISelectionEntryActiveObject::Setting::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, defaultObject, selectedObject);
}

void UISelectionEntryActiveObject::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, settings);
}

void UISelectionEntryActiveObject::Apply(bool isSelected) const {
    for (const Setting& setting : settings) {
        UI::SetActive(setting.defaultObject, !isSelected);
        UI::SetActive(setting.selectedObject, isSelected);
    }
}

void UISelectionEntryGraphicColors::Setting::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, graphic, defaultColor, selectedColor);
}

void UISelectionEntryGraphicColors::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, settings);
}

void UISelectionEntryGraphicColors::Apply(bool isSelected) const {
    for (const Setting& setting : settings) {
        UI::SetColor(setting.graphic, isSelected ? setting.selectedColor : setting.defaultColor);
    }
}

void UISelectionEntryImageSprite::Setting::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, image, defaultSprite, selectedSprite);
}

void UISelectionEntryImageSprite::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, settings);
}

void UISelectionEntryImageSprite::Apply(bool isSelected) const {
    for (const Setting& setting : settings) {
        if (setting.image) {
            setting.image->SetSprite(isSelected ? setting.selectedSprite : setting.defaultSprite);
        }
    }
}

void UISelectionEntryButton::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, objectSelected);
}

void UISelectionEntryButton::OnCreate() {
    auto* entry = FindComponent<UISelectionEntryBase>();
    if (!entry) {
        return;
    }
    // A marker that the entry already has takes precedence. A newly given one is set at once,
    // because the entry touches its marker only when its selection is set, which may have happened
    // already.
    if (!entry->objectSelected) {
        entry->objectSelected = objectSelected;
        UI::SetActive(objectSelected, entry->IsSelected());
    }
    // Existing bindings are left alone: if one of them were already `OnClickSelect`, a second
    // would make a single click run it twice.
    if (auto* button = FindComponent<Engine::Button>(); button && button->onClick.Bindings().empty()) {
        button->onClick.Add(entry, &UISelectionEntryBase::OnClickSelect);
    }
}

} // namespace Fenwyr

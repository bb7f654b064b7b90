/*
 * Keeps a player's layout of on-screen controls in the preferences and lets an editor change it.
 * Each control loads its position, scale and opacity when it is enabled, and replaces stored
 * values that would hide it with its defaults. The editor puts the controls below it in edit mode,
 * and a press or drag on one reaches the editor through a shared pointer, which binds the two
 * sliders to that control. Changes show at once but last only when saved; saving then reloads the
 * controls in the scenes, so those that share a key match.
 */
#include "control/touch/mobile_input_config.hpp"

#include "engine/platform/preferences.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

namespace Preferences = Engine::Preferences;
using Engine::RectTransform;

// The editor enabled last, or null. Controls reach the editor through it without a reference of
// their own.
Engine::Ref<MobileInputConfigManager> s_shownEditor;

// Both bounds count as within. With a range of 0.1 to 2 and a fallback of 1, a stored 2 is kept
// and a stored 3 gives 1. A stored NaN fails both comparisons and gives the fallback as well. The
// fallback itself is not checked.
float StoredWithin(const std::string& key, float min, float max, float fallback) {
    const float stored = Preferences::GetFloat(key, fallback);
    return stored >= min && stored <= max ? stored : fallback;
}

void BindSlider(Engine::Slider* slider, float min, float max, float value, MobileInputConfig& input,
                void (MobileInputConfig::*apply)(float)) {
    if (slider) {
        // The listeners go first, or the control that was selected before could receive the range
        // and value of the new one. This drops every listener of the slider, whoever added it.
        slider->onValueChanged.Clear();
        // The range comes before the value, so that the value is not held to the limits of the
        // previous control.
        slider->SetRange(min, max);
        slider->SetValue(value);
        slider->onValueChanged.Add(&input, apply);
    }
}

} // namespace

void MobileInputConfig::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, saveKey, defaultPosition, defaultScale, minScale, maxScale, defaultAlpha, minAlpha, maxAlpha,
                  isEditMode, autoSave, onLoadPosition, onSavePosition, onLoadScale, onSaveScale, onLoadAlpha,
                  onSaveAlpha);
    fields.Action("SetScale", this, &MobileInputConfig::SetScale);
    fields.Action("SetAlpha", this, &MobileInputConfig::SetAlpha);
    fields.Action("LoadPosition", this, &MobileInputConfig::LoadPosition);
    fields.Action("LoadScale", this, &MobileInputConfig::LoadScale);
    fields.Action("LoadAlpha", this, &MobileInputConfig::LoadAlpha);
    fields.Action("SavePosition", this, &MobileInputConfig::SavePosition);
    fields.Action("SaveScale", this, &MobileInputConfig::SaveScale);
    fields.Action("SaveAlpha", this, &MobileInputConfig::SaveAlpha);
    fields.Action("ResetPosition", this, &MobileInputConfig::ResetPosition);
    fields.Action("ResetScale", this, &MobileInputConfig::ResetScale);
    fields.Action("ResetAlpha", this, &MobileInputConfig::ResetAlpha);
}

Vector2 MobileInputConfig::SavedPosition() const {
    const Vector2 stored{Preferences::GetFloat(SaveKeyX(), defaultPosition.x),
                         Preferences::GetFloat(SaveKeyY(), defaultPosition.y)};
    // The default is accepted without the screen test, which also spares the forced layout when
    // nothing is stored.
    return stored == defaultPosition || IsOnScreenAt(stored) ? stored : defaultPosition;
}

// Tests a position without moving the node: it shifts the present rectangle by the distance to
// that position. With a parent scale of 2, a position 50 units further right shifts the rectangle
// by 100 pixels. An overlap with the screen is enough, so a control that is partly off the edge
// keeps its place.
bool MobileInputConfig::IsOnScreenAt(const Vector2& position) const {
    // The rectangle read below must be that of a finished layout; in OnEnable the layout may not
    // have run yet.
    Engine::Canvas::ForceLayout();
    const Engine::Node* parent = GetNode().Parent();
    const Vector2 pixelsPerUnit = parent ? Math::XY(parent->WorldScale()) : Vector2(1.0f);
    const Rect present = RectTransform::Of(GetNode()).WorldRect();
    const Vector2 shift = (position - CurrentPosition()) * pixelsPerUnit;
    const Rect moved = Rect::FromMinMax(present.Min() + shift, present.Max() + shift);
    return moved.Overlaps(Rect::FromMinMax({}, Engine::Screen::Size()));
}

float MobileInputConfig::SavedScale() const {
    return StoredWithin(SaveKeyScale(), minScale, maxScale, defaultScale);
}

float MobileInputConfig::SavedAlpha() const {
    return StoredWithin(SaveKeyAlpha(), minAlpha, maxAlpha, defaultAlpha);
}

Vector2 MobileInputConfig::CurrentPosition() const {
    return RectTransform::Of(GetNode()).AnchoredPosition();
}

float MobileInputConfig::CurrentScale() const {
    // One component is enough, since the scale is set here with the same number on all three.
    return GetNode().LocalScale().x;
}

Engine::CanvasGroup& MobileInputConfig::Fader() const {
    return GetNode().GetOrAddComponent<Engine::CanvasGroup>();
}

// Loading, setting and resetting all pass through here, which keeps `_alpha` in step with the
// layout's opacity even when the control later writes its own share to the fader.
void MobileInputConfig::ShowAlpha(float alpha) {
    _alpha = alpha;
    Fader().SetAlpha(alpha);
}

void MobileInputConfig::SetScale(float amount) {
    GetNode().SetLocalScale(Vector3(Math::Clamp(amount, minScale, maxScale)));
}

// Raises no event, so a MobileControl on the node keeps its old multiplier until LoadAlpha
// announces the new one.
void MobileInputConfig::SetAlpha(float amount) {
    ShowAlpha(Math::Clamp(amount, minAlpha, maxAlpha));
}

void MobileInputConfig::LoadPosition() {
    RectTransform::Of(GetNode()).SetAnchoredPosition(SavedPosition());
    onLoadPosition.Raise(CurrentPosition());
}

void MobileInputConfig::LoadScale() {
    GetNode().SetLocalScale(Vector3(SavedScale()));
    onLoadScale.Raise(CurrentScale());
}

// The event hands the opacity to a MobileControl on the same node, which applies it the next time
// it shows a state.
void MobileInputConfig::LoadAlpha() {
    ShowAlpha(SavedAlpha());
    onLoadAlpha.Raise(CurrentAlpha());
}

void MobileInputConfig::SavePosition() {
    if (isEditMode) {
        Preferences::SetFloat(SaveKeyX(), CurrentPosition().x);
        Preferences::SetFloat(SaveKeyY(), CurrentPosition().y);
        // Both coordinates are set before the one save, so a stored place is not half old and half
        // new.
        Preferences::Save();
        onSavePosition.Raise(CurrentPosition());
    }
}

void MobileInputConfig::SaveScale() {
    if (isEditMode) {
        Preferences::SetFloat(SaveKeyScale(), CurrentScale());
        Preferences::Save();
        onSaveScale.Raise(CurrentScale());
    }
}

void MobileInputConfig::SaveAlpha() {
    if (isEditMode) {
        Preferences::SetFloat(SaveKeyAlpha(), CurrentAlpha());
        Preferences::Save();
        onSaveAlpha.Raise(CurrentAlpha());
    }
}

void MobileInputConfig::ResetPosition() {
    if (isEditMode) {
        RectTransform::Of(GetNode()).SetAnchoredPosition(defaultPosition);
    }
}

void MobileInputConfig::ResetScale() {
    if (isEditMode) {
        GetNode().SetLocalScale(Vector3(defaultScale));
    }
}

void MobileInputConfig::ResetAlpha() {
    if (isEditMode) {
        ShowAlpha(defaultAlpha);
    }
}

void MobileInputConfig::Load() {
    LoadPosition();
    LoadScale();
    LoadAlpha();
}

void MobileInputConfig::Save() {
    SavePosition();
    SaveScale();
    SaveAlpha();
}

void MobileInputConfig::Reset() {
    ResetPosition();
    ResetScale();
    ResetAlpha();
}

void MobileInputConfig::OnPointerDown(const Engine::PointerEvent& event) {
    // Outside an enabled editor there is nothing to select, and the press passes without effect.
    if (isEditMode && s_shownEditor) {
        s_shownEditor->SelectMobileInput(this);
    }
}

void MobileInputConfig::OnDrag(const Engine::PointerEvent& event) {
    if (isEditMode) {
        // Adds the pointer's pixels to the world position, not the anchored one, so the parent's
        // scale does not change how far the control follows the finger. This takes a world unit
        // for a pixel, as IsOnScreenAt does.
        GetNode().SetPosition(GetNode().Position() + Math::FromXY(event.delta));
    }
}

void MobileInputConfig::OnEndDrag(const Engine::PointerEvent& event) {
    // SavePosition checks the edit mode itself, so `autoSave` alone stores nothing during play.
    if (autoSave) {
        SavePosition();
    }
}

MobileInputConfigManager* MobileInputConfigManager::Instance() {
    return s_shownEditor;
}

void MobileInputConfigManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiRoot, scaleSlider, alphaSlider, turnOnEditModeOnEnable);
    fields.Action("TurnOnEditMode", this, &MobileInputConfigManager::TurnOnEditMode);
    fields.Action("TurnOffEditMode", this, &MobileInputConfigManager::TurnOffEditMode);
    fields.Action("SelectMobileInput", this, &MobileInputConfigManager::SelectMobileInput);
    fields.Action("DeselectMobileInput", this, &MobileInputConfigManager::DeselectMobileInput);
    fields.Action("SaveConfig", this, &MobileInputConfigManager::SaveConfig);
    fields.Action("LoadConfig", this, &MobileInputConfigManager::LoadConfig);
    fields.Action("ResetConfig", this, &MobileInputConfigManager::ResetConfig);
}

// Starts with no control selected and the slider panel hidden. The edit mode is written either
// way, so one left over from an earlier showing is cleared when `turnOnEditModeOnEnable` is false.
void MobileInputConfigManager::OnEnable() {
    DeselectMobileInput();
    SetEditMode(turnOnEditModeOnEnable);
    s_shownEditor = this;
}

void MobileInputConfigManager::OnDisable() {
    // When another editor was enabled before this one goes, the pointer is already that editor's
    // and must stay.
    if (s_shownEditor == this) {
        s_shownEditor = nullptr;
    }
}

// Reaches the controls that are below the node at the time of the call; one added later keeps its
// own flag.
void MobileInputConfigManager::SetEditMode(bool isEditMode) {
    for (MobileInputConfig* config : FindAllInChildren<MobileInputConfig>()) {
        config->isEditMode = isEditMode;
    }
}

// Null only hides the panel. The sliders stay bound to the last control until another is selected.
void MobileInputConfigManager::SelectMobileInput(MobileInputConfig* input) {
    UI::SetActive(uiRoot, input != nullptr);
    if (input) {
        BindSlider(scaleSlider, input->minScale, input->maxScale, input->CurrentScale(), *input,
                   &MobileInputConfig::SetScale);
        BindSlider(alphaSlider, input->minAlpha, input->maxAlpha, input->CurrentAlpha(), *input,
                   &MobileInputConfig::SetAlpha);
    }
}

void MobileInputConfigManager::DeselectMobileInput() {
    SelectMobileInput(nullptr);
}

void MobileInputConfigManager::SaveConfig() {
    std::ranges::for_each(FindAllInChildren<MobileInputConfig>(), &MobileInputConfig::Save);
    LoadConfig();
}

// Goes beyond the editor's own children to the controls found in the scenes. Changes that were not
// saved are lost.
void MobileInputConfigManager::LoadConfig() {
    std::ranges::for_each(Engine::Scenes::FindAll<MobileInputConfig>(), &MobileInputConfig::Load);
}

void MobileInputConfigManager::ResetConfig() {
    std::ranges::for_each(FindAllInChildren<MobileInputConfig>(), &MobileInputConfig::Reset);
}

} // namespace Fenwyr

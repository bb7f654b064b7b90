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

Engine::Ref<MobileInputConfigManager> s_shownEditor;

float StoredWithin(const std::string& key, float min, float max, float fallback) {
    const float stored = Preferences::GetFloat(key, fallback);
    return stored >= min && stored <= max ? stored : fallback;
}

void BindSlider(Engine::Slider* slider, float min, float max, float value, MobileInputConfig& input,
                void (MobileInputConfig::*apply)(float)) {
    if (slider) {
        slider->onValueChanged.Clear();
        slider->SetRange(min, max);
        slider->SetValue(value);
        slider->onValueChanged.Add(&input, apply);
    }
}

} // namespace

void MobileInputConfig::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, saveKey, defaultPosition, defaultScale, minScale, maxScale, defaultAlpha, minAlpha, maxAlpha,
                  isEditMode, autoSave);
}

Vector2 MobileInputConfig::SavedPosition() const {
    const Vector2 stored{Preferences::GetFloat(SaveKeyX(), defaultPosition.x),
                         Preferences::GetFloat(SaveKeyY(), defaultPosition.y)};
    return stored == defaultPosition || IsOnScreenAt(stored) ? stored : defaultPosition;
}

bool MobileInputConfig::IsOnScreenAt(const Vector2& position) const {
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
    return GetNode().LocalScale().x;
}

float MobileInputConfig::CurrentAlpha() const {
    return GetNode().GetOrAddComponent<Engine::CanvasGroup>().Alpha();
}

void MobileInputConfig::Show(const Vector2& position, float scale, float alpha) const {
    RectTransform::Of(GetNode()).SetAnchoredPosition(position);
    GetNode().SetLocalScale(Vector3(scale));
    GetNode().GetOrAddComponent<Engine::CanvasGroup>().SetAlpha(alpha);
}

void MobileInputConfig::SetScale(float amount) {
    Show(CurrentPosition(), Math::Clamp(amount, minScale, maxScale), CurrentAlpha());
}

void MobileInputConfig::SetAlpha(float amount) {
    Show(CurrentPosition(), CurrentScale(), Math::Clamp(amount, minAlpha, maxAlpha));
}

void MobileInputConfig::Load() {
    Show(SavedPosition(), SavedScale(), SavedAlpha());
    onLoadPosition.Raise(CurrentPosition());
    onLoadScale.Raise(CurrentScale());
    onLoadAlpha.Raise(CurrentAlpha());
}

void MobileInputConfig::SavePosition() {
    if (isEditMode) {
        Preferences::SetFloat(SaveKeyX(), CurrentPosition().x);
        Preferences::SetFloat(SaveKeyY(), CurrentPosition().y);
        Preferences::Save();
        onSavePosition.Raise(CurrentPosition());
    }
}

void MobileInputConfig::Save() {
    if (isEditMode) {
        Preferences::SetFloat(SaveKeyScale(), CurrentScale());
        Preferences::SetFloat(SaveKeyAlpha(), CurrentAlpha());
        SavePosition();
        onSaveScale.Raise(CurrentScale());
        onSaveAlpha.Raise(CurrentAlpha());
    }
}

void MobileInputConfig::Reset() {
    if (isEditMode) {
        Show(defaultPosition, defaultScale, defaultAlpha);
    }
}

void MobileInputConfig::OnPointerDown(const Engine::PointerEvent& event) {
    if (isEditMode && s_shownEditor) {
        s_shownEditor->SelectMobileInput(this);
    }
}

void MobileInputConfig::OnDrag(const Engine::PointerEvent& event) {
    if (isEditMode) {
        GetNode().SetPosition(GetNode().Position() + Math::FromXY(event.delta));
    }
}

void MobileInputConfig::OnEndDrag(const Engine::PointerEvent& event) {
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
    fields.Action("DeselectMobileInput", this, &MobileInputConfigManager::DeselectMobileInput);
    fields.Action("SaveConfig", this, &MobileInputConfigManager::SaveConfig);
    fields.Action("LoadConfig", this, &MobileInputConfigManager::LoadConfig);
    fields.Action("ResetConfig", this, &MobileInputConfigManager::ResetConfig);
}

void MobileInputConfigManager::OnEnable() {
    DeselectMobileInput();
    SetEditMode(turnOnEditModeOnEnable);
    s_shownEditor = this;
}

void MobileInputConfigManager::OnDisable() {
    if (s_shownEditor == this) {
        s_shownEditor = nullptr;
    }
}

void MobileInputConfigManager::SetEditMode(bool isEditMode) {
    for (MobileInputConfig* config : FindAllInChildren<MobileInputConfig>()) {
        config->isEditMode = isEditMode;
    }
}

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

void MobileInputConfigManager::LoadConfig() {
    std::ranges::for_each(Engine::Scenes::FindAll<MobileInputConfig>(), &MobileInputConfig::Load);
}

void MobileInputConfigManager::ResetConfig() {
    std::ranges::for_each(FindAllInChildren<MobileInputConfig>(), &MobileInputConfig::Reset);
}

} // namespace Fenwyr

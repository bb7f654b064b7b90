/*
 * Applies authored settings that depend on the shape of the screen. The base template compares the
 * current aspect with the previous one on each update; on a change it sorts the settings, picks
 * one and hands it to the ApplySetting override defined here. Aspects are compared as whole
 * hundredths, so a resize that keeps the rounded value applies nothing.
 * ChangeScreenScalersMatchMode stands apart: it ignores the shape and writes its values only when
 * Apply is called.
 */
#include "core/device/setup_by_aspect_ratio.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace Fenwyr {

int SetupByAspectRatioSetting::GetAspectAsInt() const {
    // The casts come before the division, because whole-number division would make both 16:9 and
    // 4:3 a plain 1 instead of 178 and 133.
    return Math::RoundToInt(static_cast<float>(width) / static_cast<float>(height) * 100.0f);
}

void SetupByAspectRatioSetting::Describe(Engine::Fields& fields) {
    fields.Add("width", width);
    fields.Add("height", height);
}

// Describe is not virtual in the settings, so this one hides the base version and must call it, or
// width and height would go unlisted.
void SetupByAspectRatioCanvasScalerSetting::Describe(Engine::Fields& fields) {
    SetupByAspectRatioSetting::Describe(fields);
    fields.Add("matchWidthOrHeight", matchWidthOrHeight);
    fields.Add("screenMatchMode", screenMatchMode);
}

void SetupByAspectRatioActivatingSetting::Describe(Engine::Fields& fields) {
    SetupByAspectRatioSetting::Describe(fields);
    fields.Add("gameObject", gameObject);
    fields.Add("isActivate", isActivate);
}

void SetupByAspectRatioTransformSetting::Describe(Engine::Fields& fields) {
    SetupByAspectRatioSetting::Describe(fields);
    fields.Add("setParent", setParent);
    fields.Add("parent", parent);
    fields.Add("setAsFirstSibling", setAsFirstSibling);
    fields.Add("setAsLastSibling", setAsLastSibling);
    fields.Add("setSiblingIndex", setSiblingIndex);
    fields.Add("siblingIndex", siblingIndex);
    fields.Add("setAnchoredPosition", setAnchoredPosition);
    fields.Add("anchoredPosition", anchoredPosition);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
}

void CanvasScalerSetupByAspectRatio::Describe(Engine::Fields& fields) {
    BaseSetupByAspectRatio::Describe(fields);
    fields.Add("scalers", scalers);
}

void CanvasScalerSetupByAspectRatio::UpdateCanvasScaler(Engine::CanvasScaler* scaler,
                                                        const SetupByAspectRatioCanvasScalerSetting& setting) {
    // Empty entries in the list of scalers are skipped here, so ApplySetting can pass each one on
    // unchecked.
    if (scaler && scaler->scaleMode == Engine::ScaleMode::ScaleWithScreenSize) {
        scaler->screenMatchMode = setting.screenMatchMode;
        scaler->matchWidthOrHeight = setting.matchWidthOrHeight;
    }
}

void CanvasScalerSetupByAspectRatio::ApplySetting(const SetupByAspectRatioCanvasScalerSetting& setting) {
    for (Engine::CanvasScaler* scaler : scalers) {
        UpdateCanvasScaler(scaler, setting);
    }
}

void ActivatingSetupByAspectRatio::ApplySetting(const SetupByAspectRatioActivatingSetting& setting) {
    if (setting.gameObject) {
        setting.gameObject->SetActive(setting.isActivate);
    }
}

void TransformSetupByAspectRatio::ApplySetting(const SetupByAspectRatioTransformSetting& setting) {
    Engine::Node& node = GetNode();
    // The parent is set first, because sibling places and the local pose are relative to it.
    if (setting.setParent) {
        node.SetParent(setting.parent);
    }
    if (setting.setAsFirstSibling) {
        node.SetAsFirstSibling();
    }
    if (setting.setAsLastSibling) {
        node.SetAsLastSibling();
    }
    // If several sibling flags are set, the later step wins, so an explicit index overrides both
    // first and last.
    if (setting.setSiblingIndex) {
        node.SetSiblingIndex(setting.siblingIndex);
    }
    node.SetLocalPose(setting.position, Math::FromEuler(setting.rotation), setting.scale);
    // Follows the pose so that the anchored position has the last word over the setting's plain
    // position.
    if (setting.setAnchoredPosition) {
        Engine::RectTransform::Of(node).SetAnchoredPosition(setting.anchoredPosition);
    }
}

void ChangeScreenScalersMatchMode::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("matchMode", matchMode);
    fields.Add("matchWidthOrHeight", matchWidthOrHeight);
    fields.Add("apply", apply, Engine::Effect::None);
    fields.Action("Apply", this, &ChangeScreenScalersMatchMode::Apply);
}

void ChangeScreenScalersMatchMode::Apply() {
    // Includes scalers on inactive nodes and, unlike UpdateCanvasScaler, does not look at their
    // scale mode.
    for (Engine::CanvasScaler* scaler : FindAllInChildren<Engine::CanvasScaler>(Engine::Inactive::Include)) {
        scaler->screenMatchMode = matchMode;
        scaler->matchWidthOrHeight = matchWidthOrHeight;
    }
}

} // namespace Fenwyr

#pragma once

#include "engine/widgets/events/selection.hpp"
#include "engine/widgets/rect_transform.hpp"

/// Helpers over the widgets of a screen.
namespace Fenwyr::GenericUtils {

inline void SetAndStretchToParentSize(Engine::RectTransform& rect, const Engine::RectTransform& parentRect) {
    rect.GetNode().SetParent(&parentRect.GetNode());
    rect.GetNode().SetLocalScale(Math::kOne);
    rect.StretchToParent();
}

inline Rect GetWorldRect(const Engine::RectTransform& rect) {
    return rect.WorldRect();
}

/// Whether the player is typing, so that keys must not act as controls.
inline bool IsFocusInputField() {
    return Engine::Selection::HasInputFieldFocus();
}

} // namespace Fenwyr::GenericUtils

/*
 * Shows and hides views through their root node, or through functions that replace it, and raises
 * the matching events. Show and Hide act only when the visibility differs, and _isAwaken records
 * that the starting state is settled, so that OnCreate leaves it alone. UIGroup passes both calls
 * to its members before itself.
 */
#include "ui/framework/ui_base.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/log.hpp"
#include "ui/framework/stock_titles.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UIBase::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, hideOnAwake, moveToLastSiblingOnShow, root, onShow, onHide, onShowWithObject,
                  onHideWithObject, titles);
    fields.Action("Show", this, &UIBase::Show);
    fields.Action("Hide", this, &UIBase::Hide);
    fields.Action("SetVisible", this, &UIBase::SetVisible);
    fields.Action("Toggle", this, &UIBase::Toggle);
}

Engine::Node& UIBase::CacheRoot() const {
    return root ? *root : GetNode();
}

bool UIBase::IsVisible() const {
    return overrideIsVisible ? overrideIsVisible(*this) : CacheRoot().IsActiveSelf();
}

void UIBase::Show() {
    if (IsVisible()) {
        return;
    }
    // Before the root is switched on, or the creation that this may cause would hide the view again.
    _isAwaken = true;
    if (overrideShow) {
        overrideShow(*this);
    } else {
        CacheRoot().Activate();
    }
    if (moveToLastSiblingOnShow) {
        CacheRoot().SetAsLastSibling();
    }
    CallShowEvents();
    // Comes after the events, so a stock title has the last word over a caption that a listener or
    // OnShow gave the same label.
    UpdateText();
}

void UIBase::Hide() {
    if (!IsVisible()) {
        return;
    }
    // A view hidden before its creation is settled too: OnCreate then returns at once and raises
    // no events.
    _isAwaken = true;
    if (overrideHide) {
        overrideHide(*this);
    } else {
        CacheRoot().Deactivate();
    }
    CallHideEvents();
}

void UIBase::SetVisible(bool isVisible) {
    if (isVisible != IsVisible()) {
        Toggle();
    }
}

void UIBase::Toggle() {
    if (IsVisible()) {
        Hide();
    } else {
        Show();
    }
}

void UIBase::OnCreate() {
    if (std::exchange(_isAwaken, true)) {
        return;
    }
    const bool isVisible = IsVisible();
    if (hideOnAwake) {
        if (!isVisible) {
            // Hide returns early for a view that is already hidden, so its hide events are raised
            // here; a visible one gets them from Hide.
            CallHideEvents();
        }
        Hide();
        return;
    }
    if (isVisible) {
        // Show would return early for a view that starts visible, so its show events and titles
        // are handled here.
        CallShowEvents();
        UpdateText();
    }
    // A view may close itself as soon as it is shown, and must then stay closed.
    if (!isVisible || IsVisible()) {
        // Does nothing more for a plain view that is still visible, but the call is virtual, and a
        // UIGroup shows its members through it.
        Show();
    }
}

void UIBase::CallShowEvents() {
    onShow.Raise();
    onShowWithObject.Raise(*this);
    OnShow();
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "Show");
}

void UIBase::CallHideEvents() {
    onHide.Raise();
    onHideWithObject.Raise(*this);
    OnHide();
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "Hide");
}

void UIBase::RefreshTexts() {
    UpdateText();
    OnLanguageChanged();
}

void UIBase::UpdateText() const {
    for (const auto& [name, label] : titles) {
        if (const std::optional<std::string_view> key = StockTitleKey(name)) {
            UI::SetText(label, LanguageManager::GetText(*key));
        } else {
            Engine::Log::Error("UIBase", "{} has the unknown title \"{}\"", GetNode().Path(), name);
        }
    }
}

void UIGroup::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, subSet);
}

void UIGroup::Show() {
    // Runs even when the group itself is already visible, because only UIBase::Show checks that;
    // members that are already visible return early by the same check.
    for (UIBase* member : subSet) {
        if (member) {
            member->Show();
        }
    }
    UIBase::Show();
}

void UIGroup::Hide() {
    for (UIBase* member : subSet) {
        if (member) {
            member->Hide();
        }
    }
    UIBase::Hide();
}

} // namespace Fenwyr

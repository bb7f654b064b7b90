/*
 * Keeps the views opened after firstUI on a stack whose last element is the one shown. Next hides
 * the current view and pushes another, while Back and ClearHistory take views off through Pop. An
 * empty stack stands for firstUI, which is not pushed at the start.
 */
#include "ui/framework/views/ui_history.hpp"

#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

void Show(UIBase* view) {
    if (view) {
        view->Show();
    }
}

void Hide(UIBase* view) {
    if (view) {
        view->Hide();
    }
}

} // namespace

void UIHistory::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, firstUI, onBack, onNext);
    fields.Action("Next", this, &UIHistory::Next);
    fields.Action("Back", this, &UIHistory::Back);
    fields.Action("ClearHistory", this, &UIHistory::ClearHistory);
}

void UIHistory::OnCreate() {
    Show(firstUI);
}

void UIHistory::Next(UIBase* ui) {
    if (!ui) {
        return;
    }
    Hide(_uiStack.empty() ? firstUI : _uiStack.back());
    _uiStack.emplace_back(ui);
    ui->Show();
    onNext.Raise(*ui);
}

void UIHistory::Back() {
    if (!_uiStack.empty()) {
        Pop();
    }
    // Read after the pop: with one view on the stack, Back reaches firstUI and reports true. On an
    // empty stack it shows firstUI again and still raises the event.
    const bool isFirst = _uiStack.empty();
    if (UIBase* shown = isFirst ? firstUI : _uiStack.back()) {
        shown->Show();
        onBack.Raise(*shown, isFirst);
    }
}

void UIHistory::ClearHistory() {
    while (!_uiStack.empty()) {
        Pop();
    }
    Show(firstUI);
}

// The stack must not be empty, so both callers check first.
void UIHistory::Pop() {
    UIBase* top = _uiStack.back();
    _uiStack.pop_back();
    Hide(top);
}

} // namespace Fenwyr

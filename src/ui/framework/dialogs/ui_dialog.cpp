#include "ui/framework/dialogs/ui_dialog.hpp"

#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UIDialog::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, uiTextTitle, uiTextDescription);
}

std::string UIDialog::Title() const {
    return UI::TextOf(uiTextTitle);
}

void UIDialog::SetTitle(std::string_view title) {
    UI::SetText(uiTextTitle, title);
}

std::string UIDialog::Description() const {
    return UI::TextOf(uiTextDescription);
}

void UIDialog::SetDescription(std::string_view description) {
    UI::SetText(uiTextDescription, description);
}

void UIDialog::ShowRequest(std::string_view title, std::string_view description) {
    ++_requestCount;
    SetTitle(title);
    SetDescription(description);
    Show();
}

// Taken by value: the callback may make the next request, which replaces the one that it came from.
void UIDialog::Answer(std::function<void()> callback) { // NOLINT(performance-unnecessary-value-param)
    const int answered = _requestCount;
    if (callback) {
        callback();
    }
    if (_requestCount == answered && !IsDestroyed()) {
        Hide();
    }
}

} // namespace Fenwyr

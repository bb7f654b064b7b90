/*
 * Keeps the request it is given, shows just the buttons which that request asks for, and answers a
 * click with the matching handler. The click methods are reachable both as listed actions and
 * through the listeners added on enabling.
 */
#include "ui/framework/dialogs/ui_message_dialog.hpp"

#include "engine/widgets/controls/button.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UIMessageDialog::Describe(Engine::Fields& fields) {
    UIDialog::Describe(fields);
    FENWYR_FIELDS(fields, buttonOkay, buttonYes, buttonNo, buttonCancel);
    fields.Action("OnClickOkay", this, &UIMessageDialog::OnClickOkay);
    fields.Action("OnClickYes", this, &UIMessageDialog::OnClickYes);
    fields.Action("OnClickNo", this, &UIMessageDialog::OnClickNo);
    fields.Action("OnClickCancel", this, &UIMessageDialog::OnClickCancel);
}

void UIMessageDialog::Show(MessageDialog request) {
    // The request is moved into the member first: everything below, and every later click, reads
    // it from there, and the parameter no longer holds it.
    _request = std::move(request);
    UI::SetActive(buttonOkay, _request.showButtonOkay);
    UI::SetActive(buttonYes, _request.showButtonYes);
    UI::SetActive(buttonNo, _request.showButtonNo);
    UI::SetActive(buttonCancel, _request.showButtonCancel);
    ShowRequest(_request.title, _request.description);
}

void UIMessageDialog::OnEnable() {
    const auto listen = [this](Engine::Button* button, void (UIMessageDialog::*onClick)()) {
        // A dialog may do without some of the buttons; a missing one gets no listener.
        if (button) {
            button->onClick.Add(this, onClick);
        }
    };
    listen(buttonOkay, &UIMessageDialog::OnClickOkay);
    listen(buttonYes, &UIMessageDialog::OnClickYes);
    listen(buttonNo, &UIMessageDialog::OnClickNo);
    listen(buttonCancel, &UIMessageDialog::OnClickCancel);
}

} // namespace Fenwyr

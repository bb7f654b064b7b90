/*
 * Declares a dialog that holds one request at a time. A later `Show` replaces it, and a click
 * looks up its handler only then, so it answers whichever request is stored at that moment.
 */
#pragma once

#include "game/front/global_dialogs.hpp"
#include "ui/framework/dialogs/ui_dialog.hpp"

namespace Fenwyr {

/// Shows a message with any of four buttons.
class UIMessageDialog final : public UIDialog {
public:
    ButtonRef buttonOkay;
    ButtonRef buttonYes;
    ButtonRef buttonNo;
    ButtonRef buttonCancel;

    void Describe(Engine::Fields& fields) override;

    using UIDialog::Show;
    void Show(MessageDialog request);

    void OnClickOkay() { Answer(_request.onClickOkay); }
    void OnClickYes() { Answer(_request.onClickYes); }
    void OnClickNo() { Answer(_request.onClickNo); }
    void OnClickCancel() { Answer(_request.onClickCancel); }

private:
    void OnEnable() override;

    MessageDialog _request;
};

} // namespace Fenwyr

#pragma once

#include "game/front/global_dialogs.hpp"
#include "ui/framework/dialogs/ui_dialog.hpp"

#include <optional>

namespace Fenwyr {

/// A question whose answer is typed; the content type says whether it is hidden.
using TextInputDialog = PasswordDialog;

/// A question whose answer is a number. The bounds are enforced while the player types, but not on the default.
template <typename Number>
struct NumberInputDialog {
    std::string title;
    std::string description;
    std::function<void(Number)> onConfirm;
    std::optional<Number> minAmount;
    std::optional<Number> maxAmount;
    Number defaultAmount = 0;
    std::string placeholder;
};

using IntegerInputDialog = NumberInputDialog<int>;
using DecimalInputDialog = NumberInputDialog<float>;

/// Asks for a text, a whole number or a decimal number.
class UIInputDialog final : public UIDialog {
public:
    InputFieldRef uiInputField;
    ButtonRef buttonConfirm;

    void Describe(Engine::Fields& fields) override;

    using UIDialog::Show;
    void Show(TextInputDialog request);
    void Show(IntegerInputDialog request);
    void Show(DecimalInputDialog request);

    std::string InputFieldText() const;
    std::string PlaceHolderText() const;
    /// An empty text brings the authored one back.
    void SetPlaceHolderText(std::string_view text);

    /// The change listeners of the number dialogs: a typed number beyond a bound becomes that bound.
    void ValidateIntAmount();
    void ValidateFloatAmount();
    /// Stays open while a number dialog's text is no number.
    void OnClickConfirm();

private:
    void OnEnable() override;
    template <typename Number>
    void ShowNumber(NumberInputDialog<Number> request, Engine::InputContentType contentType,
                    std::optional<Number>& minAmount, std::optional<Number>& maxAmount,
                    void (UIInputDialog::*validate)());
    void PrepareField(std::string_view text, Engine::InputContentType contentType, int characterLimit,
                      std::string_view placeholder);

    /// Answers the latest request with the field's text.
    std::function<void(const std::string&)> _confirm;
    Engine::ListenerId _validator{};
    /// The bounds of the latest number dialog of each kind.
    std::optional<int> _intMinAmount;
    std::optional<int> _intMaxAmount;
    std::optional<float> _floatMinAmount;
    std::optional<float> _floatMaxAmount;
    std::optional<std::string> _defaultPlaceHolderText;
};

} // namespace Fenwyr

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
    /// What the control for the most writes, where less than the maximum can be had (what the gold pays for, say);
    /// the maximum when unset.
    std::optional<Number> mostAmount;
};

using IntegerInputDialog = NumberInputDialog<int>;
using DecimalInputDialog = NumberInputDialog<float>;

/// Asks for a text, a whole number or a decimal number. A number is also chosen by taps: a step down or up, the
/// largest allowed, and in touch play a pad of digits, since a phone may have no keys.
class UIInputDialog final : public UIDialog {
public:
    InputFieldRef uiInputField;
    ButtonRef buttonConfirm;
    /// Shown for numbers only; the last of them only where there is a most to take.
    ButtonRef buttonDecrease;
    ButtonRef buttonIncrease;
    ButtonRef buttonMaxAmount;
    /// Shown for numbers in touch play; its keys call `OnClickDigit` and `OnClickErase`.
    NodeRef numberPad;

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
    /// For a number dialog only, one less or one more, within the bounds; from the least allowed, or 0, when the text
    /// is no number.
    void OnClickDecrease();
    void OnClickIncrease();
    void OnClickMaxAmount();
    /// The first digit after the number was shown or stepped starts a new number; later ones are written after it.
    /// Keys do likewise: until the player types, a click into the field leaves the number shown chosen whole.
    void OnClickDigit(int digit);
    /// Takes the last character away.
    void OnClickErase();

private:
    void OnEnable() override;
    template <typename Number>
    struct AmountBounds {
        std::optional<Number> min;
        std::optional<Number> max;
        /// What the control for the most writes: `NumberInputDialog::mostAmount`, or else the maximum.
        std::optional<Number> most;
    };

    template <typename Number>
    void ShowNumber(NumberInputDialog<Number> request, Engine::InputContentType contentType,
                    AmountBounds<Number>& bounds, void (UIInputDialog::*validate)());
    void PrepareField(std::string_view text, Engine::InputContentType contentType, int characterLimit,
                      std::string_view placeholder);
    /// Shows the controls that choose a number only for a number dialog.
    void ShowAmountControls(bool choosesAmount, bool hasMostAmount);
    bool IsDecimal() const;
    /// Calls `action` with the bounds of the number asked for; does nothing for a text.
    template <typename Action>
    void WithAmountBounds(Action&& action);
    template <typename Number>
    void StepAmount(int steps, const AmountBounds<Number>& bounds);
    template <typename Number>
    void TakeMostAmount(const AmountBounds<Number>& bounds);
    /// Writes a number chosen by a control, which the bounds then hold to as they hold typing.
    void SetAmountText(const std::string& text, bool startsNewAmount);

    /// Answers the latest request with the field's text.
    std::function<void(const std::string&)> _confirm;
    Engine::ListenerId _validator{};
    /// The bounds of the latest number dialog of each kind.
    AmountBounds<int> _intBounds;
    AmountBounds<float> _floatBounds;
    std::optional<std::string> _defaultPlaceHolderText;
    /// The latest request asks for a number, whatever the content type of its field.
    bool _choosesAmount = false;
    /// The next digit replaces the number shown rather than adding to it.
    bool _startsNewAmount = true;
};

} // namespace Fenwyr

/*
 * Asks the player for a text or a number and hands the answer to the request's callback. Each Show
 * prepares the field, sets which controls are visible, stores the answer step in _confirm and then
 * opens the dialog through ShowRequest. Buttons and pad keys change a number through
 * SetAmountText, and the validator added by ShowNumber corrects what goes beyond the bounds.
 * _choosesAmount keeps the number controls idle during a text request, and the field's content
 * type tells whole numbers from decimal ones.
 */
#include "ui/framework/dialogs/ui_input_dialog.hpp"

#include "engine/base/log.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "game/game_instance.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <limits>

namespace Fenwyr {

namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    if constexpr (std::is_integral_v<Number>) {
        return Engine::Text::ParseInt(text);
    } else {
        return Engine::Text::ParseFloat(text);
    }
}

/// A number widened so that a step past the type's limits is held at them rather than wrapping.
template <typename Number>
using Wide = std::conditional_t<std::is_integral_v<Number>, std::int64_t, double>;

// Missing bounds become the limits of the type. The sum arrives widened, so 2147483647 + 1 is
// still 2147483648 here and comes back as 2147483647. std::clamp needs low <= high; taking the
// larger of the two as the upper end ensures that, and low wins if they ever cross.
template <typename Number>
Number Bounded(Wide<Number> amount, std::optional<Number> min, std::optional<Number> max) {
    const Wide<Number> low = min.value_or(std::numeric_limits<Number>::lowest());
    const Wide<Number> high = max.value_or(std::numeric_limits<Number>::max());
    return static_cast<Number>(std::clamp(amount, low, std::max(low, high)));
}

// With bounds 1 and 99, a typed 150 becomes 99. Text that is no number is left alone, so the
// player can empty the field and start over. The correction is written silently because this runs
// from the field's own change listener.
template <typename Number>
void KeepInBounds(InputFieldWrapper* field, std::optional<Number> min, std::optional<Number> max) {
    const std::optional<Number> amount = field ? Parse<Number>(field->GetText()) : std::nullopt;
    if (amount && min && *amount < *min) {
        field->SetTextSilently(Engine::Text::ToString(*min));
    } else if (amount && max && *amount > *max) {
        field->SetTextSilently(Engine::Text::ToString(*max));
    }
}

} // namespace

void UIInputDialog::Describe(Engine::Fields& fields) {
    UIDialog::Describe(fields);
    FENWYR_FIELDS(fields, uiInputField, buttonConfirm);
    fields.Action("ValidateIntAmount", this, &UIInputDialog::ValidateIntAmount);
    fields.Action("ValidateFloatAmount", this, &UIInputDialog::ValidateFloatAmount);
    FENWYR_FIELDS(fields, buttonDecrease, buttonIncrease, buttonMaxAmount, numberPad);
    fields.Action("OnClickConfirm", this, &UIInputDialog::OnClickConfirm);
    fields.Action("OnClickDecrease", this, &UIInputDialog::OnClickDecrease);
    fields.Action("OnClickIncrease", this, &UIInputDialog::OnClickIncrease);
    fields.Action("OnClickMaxAmount", this, &UIInputDialog::OnClickMaxAmount);
    fields.Action("OnClickDigit", this, &UIInputDialog::OnClickDigit);
    fields.Action("OnClickErase", this, &UIInputDialog::OnClickErase);
}

void UIInputDialog::Show(TextInputDialog request) {
    PrepareField(request.defaultText, request.contentType, request.characterLimit, request.placeholder);
    ShowAmountControls(false, false);
    _confirm = [this, onConfirm = std::move(request.onConfirm)](const std::string& text) {
        // A request without a callback passes an empty function, and Answer then just closes the
        // dialog.
        Answer(onConfirm ? [&] { onConfirm(text); } : std::function<void()>());
    };
    ShowRequest(request.title, request.description);
}

void UIInputDialog::Show(IntegerInputDialog request) {
    // The bounds member and the validator must be of the same kind, since the validator reads its
    // bounds from that member.
    ShowNumber(std::move(request), Engine::InputContentType::IntegerNumber, _intBounds,
               &UIInputDialog::ValidateIntAmount);
}

void UIInputDialog::Show(DecimalInputDialog request) {
    ShowNumber(std::move(request), Engine::InputContentType::DecimalNumber, _floatBounds,
               &UIInputDialog::ValidateFloatAmount);
}

void UIInputDialog::ValidateIntAmount() {
    KeepInBounds(uiInputField.Get(), _intBounds.min, _intBounds.max);
}

void UIInputDialog::ValidateFloatAmount() {
    KeepInBounds(uiInputField.Get(), _floatBounds.min, _floatBounds.max);
}

template <typename Number>
void UIInputDialog::ShowNumber(NumberInputDialog<Number> request, Engine::InputContentType contentType,
                               AmountBounds<Number>& bounds, void (UIInputDialog::*validate)()) {
    // Bounds that contradict each other cannot both hold, so the maximum wins: with a minimum of
    // 10 and a maximum of 5, only the 5 remains.
    if (request.minAmount && request.maxAmount && *request.minAmount > *request.maxAmount) {
        Engine::Log::Warning("UIInputDialog", "min amount is more than max amount");
        request.minAmount.reset();
    }
    bounds = {request.minAmount, request.maxAmount, request.mostAmount ? request.mostAmount : request.maxAmount};
    PrepareField(Engine::Text::ToString(request.defaultAmount), contentType, 0, request.placeholder);
    ShowAmountControls(true, bounds.most.has_value());
    // Must follow PrepareField, which turns this off for every request.
    if (uiInputField) {
        uiInputField->SetHoldsSelectionUntilTyped(true);
    }
    if (InputFieldWrapper* field = uiInputField) {
        // Added only after PrepareField has written the default, so a default outside the bounds
        // stays as given. The id is kept so that the next request can remove the listener.
        _validator = field->onValueChanged.Add(this, validate);
    }
    _confirm = [this, onConfirm = std::move(request.onConfirm)](const std::string& text) {
        if (const std::optional<Number> amount = Parse<Number>(text)) {
            Answer(onConfirm ? [&] { onConfirm(*amount); } : std::function<void()>());
        }
    };
    ShowRequest(request.title, request.description);
}

void UIInputDialog::PrepareField(std::string_view text, Engine::InputContentType contentType, int characterLimit,
                                 std::string_view placeholder) {
    if (!uiInputField) {
        return;
    }
    // A text is edited where the player clicks; a number shown is typed over (see `ShowNumber`).
    uiInputField->SetHoldsSelectionUntilTyped(false);
    // The earlier request's bounds and limit must not touch the new default.
    uiInputField->onValueChanged.Remove(std::exchange(_validator, {}));
    uiInputField->SetContentType(contentType);
    uiInputField->SetCharacterLimit(characterLimit);
    uiInputField->SetText(text);
    SetPlaceHolderText(placeholder);
}

void UIInputDialog::ShowAmountControls(bool choosesAmount, bool hasMostAmount) {
    _choosesAmount = choosesAmount;
    // The first digit tapped replaces the default: with 25 shown, a 3 gives 3, not 253.
    _startsNewAmount = true;
    UI::SetActive(buttonDecrease.Get(), choosesAmount);
    UI::SetActive(buttonIncrease.Get(), choosesAmount);
    UI::SetActive(buttonMaxAmount.Get(), choosesAmount && hasMostAmount);
    UI::SetActive(numberPad.Get(), choosesAmount && GameInstance::UseMobileInput());
}

std::string UIInputDialog::InputFieldText() const {
    return UI::TextOf(uiInputField);
}

std::string UIInputDialog::PlaceHolderText() const {
    return uiInputField ? uiInputField->Placeholder().GetText() : std::string();
}

void UIInputDialog::SetPlaceHolderText(std::string_view text) {
    if (!uiInputField) {
        return;
    }
    // The authored placeholder is saved before the first overwrite; after that it could no longer
    // be read from the field.
    if (!_defaultPlaceHolderText) {
        _defaultPlaceHolderText = PlaceHolderText();
    }
    uiInputField->Placeholder().SetText(text.empty() ? *_defaultPlaceHolderText : text);
}

void UIInputDialog::OnClickConfirm() {
    // A copy, since the callback may make the next request.
    if (const auto confirm = _confirm) {
        confirm(InputFieldText());
    } else {
        // Before any request has been made there is nothing to answer, so the button only closes
        // the dialog.
        Hide();
    }
}

void UIInputDialog::OnClickDecrease() {
    WithAmountBounds([this](const auto& bounds) { StepAmount(-1, bounds); });
}

void UIInputDialog::OnClickIncrease() {
    WithAmountBounds([this](const auto& bounds) { StepAmount(1, bounds); });
}

void UIInputDialog::OnClickMaxAmount() {
    WithAmountBounds([this](const auto& bounds) { TakeMostAmount(bounds); });
}

void UIInputDialog::OnClickDigit(int digit) {
    if (!_choosesAmount || digit < 0 || digit > 9) {
        return;
    }
    // A lone 0 is replaced as well, so 0 and then 7 gives 7 rather than 07.
    std::string text = _startsNewAmount || InputFieldText() == "0" ? std::string() : InputFieldText();
    text += static_cast<char>('0' + digit);
    // A number too long for its kind is not written at all.
    const bool isNumber = IsDecimal() ? Parse<float>(text).has_value() : Parse<int>(text).has_value();
    if (isNumber) {
        SetAmountText(text, false);
    }
}

void UIInputDialog::OnClickErase() {
    if (!_choosesAmount) {
        return;
    }
    std::string text = InputFieldText();
    if (!text.empty()) {
        text.pop_back();
    }
    // Passing false makes the next digit continue what is left: 25 erased to 2 and followed by 7
    // gives 27. An emptied field stays empty, as the validator skips text that is no number.
    SetAmountText(text, false);
}

// PrepareField sets the content type for each request. Without a field this is false, and the
// whole number bounds are used.
bool UIInputDialog::IsDecimal() const {
    return uiInputField && uiInputField->ContentType() == Engine::InputContentType::DecimalNumber;
}

// Both branches are compiled, so the action must accept the bounds of either kind, as the generic
// lambdas of the callers do.
template <typename Action>
void UIInputDialog::WithAmountBounds(Action&& action) {
    if (!_choosesAmount) {
        return;
    }
    if (IsDecimal()) {
        action(_floatBounds);
    } else {
        action(_intBounds);
    }
}

template <typename Number>
void UIInputDialog::StepAmount(int steps, const AmountBounds<Number>& bounds) {
    const std::optional<Number> shown = Parse<Number>(InputFieldText());
    // From a shown 10 with a maximum of 10, a step up gives 11, which Bounded returns to 10. When
    // the text is no number the step itself is not added: an empty field with a minimum of 5
    // becomes 5 for either button. Without a minimum it starts at 0, which a maximum of -5 still
    // lowers to -5.
    const Wide<Number> amount = shown ? Wide<Number>{*shown} + steps : Wide<Number>{bounds.min.value_or(0)};
    SetAmountText(Engine::Text::ToString(Bounded(amount, bounds.min, bounds.max)), true);
}

template <typename Number>
void UIInputDialog::TakeMostAmount(const AmountBounds<Number>& bounds) {
    if (bounds.most) {
        // The most is bounded too: a mostAmount of 500 with a maximum of 99 writes 99.
        SetAmountText(Engine::Text::ToString(Bounded<Number>(*bounds.most, bounds.min, bounds.max)), true);
    }
}

// Steps and the most pass true, so the next digit or key starts a new number; digits and erasing
// pass false, so that typing goes on. The field and _startsNewAmount must change together, or keys
// and pad would behave differently.
void UIInputDialog::SetAmountText(const std::string& text, bool startsNewAmount) {
    if (uiInputField) {
        uiInputField->SetText(text);
        uiInputField->SetHoldsSelectionUntilTyped(startsNewAmount);
    }
    _startsNewAmount = startsNewAmount;
}

void UIInputDialog::OnEnable() {
    if (buttonConfirm) {
        buttonConfirm->onClick.Add(this, &UIInputDialog::OnClickConfirm);
    }
}

} // namespace Fenwyr

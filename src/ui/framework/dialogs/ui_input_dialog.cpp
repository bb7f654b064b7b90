#include "ui/framework/dialogs/ui_input_dialog.hpp"

#include "engine/base/log.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "ui/framework/view_helpers.hpp"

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
    fields.Action("OnClickConfirm", this, &UIInputDialog::OnClickConfirm);
}

void UIInputDialog::Show(TextInputDialog request) {
    PrepareField(request.defaultText, request.contentType, request.characterLimit, request.placeholder);
    _confirm = [this, onConfirm = std::move(request.onConfirm)](const std::string& text) {
        Answer(onConfirm ? [&] { onConfirm(text); } : std::function<void()>());
    };
    ShowRequest(request.title, request.description);
}

void UIInputDialog::Show(IntegerInputDialog request) {
    ShowNumber(std::move(request), Engine::InputContentType::IntegerNumber, _intMinAmount, _intMaxAmount,
               &UIInputDialog::ValidateIntAmount);
}

void UIInputDialog::Show(DecimalInputDialog request) {
    ShowNumber(std::move(request), Engine::InputContentType::DecimalNumber, _floatMinAmount, _floatMaxAmount,
               &UIInputDialog::ValidateFloatAmount);
}

void UIInputDialog::ValidateIntAmount() {
    KeepInBounds(uiInputField.Get(), _intMinAmount, _intMaxAmount);
}

void UIInputDialog::ValidateFloatAmount() {
    KeepInBounds(uiInputField.Get(), _floatMinAmount, _floatMaxAmount);
}

template <typename Number>
void UIInputDialog::ShowNumber(NumberInputDialog<Number> request, Engine::InputContentType contentType,
                               std::optional<Number>& minAmount, std::optional<Number>& maxAmount,
                               void (UIInputDialog::*validate)()) {
    if (request.minAmount && request.maxAmount && *request.minAmount > *request.maxAmount) {
        Engine::Log::Warning("UIInputDialog", "min amount is more than max amount");
        request.minAmount.reset();
    }
    minAmount = request.minAmount;
    maxAmount = request.maxAmount;
    PrepareField(Engine::Text::ToString(request.defaultAmount), contentType, 0, request.placeholder);
    if (InputFieldWrapper* field = uiInputField) {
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
    // The earlier request's bounds and limit must not touch the new default.
    uiInputField->onValueChanged.Remove(std::exchange(_validator, {}));
    uiInputField->SetContentType(contentType);
    uiInputField->SetCharacterLimit(characterLimit);
    uiInputField->SetText(text);
    SetPlaceHolderText(placeholder);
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
        Hide();
    }
}

void UIInputDialog::OnEnable() {
    if (buttonConfirm) {
        buttonConfirm->onClick.Add(this, &UIInputDialog::OnClickConfirm);
    }
}

} // namespace Fenwyr

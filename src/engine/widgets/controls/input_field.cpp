/*
 * Turns keystrokes, clicks and drags into edits of `_editor`, and shows the result in a text label
 * and a placeholder. TypeThisFrame feeds the frame's strokes to Press one at a time, and after
 * each one Commit copies the editor's value to `_text`, refreshes the labels through Show and
 * raises onValueChanged if the text differs. Focus and Unfocus bracket the typing and switch the
 * input system's text entry on and off. Submitting raises onSubmit first, then unfocuses, which
 * raises onEndEdit.
 */
#include "engine/widgets/controls/input_field.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/widgets/controls/editable_label.hpp"
#include "engine/widgets/theme/theme.hpp"

#include <algorithm>
#include <span>
#include <vector>

namespace Fenwyr::Engine {

namespace {

bool IsSubmitKey(KeyCode key) {
    return key == KeyCode::Return || key == KeyCode::KeypadEnter;
}

// Counts on the modifiers lying side by side in KeyCode.
bool IsModifier(KeyCode key) {
    return key >= KeyCode::LeftControl && key <= KeyCode::RightSystem;
}

} // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("text", _text);
    fields.Add("placeholder", _placeholderText);
    fields.Add("characterLimit", _characterLimit);
    fields.Add("contentType", _contentType);
    fields.Add("inputType", _inputType);
    fields.Add("lineType", _lineType);
    fields.Add("onValueChanged", onValueChanged);
    fields.Add("onSubmit", onSubmit);
    fields.Add("onEndEdit", onEndEdit);
    fields.Action("SetText", this, &InputField::SetText);
    fields.Action("Focus", this, &InputField::Focus);
    fields.Action("Unfocus", this, &InputField::Unfocus);
}

Label& InputField::Placeholder() {
    // The placeholder may be asked for before creation has built it.
    EnsureParts();
    return *_placeholder;
}

void InputField::SetContentType(InputContentType type) {
    _contentType = type;
    Show();
}

void InputField::SetInputType(InputType type) {
    _inputType = type;
    Show();
}

void InputField::SetLineType(InputLineType type) {
    _lineType = type;
    Show();
}

void InputField::Focus() {
    if (_isFocused || !CanBeUsed()) {
        return;
    }
    Selection::Set(&GetNode());
    // Changing the selection can have effects of its own, so the field makes sure that it is still
    // selected and usable before it takes the focus.
    if (Selection::Current() == &GetNode() && CanBeUsed()) {
        _isFocused = true;
        Input::SetTextEntry(true);
        _editor.SelectAll();
        Show();
    }
}

void InputField::Unfocus() {
    // The flag falls before the event, so a listener that calls Unfocus again, or disables the
    // field, does not raise onEndEdit twice.
    if (std::exchange(_isFocused, false)) {
        Input::SetTextEntry(false);
        Show();
        // Listeners get a copy, which stays the same even if one of them assigns a new text.
        onEndEdit.Raise(std::string(_text));
    }
}

void InputField::MoveCaretToStart(bool extendSelection) {
    _editor.MoveCaret(0, extendSelection);
    Show();
}

void InputField::MoveCaretToEnd(bool extendSelection) {
    _editor.MoveCaret(_editor.Length(), extendSelection);
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (Accepts(event) && _label) {
        // Read before Focus sets `_isFocused`; otherwise Shift with the very first click would
        // count as extending a selection.
        const bool extends = _isFocused && (Input::IsHeld(KeyCode::LeftShift) || Input::IsHeld(KeyCode::RightShift));
        const int place = _label->PlaceAt(event.position);
        Focus();
        // While this is set, a click selects everything instead of placing the caret. Press clears
        // it at the first stroke that is not a modifier.
        if (_holdsSelection) {
            _editor.SelectAll();
        } else {
            _editor.MoveCaret(place, extends);
        }
        Show();
    }
}

void InputField::OnDrag(const PointerEvent& event) {
    if (_isFocused && event.IsPrimary() && _label) {
        // Passing true extends the selection, so the anchor stays where the press put it.
        _editor.MoveCaret(_label->PlaceAt(event.position), true);
        Show();
    }
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // A click elsewhere is handled before the selected field's turn: what was typed in the same frame, such as the
    // last digit of an amount before its Confirm, still goes into the field.
    TypeThisFrame();
    Unfocus();
}

void InputField::OnSelectedFrame() {
    TypeThisFrame();
}

void InputField::TypeThisFrame(KeyCode after) {
    // OnDeselect and OnSelectedFrame can both come here in one frame; the stored frame number lets
    // only the first of them type. A field without focus returns before the frame is marked.
    if (!_isFocused || std::exchange(_typedFrame, Time::FrameNumber()) == Time::FrameNumber()) {
        return;
    }
    std::vector<KeyCode> typedWith;
    for (const Keystroke& stroke : Input::KeystrokesAfter(after)) {
        // Any stroke, or a listener of its change, may end the typing.
        if (_isFocused && IsInteractable()) {
            Press(stroke);
            // Committing after each stroke means that a Return in the same frame submits the
            // characters typed before it.
            Commit();
            // The key that ends the typing is left to the window that opened the field, which may act on its release.
            if (_isFocused || !IsSubmitKey(stroke.key)) {
                typedWith.push_back(stroke.key);
            }
        }
    }
    // Submit and Unfocus both do nothing if a stroke above has already ended the typing.
    if (Input::WentDown(KeyCode::PadSouth)) {
        Submit();
    } else if (Input::WentDown("Cancel") || !IsInteractable()) {
        Unfocus();
    }
    // Only now, for the field itself reads them above. Modifiers type nothing on their own, and Shift stays readable
    // for a click that extends the selection.
    for (const KeyCode key : typedWith) {
        if (!IsModifier(key)) {
            Input::TakeKey(key);
        }
    }
}

void InputField::BuildParts() {
    Background();
    const auto prepare = [](Label& label, const std::string& style) {
        if (!label.HasOwnStyle()) {
            label.SetStyle(style);
        }
    };
    _placeholder = PartNode(GetNode(), "Placeholder", Anchor::Fill).GetOrAddComponent<Label>();
    prepare(*_placeholder, PartStyle("Placeholder"));
    if (_placeholder->GetText().empty()) {
        _placeholder->SetText(_placeholderText);
    }
    _label = PartNode(GetNode(), "Text", Anchor::Fill).GetOrAddComponent<EditableLabel>();
    prepare(*_label, StyleName());
    // Markup that is typed in shows as plain characters.
    _label->SetRichText(false);
    _label->selectionColor = Theme::Current().Get(PartStyle("Selection")).color;
    Assign(std::string(_text), false);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

bool InputField::IsMasked() const {
    return _inputType == InputType::Password || _contentType == InputContentType::Password ||
           _contentType == InputContentType::Pin;
}

void InputField::Assign(std::string_view text, bool raisesEvent) {
    // A limit of 0 or less means no limit.
    const std::string value = Text::ToValidUtf8(_characterLimit > 0 ? Text::Truncate(text, _characterLimit) : text);
    // A view that writes the same text back every frame must not disturb the selection.
    if (value != _editor.Value()) {
        _editor.SetValue(value);
    } else if (value == _text && _label && _isFocused) {
        return;
    }
    // With `_text` already equal to the editor's value, Commit finds no change and raises nothing,
    // but still refreshes the labels.
    if (!raisesEvent) {
        _text = value;
    }
    Commit();
}

void InputField::Press(const Keystroke& stroke) {
    if (!IsModifier(stroke.key)) {
        _holdsSelection = false;
    }
    switch (stroke.key) {
    case KeyCode::None:
        // A stroke without a key carries text.
        Type(stroke.text);
        break;
    case KeyCode::Left:
    case KeyCode::Right:
        _editor.Step(stroke.key == KeyCode::Left ? -1 : 1, stroke.control, stroke.shift);
        break;
    case KeyCode::Up:
    case KeyCode::Down:
        if (IsMultiLine() && _label) {
            _editor.MoveCaret(_label->PlaceBelow(_editor.Caret(), stroke.key == KeyCode::Up ? -1 : 1), stroke.shift);
        }
        break;
    case KeyCode::Home:
    case KeyCode::End:
        _editor.MoveCaret(stroke.key == KeyCode::Home ? 0 : _editor.Length(), stroke.shift);
        break;
    case KeyCode::Backspace:
    case KeyCode::Delete:
        _editor.Erase(stroke.key == KeyCode::Backspace ? -1 : 1, stroke.control);
        break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        if (_lineType == InputLineType::MultiLineNewline) {
            Type("\n");
        } else if (Input::WentDown(stroke.key)) {
            // Auto-repeat of the key that gave the focus does not count.
            Submit();
        }
        break;
    case KeyCode::Tab:
        FocusNeighbour(stroke.shift ? Direction::Up : Direction::Down);
        break;
    default:
        if (stroke.control) {
            PressWithControl(stroke.key);
        }
    }
}

void InputField::PressWithControl(KeyCode key) {
    if (key == KeyCode::A) {
        _editor.SelectAll();
    } else if (key == KeyCode::V) {
        Type(Device::Clipboard());
    } else if ((key == KeyCode::C || key == KeyCode::X) && _editor.HasSelection() && !IsMasked()) {
        // Masked fields do not get here, so their text is neither copied nor cut, though pasting
        // into them works.
        Device::SetClipboard(_editor.SelectedText());
        if (key == KeyCode::X) {
            _editor.Erase(-1, false);
        }
    }
}

void InputField::Type(std::string_view text) {
    _editor.Type(text, {_contentType, _characterLimit, _lineType == InputLineType::MultiLineNewline});
}

void InputField::Submit() {
    if (_isFocused) {
        onSubmit.Raise(std::string(_text));
        Unfocus();
    }
}

void InputField::FocusNeighbour(Direction direction) {
    if (auto* next = Cast<InputField>(FindNeighbour(direction))) {
        // If this field is deselected by that, OnDeselect ends its typing, and the frame mark
        // keeps the strokes from being handled a second time.
        next->Focus();
    }
}

void InputField::Commit() {
    const std::string value = _editor.Value();
    const bool hasChanged = std::exchange(_text, value) != value;
    Show();
    if (hasChanged) {
        // Raised last, when `_text` and the labels are up to date. `value` is a local copy, so a
        // listener that assigns another text does not alter what the others receive.
        onValueChanged.Raise(value);
    }
}

void InputField::Show() {
    // Setters may run before the labels exist. Nothing is lost, because BuildParts ends in Assign,
    // which comes back here.
    if (!_label || !_placeholder) {
        return;
    }
    // Length uses the same count as the caret's places, so one star for each keeps the caret and
    // clicks matched to the hidden text: a length of 4 shows four stars.
    _label->SetText(IsMasked() ? std::string(_editor.Length(), '*') : _text);
    _placeholder->SetEnabled(_text.empty());
    for (Label* label : std::array<Label*, 2>{_label, _placeholder}) {
        label->SetWraps(IsMultiLine());
        // A field that goes back to a single line gets its style's alignment again.
        label->SetAlignment(IsMultiLine() ? Alignment::TopLeft : label->GetStyle().alignment);
    }
    if (_isFocused) {
        _label->ShowCaret(_editor.Caret(), _editor.Anchor());
    } else {
        _label->HideCaret();
    }
}

} // namespace Fenwyr::Engine

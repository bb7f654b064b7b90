#pragma once

#include "engine/input/key_code.hpp"
#include "engine/widgets/controls/selectable.hpp"
#include "engine/widgets/controls/text_editor.hpp"

#include <cstddef>
#include <cstdint>

namespace Fenwyr::Engine {

class EditableLabel;
struct Keystroke;

/// `Password` masks the text whatever the content type.
FENWYR_ENUM(InputType, int, Standard = 0, AutoCorrect = 1, Password = 2);

/// Return ends the typing, except with `MultiLineNewline`, where it starts a new line.
FENWYR_ENUM(InputLineType, int, SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2);

/// A box to type in, with selection and clipboard. It never reads markup. A click or "Submit" gives it the focus.
class InputField : public Selectable, public IDragHandler {
public:
    /// On every change of the text, by the player or by `SetText`.
    Event<std::string> onValueChanged;
    /// When the player presses Return; before `onEndEdit`.
    Event<std::string> onSubmit;
    /// Whenever it loses the focus.
    Event<std::string> onEndEdit;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    /// Cuts it to the character limit. Only typed text is checked against the content type.
    void SetText(std::string_view text) { Assign(text, true); }
    void SetTextSilently(std::string_view text) { Assign(text, false); }
    /// The label that is shown while the text is empty.
    Label& Placeholder();

    /// 0 is no limit. A change leaves the present text alone.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type);
    InputType GetInputType() const { return _inputType; }
    void SetInputType(InputType type);
    InputLineType LineType() const { return _lineType; }
    void SetLineType(InputLineType type);
    bool IsMultiLine() const { return _lineType != InputLineType::SingleLine; }

    bool IsFocused() const { return _isFocused; }
    /// Selects the field and all of its text, and starts the typing; not while it cannot be used.
    void Focus();
    /// Ends the typing. The field stays selected.
    void Unfocus();
    /// Until the player next presses a key in the field, a click on it selects all of its text instead of placing the
    /// caret, so that what is typed first replaces a value the field was given to be typed over.
    void SetHoldsSelectionUntilTyped(bool holds) { _holdsSelection = holds; }
    /// Types what this frame brought now, for a field that got the keyboard after the selected widget had its turn: a
    /// window that opens on a key must not leave the letters that came with that key to the game. With a key given,
    /// only what came after that key's first press in this frame, which stays the game's. A field types each frame's
    /// keys once.
    void TypeThisFrame(KeyCode after = KeyCode::None);
    void MoveCaretToStart(bool extendSelection = false);
    void MoveCaretToEnd(bool extendSelection = false);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDeselect() override;
    void OnSelectedFrame() override;
    void OnSubmit() override { Focus(); }

protected:
    std::string DefaultStyle() const override { return "InputField"; }
    void BuildParts() override;
    void OnDisable() override;

private:
    bool IsMasked() const;
    void Assign(std::string_view text, bool raisesEvent);
    void Press(const Keystroke& stroke);
    void PressWithControl(KeyCode key);
    void Type(std::string_view text);
    void Submit();
    void FocusNeighbour(Direction direction);
    /// Takes the editor's text over, and announces a change.
    void Commit();
    void Show();

    std::string _text;
    std::string _placeholderText;
    int _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;
    InputType _inputType = InputType::Standard;
    InputLineType _lineType = InputLineType::SingleLine;

    TextEditor _editor;
    bool _isFocused = false;
    bool _holdsSelection = false;
    /// The frame whose keys the field typed last.
    std::int64_t _typedFrame = -1;
    Ref<EditableLabel> _label;
    Ref<Label> _placeholder;
};

} // namespace Fenwyr::Engine

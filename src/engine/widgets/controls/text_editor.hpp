#pragma once

#include "engine/base/objects/enum.hpp"

#include <string>
#include <string_view>

namespace Fenwyr::Engine {

/// Which characters an input field accepts. `Password` and `Pin` are also shown masked.
FENWYR_ENUM(InputContentType, int, Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3,
            Alphanumeric = 4, Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9);

/// What may be typed into a text.
struct TypingRules {
    InputContentType contentType = InputContentType::Standard;
    /// In UTF-16 units; 0 is no limit.
    int characterLimit = 0;
    bool allowsLineFeeds = false;
};

/// A text with a caret and a selection, and the edits that a keyboard makes. Places count whole characters.
class TextEditor {
public:
    const std::u32string& Characters() const { return _characters; }
    std::string Value() const;
    /// Replaces the text unchecked; the caret stays as near as it can.
    void SetValue(std::string_view text);

    int Length() const { return static_cast<int>(_characters.size()); }
    int Caret() const { return _caret; }
    /// The end of the selection that stays put; the caret's place when nothing is selected.
    int Anchor() const { return _anchor; }
    bool HasSelection() const { return _caret != _anchor; }
    std::string SelectedText() const;

    void MoveCaret(int place, bool extendSelection);
    /// Moves a character or a word to the left (-1) or right (1).
    void Step(int direction, bool byWord, bool extendSelection);
    void SelectAll();

    /// Replaces the selection with the characters that the rules accept. Refused typing leaves the selection alone.
    void Type(std::string_view text, const TypingRules& rules);
    /// Erases the selection, or else a character or word to the left (-1) or right (1).
    void Erase(int direction, bool byWord);

private:
    int SelectionStart() const;
    int SelectionLength() const;
    int Neighbour(int direction, bool byWord) const;

    std::u32string _characters;
    int _caret = 0;
    int _anchor = 0;
};

} // namespace Fenwyr::Engine

/*
 * Edits a text held as code points, so that places index whole characters, and converts it to and
 * from std::string at the edges. The selection is the span between _anchor and _caret, which may
 * lie in either order; SelectionStart and SelectionLength sort that out. Type passes each
 * character through Fits, which judges it by the text on both sides, while Erase widens an empty
 * selection by one step and then removes it. Both finish with MoveCaret, which clamps the place
 * and drops the selection.
 */
#include "engine/widgets/controls/text_editor.hpp"

#include "engine/base/text/text.hpp"

#include <algorithm>
#include <cstdlib>

namespace Fenwyr::Engine {

namespace {

bool IsAsciiDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsAsciiAlphanumeric(char32_t character) {
    // The range check keeps out letters beyond ASCII, such as é.
    return IsAsciiDigit(character) || (character < 0x80 && Text::IsLetter(character));
}

bool Holds(std::u32string_view text, char32_t character) {
    return text.find(character) != std::u32string_view::npos;
}

int Utf16Length(char32_t character) {
    // Characters above 0xFFFF take a surrogate pair in UTF-16.
    return character > 0xFFFF ? 2 : 1;
}

bool FitsNumber(char32_t character, std::u32string_view before, std::u32string_view after, bool allowsPoint) {
    // Nothing may go in front of a minus sign: with the caret at the start of "-5", a typed 3 is
    // refused.
    if (after.starts_with(U'-')) {
        return false;
    }
    if (character == U'.') {
        return allowsPoint && !Holds(before, U'.') && !Holds(after, U'.');
    }
    return IsAsciiDigit(character) || (character == U'-' && before.empty());
}

/// Whether a character may stand between two parts of a text.
bool Fits(char32_t character, std::u32string_view before, std::u32string_view after, const TypingRules& rules) {
    // Control characters, tabs included, are refused for every content type, before its own rules
    // are asked.
    if (character < U' ' || character == 0x7F) {
        return character == U'\n' && rules.allowsLineFeeds;
    }
    switch (rules.contentType) {
    case InputContentType::IntegerNumber:
        return FitsNumber(character, before, after, false);
    case InputContentType::DecimalNumber:
        return FitsNumber(character, before, after, true);
    case InputContentType::Alphanumeric:
        return IsAsciiAlphanumeric(character);
    case InputContentType::Name:
        // A space, apostrophe or hyphen must directly follow a letter, so a name cannot begin with
        // one or have two in a row.
        return Text::IsLetter(character) ||
               (Holds(U" '-", character) && !before.empty() && Text::IsLetter(before.back()));
    case InputContentType::EmailAddress:
        if (character == U'@') {
            return !Holds(before, U'@') && !Holds(after, U'@');
        }
        return IsAsciiAlphanumeric(character) || Holds(U".!#$%&'*+-/=?^_`{|}~", character);
    case InputContentType::Pin:
        return IsAsciiDigit(character);
    default:
        return true;
    }
}

} // namespace

std::string TextEditor::Value() const {
    return Text::FromCodePoints(_characters);
}

void TextEditor::SetValue(std::string_view text) {
    // Must be read before the text changes: a caret at the end of "abc" goes to the end of
    // "abcdef", while one at 1 stays at 1.
    const bool wasAtEnd = _caret == Length();
    _characters = Text::ToCodePoints(text);
    MoveCaret(wasAtEnd ? Length() : _caret, false);
}

std::string TextEditor::SelectedText() const {
    return Text::FromCodePoints(_characters.substr(SelectionStart(), SelectionLength()));
}

void TextEditor::MoveCaret(int place, bool extendSelection) {
    _caret = std::clamp(place, 0, Length());
    if (!extendSelection) {
        _anchor = _caret;
    }
}

void TextEditor::Step(int direction, bool byWord, bool extendSelection) {
    if (HasSelection() && !extendSelection) {
        // With a selection, a step only collapses it to one edge: for places 2 to 5, left gives 2
        // and right gives 5, by word or not.
        MoveCaret(SelectionStart() + (direction > 0 ? SelectionLength() : 0), false);
    } else {
        MoveCaret(Neighbour(direction, byWord), extendSelection);
    }
}

void TextEditor::SelectAll() {
    _anchor = 0;
    _caret = Length();
}

void TextEditor::Type(std::string_view text, const TypingRules& rules) {
    std::u32string before = _characters.substr(0, SelectionStart());
    const std::u32string after = _characters.substr(SelectionStart() + SelectionLength());
    // Counts only what remains without the selection, so that a full text can still be typed over.
    int length = Text::Length(Text::FromCodePoints(before + after));
    for (char32_t character : Text::ToCodePoints(text)) {
        if (character == U',' && rules.contentType == InputContentType::DecimalNumber) {
            // Many layouts put a comma on the keypad's decimal key.
            character = U'.';
        }
        if (!Fits(character, before, after, rules)) {
            continue;
        }
        length += Utf16Length(character);
        if (rules.characterLimit > 0 && length > rules.characterLimit) {
            // Stops rather than skips, so that a long paste is cut off at the limit and no later,
            // shorter character slips in.
            break;
        }
        // Later characters are judged with the accepted ones in place: "1.2.3" pasted into an
        // empty decimal field becomes "1.23".
        before += character;
    }
    const int caret = static_cast<int>(before.size());
    // Unchanged if no character was accepted, and then text and selection stay as they were.
    if (caret > SelectionStart()) {
        _characters = before + after;
        MoveCaret(caret, false);
    }
}

void TextEditor::Erase(int direction, bool byWord) {
    if (!HasSelection()) {
        // At the edge of the text the caret cannot move, so the selection stays empty and nothing
        // is erased.
        MoveCaret(Neighbour(direction, byWord), true);
    }
    const int start = SelectionStart();
    _characters.erase(start, SelectionLength());
    MoveCaret(start, false);
}

int TextEditor::SelectionStart() const {
    return std::min(_caret, _anchor);
}

int TextEditor::SelectionLength() const {
    return std::abs(_caret - _anchor);
}

int TextEditor::Neighbour(int direction, bool byWord) const {
    if (!byWord) {
        return std::clamp(_caret + direction, 0, Length());
    }
    int place = _caret;
    const int end = direction < 0 ? 0 : Length();
    // Blanks are passed first, then the word: from the end of "one two  ", at 9, left goes to 7
    // and on to 4. Testing for the end first keeps the index within the text.
    for (const bool skipsBlanks : {true, false}) {
        while (place != end && Text::IsWhiteSpace(_characters[direction < 0 ? place - 1 : place]) == skipsBlanks) {
            place += direction;
        }
    }
    return place;
}

} // namespace Fenwyr::Engine

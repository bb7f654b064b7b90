/*
 * Turns a value into JSON text by visiting its variant, with a PrintValue overload for each
 * alternative. Containers recurse through Print, and everything is appended to one string while
 * `_depth` tracks the nesting for indentation. Dump uses a new printer for each call and moves the
 * string out at the end.
 */
#include "engine/base/text/json.hpp"
#include "engine/base/text/text.hpp"

#include <fmt/core.h>

#include <cmath>

namespace Fenwyr::Engine {

/// Writes a value as text.
class JsonPrinter {
public:
    std::string text;

    explicit JsonPrinter(Json::Layout layout) : _isIndented(layout == Json::Layout::Indented) {}

    void Print(const Json& json) {
        std::visit([this](const auto& value) { PrintValue(value); }, json._value);
    }

private:
    static constexpr std::size_t kIndentWidth = 2;

    void PrintValue(std::monostate) { text += "null"; }
    void PrintValue(bool flag) { text += flag ? "true" : "false"; }
    void PrintValue(std::int64_t number) { text += std::to_string(number); }
    void PrintValue(std::uint64_t number) { text += std::to_string(number); }
    void PrintValue(const std::vector<Json>& items) { PrintContainer('[', items, ']'); }
    void PrintValue(const std::vector<JsonMember>& members) { PrintContainer('{', members, '}'); }

    void PrintValue(double number) {
        const std::string digits = std::isfinite(number) ? fmt::format("{}", number) : "null";
        // Digits alone would be parsed as an integer, so 3 becomes 3.0 and stays a real when read
        // back. "1e+20" and "null" contain other characters and are left as they are.
        const bool looksLikeInteger = digits.find_first_not_of("-0123456789") == std::string::npos;
        text += looksLikeInteger ? digits + ".0" : digits;
    }

    void PrintValue(const std::string& value) {
        // The two strings run in parallel: a line feed is at index 4 of the first, and index 4 of
        // the second is 'n'.
        constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
        constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
        text += '"';
        for (const char character : Text::ToValidUtf8(value)) {
            if (const std::size_t escape = kEscaped.find(character); escape != std::string_view::npos) {
                text += '\\';
                text += kEscapeLetters[escape];
            } else if (static_cast<unsigned char>(character) < ' ') {
                text += fmt::format("\\u{:04x}", static_cast<int>(character));
            } else {
                text += character;
            }
        }
        text += '"';
    }

    void Print(const JsonMember& member) {
        PrintValue(member.key);
        text += _isIndented ? ": " : ":";
        Print(member.value);
    }

    // Element selects the Print overload: a Json prints as a bare value, a JsonMember as key and
    // value.
    template <class Element>
    void PrintContainer(char open, const std::vector<Element>& elements, char close) {
        text += open;
        ++_depth;
        for (const Element& element : elements) {
            // Comparing addresses finds the first element, which has no comma before it.
            if (&element != elements.data()) {
                text += ',';
            }
            BreakLine();
            Print(element);
        }
        // Lowered before the last break, so the closing bracket lines up with the line that opened
        // it. An empty container skips the break and prints as [] or {}.
        --_depth;
        if (!elements.empty()) {
            BreakLine();
        }
        text += close;
    }

    void BreakLine() {
        if (_isIndented) {
            text += '\n';
            text.append(_depth * kIndentWidth, ' ');
        }
    }

    bool _isIndented;
    std::size_t _depth = 0;
};

std::string Json::Dump(Layout layout) const {
    JsonPrinter printer(layout);
    printer.Print(*this);
    // A member is not moved implicitly on return, so without std::move the whole text would be
    // copied.
    return std::move(printer.text);
}

} // namespace Fenwyr::Engine

/*
 * Turns the recorded source text of an enumeration into a table of names and values, computing
 * each value as the compiler would for the forms the macros allow. The constructor splits the text
 * at commas and hands explicit values to Evaluate, which looks up earlier names among the members
 * stored so far, so members must be read in declared order. The names are views into the
 * declaration's text, which must outlive the table.
 */
#include "engine/base/objects/enum.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Fenwyr::Engine {
namespace {

std::string_view Unwrapped(std::string_view text) {
    constexpr std::string_view kWrapping = " ()";
    const std::size_t first = text.find_first_not_of(kWrapping);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWrapping) - first + 1);
}

std::optional<std::int64_t> ParseLiteral(std::string_view text) {
    const bool isHex = text.starts_with("0x");
    std::int64_t value = 0;
    const auto parsed = std::from_chars(text.begin() + (isHex ? 2 : 0), text.end(), value, isHex ? 16 : 10);
    return parsed.ec == std::errc() ? std::optional(value) : std::nullopt;
}

} // namespace

EnumTable::EnumTable(const EnumDeclaration& declaration) : _declaration(declaration) {
    std::string_view rest = declaration.members;
    std::int64_t next = 0;
    // For "Left, Right = 5", Left takes 0 and Right 5, and a further member without a value would
    // take 6. A trailing comma adds no member.
    while (!Unwrapped(rest).empty()) {
        const std::string_view member = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(member.size() + 1, rest.size()));

        const std::size_t equals = member.find('=');
        const std::int64_t value = equals == member.npos ? next : Evaluate(member.substr(equals + 1));
        _members.push_back({Unwrapped(member.substr(0, equals)), value});
        // A repeated value keeps its first name here, while ValueOf still finds the later ones in
        // the list.
        _namesByValue.emplace(value, _members.back().name);
        next = value + 1;
    }
}

std::string_view EnumTable::NameOf(std::int64_t value) const {
    const auto found = _namesByValue.find(value);
    return found == _namesByValue.end() ? std::string_view() : found->second;
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : _members) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

std::int64_t EnumTable::Evaluate(std::string_view expression) const {
    // Splits at the loosest operator first, so "1 << 0 | 1 << 2" becomes 1 | 4, which is 5.
    // Parentheses are only trimmed from the ends of each term, not used for grouping.
    if (const std::size_t bar = expression.find('|'); bar != expression.npos) {
        return Evaluate(expression.substr(0, bar)) | Evaluate(expression.substr(bar + 1));
    }
    if (const std::size_t shift = expression.find("<<"); shift != expression.npos) {
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
    }
    const std::string_view term = Unwrapped(expression);
    if (const std::optional<std::int64_t> literal = ParseLiteral(term)) {
        return *literal;
    }
    if (const std::optional<std::int64_t> earlier = ValueOf(term)) {
        return *earlier;
    }
    throw std::logic_error(std::string(Name()) + " has a value that its table cannot read: " + std::string(term));
}

} // namespace Fenwyr::Engine

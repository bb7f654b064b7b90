#include "engine/base/text/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Fenwyr::Engine::Text {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    const bool skipsPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (skipsPlus ? 1 : 0), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

bool IsControl(char character) {
    return static_cast<unsigned char>(character) < ' ' || character == '\x7f';
}

bool IsAtom(std::string_view text) {
    return !text.empty() && text.find_first_of(" ()<>[]:;@\\,.\"") == text.npos;
}

bool IsDottedAtoms(std::string_view text) {
    return std::ranges::all_of(Split(text, '.'), IsAtom);
}

bool IsQuoted(std::string_view text) {
    if (!text.starts_with('"')) {
        return false;
    }
    std::size_t next = 1;
    while (next < text.size() && text[next] != '"') {
        next += text[next] == '\\' ? 2U : 1U;
    }
    return next == text.size() - 1;
}

bool IsAddressLiteral(std::string_view text) {
    return text.size() > 2 && text.starts_with('[') && text.find_first_of("[]\\ ", 1) == text.size() - 1 &&
           text.ends_with(']');
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<std::string> ParseEmailAddress(std::string_view text) {
    std::string address = Trim(text);
    if (const std::size_t open = address.rfind('<'); open != address.npos && address.ends_with('>')) {
        address = Trim(address.substr(open + 1, address.size() - open - 2));
    }
    const std::size_t at = address.rfind('@');
    if (at == address.npos || std::ranges::any_of(address, IsControl)) {
        return std::nullopt;
    }
    const std::string user = address.substr(0, at);
    const std::string host = address.substr(at + 1);
    const bool isValid = (IsDottedAtoms(user) || IsQuoted(user)) && (IsDottedAtoms(host) || IsAddressLiteral(host));
    return isValid ? std::optional(address) : std::nullopt;
}

} // namespace Fenwyr::Engine::Text

#pragma once

#include "engine/base/math/math.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

/// A character of a text once its markup is read.
struct StyledCharacter {
    char32_t code = 0;
    /// Where it starts in the text's bytes.
    int byteOffset = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// Colour tags in text: `<color=#RRGGBB>`, `<color=#RRGGBBAA>` or `<color=name>`, closed by `</color>`, and nestable.
/// `<lt>` is a "<" that starts no tag. Anything else between angle brackets is shown as it stands.
namespace Markup {

/// Makes a text safe to put into markup: it is shown exactly as given. Use it for whatever players type.
std::string Literal(std::string_view text);
/// The text as it reads, without tags.
std::string Strip(std::string_view markup);
/// Decodes UTF-8; a broken byte becomes U+FFFD.
std::vector<StyledCharacter> Parse(std::string_view text, bool readTags);

} // namespace Markup
} // namespace Fenwyr::Engine

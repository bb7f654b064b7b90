#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr::Engine::Url {

using Query = std::vector<std::pair<std::string, std::string>>;

/// Joins with one slash, after taking one from the end of the base and one from the start of the path.
std::string Join(std::string_view base, std::string_view path);
/// Appends the pairs in their order, encoded.
std::string WithQuery(std::string url, const Query& query);
/// Encodes every byte but letters, digits and "-._~", so that any text is one value or one step of a path.
std::string Encode(std::string_view text);
/// Encodes only the bytes that may stand nowhere in an address, such as blanks and letters beyond ASCII.
std::string EncodeIllegalBytes(std::string_view url);

} // namespace Fenwyr::Engine::Url

#pragma once

#include <string>

namespace Fenwyr::App {

/// Installs the engine and the game, and lists every authored type with its fields and actions, as Markdown.
std::string Reference();

} // namespace Fenwyr::App

#pragma once

#include <memory>

namespace Fenwyr::Engine {

struct Sprite;

/// The white sprites of the built-in theme. They are computed, so that widgets work without any content.
namespace Shapes {

/// Nine-sliced, with a rim that is brighter than its face.
std::shared_ptr<Sprite> RoundedBox();
std::shared_ptr<Sprite> Disc();
std::shared_ptr<Sprite> Tick();
std::shared_ptr<Sprite> DownArrow();

} // namespace Shapes
} // namespace Fenwyr::Engine

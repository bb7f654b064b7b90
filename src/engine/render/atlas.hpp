#pragma once

#include "engine/base/math/geometry.hpp"

#include <memory>

namespace Fenwyr::Engine {

class Texture;
struct Picture;

/// A rectangle of a texture, in texels from its top left corner.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect texels;

    static TextureRegion Whole(std::shared_ptr<Texture> texture);
};

/// The pages that glyphs and small sprites share, so that a whole panel draws from one texture.
namespace Atlas {

inline constexpr int kLargestSide = 256;

/// Copies a picture of at most `kLargestSide` a side into a page, for good.
TextureRegion Add(const Picture& picture);
/// A region of solid white, for plain fills.
const TextureRegion& White();

} // namespace Atlas
} // namespace Fenwyr::Engine

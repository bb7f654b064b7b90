#pragma once

#include "engine/base/result.hpp"
#include "engine/render/atlas.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Fenwyr::Engine {

/// The edges of a sprite that do not stretch when it is drawn in nine slices, in texels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool operator==(const SpriteBorder&) const = default;
};

/// A flat picture for widgets, sprite renderers and particles.
struct Sprite {
    std::string name;
    TextureRegion region;
    SpriteBorder border;
    /// The point that sits on a sprite renderer's node: (0, 0) is the bottom left corner, (1, 1) the top right.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    /// "ui/panel.png" is a whole picture and "sprites/hero.png#Walk0" a frame of one; small ones go into the atlas.
    /// A file beside it, "ui/panel.png.sprite", may give any of
    /// `{"border": [left, bottom, right, top], "pivot": [x, y], "pixelsPerUnit": 32, "frames": {"Walk0": [x, y, w,
    /// h]}}`, with frames measured from the top left.
    static Result<std::shared_ptr<Sprite>> Load(std::string_view key);
    /// A sprite that shows a whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    /// In texels. Use this rather than the size of the texture, which may be an atlas page.
    Vector2 Size() const { return region.texels.Size(); }
    bool HasBorder() const { return border != SpriteBorder{}; }
};

} // namespace Fenwyr::Engine

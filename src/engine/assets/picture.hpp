#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/result.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

/// A colour in eight bits a channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels outside 0..1 are clamped.
    static Pixel From(const Color& color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Picture Filled(int width, int height, Pixel pixel = {});
    /// Reads the bytes of a PNG, JPEG, BMP, TGA or GIF file of at most 8192 pixels a side.
    static Result<Picture> Decode(std::string_view bytes);
    std::string EncodePng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace Fenwyr::Engine

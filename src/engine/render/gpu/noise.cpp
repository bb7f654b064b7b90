/*
 * Builds a picture by summing three lattices of random values, from coarse to fine, for each of
 * red, green and blue. One generator feeds the lattices in turn, so the order in which they are
 * built decides the result, and the fixed seed repeats it on every run.
 */
#include "engine/render/gpu/noise.hpp"

#include "engine/base/math/random.hpp"

namespace Fenwyr::Engine {
namespace {

constexpr int kSide = 128;

/// Random values at the corners of square cells, blended smoothly between them.
class Lattice {
public:
    // The cell count must divide kSide, or the last cells would be cut off and the edges would not
    // meet.
    Lattice(int cells, SeededRandom& random) : _cells(cells), _values(static_cast<std::size_t>(cells) * cells) {
        for (float& value : _values) {
            value = static_cast<float>(random.NextDouble());
        }
    }

    float At(int x, int y) const {
        const int cellSide = kSide / _cells;
        const int column = x / cellSide;
        const int row = y / cellSide;
        // With 8 cells a cell is 16 pixels wide, so x = 20 lies in column 1, a quarter of the way
        // across.
        const Vector2 within = Vector2(x % cellSide, y % cellSide) / static_cast<float>(cellSide);
        const float upper = Math::SmoothStep(Corner(column, row), Corner(column + 1, row), within.x);
        const float lower = Math::SmoothStep(Corner(column, row + 1), Corner(column + 1, row + 1), within.x);
        return Math::SmoothStep(upper, lower, within.y);
    }

private:
    // Wrapping makes the column after the last one the first again, which lets the picture tile.
    float Corner(int column, int row) const { return _values[row % _cells * _cells + column % _cells]; }

    int _cells;
    std::vector<float> _values;
};

} // namespace

Picture MakeNoisePicture() {
    SeededRandom random(1);
    // Full alpha keeps the colours unchanged when the texture is premultiplied.
    Picture picture = Picture::Filled(kSide, kSide, {0, 0, 0, 255});
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        const Lattice coarse(8, random);
        const Lattice medium(16, random);
        const Lattice fine(32, random);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The weights add up to 1, so the sum stays within the range of the lattice
                // values.
                const float value = 0.58f * coarse.At(x, y) + 0.28f * medium.At(x, y) + 0.14f * fine.At(x, y);
                picture.At(x, y).*channel = static_cast<std::uint8_t>(Math::RoundToInt(value * 255.0f));
            }
        }
    }
    return picture;
}

} // namespace Fenwyr::Engine

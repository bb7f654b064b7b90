/*
 * Packs pictures into shared texture pages and returns where each one landed. `Atlas::Add` hands
 * them all to one `Packer`, which pads a picture into a cell, finds the open shelf for its rounded
 * height and writes it at the next free place. A full shelf or page gives way to a new one, and
 * space is not reclaimed.
 */
#include "engine/render/atlas.hpp"

#include "engine/render/texture.hpp"

#include <algorithm>
#include <bit>
#include <map>

namespace Fenwyr::Engine {
namespace {

constexpr int kPageSide = 4096;
constexpr int kFirstPageHeight = 128;
/// A picture's edge is repeated into a gutter and its cell is aligned, so that no mipmap mixes it with a neighbour.
constexpr int kGutter = 2;
constexpr int kCellAlignment = 4;
constexpr int kShelfStep = 8;

// Whole-number rounding for values from zero up: 37 in steps of 4 is (37 + 3) / 4 * 4 = 40.
int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// A picture 10 wide needs 14 with its gutters and gets a cell of 16. It starts at 2, and clamping
// repeats its last column over 12 to 15. The picture needs at least one texel, or the clamp bounds
// would be out of order.
Picture WithGutter(const Picture& picture) {
    Picture cell = Picture::Filled(RoundUp(picture.width + 2 * kGutter, kCellAlignment),
                                   RoundUp(picture.height + 2 * kGutter, kCellAlignment));
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            cell.At(x, y) = picture.At(std::clamp(x - kGutter, 0, picture.width - 1),
                                       std::clamp(y - kGutter, 0, picture.height - 1));
        }
    }
    return cell;
}

/// Fills pages with shelves of cells. A page grows downwards, which moves nothing because regions count texels.
class Packer {
public:
    TextureRegion Add(const Picture& picture) {
        const Picture cell = WithGutter(picture);
        const int shelfHeight = RoundUp(cell.height, kShelfStep);
        Shelf& shelf = _openShelves[shelfHeight];
        // A height seen for the first time has an entry without a page, so it opens a shelf here
        // too.
        if (!shelf.page || shelf.next.x + cell.width > kPageSide) {
            shelf = OpenShelf(shelfHeight);
        }
        shelf.page->Write(cell, shelf.next.x, shelf.next.y);
        const Vector2 corner(shelf.next + kGutter);
        shelf.next.x += cell.width;
        return {shelf.page, Rect::FromMinMax(corner, corner + Vector2(picture.width, picture.height))};
    }

private:
    struct Shelf {
        std::shared_ptr<Texture> page;
        Vector2Int next;
    };

    Shelf OpenShelf(int height) {
        if (!_page || _usedHeight + height > kPageSide) {
            // Shelves still open on the previous page share its ownership and go on filling it.
            _page = std::make_shared<Texture>(Picture::Filled(kPageSide, kFirstPageHeight), Texture::Usage::AtlasPage);
            _usedHeight = 0;
        }
        const Shelf shelf{_page, {0, _usedHeight}};
        _usedHeight += height;
        if (_usedHeight > _page->Height()) {
            // With 128 used, a shelf of 24 needs 152, so the page grows to 256. Doubling ends
            // exactly at `kPageSide`, itself a power of two.
            _page->GrowTo(static_cast<int>(std::bit_ceil(static_cast<unsigned>(_usedHeight))));
        }
        return shelf;
    }

    std::shared_ptr<Texture> _page;
    int _usedHeight = 0;
    // By rounded height: cells 12 and 16 high share the shelf of 16.
    std::map<int, Shelf> _openShelves;
};

} // namespace

TextureRegion TextureRegion::Whole(std::shared_ptr<Texture> texture) {
    const Vector2 size = texture ? Vector2(texture->Width(), texture->Height()) : Vector2();
    return {std::move(texture), Rect::FromMinMax({}, size)};
}

TextureRegion Atlas::Add(const Picture& picture) {
    static Packer s_packer;
    return s_packer.Add(picture);
}

const TextureRegion& Atlas::White() {
    static const TextureRegion s_white = [] {
        TextureRegion block = Add(Picture::Filled(4, 4, {255, 255, 255, 255}));
        // Shrunk to a point in the middle, so every corner of a fill reads the same texel
        // position, with white all round it.
        block.texels = Rect::FromMinMax(block.texels.Center(), block.texels.Center());
        return block;
    }();
    return s_white;
}

} // namespace Fenwyr::Engine

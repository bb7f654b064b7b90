/*
 * Checks the geometry that 2D drawing produces, without drawing it, and the loading of sprites
 * with their notes. The drawing tests mostly judge a list by the summed area of its triangles,
 * which reveals gaps and overlaps alike.
 */
#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/texture.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

float AreaOf(const DrawList& list) {
    float area = 0.0f;
    for (auto corner = list.Vertices().begin(); corner != list.Vertices().end(); corner += 3) {
        const Vector3 first = Math::FromXY(corner[1].position - corner[0].position);
        const Vector3 second = Math::FromXY(corner[2].position - corner[0].position);
        // Each triple of corners is a triangle, and half the length of the cross product is its
        // area. The length has no sign, so overlapping triangles count twice instead of
        // cancelling.
        area += 0.5f * Math::Length(Math::Cross(first, second));
    }
    return area;
}

TEST(DrawList, ClippingCutsPositionsAndTexelsAlike) {
    const TextureRegion region = TextureRegion::Whole(std::make_shared<Texture>(Picture::Filled(100, 100)));
    DrawList list;
    list.SetClip(Rect{2, 3, 20, 4});
    list.AddImage({0, 0, 10, 10}, region);
    list.AddImage({50, 0, 10, 10}, region);

    // The clip spans x 2 to 22 and y 3 to 7. It leaves 8 by 4 of the first image and nothing of
    // the second.
    EXPECT_NEAR(AreaOf(list), 32.0f, 1e-3f);
    for (const DrawVertex& vertex : list.Vertices()) {
        EXPECT_NEAR(vertex.texel.x, vertex.position.x * 10.0f, 1e-3f);
        // Ten texels go to one unit, and texel rows run against y. Corners cut by the clip must
        // follow the same rule, or the image would be squeezed instead of cut.
        EXPECT_NEAR(vertex.texel.y, 100.0f - vertex.position.y * 10.0f, 1e-3f);
    }
}

TEST(DrawList, SlicesCoverTheRectangleOnceEvenWhenTheBordersDoNotFit) {
    const Sprite sprite{.region = Atlas::Add(Picture::Filled(32, 32)), .border = {4, 6, 8, 10}};
    // In the second rectangle any two borders add up to at least 10, more than its width or
    // height, so they have to shrink.
    for (const Rect& rect : {Rect{0, 0, 100, 50}, Rect{0, 0, 6, 8}}) {
        DrawList list;
        list.AddSliced(rect, sprite);
        EXPECT_NEAR(AreaOf(list), rect.width * rect.height, 1e-2f);
    }
}

TEST(DrawList, IconsFillsAndTextShareOneBatch) {
    DrawList list;
    for (int cell = 0; cell < 200; ++cell) {
        list.AddRect({0, 0, 64, 64}, Color::Gray());
        list.AddImage({0, 0, 48, 48}, Atlas::Add(Picture::Filled(128, 128)));
        TextLayout(*Font::Default(), std::to_string(cell), {}).AddTo(list, {}, Color::White());
    }
    // The three kinds alternate 200 times, so a new batch at every change of kind would give
    // hundreds.
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST(Sprite, ReadsItsNotesAndFrames) {
    const Testing::TemporaryFolder folder;
    Picture sheet = Picture::Filled(16, 8);
    // Marks the corner of the Walk frame, so that the loaded region can be recognised by its
    // pixel.
    sheet.At(8, 2) = {1, 2, 3, 255};
    ASSERT_TRUE(Files::Write(folder / "hero.png", sheet.EncodePng()));
    ASSERT_TRUE(Files::Write(folder / "hero.png.sprite",
                             R"({"border": [1, 2, 3, 4], "pixelsPerUnit": 8, "frames": {"Walk": [8, 2, 8, 6]}})"));
    // The PNG signature and header chunk take 33 bytes, so the size can still be read but the
    // pixels are cut off.
    ASSERT_TRUE(Files::Write(folder / "torn.png", sheet.EncodePng().substr(0, 45)));
    Content::Mount(folder.Path());

    const std::shared_ptr<Sprite> walk = *Sprite::Load("hero.png#Walk");
    // The region may lie anywhere in its texture, so the marked pixel is looked up from the
    // region's own corner.
    const Vector2Int corner(walk->region.texels.Min());
    EXPECT_EQ(walk->Size(), Vector2(8, 6));
    EXPECT_EQ(walk->border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(walk->pixelsPerUnit, 8.0f);
    EXPECT_EQ(walk->region.texture->GetPicture().At(corner.x, corner.y), sheet.At(8, 2));
    EXPECT_FALSE(Sprite::Load("hero.png#Run"));
    EXPECT_FALSE(Sprite::Load("torn.png"));
}

} // namespace
} // namespace Fenwyr::Engine

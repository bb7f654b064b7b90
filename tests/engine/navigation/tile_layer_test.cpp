/*
 * Checks that the quick ground height of a level tile layer has the same bits as the blend of its
 * corner heights, and that a layer with one raised corner is not taken for level.
 */
#include "engine/navigation/mesh/tile_layer.hpp"

#include <gtest/gtest.h>

#include <bit>

namespace Fenwyr::Engine::Navigation {
namespace {

TEST(TileLayers, ALevelOneGivesWhatBlendingItsCornersWould) {
    struct Ground {
        float height;
        /// A corner that differs, so that the layer is not level; negative for none.
        int bump;
    };
    for (const Ground ground : {Ground{1.5f, -1}, Ground{-0.0f, -1}, Ground{0.0f, -1}, Ground{2.0f, 500}}) {
        TileLayer layer;
        layer.min = {8, 0, 16};
        layer.max = {16, 3, 24};
        layer.groundHeights.fill(ground.height);
        if (ground.bump >= 0) {
            layer.groundHeights[ground.bump] = ground.height + 0.5f;
        }
        const TileLayer::Place place = layer.GetPlace();
        // NaN marks a layer that is not level, for which the heights themselves must be blended.
        EXPECT_EQ(std::isnan(place.levelHeight), ground.bump >= 0);
        for (const Vector3& point : {Vector3(8, 0, 16), Vector3(11.3f, 2, 19.9f), Vector3(9.3f, 1, 19.8f),
                                     Vector3(30, 0, -5), Vector3(16, 0, 24)}) {
            const float blended = layer.GroundHeightAt(point);
            // Comparing bits tells -0.0 from 0.0, which `==` would not. The points include the
            // layer's own corners and one well outside it.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(TileLayer::GroundHeightAt(place, layer.groundHeights, point)),
                      std::bit_cast<std::uint32_t>(blended))
                << ground.height << " at " << point.x << ", " << point.z;
        }
    }
}

} // namespace
} // namespace Fenwyr::Engine::Navigation

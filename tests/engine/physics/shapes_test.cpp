/*
 * Checks the collision geometry against slower or simpler ways to the same answer, on randomly
 * made capsules, boxes and triangles. Gaps are compared with a dense row of balls, sweeps with
 * many overlap tests along the way, and triangle normals with the direction from the solid's
 * centre. The last test casts a ray at shapes after copying and moving them, since the distance
 * tells which piece and which pose a shape really holds.
 */
#include "engine/base/math/random.hpp"
#include "engine/physics/shapes/separation.hpp"
#include "engine/physics/shapes/shape.hpp"
#include "engine/physics/shapes/sweep.hpp"
#include "support/scenery.hpp"

namespace Fenwyr::Engine::Collision {
namespace {

// A multiple of six, so that the kinds chosen by remainders below come up equally often.
constexpr int kTrials = 600;

Vector3 RandomPoint(float reach) {
    return {Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach)};
}

Capsule RandomCapsule() {
    return {RandomPoint(2), RandomPoint(2), Random::Range(0.1f, 0.6f)};
}

Box RandomBox() {
    // The last member holds half extents; the added 0.1 keeps a box from becoming flat.
    return {RandomPoint(1), glm::mat3_cast(Math::FromEuler(RandomPoint(180))), glm::abs(RandomPoint(1)) + 0.1f};
}

Convex RandomPiece(int kind) {
    if (kind % 3 == 0) {
        return RandomCapsule();
    }
    return kind % 3 == 1 ? Convex(RandomBox()) : Triangle::Between(RandomPoint(2), RandomPoint(2), RandomPoint(2));
}

// The piece is taken by value, so the caller's own stays where it was.
Convex Moved(Convex piece, const Vector3& offset) {
    Move(piece, offset);
    return piece;
}

TEST(Shapes, ACapsulesGapIsThatOfItsNearestBall) {
    constexpr int kBalls = 400;
    for (int trial = 0; trial < kTrials; ++trial) {
        const Capsule capsule = RandomCapsule();
        const Convex piece = RandomPiece(trial);
        float least = Math::kInfinity;
        for (int ball = 0; ball <= kBalls; ++ball) {
            // The axis is at most 4 * sqrt(3) = 6.93 long, so neighbouring balls lie no more than
            // 0.018 apart, and both ends are included. That is dense enough for the tolerance of
            // 5e-3.
            const Vector3 center = Math::Lerp(capsule.a, capsule.b, static_cast<float>(ball) / kBalls);
            least = std::min(least, Math::Distance(center, ClosestPoint(piece, center)) - capsule.radius);
        }
        // Both sides are cut off at 0, because the balls say that shapes overlap but give no
        // comparable depth.
        ASSERT_NEAR(std::max(Separate(capsule, piece).gap, 0.0f), std::max(least, 0.0f), 5e-3f) << trial;
    }
}

TEST(Shapes, ASweepStopsWhereTheOverlapBegins) {
    constexpr float kLength = 16.0f;
    int hits = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const Vector3 direction = Math::Normalized(RandomPoint(1));
        // The probe starts 8 back along its path of 16, so the path leads past the pieces around
        // the origin and out on the other side.
        const Convex probe = Moved(trial % 2 == 0 ? Convex(RandomBox()) : RandomCapsule(), direction * -8.0f);
        // Halving the trial number separates this choice from the probe's: six trials in a row
        // pair both probe kinds with all three piece kinds.
        const Convex piece = RandomPiece(trial / 2);
        const std::optional<Impact> impact = Sweep(probe, direction, kLength, piece);
        // Up to 0.02 before the reported hit the way must be free; with no hit reported, the whole
        // length must be.
        for (float way = 0.0f; way < (impact ? impact->distance - 0.02f : kLength); way += 0.05f) {
            ASSERT_FALSE(Overlaps(Moved(probe, direction * way), piece)) << trial;
        }
        if (impact) {
            ++hits;
            // The normal points from the piece to the probe, so going 0.002 against it turns
            // touching into overlap.
            ASSERT_TRUE(Overlaps(Moved(probe, direction * impact->distance - impact->normal * 0.002f), piece)) << trial;
            ASSERT_TRUE(Testing::IsNear(ClosestPoint(piece, impact->point), impact->point)) << trial;
        }
    }
    // Without a fair share of hits, here more than 150 of 600, the checks inside the branch would
    // prove little.
    EXPECT_GT(hits, kTrials / 4);
}

TEST(Shapes, TrianglesOfASolidFaceOutwards) {
    for (const Convex& solid : {Convex(RandomCapsule()), Convex(RandomBox())}) {
        std::vector<Triangle> triangles;
        Triangulate(solid, triangles);
        // A box needs two triangles for each of its six faces, which makes 12.
        ASSERT_GE(triangles.size(), 12u);
        for (const Triangle& triangle : triangles) {
            // The centre of the bounds lies inside these convex solids, so an outward normal and
            // the way from there to a corner point to the same side.
            EXPECT_GT(Math::Dot(triangle.normal, triangle.a - BoundsOf(solid).center), 0.0f);
        }
    }
}

/// One unit box about its own origin.
class OneBox final : public PieceSource {
public:
    Bounds GetBounds() const override { return {Math::kZero, Math::kOne}; }
    // The region is ignored: a source may hand out pieces beyond what was asked for.
    void Collect(const Bounds& region, std::vector<Convex>& pieces) const override {
        pieces.emplace_back(Box{Math::kZero, glm::mat3(1.0f), Math::kOne});
    }
};

TEST(Shapes, ACopiedOrMovedShapeKeepsItsPieceOrItsPose) {
    const Ray alongX(Math::kZero, Math::kRight);
    const auto distance = [&alongX](const Shape& shape) {
        // A miss becomes -1, which no expected distance comes near.
        return shape.Raycast(alongX, 100).value_or(Impact{-1.0f}).distance;
    };
    // Turned a quarter, so that the ray meets an edge: a pose read as a piece, or lost, would say otherwise.
    const Shape sourced(std::make_shared<OneBox>(), Math::Compose({10, 0, 0}, Math::FromEuler(0, 45, 0), Math::kOne));
    const Shape single(Capsule::Sphere({5, 0, 0}, 1.0f));
    // Turned by 45 degrees, the box reaches sqrt(2) towards the ray, so the hit is at 10 - 1.414 =
    // 8.586. Unturned it would be at 9.
    const float atEdge = 10.0f - std::sqrt(2.0f);
    ASSERT_NEAR(distance(sourced), atEdge, 1e-4f);
    ASSERT_NEAR(distance(single), 4.0f, 1e-4f);

    Shape copy = sourced;
    EXPECT_NEAR(distance(copy), atEdge, 1e-4f);
    // The assignments go from a source to a single piece and back, so what the target held before
    // has to be given up both times.
    copy = single;
    EXPECT_NEAR(distance(copy), 4.0f, 1e-4f);
    EXPECT_NE(copy.SinglePiece(), nullptr);
    copy = sourced;
    EXPECT_NEAR(distance(copy), atEdge, 1e-4f);
    EXPECT_EQ(copy.SinglePiece(), nullptr);

    Shape moved = std::move(copy);
    EXPECT_NEAR(distance(moved), atEdge, 1e-4f);
    // The moved-from shape is given a new value before it is used again.
    copy = Shape(single);
    moved = std::move(copy);
    EXPECT_NEAR(distance(moved), 4.0f, 1e-4f);
}

} // namespace
} // namespace Fenwyr::Engine::Collision

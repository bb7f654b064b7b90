/*
 * Answers ray, sweep, overlap and nearest-point queries against a collider's geometry at its pose.
 * A shape of one piece passes the query straight to that piece. A shape with a source carries the
 * region into the source's space, collects pieces there and brings them back into world space to
 * be tested. Searches through a source go in stages, and all of them share one static list, so
 * queries must not run at the same time, and a stage must finish with its pieces before the next
 * begins.
 */
#include "engine/physics/shapes/shape.hpp"

#include "engine/physics/shapes/separation.hpp"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace Fenwyr::Engine::Collision {
namespace {

/// Covers the rounding in bounds, which for a flat floor have no thickness of their own.
constexpr float kPadding = 0.01f;

// A search through many pieces starts small and widens, so that a huge query seldom touches them all.
constexpr float kFirstReach = 2.0f;
constexpr float kReachGrowth = 4.0f;

/// The pieces of a region, valid until the next call.
const std::vector<Convex>& PiecesIn(const Shape& shape, const Bounds& region) {
    static std::vector<Convex> s_pieces;
    s_pieces.clear();
    shape.Collect({region.center, region.extents + kPadding}, s_pieces);
    return s_pieces;
}

} // namespace

// The piece is stored even when it lies outside the world; `_isEmpty` is what keeps it out of
// queries.
Shape::Shape(const Convex& piece) : _bounds(BoundsOf(piece)), _isEmpty(!IsInWorld(_bounds)), _piece(piece) {}

Shape::Shape(std::shared_ptr<const PieceSource> source, const Matrix4& toWorld) : _source(std::move(source)) {
    constexpr float kLeastVolume = 1e-12f;
    if (_source) {
        // The union starts out holding a piece, so the pose has to be constructed in its place.
        // Without a source this is skipped, and the shape stays an empty piece.
        std::construct_at(&_toWorld, toWorld);
        _isTurnedOrScaled = glm::mat3(toWorld) != glm::mat3(1.0f);
        _bounds = _source->GetBounds().Transformed(toWorld);
        // `Collect` inverts the pose, which a matrix that flattens space does not allow: a scale
        // of zero on one axis gives a determinant of zero. Mirrored poses have a negative one and
        // remain usable.
        _isEmpty = !IsInWorld(_bounds) || std::abs(glm::determinant(glm::mat3(toWorld))) < kLeastVolume;
    }
}

Shape::Shape(const Shape& other) : _source(other._source) {
    CopyGeometry(other);
}

Shape::Shape(Shape&& other) noexcept : _source(std::move(other._source)) {
    CopyGeometry(other);
    // Having lost its source, the other would take its stored pose for a piece, so it is made
    // empty. A shape of one piece is merely copied, and the other keeps its own.
    if (_source) {
        other.Clear();
    }
}

Shape& Shape::operator=(const Shape& other) {
    if (this != &other) {
        _source = other._source;
        CopyGeometry(other);
    }
    return *this;
}

Shape& Shape::operator=(Shape&& other) noexcept {
    // Moving a shape onto itself would otherwise end in `Clear` and lose it.
    if (this != &other) {
        _source = std::move(other._source);
        CopyGeometry(other);
        if (_source) {
            other.Clear();
        }
    }
    return *this;
}

void Shape::CopyGeometry(const Shape& other) {
    _bounds = other._bounds;
    _isEmpty = other._isEmpty;
    _isTurnedOrScaled = other._isTurnedOrScaled;
    // This shape has the other's source by now, which tells which of the two it holds.
    if (_source) {
        // The union may hold the other kind at this point, so the member is constructed afresh,
        // not assigned.
        std::construct_at(&_toWorld, other._toWorld);
    } else {
        std::construct_at(&_piece, other._piece);
    }
}

void Shape::Clear() {
    _source.reset();
    _bounds = {};
    _isEmpty = true;
    _isTurnedOrScaled = false;
    std::construct_at(&_piece);
}

void Shape::Collect(const Bounds& region, std::vector<Convex>& pieces) const {
    if (_isEmpty || !_bounds.Intersects(region)) {
        return;
    }
    if (!_source) {
        pieces.push_back(_piece);
        return;
    }
    // The list may already hold pieces from other shapes; only those added after this point are
    // still in the source's space.
    const std::size_t first = pieces.size();
    if (!_isTurnedOrScaled) {
        // A shape moved to x = 10 and asked about x = 12 asks its source about x = 2, then moves
        // what it gets by 10.
        _source->Collect({region.center - _toWorld[3], region.extents}, pieces);
        for (std::size_t index = first; index < pieces.size(); ++index) {
            Move(pieces[index], _toWorld[3]);
        }
        return;
    }
    const Matrix4 toWorld(_toWorld);
    // Bounds cannot turn, so a turned region becomes a larger one in the source's space and may
    // bring extra pieces, which the contract allows.
    _source->Collect(region.Transformed(glm::affineInverse(toWorld)), pieces);
    for (std::size_t index = first; index < pieces.size(); ++index) {
        Transform(pieces[index], toWorld);
    }
}

// Walks the mover's path in strides, collects the pieces around each stretch and stops at the
// first stretch with an impact. `cast` measures from the start of the path, not of the stretch.
template <typename Cast>
std::optional<Impact> Shape::March(const Bounds& mover, const Vector3& direction, float maxDistance, Cast cast) const {
    if (_isEmpty) {
        return std::nullopt;
    }
    if (!_source) {
        return cast(_piece, maxDistance);
    }
    const Ray path(mover.center, direction);
    // Growing the shape's bounds by the mover's size lets the mover be followed as a single point.
    const Bounds reach{_bounds.center, _bounds.extents + mover.extents + kPadding};
    // Only the level part of a stride makes its bounds hold more ground, so a plumb line takes long strides.
    constexpr float kLevelStride = 4.0f;
    constexpr float kLeastSlant = 0.02f;
    // A small mover going level takes strides of 4, one going straight down 4 / 0.02 = 200. A
    // mover larger than 4 strides at least its own size, so that successive regions do not mostly
    // repeat each other.
    const float stride = std::max(kLevelStride, Math::Length(mover.extents)) /
                         std::max(Math::Length(Math::Flattened(direction)), kLeastSlant);
    for (float from = reach.Raycast(path).value_or(Math::kInfinity); from <= maxDistance; from += stride) {
        const float to = std::min(from + stride, maxDistance);
        const Bounds region{path.PointAt(0.5f * (from + to)),
                            glm::abs(direction) * (0.5f * (to - from)) + mover.extents};
        std::optional<Impact> first;
        for (const Convex& piece : PiecesIn(*this, region)) {
            // Looking no further than `to` matters because a long piece may be hit beyond this
            // stretch, where a nearer piece not yet collected could come first. After an impact,
            // only pieces at least as near can replace it.
            const std::optional<Impact> impact = cast(piece, first ? first->distance : to);
            first = impact ? impact : first;
        }
        // A straight path that has left the bounds cannot enter them again.
        if (first || !reach.Contains(path.PointAt(to))) {
            return first;
        }
    }
    return std::nullopt;
}

std::optional<Impact> Shape::Raycast(const Ray& ray, float maxDistance) const {
    const auto cast = [&ray](const Convex& piece, float reach) { return Collision::Raycast(ray, reach, piece); };
    return March({ray.origin, Math::kZero}, ray.direction, maxDistance, cast);
}

std::optional<Impact> Shape::Sweep(const Convex& probe, const Vector3& direction, float maxDistance) const {
    const auto cast = [&](const Convex& piece, float reach) {
        return Collision::Sweep(probe, direction, reach, piece);
    };
    return March(BoundsOf(probe), direction, maxDistance, cast);
}

bool Shape::Overlaps(const Convex& probe) const {
    const Bounds region = BoundsOf(probe);
    if (_isEmpty || !_bounds.Intersects(region)) {
        return false;
    }
    if (!_source) {
        return Collision::Overlaps(probe, _piece);
    }
    const auto overlapsProbe = [&probe](const Convex& piece) { return Collision::Overlaps(probe, piece); };
    const float widest = std::max({region.extents.x, region.extents.y, region.extents.z});
    // A probe 100 wide each way from its centre tries reaches of 2, 8 and 32 before its whole
    // region. The small regions can only settle a yes; a no needs the full search at the end.
    for (float reach = kFirstReach; reach < widest; reach *= kReachGrowth) {
        const Bounds nearby{_bounds.ClosestPoint(region.center), Vector3(reach)};
        if (std::ranges::any_of(PiecesIn(*this, nearby), overlapsProbe)) {
            return true;
        }
    }
    return std::ranges::any_of(PiecesIn(*this, region), overlapsProbe);
}

bool Shape::Overlaps(const Shape& other) const {
    if (const Convex* piece = other.SinglePiece()) {
        return Overlaps(*piece);
    }
    if (const Convex* piece = SinglePiece()) {
        return other.Overlaps(*piece);
    }
    // Triangles do not touch each other, so the smaller of two meshes counts as its bounds.
    const bool isSmaller = Math::SqrLength(_bounds.extents) < Math::SqrLength(other._bounds.extents);
    const Shape& small = isSmaller ? *this : other;
    const Shape& large = isSmaller ? other : *this;
    // `SinglePiece` is null for an empty shape as well, so emptiness still has to be ruled out:
    // here for the small one, inside `Overlaps` for the large.
    return !small._isEmpty && large.Overlaps(Box{small._bounds.center, glm::mat3(1.0f), small._bounds.extents});
}

Vector3 Shape::ClosestPoint(const Vector3& point) const {
    if (_isEmpty || !IsInWorld(point)) {
        return point;
    }
    // A cube of this half size around the point holds all of the shape's bounds, which guarantees
    // that the search ends.
    const float furthest = Math::Distance(point, _bounds.center) + Math::Length(_bounds.extents);
    Vector3 nearest = point;
    float least = Math::kInfinity;
    // If the first reach of 2 turns up a piece 5 away, the next reach is 5, not 8: enough to show
    // whether anything is nearer.
    for (float reach = kFirstReach;; reach = std::min(reach * kReachGrowth, least)) {
        for (const Convex& piece : PiecesIn(*this, {point, Vector3(reach)})) {
            const Vector3 candidate = Collision::ClosestPoint(piece, point);
            if (Math::Distance(candidate, point) < least) {
                least = Math::Distance(candidate, point);
                nearest = candidate;
            }
        }
        // Pieces not yet collected lie further away than `reach`, so they cannot beat a candidate
        // within it.
        if (least <= reach || reach >= furthest) {
            return nearest;
        }
    }
}

} // namespace Fenwyr::Engine::Collision

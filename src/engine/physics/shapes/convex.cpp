/*
 * Builds capsules, boxes and triangles, and finds the bounds of a piece, shifts it, transforms it
 * or cuts it into triangles. Each function that takes a `Convex` tries the capsule, then the box,
 * and takes what remains for a triangle, so a further alternative would make `std::get` throw.
 * Normals come from the order of a triangle's corners, which the code that cuts up or mirrors a
 * shape has to keep.
 */
#include "engine/physics/shapes/convex.hpp"

#include <algorithm>

namespace Fenwyr::Engine::Collision {
namespace {

// Cuts the quad along the diagonal from a to c, and both halves keep its winding. Where two
// corners meet, as at a capsule's poles, the half without area is dropped.
void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, std::vector<Triangle>& triangles) {
    for (const Triangle& half : {Triangle::Between(a, b, c), Triangle::Between(a, c, d)}) {
        if (half.normal != Math::kZero) {
            triangles.push_back(half);
        }
    }
}

void TriangulateBox(const Box& box, std::vector<Triangle>& triangles) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto reach = [&](int step) { return box.axes[(axis + step) % 3] * box.halfSize[(axis + step) % 3]; };
        for (const float side : {1.0f, -1.0f}) {
            const Vector3 middle = box.center + reach(0) * side;
            // `across` turns round together with the side, so that the cross product of `across`
            // and `along` points out of the box on both sides. This needs right-handed axes. In a
            // box without depth the four side faces have no area and vanish, leaving front and
            // back.
            const Vector3 across = reach(1) * side;
            const Vector3 along = reach(2);
            AddQuad(middle - across - along, middle + across - along, middle + across + along, middle - across + along,
                    triangles);
        }
    }
}

void TriangulateCapsule(const Capsule& capsule, std::vector<Triangle>& triangles) {
    constexpr int kSides = 12;
    // Latitude 0 stands here twice: the third ring lies around `a` and the fourth around `b`, and
    // the strip between them is the straight wall.
    constexpr std::array kLatitudes{-90.0f, -45.0f, 0.0f, 0.0f, 45.0f, 90.0f};
    const Quaternion upright = Math::FromToRotation(Math::kUp, capsule.b - capsule.a);
    const auto vertex = [&](std::size_t ring, int side) {
        const Quaternion turn = Math::FromEuler(-kLatitudes[ring], 360.0f * static_cast<float>(side) / kSides, 0.0f);
        return (ring < kLatitudes.size() / 2 ? capsule.a : capsule.b) +
               upright * turn * Math::kForward * capsule.radius;
    };
    for (std::size_t ring = 0; ring + 1 < kLatitudes.size(); ++ring) {
        for (int side = 0; side < kSides; ++side) {
            AddQuad(vertex(ring, side), vertex(ring, side + 1), vertex(ring + 1, side + 1), vertex(ring + 1, side),
                    triangles);
        }
    }
}

void TransformBox(Box& box, const Matrix4& matrix) {
    box.center = Math::TransformPoint(matrix, box.center);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 stretched = Math::TransformVector(matrix, box.axes[axis]);
        box.halfSize[axis] *= Math::Length(stretched);
        box.axes[axis] = Math::Normalized(stretched);
    }
    // A mirror would leave the axes left-handed and turn the normals of `TriangulateBox` inwards.
    // The cross product makes the third axis right-handed again, and its half size still has the
    // stretch measured above.
    box.axes[2] = Math::Cross(box.axes[0], box.axes[1]);
}

} // namespace

Capsule Capsule::Around(const Vector3& center, const Vector3& axis, float radius, float height) {
    // The height includes both caps: with height 2 and radius 0.5 the ends lie 0.5 from the centre
    // and the tips 1, given an axis of length 1. A height below twice the radius leaves a sphere.
    const Vector3 half = axis * std::max(0.5f * height - radius, 0.0f);
    return {center - half, center + half, radius};
}

Box Box::Flat(const Vector2& center, const Vector2& size, float radians) {
    const Vector3 right(std::cos(radians), std::sin(radians), 0.0f);
    const Vector3 up(-right.y, right.x, 0.0f);
    return {Math::FromXY(center), glm::mat3(right, up, Math::kForward), Math::FromXY(glm::abs(size) * 0.5f)};
}

Triangle Triangle::Between(const Vector3& a, const Vector3& b, const Vector3& c) {
    constexpr float kLeastArea = 1e-7f;
    const Vector3 area = Math::Cross(b - a, c - a);
    const float length = Math::Length(area);
    // The cross product's length is twice the area. A triangle too thin for a reliable direction
    // gets a zero normal, which also avoids dividing by zero.
    return {a, b, c, length > kLeastArea ? area * (1.0f / length) : Math::kZero};
}

Bounds BoundsOf(const Convex& piece) {
    if (const auto* capsule = std::get_if<Capsule>(&piece)) {
        return {(capsule->a + capsule->b) * 0.5f, glm::abs(capsule->b - capsule->a) * 0.5f + capsule->radius};
    }
    if (const auto* box = std::get_if<Box>(&piece)) {
        // Adds up how far each half axis reaches along the world axes. A square of half size 1
        // turned by 45 degrees reaches 0.707 + 0.707 = 1.414 in X and in Y.
        return {box->center, glm::abs(box->axes[0]) * box->halfSize.x + glm::abs(box->axes[1]) * box->halfSize.y +
                                 glm::abs(box->axes[2]) * box->halfSize.z};
    }
    const auto& triangle = std::get<Triangle>(piece);
    return Bounds::FromMinMax(glm::min(triangle.a, glm::min(triangle.b, triangle.c)),
                              glm::max(triangle.a, glm::max(triangle.b, triangle.c)));
}

void Move(Convex& piece, const Vector3& offset) {
    if (auto* capsule = std::get_if<Capsule>(&piece)) {
        *capsule = capsule->Moved(offset);
    } else if (auto* box = std::get_if<Box>(&piece)) {
        box->center += offset;
    } else {
        // A shift does not turn the triangle, so its normal stays valid.
        auto& triangle = std::get<Triangle>(piece);
        triangle.a += offset;
        triangle.b += offset;
        triangle.c += offset;
    }
}

void Transform(Convex& piece, const Matrix4& matrix) {
    const auto place = [&matrix](const Vector3& point) { return Math::TransformPoint(matrix, point); };
    if (auto* capsule = std::get_if<Capsule>(&piece)) {
        *capsule = {place(capsule->a), place(capsule->b), capsule->radius * Math::Length(Vector3(matrix[0]))};
    } else if (auto* box = std::get_if<Box>(&piece)) {
        TransformBox(*box, matrix);
    } else {
        auto& triangle = std::get<Triangle>(piece);
        // A mirror turns the corners' order round, which would swap front and back.
        if (glm::determinant(glm::mat3(matrix)) < 0.0f) {
            std::swap(triangle.b, triangle.c);
        }
        // The normal is worked out anew from the placed corners, because an uneven scale would
        // tilt a transformed one.
        triangle = Triangle::Between(place(triangle.a), place(triangle.b), place(triangle.c));
    }
}

void Triangulate(const Convex& piece, std::vector<Triangle>& triangles) {
    if (const auto* capsule = std::get_if<Capsule>(&piece)) {
        TriangulateCapsule(*capsule, triangles);
    } else if (const auto* box = std::get_if<Box>(&piece)) {
        TriangulateBox(*box, triangles);
    } else {
        // Added as it is, even with a zero normal, unlike the halves in `AddQuad`.
        triangles.push_back(std::get<Triangle>(piece));
    }
}

} // namespace Fenwyr::Engine::Collision

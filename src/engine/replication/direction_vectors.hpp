#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/saving/bytes.hpp"

#include <cstdint>

namespace Fenwyr::Engine {

/// A 2D direction in two bytes, each a component in hundredths, cut toward zero.
struct DirectionVector2 {
    std::int8_t x = 0;
    std::int8_t y = 0;

    static DirectionVector2 FromVector(Vector2 direction);
    Vector2 ToVector() const;

    void Serialize(ByteWriter& writer) const { writer.Write(x, y); }
    void Deserialize(ByteReader& reader) { reader.Read(x, y); }
    bool operator==(const DirectionVector2&) const = default;
};

/// A 3D direction in three bytes, each a component in hundredths, cut toward zero.
struct DirectionVector3 {
    std::int8_t x = 0;
    std::int8_t y = 0;
    std::int8_t z = 0;

    static DirectionVector3 FromVector(Vector3 direction);
    Vector3 ToVector() const;

    void Serialize(ByteWriter& writer) const { writer.Write(x, y, z); }
    void Deserialize(ByteReader& reader) { reader.Read(x, y, z); }
    bool operator==(const DirectionVector3&) const = default;
};

} // namespace Fenwyr::Engine

namespace Fenwyr {
using Engine::DirectionVector2;
using Engine::DirectionVector3;
} // namespace Fenwyr

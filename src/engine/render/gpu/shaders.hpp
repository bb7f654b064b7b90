#pragma once

#include "engine/render/gpu/gl_object.hpp"

#include <map>
#include <utility>

namespace Fenwyr::Engine {

enum class ShaderKind : std::uint8_t { Mesh, Shadow, Flat, Sky, Composite };

/// The switches that a program is compiled with, so that nothing pays for what it does not use.
namespace ShaderFeature {
enum : unsigned {
    Skinned = 1 << 0,
    Textured = 1 << 1,
    Cutout = 1 << 2,
    Unlit = 1 << 3,
    Water = 1 << 4,
    Faceted = 1 << 5,
    Glossy = 1 << 6,
    Shadows = 1 << 7,
    Soft = 1 << 8,
    DepthOnly = 1 << 9,
};
} // namespace ShaderFeature

/// A linked program and the places of its uniforms; one that it lacks is -1, which the device ignores.
struct Program {
    GlObject object;
    int viewProjection = -1;
    int color = -1;
    int emission = -1;
    int uvTransform = -1;
    int surface = -1;
};

/// Compiles each program when it is first used.
class Shaders {
public:
    /// Makes the program current. One that does not compile is logged and draws nothing.
    const Program& Use(ShaderKind kind, unsigned features = 0);

private:
    std::map<std::pair<ShaderKind, unsigned>, Program> _programs;
    const Program* _current = nullptr;
};

} // namespace Fenwyr::Engine

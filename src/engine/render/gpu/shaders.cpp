/*
 * Builds programs from shared texts and feature switches, and keeps each under its kind and
 * feature bits. Use looks a pair up, has Link build it the first time, and switches the device
 * only when the program differs from the last one. That saving relies on `_current` matching the
 * device, so a program made current elsewhere would go unnoticed.
 */
#include "engine/render/gpu/shaders.hpp"

#include "engine/base/log.hpp"
#include "engine/render/gpu/gpu_texture.hpp"
#include "engine/render/gpu/shader_sources.hpp"

#include <GLES3/gl3.h>

#include <array>
#include <string>

namespace Fenwyr::Engine {
namespace {

using namespace ShaderSources;

// In the order of the `ShaderFeature` bits.
constexpr const char* kFeatureNames[] = {"SKINNED", "TEXTURED", "CUTOUT",  "UNLIT", "WATER",
                                         "FACETED", "GLOSSY",   "SHADOWS", "SOFT",  "DEPTH_ONLY"};

// Samplers start at unit 0, and a draw fails if two of different types share a unit, as
// `uColorMap` and `uShadows` would. Fixed units also let a bound texture serve every program.
constexpr std::pair<const char*, TextureUnit> kSamplers[] = {{"uColorMap", TextureUnit::Color},
                                                             {"uShadows", TextureUnit::Shadows},
                                                             {"uBones", TextureUnit::Bones},
                                                             {"uSceneDepth", TextureUnit::SceneDepth},
                                                             {"uNoise", TextureUnit::Noise}};

/// The vertex and the fragment stage.
std::pair<const char*, const char*> StagesOf(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::Mesh:
        return {kMeshVertex, kMeshFragment};
    case ShaderKind::Shadow:
        return {kMeshVertex, kShadowFragment};
    case ShaderKind::Flat:
        return {kFlatVertex, kFlatFragment};
    case ShaderKind::Sky:
        return {kFullScreenVertex, kSkyFragment};
    case ShaderKind::Composite:
        break;
    }
    return {kFullScreenVertex, kCompositeFragment};
}

// The version has to be the very first line, and the defines must come before the text that tests
// them. Features of 3 define SKINNED and TEXTURED.
std::string Preamble(unsigned features) {
    std::string text = "#version 300 es\n";
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if ((features >> bit & 1u) != 0) {
            text += fmt::format("#define {}\n", kFeatureNames[bit]);
        }
    }
    return text + kCommon;
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        Log::Error("Shaders", "A shader does not compile: {}", reason.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program. A stage that
    // failed is attached too, so linking then fails and Link reports it as well.
    glDeleteShader(shader);
}

Program Link(ShaderKind kind, unsigned features) {
    Program program{GlObject(GlObject::Kind::Program)};
    const GLuint id = program.object.Id();
    const auto [vertex, fragment] = StagesOf(kind);
    AttachStage(id, GL_VERTEX_SHADER, Preamble(features) + vertex);
    AttachStage(id, GL_FRAGMENT_SHADER, Preamble(features) + kFragmentCommon + fragment);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        Log::Error("Shaders", "A program does not link: {}", reason.data());
        // The empty program is stored like any other, so a broken one is logged once and not
        // rebuilt on each use.
        return {};
    }
    // glUniform1i writes to the current program, so this has to come first. Use does not count on
    // it and sets the program again for a new entry.
    glUseProgram(id);
    for (const auto& [name, unit] : kSamplers) {
        glUniform1i(glGetUniformLocation(id, name), static_cast<GLint>(unit));
    }
    program.viewProjection = glGetUniformLocation(id, "uViewProjection");
    program.color = glGetUniformLocation(id, "uColor");
    program.emission = glGetUniformLocation(id, "uEmission");
    program.uvTransform = glGetUniformLocation(id, "uUvTransform");
    program.surface = glGetUniformLocation(id, "uSurface");
    return program;
}

} // namespace

const Program& Shaders::Use(ShaderKind kind, unsigned features) {
    const auto [entry, isNew] = _programs.try_emplace({kind, features});
    if (isNew) {
        entry->second = Link(kind, features);
    }
    if (_current != &entry->second) {
        // A map never moves its entries when others are added, so this pointer and the returned
        // reference stay valid.
        _current = &entry->second;
        glUseProgram(_current->object.Id());
    }
    return *_current;
}

} // namespace Fenwyr::Engine

#pragma once

/// The GLSL text of the programs. Each stage is `kCommon` and its own text, after the defines of its features.
namespace Fenwyr::Engine::ShaderSources {

extern const char* const kCommon;
/// Also goes before every fragment stage.
extern const char* const kFragmentCommon;

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowFragment;
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;
extern const char* const kFullScreenVertex;
extern const char* const kSkyFragment;
extern const char* const kCompositeFragment;

} // namespace Fenwyr::Engine::ShaderSources

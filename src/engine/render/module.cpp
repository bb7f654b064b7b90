/*
 * Connects drawing to the rest of the engine through one function, which only registers things and
 * draws nothing itself. Component types go to the type registry, the importer for glTF models to
 * `Content`, and three callbacks to phases of `Frame`. From then on the frame loop drives drawing
 * through those callbacks.
 */
#include "engine/render/module.hpp"

#include "engine/assets/content.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame/frame_hooks.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/renderers/lod_group.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/model_importer.hpp"
#include "engine/render/renderers/particle_system.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/renderers/tilemap.hpp"
#include "engine/render/renderers/world_text.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/world/environment.hpp"
#include "engine/render/world/light.hpp"
#include "engine/render/world/post_processing.hpp"
#include "engine/render/world/terrain.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {

void InstallRender() {
    RegisterTypes<Camera, Light, Environment, Terrain, PostProcessVolume, PostProcessLayer>();
    RegisterTypes<MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, LineRenderer, Tilemap, ParticleSystem, WorldText,
                  LodGroup>();
    // Both extensions share one importer: `ImportModel` gets the key and leaves it to
    // `ModelData::Load` to read either form.
    Content::RegisterNodeImporter(".glb", &ImportModel);
    Content::RegisterNodeImporter(".gltf", &ImportModel);

    Frame::On(Phase::Draw).Add(&BeginOverlay);
    Frame::On(Phase::Present).Add(&DrawAndPresent);
    Frame::On(Phase::Shutdown).Add(&Screen::Close);
}

} // namespace Fenwyr::Engine

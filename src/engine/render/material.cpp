/*
 * Turns the materials of a model file into the engine's own and hands them out per part of a mesh.
 * They are loaded through the resource cache under the model's key, and each mesh part gets a
 * pointer into that shared set, or the plain material where it has none.
 */
#include "engine/render/material.hpp"

#include "engine/assets/model_data.hpp"
#include "engine/assets/resource.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/render/texture.hpp"

namespace Fenwyr::Engine {
namespace {

// The file gives roughness, which is the reverse of smoothness: 0.3 becomes 0.7.
Material Convert(const ModelMaterial& source) {
    Material material;
    material.color = source.color;
    material.shading = source.unlit ? Shading::Unlit : Shading::Lit;
    if (source.alpha != ModelMaterial::Alpha::Opaque) {
        material.blending = source.alpha == ModelMaterial::Alpha::Mask ? Blending::Cutout : Blending::Fade;
    }
    material.emission = source.emission;
    material.smoothness = 1.0f - source.roughness;
    material.alphaCutoff = source.alphaCutoff;
    material.doubleSided = source.doubleSided;
    return material;
}

/// The materials of one model file, shared so that all copies of the model batch together.
struct ModelMaterials {
    std::vector<Material> materials;

    static Result<std::shared_ptr<ModelMaterials>> Load(std::string_view key) {
        const Result<std::shared_ptr<ModelData>> loaded = ModelData::Load(key);
        if (!loaded) {
            return Failure{loaded.Reason()};
        }
        const ModelData& model = **loaded;
        auto converted = std::make_shared<ModelMaterials>();
        // One slot for each picture, filled on first use, so materials with the same picture share
        // one texture and unused pictures are never made.
        std::vector<std::shared_ptr<Texture>> textures(model.pictures.size());
        for (const ModelMaterial& source : model.materials) {
            Material& material = converted->materials.emplace_back(Convert(source));
            if (source.picture >= 0) {
                std::shared_ptr<Texture>& texture = textures[source.picture];
                if (!texture) {
                    texture = std::make_shared<Texture>(model.pictures[source.picture], Texture::Usage::Surface);
                }
                material.texture = texture;
            }
        }
        return converted;
    }
};

} // namespace

const std::shared_ptr<Material>& Material::Plain() {
    // One instance for all users, so a change made through this pointer shows everywhere.
    static const auto s_plain = std::make_shared<Material>();
    return s_plain;
}

std::vector<std::shared_ptr<Material>> Material::OfMesh(const MeshData& mesh) {
    // A mesh that comes from no model gives an empty list, not a list of plain materials.
    if (mesh.modelKey.empty()) {
        return {};
    }
    const Result<std::shared_ptr<ModelMaterials>> model = Resources::Get<ModelMaterials>(mesh.modelKey);
    std::vector<std::shared_ptr<Material>> materials;
    for (const SubMesh& part : mesh.subMeshes) {
        // Covers a model that failed to load as well as a part without a valid material index.
        const bool hasOne = model && part.material >= 0 && part.material < std::ssize((*model)->materials);
        // Points at one material but shares ownership of the whole set, which stays alive while
        // any part uses it. The vector must not grow after loading, or these pointers would
        // dangle. There is one entry for each part, in the same order.
        materials.push_back(hasOne ? std::shared_ptr<Material>(*model, &(*model)->materials[part.material]) : Plain());
    }
    return materials;
}

void Material::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("shading", shading);
    fields.Add("blending", blending);
    fields.Add("texture", texture);
    fields.Add("textureScale", textureScale);
    fields.Add("textureOffset", textureOffset);
    fields.Add("emission", emission);
    fields.Add("smoothness", smoothness);
    fields.Add("alphaCutoff", alphaCutoff);
    fields.Add("doubleSided", doubleSided);
}

} // namespace Fenwyr::Engine

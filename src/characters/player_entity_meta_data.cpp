/*
 * Resolves which entity template a character is played as and builds a still preview of it. A
 * character's entity id may name metadata or an entity directly; the lookups try the metadata's
 * own template first and then the registered entities. InstantiateModel copies the template while
 * inactive, applies the metadata, activates the copy and then switches its behaviour off.
 * SetupModelBodyParts is a separate step, run on the returned model to apply the character's
 * chosen looks.
 */
#include "characters/player_entity_meta_data.hpp"

#include "characters/player_character.hpp"
#include "core/assets/addressable_assets_manager.hpp"
#include "core/assets/asset_components.hpp"
#include "core/dev_ext_utils.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_blendshape_component.hpp"
#include "entities/player/components/player_character_body_part_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/related_data.hpp"
#include "models/base_character_model.hpp"

namespace Fenwyr {
namespace {

// Null when the entity id names an entity directly rather than metadata.
const PlayerCharacterEntityMetaData* MetaDataOf(const IPlayerCharacterData& data) {
    return GameInstance::PlayerCharacterEntityMetaDataList.ValueOr(data.EntityId());
}

/// An inactive copy of the character's entity template, or null.
BasePlayerCharacterEntity* CopyTemplate(const IPlayerCharacterData& data, std::optional<int>& metaDataId) {
    // Copies start inactive so that metadata can be applied before their components come to life.
    const Engine::Placement inactive{.active = false};
    if (const auto reference = TryGetEntityTemplateReference(data, metaDataId)) {
        if (const auto* loaded = AddressableAssetsManager::GetOrLoadAsset<BasePlayerCharacterEntity>(*reference)) {
            BasePlayerCharacterEntity& copy = Engine::Instantiate(*loaded, inactive);
            // The copy carries the reference it was loaded through, for the releaser to work with.
            // A copy of a direct template has no such reference and gets no releaser.
            copy.GetNode().AddComponent<AssetReferenceReleaser>().Setup(*reference);
            return &copy;
        }
    }
    // Reached when there is no reference and also when the referenced asset gave no entity, so a
    // direct template serves as the fallback for both.
    const BasePlayerCharacterEntity* direct = TryGetEntityTemplate(data, metaDataId);
    return direct ? &Engine::Instantiate(*direct, inactive) : nullptr;
}

// Makes the copy inert: it stands for neither the local player nor a remote one, so the objects
// meant for either view are hidden.
void DisableBehaviours(BasePlayerCharacterEntity& entity) {
    // Inactive children are included, or a behaviour on a hidden child would start enabled if that
    // child were shown later.
    for (auto* behaviour : entity.FindAllInChildren<Engine::NetworkBehaviour>(Engine::Inactive::Include)) {
        behaviour->SetEnabled(false);
    }
    for (const auto* objects : {&entity.ownerObjects, &entity.nonOwnerObjects}) {
        for (Engine::Node* object : *objects) {
            // Entries in these lists may be left empty.
            if (object) {
                object->Deactivate();
            }
        }
    }
}

} // namespace

void PlayerCharacterEntityMetaData::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("entityTemplate", entityTemplate);
    fields.Add("entityTemplateReference", entityTemplateReference);
    fields.Add("characterDatabases", characterDatabases);
    fields.Add("controllerTemplate", controllerTemplate);
    fields.Add("controllerTemplateReference", controllerTemplateReference);
    fields.Add("race", race);
    fields.Add("overrideFpsModel", overrideFpsModel);
    fields.Add("fpsModelTemplate", fpsModelTemplate);
    fields.Add("fpsModelTemplateReference", fpsModelTemplateReference);
    fields.Add("fpsModelPositionOffsets", fpsModelPositionOffsets);
    fields.Add("fpsModelRotationOffsets", fpsModelRotationOffsets);
}

void PlayerCharacterEntityMetaData::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    // Registers the classes named here, so that they are known even if nothing else refers to
    // them.
    RelatedData::Register(characterDatabases);
}

int PlayerCharacterEntityMetaData::GetPlayerCharacterEntityHashAssetId() const {
    // The reference wins over the direct template, the same preference that CopyTemplate has.
    if (entityTemplateReference.IsValid()) {
        return entityTemplateReference.HashAssetId();
    }
    return entityTemplate ? entityTemplate->HashAssetId() : 0;
}

void PlayerCharacterEntityMetaData::Setup(BasePlayerCharacterEntity& entity) {
    // The id is written before the extension methods run, so they can already rely on it.
    entity.metaDataId = DataId();
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "Setup", entity);
}

inline namespace PlayerCharacterDataExtensions {

BasePlayerCharacterEntity* TryGetEntityTemplate(const IPlayerCharacterData& data, std::optional<int>& metaDataId) {
    // Runs even when the metadata has a template of its own, because this call is also what fills
    // `metaDataId`.
    const int hashAssetId = GameInstance::GetPlayerCharacterEntityHashAssetId(data.EntityId(), metaDataId);
    if (const PlayerCharacterEntityMetaData* metaData = MetaDataOf(data); metaData && metaData->entityTemplate) {
        return metaData->entityTemplate;
    }
    // Null when the hash is not registered either.
    return GameInstance::PlayerCharacterEntities.ValueOr(hashAssetId);
}

std::optional<AssetReferenceBasePlayerCharacterEntity> TryGetEntityTemplateReference(const IPlayerCharacterData& data,
                                                                                     std::optional<int>& metaDataId) {
    const int hashAssetId = GameInstance::GetPlayerCharacterEntityHashAssetId(data.EntityId(), metaDataId);
    // An invalid reference in the metadata does not end the search; the registered references are
    // tried next.
    if (const PlayerCharacterEntityMetaData* metaData = MetaDataOf(data);
        metaData && metaData->entityTemplateReference.IsValid()) {
        return metaData->entityTemplateReference;
    }
    const auto* registered = GameInstance::AddressablePlayerCharacterEntities.Find(hashAssetId);
    return registered ? std::optional(*registered) : std::nullopt;
}

BaseCharacterModel* InstantiateModel(const IPlayerCharacterData& data, Engine::Node* parent) {
    std::optional<int> metaDataId;
    BasePlayerCharacterEntity* entity = CopyTemplate(data, metaDataId);
    if (!entity) {
        Engine::Log::Warning("PlayerCharacterDataExtensions",
                             "[InstantiateModel] Cannot find character entity with id: {}", data.EntityId());
        return nullptr;
    }
    // Must come before activation, so that the components start with the metadata in place.
    GameInstance::SetupByMetaData(entity, metaDataId);

    // Creation adds the components that the template leaves out, so it comes before they are switched off.
    Engine::Node& node = entity->GetNode();
    node.Activate();
    DisableBehaviours(*entity);
    // Movement is switched off through its own interface, in addition to the sweep over the
    // network behaviours.
    if (IEntityMovementComponent* movement = entity->Movement()) {
        movement->SetComponentEnabled(false);
    }
    node.SetLayerInChildren(GameAccess::Settings().playerLayer);
    node.SetParent(parent);
    // Comes after SetParent because the pose is relative to the new parent: the copy sits at the
    // parent's origin and keeps its own scale.
    node.SetLocalPose({}, {}, node.LocalScale());

    // Can be null for an entity without a model, in which case no warning is logged.
    BaseCharacterModel* model = entity->CharacterModel();
    if (model) {
        model->DisableIKs = true;
    }
    return model;
}

// Reads only public values, which every client has, so any player's character can be previewed
// this way.
void SetupModelBodyParts(BaseCharacterModel& characterModel, const IPlayerCharacterData& data) {
    for (auto* bodyPart : characterModel.FindAllInChildren<PlayerCharacterBodyPartComponent>()) {
        bodyPart->SetupCharacterModelEvents(characterModel);
        bodyPart->ApplyModelAndColorBySavedData(data.PublicInts());
    }
    for (auto* face : characterModel.FindAllInChildren<PlayerCharacterBlendshapeComponent>()) {
        face->ApplySavedData(data.PublicFloats());
    }
}

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr

#pragma once

#include "core/assets/asset_references.hpp"
#include "gamedata/base_game_data.hpp"

namespace Fenwyr {

class CharacterRace;
class IPlayerCharacterData;
class PlayerCharacter;

/// One way of playing an entity template: with which classes, race, controller and first-person model.
class PlayerCharacterEntityMetaData : public BaseGameData {
public:
    BasePlayerCharacterEntity* entityTemplate = nullptr;
    AssetReferenceBasePlayerCharacterEntity entityTemplateReference;
    std::vector<PlayerCharacter*> characterDatabases;
    Engine::Node* controllerTemplate = nullptr;
    AssetReference controllerTemplateReference;
    CharacterRace* race = nullptr;
    /// The four fields below then replace those of the entity's model manager.
    bool overrideFpsModel = false;
    BaseCharacterModel* fpsModelTemplate = nullptr;
    AssetReferenceBaseCharacterModel fpsModelTemplateReference;
    Vector3 fpsModelPositionOffsets;
    Vector3 fpsModelRotationOffsets;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;

    /// That of the reference, or else of the template, or else 0.
    int GetPlayerCharacterEntityHashAssetId() const;
    void Setup(BasePlayerCharacterEntity& entity);
};

inline namespace PlayerCharacterDataExtensions {

// What the character is played as. `metaDataId` is set when its entity id names metadata.
BasePlayerCharacterEntity* TryGetEntityTemplate(const IPlayerCharacterData& data, std::optional<int>& metaDataId);
std::optional<AssetReferenceBasePlayerCharacterEntity> TryGetEntityTemplateReference(const IPlayerCharacterData& data,
                                                                                     std::optional<int>& metaDataId);

/// A still copy of the character's entity for a preview; null, with a warning, when it has no template.
BaseCharacterModel* InstantiateModel(const IPlayerCharacterData& data, Engine::Node* parent);
/// Gives a preview the body parts and the blend-shape weights that the character has chosen.
void SetupModelBodyParts(BaseCharacterModel& characterModel, const IPlayerCharacterData& data);

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr

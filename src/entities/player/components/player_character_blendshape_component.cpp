/*
 * Shows a player's chosen blend shape weights on a mesh and stores new choices in the player's
 * public floats. Defaults are applied on awake, then replaced by stored values on start and at
 * each later change of those floats. Both directions find a value by the same hashed setting id.
 * The list of current values also sets which option indexes are accepted.
 */
#include "entities/player/components/player_character_blendshape_component.hpp"

#include "characters/player_data.hpp"
#include "core/generic_utils.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "entities/player/base_player_character_entity.hpp"

namespace Fenwyr {

void PlayerCharacterBlendshapeComponent::BlendshapeOption::Describe(Engine::Fields& fields) {
    LookOption::Describe(fields);
    fields.Add("blendshapeName", blendshapeName);
    fields.Add("defaultValue", defaultValue);
    fields.Add("minValue", minValue);
    fields.Add("maxValue", maxValue);
}

// Names the same fields as Describe, but with the option's own four ahead of the shared ones.
void PlayerCharacterBlendshapeComponent::BlendshapeOption::DescribeFormerOrder(Engine::Fields& fields) {
    fields.Add("blendshapeName", blendshapeName);
    fields.Add("defaultValue", defaultValue);
    fields.Add("minValue", minValue);
    fields.Add("maxValue", maxValue);
    LookOption::Describe(fields);
}

void PlayerCharacterBlendshapeComponent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("settingIdPrefix", settingIdPrefix);
    fields.Add("skinnedMeshRenderer", skinnedMeshRenderer);
    fields.Add("options", options);
}

void PlayerCharacterBlendshapeComponent::EntityAwake() {
    // An empty span holds no stored values, so the options start from their defaults.
    ApplySavedData({});
}

void PlayerCharacterBlendshapeComponent::EntityStart() {
    Entity().onPublicFloatsOperation.Add(this, &PlayerCharacterBlendshapeComponent::OnPublicFloatsOperation);
    // The handler hears only later changes, so values that are already present are applied by hand
    // once.
    OnPublicFloatsOperation();
}

void PlayerCharacterBlendshapeComponent::OnPublicFloatsOperation() {
    ApplySavedData(Entity().PublicFloats());
}

void PlayerCharacterBlendshapeComponent::ApplySavedData(std::span<const CharacterDataFloat32> publicFloats) {
    // Without a renderer the list is empty, which makes SetData ignore every index and GetData
    // return 0.
    _currentValues.resize(skinnedMeshRenderer ? options.size() : 0);
    for (std::size_t index = 0; index < _currentValues.size(); ++index) {
        const BlendshapeOption& option = options[index];
        // The values were made on a player's machine, and reach everybody's mesh.
        const float stored = GetValue(publicFloats, GetHashedSettingId(option), option.defaultValue);
        Show(index, Math::IsFinite(stored) ? stored : option.defaultValue);
    }
}

void PlayerCharacterBlendshapeComponent::SetData(int optionIndex, float value) {
    if (optionIndex < 0 || optionIndex >= std::ssize(_currentValues)) {
        return;
    }
    Show(static_cast<std::size_t>(optionIndex), value);
    // The value is shown first, so it takes effect even where no player entity is found; it is
    // then just not stored.
    if (BasePlayerCharacterEntity* player = FindEntity()) {
        SetPublicFloat32(*player, GetHashedSettingId(options[optionIndex]), value);
    }
}

float PlayerCharacterBlendshapeComponent::GetData(int optionIndex) const {
    return optionIndex >= 0 && optionIndex < std::ssize(_currentValues) ? _currentValues[optionIndex] : 0.0f;
}

void PlayerCharacterBlendshapeComponent::Show(std::size_t optionIndex, float value) {
    // Kept before the mesh is checked, so GetData reports the value even if there is no mesh or it
    // lacks the named shape.
    _currentValues[optionIndex] = value;
    if (!skinnedMeshRenderer || !skinnedMeshRenderer->mesh) {
        return;
    }
    if (const int shape = skinnedMeshRenderer->mesh->BlendShapeIndex(options[optionIndex].blendshapeName); shape >= 0) {
        skinnedMeshRenderer->SetBlendShapeWeight(shape, value);
    }
}

int PlayerCharacterBlendshapeComponent::GetHashedSettingId(const BlendshapeOption& option) const {
    // Stored values are found by this hash alone, so a change to the setting id's text cuts an
    // option off from what players have saved.
    return GenericUtils::GenerateHashId(GetSettingId(option));
}

} // namespace Fenwyr

#pragma once

#include "entities/base/entity_component.hpp"
#include "entities/player/components/look_option.hpp"
#include "records/character/small_records.hpp"

namespace Fenwyr {
namespace Engine {
class SkinnedMeshRenderer;
} // namespace Engine

class BasePlayerCharacterEntity;

/// The chosen weights of a character's blend shapes. They live in the player's public floats.
class PlayerCharacterBlendshapeComponent : public BaseGameEntityComponent<BasePlayerCharacterEntity> {
public:
    struct BlendshapeOption : LookOption {
        std::string blendshapeName;
        float defaultValue = 0.0f;
        float minValue = -1.0f;
        float maxValue = 1.0f;

        void Describe(Engine::Fields& fields);
        /// The shape and its values, then the title and icon.
        void DescribeFormerOrder(Engine::Fields& fields);
    };

    std::string settingIdPrefix;
    /// Without it the component does nothing.
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<BlendshapeOption> options;

    void Describe(Engine::Fields& fields) override;
    void EntityAwake() override;
    void EntityStart() override;

    /// Ignores an index that names no option.
    void SetData(int optionIndex, float value);
    /// 0 for an index that names no option.
    float GetData(int optionIndex) const;
    /// Shows stored values without storing them; an option that has none takes its default.
    void ApplySavedData(std::span<const CharacterDataFloat32> publicFloats);

    std::string GetSettingId(const BlendshapeOption& option) const { return settingIdPrefix + option.blendshapeName; }
    int GetHashedSettingId(const BlendshapeOption& option) const;

private:
    void OnPublicFloatsOperation();
    void Show(std::size_t optionIndex, float value);

    /// By option; empty without a renderer.
    std::vector<float> _currentValues;
};

} // namespace Fenwyr

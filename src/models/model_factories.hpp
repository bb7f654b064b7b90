#pragma once

#include "core/movement_state.hpp"

#include <string_view>

namespace Fenwyr {

namespace Engine {
class Node;
}

class BaseCharacterModel;

/// Turns an imported figure into a character model of one kind, for tools that assemble entities.
class ICharacterModelFactory {
public:
    virtual ~ICharacterModelFactory() = default;
    virtual std::string_view Name() const = 0;
    virtual DimensionType GetDimensionType() const { return DimensionType::Dimension3D; }
    /// Logs and destroys a figure that lacks the component which the model would drive.
    virtual bool ValidateSourceObject(Engine::Node& source) const = 0;
    virtual BaseCharacterModel& Setup(Engine::Node& source) const = 0;
};

/// Makes a `PlayableCharacterModel`.
class PlayableCharacterModelFactory final : public ICharacterModelFactory {
public:
    std::string_view Name() const override { return "Playable Character Model"; }
    bool ValidateSourceObject(Engine::Node& source) const override;
    BaseCharacterModel& Setup(Engine::Node& source) const override;
};

/// Makes an `AnimatorCharacterModel`.
class AnimatorCharacterModelFactory final : public ICharacterModelFactory {
public:
    std::string_view Name() const override { return "Animator Character Model (Obsolete)"; }
    bool ValidateSourceObject(Engine::Node& source) const override;
    BaseCharacterModel& Setup(Engine::Node& source) const override;
};

/// Makes an `AnimationCharacterModel`.
class AnimationCharacterModelFactory final : public ICharacterModelFactory {
public:
    std::string_view Name() const override { return "Animation Character Model (Obsolete)"; }
    bool ValidateSourceObject(Engine::Node& source) const override;
    BaseCharacterModel& Setup(Engine::Node& source) const override;
};

} // namespace Fenwyr

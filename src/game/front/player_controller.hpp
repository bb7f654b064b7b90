#pragma once

#include "engine/base/objects/object.hpp"

namespace Fenwyr {

namespace Engine {
class Node;
} // namespace Engine

class BasePlayerCharacterEntity;

/// The component that turns a person's input into the actions of the playing character.
class IPlayerController {
public:
    /// Filled by the controller while it exists.
    static inline Engine::Ref<IPlayerController> Instance;
    /// The template that the latest controller was made from.
    static inline Engine::Ref<Engine::Node> LastTemplate;

    virtual ~IPlayerController() = default;

    virtual BasePlayerCharacterEntity* PlayingCharacterEntity() const = 0;
    /// Binds the controller to the entity.
    virtual void SetPlayingCharacterEntity(BasePlayerCharacterEntity* entity) = 0;
};

} // namespace Fenwyr

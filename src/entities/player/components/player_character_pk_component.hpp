#pragma once

#include "entities/base/entity_component.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;

/// Switches player killing on and off, when the gameplay rule allows it.
class PlayerCharacterPkComponent : public BaseNetworkedGameEntityComponent<BasePlayerCharacterEntity> {
public:
    Engine::Command<> TogglePkMode{*this, &PlayerCharacterPkComponent::CmdTogglePkMode};

private:
    void CmdTogglePkMode();
};

} // namespace Fenwyr

#pragma once

#include "engine/base/objects/event.hpp"

namespace Fenwyr {

class BaseCharacterModel;
class Faction;
class IPlayerCharacterData;
class PlayerCharacter;

/// What the character screens announce. Any of them may carry null.
using CharacterDataEvent = Engine::Event<IPlayerCharacterData*>;
using CharacterModelEvent = Engine::Event<BaseCharacterModel*>;
using CharacterClassEvent = Engine::Event<PlayerCharacter*>;
using FactionEvent = Engine::Event<Faction*>;

} // namespace Fenwyr

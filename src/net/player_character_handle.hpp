#pragma once

#include "engine/base/objects/object.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

/// A registry's hold on a character. An entity reads as null once it is destroyed; a plain record must be taken out by
/// its owner.
class PlayerCharacterHandle {
public:
    PlayerCharacterHandle() = default;
    explicit PlayerCharacterHandle(IPlayerCharacterData& character) : _character(&character) {
        if (const Engine::Object* object = Engine::AsObject(&character)) {
            _existence = object->Existence();
        }
    }

    IPlayerCharacterData* Get() const { return _existence.HasEnded() ? nullptr : _character; }
    /// Also true once it is destroyed.
    bool Holds(const IPlayerCharacterData& character) const { return _character == &character; }

private:
    IPlayerCharacterData* _character = nullptr;
    Engine::LifeToken _existence;
};

} // namespace Fenwyr

/*
 * Settles which character a view is about: the one it was given, or the playing one when none was
 * given or that entity is gone.
 */
#include "ui/character/ui_data_for_character.hpp"

#include "game/game_instance.hpp"

namespace Fenwyr {

CharacterHandle::CharacterHandle(ICharacterData* character) : _entity(character) {
    if (!Engine::AsObject(character)) {
        _record = character;
    }
}

ICharacterData* CharacterBinding::Character() const {
    ICharacterData* own = _character.Get();
    return own ? own : GameInstance::PlayingCharacter();
}

bool CharacterBinding::IsOwningCharacter() const {
    const ICharacterData* character = Character();
    const ICharacterData* playing = GameInstance::PlayingCharacter();
    // Ids are compared because a copy has another address. `character` is not null here, since
    // Character() falls back to the playing one.
    return playing && (character == playing || character->Id() == playing->Id());
}

} // namespace Fenwyr

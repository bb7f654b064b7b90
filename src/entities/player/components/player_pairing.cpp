#include "entities/player/components/player_pairing.hpp"

#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"

namespace Fenwyr {

void PlayerPairing::Set(BasePlayerCharacterEntity* other, bool wasAsked) {
    _other = other;
    _otherObjectId = other ? other->GetObjectId() : 0;
    _requestTime = Engine::Time::UnscaledTime();
    _wasAsked = wasAsked;
}

BasePlayerCharacterEntity* PlayerPairing::Other() const {
    // A pooled entity may have become another player since.
    return _other && _other->IsSpawned() && _other->GetObjectId() == _otherObjectId ? _other.Get() : nullptr;
}

bool PlayerPairing::HasLasted(float duration) const {
    return Engine::Time::UnscaledTime() - _requestTime >= duration;
}

} // namespace Fenwyr

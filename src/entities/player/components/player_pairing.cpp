/*
 * Remembers which player another one is paired with through a request, and words the notices that
 * both receive. Set starts the clock that HasLasted and HasLapsedUntold read, and Other checks
 * that the remembered entity is still the same player. The notices go through the server's message
 * handlers and are dropped when there are none.
 */
#include "entities/player/components/player_pairing.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"

#include <cmath>

namespace Fenwyr {

void PlayerPairing::Set(BasePlayerCharacterEntity* other, bool wasAsked) {
    _other = other;
    // With a null player the id is 0 and Other answers null, so this also ends a pairing.
    _otherObjectId = other ? other->GetObjectId() : 0;
    _requestTime = Engine::Time::UnscaledTime();
    _wasAsked = wasAsked;
    _lapseTold = false;
}

BasePlayerCharacterEntity* PlayerPairing::Other() const {
    // A pooled entity may have become another player since.
    return _other && _other->IsSpawned() && _other->GetObjectId() == _otherObjectId ? _other.Get() : nullptr;
}

bool PlayerPairing::HasLasted(float duration) const {
    return Engine::Time::UnscaledTime() - _requestTime >= duration;
}

bool PlayerPairing::HasLapsedUntold(float duration) const {
    // True only on the asker's side, so that a lapse is not reported once from each end.
    return !_lapseTold && !_wasAsked && Other() && HasLasted(duration);
}

namespace PairingNotices {

std::string Seconds(float duration) {
    // Rounds up: 2.1 seconds reads as 3, and a remainder never reads as 0.
    return Engine::Text::N0(std::ceil(duration));
}

void Tell(const BasePlayerCharacterEntity& player, UIFormatKeys format, const std::vector<std::string>& arguments) {
    if (IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers) {
        messages->SendFormattedGameMessage(player.GetConnectionId(), format, arguments);
    }
}

void TellHowFar(const BasePlayerCharacterEntity& player, const BasePlayerCharacterEntity& them, UIFormatKeys format) {
    // Rounded up and down, so that neither number reads as one that would do.
    const float away = Math::Distance(player.Position(), them.Position());
    // The reach is that of the other player, plus the buffer. At 5.2 away with a reach of 5.1 the
    // notice says 6 and 5, where plain rounding would say 5 twice.
    const float reach = them.GetActivatableDistance() + BaseCharacterEntity::FIND_ENTITY_DISTANCE_BUFFER;
    Tell(player, format,
         {them.CharacterName(), Engine::Text::N0(std::ceil(away)), Engine::Text::N0(std::floor(reach))});
}

void TellLapse(const BasePlayerCharacterEntity& asker, const BasePlayerCharacterEntity& asked,
               const PairingWords& words, float duration) {
    Tell(asker, words.unanswered, {asked.CharacterName(), Seconds(duration)});
    Tell(asked, words.lapsed, {asker.CharacterName(), Seconds(duration)});
}

void TellEachOfTheOther(const BasePlayerCharacterEntity& one, UIFormatKeys formatForOne,
                        const BasePlayerCharacterEntity& other, UIFormatKeys formatForOther) {
    Tell(one, formatForOne, {other.CharacterName()});
    Tell(other, formatForOther, {one.CharacterName()});
}

void TellDeclined(const BasePlayerCharacterEntity& decliner, const BasePlayerCharacterEntity& other,
                  const PairingWords& words) {
    // The other player comes first here, so he reads the decliner's name and the decliner reads
    // his.
    TellEachOfTheOther(other, words.declined, decliner, words.declinedByYou);
}

} // namespace PairingNotices

} // namespace Fenwyr

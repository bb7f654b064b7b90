#pragma once

#include "engine/base/objects/object.hpp"
#include "engine/replication/connection.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Fenwyr {

class BasePlayerCharacterEntity;
enum class UIFormatKeys : std::uint16_t;

/// The words of one kind of request between two players, each "{name} … {seconds}" but the last.
struct PairingWords {
    UIFormatKeys sent;
    /// To the asker, naming the player asked.
    UIFormatKeys unanswered;
    /// To the player asked, naming the asker.
    UIFormatKeys lapsed;
    /// To the asker whose request was accepted from too far: "{name} … {distance} … {reach}".
    UIFormatKeys tooFarApart;
    /// To the other side of one who declined, naming the one who declined.
    UIFormatKeys declined;
    /// To the one who declined, naming the other side.
    UIFormatKeys declinedByYou;
};

/// One side's note of the other player in a trade or duel, from the request on.
class PlayerPairing {
public:
    void Set(BasePlayerCharacterEntity* other, bool wasAsked = false);
    void Clear() { Set(nullptr); }

    /// Null once that player has left this peer.
    BasePlayerCharacterEntity* Other() const;
    Engine::ObjectId OtherObjectId() const { return _otherObjectId; }
    /// Whether this side got the request, and so may accept it.
    bool WasAsked() const { return _wasAsked; }
    /// In unscaled seconds since it was last set.
    bool HasLasted(float duration) const;
    /// The asker's side: whether its request has stood so long unanswered and nobody has been told yet.
    bool HasLapsedUntold(float duration) const;
    bool LapseTold() const { return _lapseTold; }
    void MarkLapseTold() { _lapseTold = true; }

private:
    Engine::Ref<BasePlayerCharacterEntity> _other;
    Engine::ObjectId _otherObjectId = 0;
    float _requestTime = 0.0f;
    bool _wasAsked = false;
    bool _lapseTold = false;
};

/// The server's notices about requests between two players.
namespace PairingNotices {

/// How long a request stands, in whole seconds rounded up, as the players are told it.
std::string Seconds(float duration);
void Tell(const BasePlayerCharacterEntity& player, UIFormatKeys format, const std::vector<std::string>& arguments);
/// Tells the player, in one of the formats "{name} … {distance} … {reach}", how far `them` stands.
void TellHowFar(const BasePlayerCharacterEntity& player, const BasePlayerCharacterEntity& them, UIFormatKeys format);
/// Tells the asker that `asked` did not answer in time, and `asked` that the request lapsed.
void TellLapse(const BasePlayerCharacterEntity& asker, const BasePlayerCharacterEntity& asked,
               const PairingWords& words, float duration);
/// Tells `one` in `formatForOne`, naming `other`, and `other` in `formatForOther`, naming `one`.
void TellEachOfTheOther(const BasePlayerCharacterEntity& one, UIFormatKeys formatForOne,
                        const BasePlayerCharacterEntity& other, UIFormatKeys formatForOther);
/// Tells each side, after the nameless words of a declined request, who declined whose request.
void TellDeclined(const BasePlayerCharacterEntity& decliner, const BasePlayerCharacterEntity& other,
                  const PairingWords& words);

} // namespace PairingNotices

} // namespace Fenwyr

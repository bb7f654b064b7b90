#pragma once

#include "engine/base/objects/object.hpp"
#include "engine/replication/connection.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;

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

private:
    Engine::Ref<BasePlayerCharacterEntity> _other;
    Engine::ObjectId _otherObjectId = 0;
    float _requestTime = 0.0f;
    bool _wasAsked = false;
};

} // namespace Fenwyr

#pragma once

#include "support/game/proving_ground.hpp"
#include "support/lossy_relay.hpp"
#include "support/scenery.hpp"
#include "world/movement/movement_messages.hpp"

#include <gtest/gtest.h>

/// Plays the samplers "movement" and "movement_2d", which lie on top of the proving ground.
namespace Fenwyr::Testing {

/// The templates below templates/movers. The last is the 2D one.
inline const std::vector<std::string> kMovers{"controller", "agent", "body", "flat"};
inline constexpr float kRunSpeed = 5.0f;
inline constexpr Vector3 kBeforeLadder{20.0f, 0.0f, -18.0f};

/// Plays alone with this mover, from the origin of its sampler's first map or of the named one.
void HostAs(const std::string& mover, const std::string& map = {});

DimensionType Dimension();
bool Is2D();
/// A place on the ground, which is the XY plane in 2D.
Vector3 OnGround(float right, float ahead);
Engine::Node& SceneNode(std::string_view name);
/// The first player that this process does not play.
BasePlayerCharacterEntity& OtherPlayer();

/// Holds this process's keys for the length of some frames.
void Press(const Vector3& direction, MovementState keys, float seconds, float frameSeconds = kFrameSeconds);
void Release(float seconds = 0.1f);

FENWYR_ENUM(ServerKind, std::uint8_t, Host, Dedicated);
FENWYR_ENUM(Line, std::uint8_t, Clean, Lossy);

/// This process serves, and a guest in another has joined with the mover. A host plays with the same one, out of the
/// way.
class Visit {
public:
    Visit(const std::string& mover, MovementSecure security, ServerKind server, Line line);
    ~Visit();

    /// The server's copy.
    BasePlayerCharacterEntity& Guest() const { return *_guest; }
    Vector3 PositionAtGuest();
    Vector3 HostPositionAtGuest();

    Peer peer;

private:
    std::optional<LossyRelay> _relay;
    Engine::ListenerId _pump{};
    BasePlayerCharacterEntity* _guest = nullptr;
};

} // namespace Fenwyr::Testing

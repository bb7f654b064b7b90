#pragma once

#include "support/game/proving_ground.hpp"

namespace Fenwyr {
class ShooterPlayerCharacterController;
}

/// The shooter's range: tests/samplers/shooter.
///
/// A flat field with a wall and a crate. A Marksman has 100 hit points and holds a scoped Rifle of five rounds; the
/// data also has a Shotgun loaded a shell at a time, Rifle Rounds and Tracer Rounds of one kind and Buckshot of
/// another, Grenades, a homing Seeker and an arcing Mortar. The controller plays in third person and may switch to
/// first.
namespace Fenwyr::Testing {

/// Starts the range and enters it alone.
BasePlayerCharacterEntity& EnterShootingRange();
/// Throws without one.
ShooterPlayerCharacterController& Shooter();
/// Server: puts the weapon into the right hand, with these rounds of that ammunition.
void Wield(BaseCharacterEntity& character, std::string_view weapon, std::string_view ammo = {}, int rounds = 0);

} // namespace Fenwyr::Testing

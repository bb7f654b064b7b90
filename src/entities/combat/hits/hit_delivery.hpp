#pragma once

namespace Fenwyr {

class BaseGameEntity;
class DamageableHitBox;
struct DamageHit;
struct HitRegisterData;

/// Does this peer's part for a hit that it has seen. The hits of a remote player are reported by that player's client
/// and by nobody else; all others, also those of an attacker that is gone, are applied by the server.
///
/// `report` has its launch and its places filled in; the target is added here, and the time unless it
/// already has a later one.
void DeliverHit(BaseGameEntity* attacker, DamageableHitBox& target, const DamageHit& hit, HitRegisterData report);

} // namespace Fenwyr

/*
 * Routes a hit by this peer's role: the server applies the damage, the attacker's owning client
 * sends a report to be validated, and other peers do nothing.
 */
#include "entities/combat/hits/hit_delivery.hpp"

#include "entities/base/base_game_entity.hpp"
#include "entities/combat/hits/hit_register_data.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr {

void DeliverHit(BaseGameEntity* attacker, DamageableHitBox& target, const DamageHit& hit, HitRegisterData report) {
    if (GameAccess::IsServer()) {
        if (!attacker || attacker->IsOwnerClientOrOwnedByServer()) {
            target.ReceiveDamage(hit);
        }
    } else if (attacker && attacker->IsOwnerClient() && target.Entity()) {
        report.HitTimestamp = std::max(report.HitTimestamp, GameAccess::ServerTimestamp().value_or(0));
        // The target travels as an object id and a box index, since a pointer means nothing on
        // another peer.
        report.HitObjectId = target.Entity()->GetObjectId();
        report.HitBoxIndex = target.Index();
        attacker->CallCmdPerformHitRegValidation(report);
    }
}

} // namespace Fenwyr

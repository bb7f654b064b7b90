/*
 * Makes the entity types known to the engine's type registry, some directly and the rest through
 * three further install functions.
 */
#include "entities/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "entities/areas/safe_area.hpp"
#include "entities/areas/spawn_areas.hpp"
#include "entities/character/character_entities.hpp"
#include "entities/combat/module.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "entities/indicators/character_indicators.hpp"
#include "entities/player/auto_use_potion.hpp"
#include "entities/player/components/module.hpp"
#include "world/drops/item_drop_entity.hpp"

namespace Fenwyr {

void InstallEntities() {
    // A component class that is added to this group of files needs an entry in one of these lists
    // to be registered here.
    Engine::RegisterTypes<SafeArea, MonsterSpawnArea, ItemDropSpawnArea>();
    Engine::RegisterTypes<DamageableHitBox, CharacterHitBox, UnHittable>();
    Engine::RegisterTypes<AutoUsePotion, CharacterTargetIndicator, CharacterAllianceIndicator,
                          CharacterAlignOnGround>();
    InstallCharacterEntities();
    InstallCombat();
    InstallPlayerComponents();
}

} // namespace Fenwyr

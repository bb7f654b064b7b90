/*
 * Hands the model, effect and equipment classes to the engine's type registry, grouped by kind, in
 * a single call that keeps no state of its own.
 */
#include "models/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "models/character_model_manager.hpp"
#include "models/classic/animation_character_model.hpp"
#include "models/classic/animator_character_model.hpp"
#include "models/display_helpers.hpp"
#include "models/effects/game_effect.hpp"
#include "models/effects/projectile_effect.hpp"
#include "models/equipment/bones_setup.hpp"
#include "models/equipment/container_setters.hpp"
#include "models/equipment/equipment_entity.hpp"
#include "models/equipment/socket_enhancer_looks.hpp"
#include "models/playable/playable_character_model.hpp"
#include "models/sprites/animator_character_model_2d.hpp"
#include "models/sprites/character_model_2d.hpp"
#include "models/state_behaviours.hpp"

namespace Fenwyr {

void InstallModels() {
    using Engine::RegisterTypes;

    // `ModelHiddingUpdater` belongs here as well: `VisibilitySettings::ApplyHiding` looks for one
    // on the owner's node and adds it if there is none.
    RegisterTypes<GameEntityModel, ModelHiddingUpdater, CharacterModelManager, PlayableCharacterModel>();
    // The factories for these two models call them obsolete but can still add them to a figure.
    RegisterTypes<AnimatorCharacterModel, AnimationCharacterModel>();
    RegisterTypes<CharacterModel2D, AnimatorCharacterModel2D, AnimationClip2D>();
    RegisterTypes<PauseMovementBehaviour, PrepareActionDurationsBehaviour>();
    RegisterTypes<CreatePlayingCharacterModel, PlayCustomAnimationAfterIdle>();
    RegisterTypes<GameEffect, ProjectileEffect, PoolingGameEffectsPlayer>();
    RegisterTypes<EquipmentEntity, InstantiateObjectsByEquipmentEntitySockets, ToggleObjectsByEquipmentEntitySockets>();
    RegisterTypes<EquipmentContainerSetter, EffectContainerSetter, GunMuzzleSetter>();
    // Types are passed as template arguments, so a class added to a list needs its header included
    // above.
    RegisterTypes<EquipmentModelBonesSetupByBoneNamesManager, EquipmentModelBonesSetupByBonesListReplacingManager,
                  EquipmentModelBonesSetupByHumanBodyBonesManager, EquipmentModelBonesSetupByHumanBodyBonesUpdater,
                  SkinnedToStaticMesh>();
}

} // namespace Fenwyr

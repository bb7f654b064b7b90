/*
 * Supplies the concrete player and monster classes, registers them with the engine and hangs
 * logging hooks on two of them. InstallCharacterEntities must run before the hooks can take
 * effect. When such an entity wakes with writeAddonLog set, the Awake hook subscribes a log line
 * to each of its events.
 */
#include "entities/character/character_entities.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/objects/type_registry.hpp"

namespace Fenwyr {
namespace {

// Only warns; the entity is still set up without movement.
void WarnWithoutMovement(const BaseGameEntity& entity) {
    if (!entity.Movement()) {
        Engine::Log::Warning(entity.GetNode().name, "Did not setup entity movement component to this entity.");
    }
}

template <typename Entity>
void LogStep(const Entity& entity, std::string_view step) {
    // Read at each step, so switching the flag off later silences handlers that are already
    // subscribed.
    if (entity.writeAddonLog) {
        Engine::Log::Info("DevExt", "[{}] {}.{}()", entity.GetNode().name, Engine::Types::NameOf(typeid(Entity)), step);
    }
}

/// Shows how an add-on joins in: through a hook, and from there through the entity's events.
template <typename Entity>
void AddDemoHooks() {
    DevExtUtils::AddInstanceMethod<Entity>("OnDestroy", [](Entity& entity) { LogStep(entity, "OnDestroy"); });
    DevExtUtils::AddInstanceMethod<Entity>("Awake", [](Entity& entity) {
        // Decided once, on waking: an entity whose flag is set later gets no event handlers,
        // though its OnDestroy hook still reads the flag.
        if (!entity.writeAddonLog) {
            return;
        }
        LogStep(entity, "Awake");
        const auto logOn = [&entity](auto& event, std::string_view step) {
            // Capturing entity by reference binds the entity itself, not the hook's parameter, so
            // the handler stays usable after this hook returns. The step names are string
            // literals, so their views stay valid too.
            event.Add(&entity, [&entity, step] { LogStep(entity, step); });
        };
        logOn(entity.onStart, "Start");
        logOn(entity.onEnable, "OnEnable");
        logOn(entity.onDisable, "OnDisable");
        logOn(entity.onUpdate, "Update");
        logOn(entity.onSetup, "OnSetup");
        logOn(entity.onSetupNetElements, "SetupNetElements");
        logOn(entity.onNetworkDestroy, "OnNetworkDestroy");
        logOn(entity.onReceiveDamage, "ReceiveDamage");
        logOn(entity.onReceivedDamage, "ReceivedDamage");
        // Resolved at compile time, so the monster class need not have these events.
        if constexpr (std::is_same_v<Entity, PlayerCharacterEntity>) {
            logOn(entity.onApplyBuff, "OnApplyBuff");
            logOn(entity.onRemoveBuff, "OnRemoveBuff");
        }
    });
}

} // namespace

void PlayerCharacterEntity::Describe(Engine::Fields& fields) {
    BasePlayerCharacterEntity::Describe(fields);
    fields.Add("writeAddonLog", writeAddonLog);
}

void MonsterCharacterEntity::Describe(Engine::Fields& fields) {
    BaseMonsterCharacterEntity::Describe(fields);
    fields.Add("writeAddonLog", writeAddonLog);
}

void PlayerCharacterEntity::InitialRequiredComponents() {
    BasePlayerCharacterEntity::InitialRequiredComponents();
    // Runs after the base has done its own setup, so a movement component found there counts.
    WarnWithoutMovement(*this);
}

void PlayerCharacterEntity2D::InitialRequiredComponents() {
    BasePlayerCharacterEntity::InitialRequiredComponents();
    WarnWithoutMovement(*this);
}

void MonsterCharacterEntity::InitialRequiredComponents() {
    BaseMonsterCharacterEntity::InitialRequiredComponents();
    WarnWithoutMovement(*this);
}

void MonsterCharacterEntity2D::InitialRequiredComponents() {
    BaseMonsterCharacterEntity::InitialRequiredComponents();
    WarnWithoutMovement(*this);
}

void InstallCharacterEntities() {
    Engine::RegisterTypes<PlayerCharacterEntity, PlayerCharacterEntity2D, MonsterCharacterEntity,
                          MonsterCharacterEntity2D>();
    // The 2D classes get no hooks: they lack the writeAddonLog field that the hook templates read.
    AddDemoHooks<PlayerCharacterEntity>();
    AddDemoHooks<MonsterCharacterEntity>();
}

} // namespace Fenwyr

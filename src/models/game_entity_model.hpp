#pragma once

#include "core/assets/asset_references.hpp"
#include "core/engine_values.hpp"
#include "engine/base/objects/event.hpp"
#include "models/model_visibility.hpp"

#include <string>

namespace Fenwyr {

namespace Engine {
class AudioSource;
}

class BaseGameEntity;
class GameEffect;

/// A named place on a model at which effects appear.
struct EffectContainer {
    std::string effectSocket;
    Engine::Ref<Engine::Node> transform;

    void Describe(Engine::Fields& fields);
};

/// The visible side of an entity, on its node or below: it can be hidden, and it places effects at named sockets.
class GameEntityModel : public Engine::Component, public VisibilitySettings {
public:
    using EVisibleState = Fenwyr::EVisibleState;

    /// When left empty, the one on the node or a new one; in batch mode there may be none.
    Engine::Ref<Engine::AudioSource> genericAudioSource;
    /// The first of a name counts.
    std::vector<EffectContainer> effectContainers;
    /// Off, effects get `effectLayer`.
    bool setEffectLayerFollowEntity = true;
    EngineLayer effectLayer;
    Engine::Event<EVisibleState> onVisibleStateChange;

    void Describe(Engine::Fields& fields) override;
    int ExecutionOrder() const override;

    /// Null for a preview.
    BaseGameEntity* Entity() const { return _entity; }
    virtual Engine::AudioSource* GenericAudioSource() const { return genericAudioSource; }

    EVisibleState VisibleState() const { return _visibleState; }
    void SetVisibleState(EVisibleState visibleState);

    /// Takes the effects from their pools and attaches each to its socket. Those whose socket it lacks are skipped.
    std::vector<GameEffect*> InstantiateEffect(std::span<GameEffect* const> effects);
    /// The same once the templates are loaded.
    Engine::Task<std::vector<GameEffect*>> InstantiateEffect(std::span<const AssetReferenceGameEffect> effects);
    virtual Engine::Node* FindEffectSocket(std::string_view effectSocket) const;

    /// The entity calls this in every frame in which it is animated.
    virtual void UpdateAnimation(float deltaTime) {}

    /// Logs a flaw of the model's template, the first time that any of its copies meets it.
    void WarnOnce(std::string_view flaw) const;

protected:
    void OnCreate() override;
    /// Runs once, for a model that holds sockets of its own.
    virtual void InitCacheData();
    virtual const std::vector<MaterialCollection>& InvisibleMaterials() const { return invisibleMaterials; }
    /// For each effect that has been placed.
    virtual void AddingNewEffect(GameEffect& newEffect) {}

    void SetEntity(BaseGameEntity* entity);
    /// Keeps a subtree on the entity's layer, or else puts it on the given one.
    void AssignLayer(Engine::Node& node, bool followsEntity, int layer) const;

private:
    Engine::Ref<BaseGameEntity> _entity;
    EVisibleState _visibleState = EVisibleState::Visible;
};

} // namespace Fenwyr

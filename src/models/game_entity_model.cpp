/*
 * Switches a model between its visible states and puts pooled effects at its named sockets. On
 * creation the model takes its entity from the nodes above and then makes sure of an audio source.
 * A change of state passes through the hiding lists, then the materials, then the event. Effects
 * given as asset references are loaded first and then take the same path as loaded ones: socket
 * lookup, pool, layer, hook for subclasses.
 */
#include "models/game_entity_model.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "core/behaviours/node_behaviours.hpp"
#include "core/pool_system.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/platform/application.hpp"
#include "entities/base/base_game_entity.hpp"
#include "gamedata/default_execution_orders.hpp"
#include "models/effects/game_effect.hpp"

#include <unordered_set>

namespace Fenwyr {

void EffectContainer::Describe(Engine::Fields& fields) {
    fields.Add("effectSocket", effectSocket);
    fields.Add("transform", transform);
}

void GameEntityModel::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    DescribeVisibility(fields);
    fields.Add("genericAudioSource", genericAudioSource);
    fields.Add("effectContainers", effectContainers);
    fields.Add("setEffectLayerFollowEntity", setEffectLayerFollowEntity);
    fields.Add("effectLayer", effectLayer);
    fields.Add("onVisibleStateChange", onVisibleStateChange);
    fields.Action("SetVisibleState", this, &GameEntityModel::SetVisibleState);
}

int GameEntityModel::ExecutionOrder() const {
    return DefaultExecutionOrders::GAME_ENTITY_MODEL;
}

void GameEntityModel::OnCreate() {
    SetEntity(FindInParents<BaseGameEntity>());
    InitCacheData();
}

void GameEntityModel::InitCacheData() {
    if (genericAudioSource || Engine::Application::IsBatchMode()) {
        return;
    }
    genericAudioSource = FindComponent<Engine::AudioSource>();
    if (!genericAudioSource) {
        genericAudioSource = GetNode().AddComponent<Engine::AudioSource>();
        // Only a source made here is set to full 3D sound; one that was found keeps its own
        // settings.
        genericAudioSource->spatialBlend = 1.0f;
    }
}

void GameEntityModel::SetEntity(BaseGameEntity* entity) {
    _entity = entity;
}

void GameEntityModel::SetVisibleState(EVisibleState visibleState) {
    // A model starts as `Visible`, so a first call with that state changes no material and raises
    // no event.
    if (visibleState == _visibleState) {
        return;
    }
    // Stored before the event is raised, so a listener that reads `VisibleState()` sees the new
    // state, and one that sets the same state again returns at once.
    _visibleState = visibleState;
    ApplyHiding(GetNode(), visibleState);
    // The invisible set goes through a virtual getter, so a subclass can supply another list; the
    // other two come straight from the settings.
    ApplyMaterials(visibleState == EVisibleState::Invisible ? InvisibleMaterials() : MaterialsFor(visibleState));
    onVisibleStateChange.Raise(visibleState);
}

Engine::Node* GameEntityModel::FindEffectSocket(std::string_view effectSocket) const {
    for (const EffectContainer& container : effectContainers) {
        // An entry without a transform is passed over, so a later entry of the same name can still
        // match.
        if (container.transform && container.effectSocket == effectSocket) {
            return container.transform;
        }
    }
    return nullptr;
}

std::vector<GameEffect*> GameEntityModel::InstantiateEffect(std::span<GameEffect* const> effects) {
    std::vector<GameEffect*> placed;
    for (GameEffect* effect : effects) {
        Engine::Node* socket =
            effect && !effect->effectSocket.empty() ? FindEffectSocket(effect->effectSocket) : nullptr;
        // A null effect or one without a socket name ends here too. The result can therefore be
        // shorter than the input, and its indices need not match: three effects of which the
        // second has no socket give two instances.
        if (!socket) {
            continue;
        }
        GameEffect& instance = *PoolSystem::GetInstance(effect, socket->Position(), socket->Rotation());
        instance.SetFollowingTarget(socket);
        AssignLayer(instance.GetNode(), setEffectLayerFollowEntity, effectLayer);
        AddingNewEffect(instance);
        placed.push_back(&instance);
    }
    return placed;
}

Engine::Task<std::vector<GameEffect*>>
GameEntityModel::InstantiateEffect(std::span<const AssetReferenceGameEffect> effects) {
    // The keys are copied before the wait, so the caller's list need not outlive the call.
    const std::vector<GameEffect*> loaded =
        co_await AddressableAssetsManager::GetOrLoadAssetsAsync<GameEffect>(effects);
    // The model is used again after the wait, so it must still exist when loading ends.
    co_return InstantiateEffect(loaded);
}

void GameEntityModel::AssignLayer(Engine::Node& node, bool followsEntity, int layer) const {
    if (!followsEntity) {
        // A pooled node may still carry a follower from an earlier use. Clearing its source keeps
        // it from following that entity's layer over the fixed one set below.
        if (auto* follower = node.FindComponent<SetLayerFollowGameObject>()) {
            follower->source = nullptr;
        }
        node.SetLayerInChildren(layer);
        return;
    }
    auto& follower = node.GetOrAddComponent<SetLayerFollowGameObject>();
    follower.source = _entity ? &_entity->GetNode() : nullptr;
    // Without an entity the source is null and the subtree keeps the layers it has.
    if (follower.source && follower.setChildrenLayersRecursively) {
        node.SetLayerInChildren(follower.source->Layer());
    }
}

void GameEntityModel::WarnOnce(std::string_view flaw) const {
    // Shared by all models and keyed by the whole message, so two flaws of one template are both
    // logged, while two copies with the same key and flaw log once.
    static std::unordered_set<std::string> s_logged;
    const Engine::Node& owner = _entity ? _entity->GetNode() : GetNode();
    std::string message = (owner.SourceKey().empty() ? owner.name : owner.SourceKey()) + ": ";
    message += flaw;
    if (s_logged.insert(message).second) {
        Engine::Log::Warning("GameEntityModel", message);
    }
}

} // namespace Fenwyr

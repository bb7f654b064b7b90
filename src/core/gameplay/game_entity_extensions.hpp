#pragma once

#include "engine/base/objects/object.hpp"

#include <cstdint>

namespace Fenwyr {
namespace Engine {
class Node;
}

class BaseGameEntity;
class IGameEntity;

/// Access to entities that may be absent or destroyed.
inline namespace GameEntityExtensions {

template <typename T>
bool IsNull(const T* entity) {
    const Engine::Object* object = Engine::AsObject(entity);
    return !entity || (object && object->IsDestroyed());
}

template <typename T>
bool IsNull(const Engine::Ref<T>& entity) {
    return !entity;
}

// For a missing entity these give -1, 0 and null.
std::int64_t GetConnectionId(IGameEntity* entity);
std::uint32_t GetObjectId(IGameEntity* entity);
Engine::Node* GetSceneObject(IGameEntity* entity);

/// A blind watcher sees nothing, and nobody sees a force-hidden entity; a hiding one shows only to those who reveal.
bool IsHideFrom(const IGameEntity& entity, const IGameEntity& watcherEntity);
/// The same for an entity itself, which spares the search for the entity behind an interface.
bool IsHideFrom(const BaseGameEntity& entity, const IGameEntity& watcherEntity);

} // namespace GameEntityExtensions
} // namespace Fenwyr

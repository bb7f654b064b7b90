#pragma once

#include "core/engine_values.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class NetworkIdentity;
} // namespace Engine

/// Whether two layers pass through each other.
struct CollisionIgnoreOption {
    EngineLayer layer1;
    EngineLayer layer2;
    bool ignore = false;

    void Describe(Engine::Fields& fields);
};

/// Shows those of its nodes that have a given number, and hides the rest.
class ActivateObjectByNumber final : public Engine::Component {
public:
    struct Data {
        int number = 0;
        Engine::Ref<Engine::Node> obj;

        void Describe(Engine::Fields& fields);
    };

    std::vector<Data> list;

    void Activate(int number);

    void Describe(Engine::Fields& fields) override;
};

/// Keeps some nodes active for as long as any of some others is.
class ActivateObjectIfAnyActivated final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Node>> anyObjects;
    std::vector<Engine::Ref<Engine::Node>> activateObjects;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

/// When it is created, sets which layers collide, in 3D and in 2D.
class CollisionIgnore final : public Engine::Component {
public:
    std::vector<CollisionIgnoreOption> ignoreOptions;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
};

/// Moves its node to another's layer whenever that changes.
class SetLayerFollowGameObject final : public Engine::Component {
public:
    Engine::Ref<Engine::Node> source;
    bool setChildrenLayersRecursively = true;

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;

    int _dirtyLayer = 0;
};

/// Draws its sprite in front of those that stand higher up.
class SortSpriteOrderY final : public Engine::Component {
private:
    void Update() override;
};

/// On request, spawns a networked template where it stands. Only a server does.
class SimpleNetworkingSpawn final : public Engine::Component {
public:
    Engine::NetworkIdentity* prefab = nullptr;

    void Spawn();

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr

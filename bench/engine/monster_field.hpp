#pragma once

#include "engine/assets/terrain_data.hpp"
#include "engine/base/math/random.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "engine/scene/scenes.hpp"
#include "support/scenery.hpp"

namespace Fenwyr::Benchmarks {

inline constexpr int kMonsterCount = 1000;
inline constexpr float kStepSeconds = 0.05f;
inline constexpr float kWalkSpeed = 3.0f;

/// Hills for monsters to wander on. It empties the scene when it goes.
class MonsterField {
public:
    static constexpr float kWidth = 256.0f;

    ~MonsterField() {
        for (Engine::Node* root : Engine::Scenes::Roots()) {
            Engine::DestroyNow(*root);
        }
    }

    const Engine::TerrainData& Hills() const { return *_hills; }

    /// A place on the ground, well inside the field.
    Vector3 Near(const Vector3& center, float reach) const {
        const Vector2 offset(Engine::Random::Range(-reach, reach), Engine::Random::Range(-reach, reach));
        const Vector2 place = glm::clamp(Math::XZ(center) + offset, 4.0f, kWidth - 4.0f);
        return Math::FromXZ(place, _hills->HeightAt(place.x, place.y));
    }
    Vector3 Anywhere() const { return Near(Vector3(0.5f * kWidth), 0.5f * kWidth - 4.0f); }

    /// Gives a node what a monster has besides its movement: two hit boxes and an eye for water.
    static void MakeMonster(Engine::Node& node) {
        constexpr int kMonsterLayer = 10;
        for (const float height : {0.8f, 1.6f}) {
            Engine::Node& hitBox = Engine::Node::Create("HitBox", &node);
            hitBox.SetLocalPosition(Math::kUp * height);
            hitBox.AddComponent<Engine::Rigidbody>().SetKinematic(true);
            hitBox.AddComponent<Engine::BoxCollider>().SetTrigger(true);
        }
        node.SetLayerInChildren(kMonsterLayer);
        Engine::TriggerSensor::AddTo(node, 1 << Engine::Layers::kWater);
    }

    /// A pond, and a safe area that has to look at every monster's colliders.
    void AddZones() const {
        for (const int layer : {Engine::Layers::kWater, Engine::Layers::kIgnoreRays}) {
            Engine::BoxCollider& zone = Testing::AddBlock(Anywhere(), Vector3(30.0f));
            zone.SetTrigger(true);
            zone.GetNode().SetLayer(layer);
            if (layer != Engine::Layers::kWater) {
                Engine::TriggerSensor::AddTo(zone.GetNode());
            }
        }
    }

private:
    std::shared_ptr<Engine::TerrainData> _hills = Testing::AddHills(static_cast<int>(kWidth)).Data();
};

} // namespace Fenwyr::Benchmarks

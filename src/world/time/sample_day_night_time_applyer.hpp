#pragma once

#include "engine/render/gradient.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr {
namespace Engine {
class Light;
struct Material;
} // namespace Engine

/// Shows the time of day on a client, as ambient light, the sun's direction and the sky's tint.
class SampleDayNightTimeApplyer final : public Engine::Component {
public:
    /// From one midnight to the next.
    Engine::Gradient ambientColor;
    Engine::Ref<Engine::Light> directionalLight;
    std::shared_ptr<Engine::Material> skyboxMaterial;
    float timeOfDayPercent = 0.5f;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

} // namespace Fenwyr

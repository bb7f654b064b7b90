#pragma once

#include "engine/scene/component.hpp"

#include <memory>

namespace Fenwyr::Engine {

struct Material;

/// A scene's ambient light, sky and fog. A scene without one has the defaults: a clear day.
class Environment final : public Component {
public:
    /// Multiplies the two ambient colours; a day and night cycle writes it.
    Color ambientLight = Color::White();
    /// The ambient light on what faces up, and on what faces down; other surfaces get a blend.
    Color ambientAbove{0.62f, 0.68f, 0.80f, 1.0f};
    Color ambientBelow{0.52f, 0.47f, 0.44f, 1.0f};

    /// Its colour tints the sky, the clouds and the fog.
    std::shared_ptr<Material> skyMaterial;
    Color zenithColor{0.29f, 0.55f, 0.88f, 1.0f};
    /// Also the colour of the fog.
    Color horizonColor{0.80f, 0.89f, 0.94f, 1.0f};
    /// Its alpha is how dense the clouds are.
    Color cloudColor{1.0f, 1.0f, 1.0f, 0.9f};

    /// Metres from the camera. There is no fog unless the end is beyond the start, nor for a camera without a sky.
    float fogStart = 50.0f;
    float fogEnd = 320.0f;

    /// Of those enabled, the first; null when there is none.
    static Environment* Active();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fenwyr::Engine

#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

/// Lets the camera on its node show the active `PostProcessVolume`.
class PostProcessLayer final : public Component {};

/// The colour grading of a whole scene.
class PostProcessVolume final : public Component {
public:
    /// A factor of 1 changes nothing.
    float exposure = 1.0f;
    float contrast = 1.05f;
    float saturation = 1.1f;
    /// How much darker the corners are, from 0 to 1.
    float vignette = 0.25f;

    /// Of those enabled, the first; null when there is none.
    static PostProcessVolume* Active();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fenwyr::Engine

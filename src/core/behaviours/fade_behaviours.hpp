#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace Fenwyr {
namespace Engine {
struct Material;
class Renderer;
} // namespace Engine

FENWYR_ENUM(FadeState, int, None, FadeIn, FadeOut);

/// Moves an opacity towards 1 while fading in and towards 0 while fading out.
class Fader : public Engine::Component {
public:
    FadeState currentFadeState = FadeState::None;
    /// Opacity a second.
    float fadeSpeed = 0.2f;

    float Alpha() const;

    void Describe(Engine::Fields& fields) override;

protected:
    /// Takes this frame's step, and tells whether there was one to take.
    bool Step();
    void Restart(float alpha, FadeState state);

private:
    float _alpha = 1.0f;
};

/// Covers the whole screen with black; fading in brings the cover. The cover changes only with a fading step.
class SimpleFade final : public Fader {
public:
    float awakeAlpha = 1.0f;

    void FadeIn();
    void FadeOut();
    void PrepareToFadeIn();
    void PrepareToFadeOut();

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
    void OnOverlay() override;

    float _shownAlpha = 0.0f;
};

/// Fades the materials of its node and of all below it, on from the opacity that they have.
class SimpleFadeStandardMaterial final : public Fader {
public:
    void FadeIn();
    void FadeOut();

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    /// Not at creation, when a mesh may not have taken its materials yet.
    void OnStart() override;
    void Update() override;
    void Apply() const;

    std::vector<Engine::Ref<Engine::Renderer>> _cacheRenderers;
};

/// On request, swaps a material for a see-through one, and back.
class TransparentOnIntersect final : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> transparentMaterial;
    std::shared_ptr<Engine::Material> originalMaterial;
    /// The node that gets the original material back.
    Engine::Ref<Engine::Node> currentTransparentObject;
    Engine::Ref<Engine::Node> characterTransform;

    void SetTransparent(Engine::Node* obj);
    void RestoreOriginalMaterial();

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr

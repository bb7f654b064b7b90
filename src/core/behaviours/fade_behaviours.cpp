/*
 * Moves an opacity between 0 and 1 over time and shows it either as a black cover on the screen or
 * in the materials of a node's renderers. Both kinds call Step from Update and pass the opacity on
 * only when it returns true. The cover jumps to a starting value through Restart, while the
 * material kind only picks a direction. A separate component has no fade at all: it swaps a node's
 * whole material on request.
 */
#include "core/behaviours/fade_behaviours.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/render/screen.hpp"

namespace Fenwyr {
namespace {

// Does nothing for a null node or for one on which no renderer is found, so callers may pass an
// empty reference.
void SetMaterialOf(const Engine::Node* node, const std::shared_ptr<Engine::Material>& material) {
    if (auto* renderer = node ? node->FindComponent<Engine::Renderer>() : nullptr) {
        renderer->SetMaterial(material);
    }
}

} // namespace

void Fader::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("currentFadeState", currentFadeState);
    fields.Add("fadeSpeed", fadeSpeed);
}

float Fader::Alpha() const {
    return _alpha;
}

// The step that reaches the target still returns true, so callers get to show the final value; the
// next call returns false. At the default speed of 0.2, going from 0 to 1 takes 5 seconds.
bool Fader::Step() {
    const float target = currentFadeState == FadeState::FadeIn ? 1.0f : 0.0f;
    if (currentFadeState == FadeState::None || _alpha == target) {
        return false;
    }
    _alpha = Math::MoveTowards(_alpha, target, fadeSpeed * Engine::Time::DeltaTime());
    return true;
}

void Fader::Restart(float alpha, FadeState state) {
    _alpha = alpha;
    currentFadeState = state;
}

void SimpleFade::Describe(Engine::Fields& fields) {
    Fader::Describe(fields);
    fields.Add("awakeAlpha", awakeAlpha);
    fields.Action("FadeIn", this, &SimpleFade::FadeIn);
    fields.Action("FadeOut", this, &SimpleFade::FadeOut);
    fields.Action("PrepareToFadeIn", this, &SimpleFade::PrepareToFadeIn);
    fields.Action("PrepareToFadeOut", this, &SimpleFade::PrepareToFadeOut);
}

// Starts from 0 even in the middle of another fade, so the cover can jump.
void SimpleFade::FadeIn() {
    Restart(0.0f, FadeState::FadeIn);
}

void SimpleFade::FadeOut() {
    Restart(1.0f, FadeState::FadeOut);
}

// Sets only the starting opacity. With the state at None, Step returns false, so the cover on
// screen stays as it was until a fade begins.
void SimpleFade::PrepareToFadeIn() {
    Restart(0.0f, FadeState::None);
}

void SimpleFade::PrepareToFadeOut() {
    Restart(1.0f, FadeState::None);
}

void SimpleFade::OnCreate() {
    // Keeps the state that was configured, so a FadeOut set beforehand starts by itself from
    // awakeAlpha.
    Restart(awakeAlpha, currentFadeState);
    // Set directly, since Update copies the opacity only after a step and without a fade there is
    // none.
    _shownAlpha = awakeAlpha;
}

void SimpleFade::Update() {
    if (Step()) {
        _shownAlpha = Alpha();
    }
}

void SimpleFade::OnOverlay() {
    if (_shownAlpha > 0.0f) {
        Engine::Drawing::Overlay().AddRect(Rect::FromMinMax({}, Engine::Screen::Size()),
                                           Color::Black().WithAlpha(_shownAlpha));
    }
}

void SimpleFadeStandardMaterial::Describe(Engine::Fields& fields) {
    Fader::Describe(fields);
    fields.Action("FadeIn", this, &SimpleFadeStandardMaterial::FadeIn);
    fields.Action("FadeOut", this, &SimpleFadeStandardMaterial::FadeOut);
}

// Leaves the opacity alone, so a fade can turn round halfway: called at 0.4 while fading out, it
// climbs again from 0.4.
void SimpleFadeStandardMaterial::FadeIn() {
    currentFadeState = FadeState::FadeIn;
}

void SimpleFadeStandardMaterial::FadeOut() {
    currentFadeState = FadeState::FadeOut;
}

void SimpleFadeStandardMaterial::OnCreate() {
    // Collected once, so renderers added below the node later do not fade.
    for (Engine::Renderer* renderer : FindAllInChildren<Engine::Renderer>()) {
        _cacheRenderers.emplace_back(renderer);
    }
}

void SimpleFadeStandardMaterial::OnStart() {
    Apply();
}

void SimpleFadeStandardMaterial::Update() {
    if (Step()) {
        Apply();
    }
}

void SimpleFadeStandardMaterial::Apply() const {
    for (Engine::Renderer* renderer : _cacheRenderers) {
        if (!renderer) {
            continue;
        }
        for (const std::shared_ptr<Engine::Material>& material : renderer->OwnMaterials()) {
            // Below 1 the blending has to be Fade for the alpha to show. At 1 the material goes
            // back to opaque blending.
            material->blending = Alpha() >= 1.0f ? Engine::Blending::Opaque : Engine::Blending::Fade;
            material->color.a = Alpha();
        }
    }
}

void TransparentOnIntersect::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("transparentMaterial", transparentMaterial);
    fields.Add("originalMaterial", originalMaterial);
    fields.Add("currentTransparentObject", currentTransparentObject);
    fields.Add("characterTransform", characterTransform, Engine::Effect::None);
    fields.Action("SetTransparent", this, &TransparentOnIntersect::SetTransparent);
    fields.Action("RestoreOriginalMaterial", this, &TransparentOnIntersect::RestoreOriginalMaterial);
}

void TransparentOnIntersect::SetTransparent(Engine::Node* obj) {
    SetMaterialOf(obj, transparentMaterial);
}

void TransparentOnIntersect::RestoreOriginalMaterial() {
    SetMaterialOf(currentTransparentObject, originalMaterial);
}

} // namespace Fenwyr

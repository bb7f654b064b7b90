/*
 * Gathers the effect components under a node once and drives them as a group. Each loop flag is
 * recorded at collection, so that a later override can be undone, and playing begins by undoing
 * it. The references are checked at each use, because a part may be destroyed after it was
 * collected.
 */
#include "models/effects/fx_collection.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/renderers/particle_system.hpp"
#include "gamedata/presentation/sound_effects.hpp"

namespace Fenwyr {
namespace {

template <typename Parts, typename Action>
void ForEachExisting(const Parts& parts, Action action) {
    for (const auto& part : parts) {
        if (part.component) {
            action(*part.component);
        }
    }
}

} // namespace

template <typename T>
std::vector<FxCollection::Part<T>> FxCollection::Collect(const Engine::Node& root) {
    std::vector<Part<T>> parts;
    // Inactive nodes count too, so parts that are switched off at this moment are still driven
    // later.
    for (T* component : root.FindAllInChildren<T>(Engine::Inactive::Include)) {
        parts.push_back({component});
        // Types without a loop flag keep the default false, which nothing reads, as SetLoopFlags
        // leaves the setters out.
        if constexpr (requires { component->loop; }) {
            parts.back().loops = component->loop;
        }
    }
    return parts;
}

FxCollection::FxCollection(const Engine::Node& root)
    : _particles(Collect<Engine::ParticleSystem>(root)), _lineRenderers(Collect<Engine::LineRenderer>(root)),
      _audioSources(Collect<Engine::AudioSource>(root)), _audioSourceSetters(Collect<IAudioSourceSetter>(root)) {}

void FxCollection::InitPrefab() const {
    ForEachExisting(_particles, [](Engine::ParticleSystem& particles) { particles.playOnEnable = true; });
    // Sounds wait for Play, which sets the volume of each source before starting it.
    ForEachExisting(_audioSources, [](Engine::AudioSource& source) { source.playOnAwake = false; });
    ForEachExisting(_audioSourceSetters, [](IAudioSourceSetter& setter) { setter.PlayOnlyOnRequest(); });
}

void FxCollection::Play() const {
    if (Engine::Application::IsBatchMode()) {
        return;
    }
    // A SetLoop(false) from the previous run would otherwise still hold, and a looping part would
    // end after one pass.
    RevertLoop();
    ForEachExisting(_particles, [](Engine::ParticleSystem& particles) { particles.Play(); });
    ForEachExisting(_audioSources, [](Engine::AudioSource& source) {
        source.volume = ISoundEffects::Instance ? ISoundEffects::Instance->SfxVolumeLevel() : 1.0f;
        source.Play();
    });
    ForEachExisting(_audioSourceSetters, [](IAudioSourceSetter& setter) { setter.Play(); });
}

void FxCollection::Stop() const {
    if (Engine::Application::IsBatchMode()) {
        return;
    }
    const auto stop = [](auto& part) { part.Stop(); };
    ForEachExisting(_particles, stop);
    ForEachExisting(_audioSources, stop);
    ForEachExisting(_audioSourceSetters, stop);
}

void FxCollection::SetLoop(bool loop) const {
    SetLoopFlags(loop);
}

void FxCollection::RevertLoop() const {
    SetLoopFlags(std::nullopt);
}

// With recorded flags of true and false, SetLoop(false) gives false and false, and RevertLoop
// gives true and false again. Line renderers are not played or stopped here, but their loop flag
// changes with the rest.
void FxCollection::SetLoopFlags(std::optional<bool> loop) const {
    const auto set = [loop](const auto& parts) {
        for (const auto& part : parts) {
            if (part.component) {
                part.component->loop = loop.value_or(part.loops);
            }
        }
    };
    set(_particles);
    set(_lineRenderers);
    set(_audioSources);
}

} // namespace Fenwyr

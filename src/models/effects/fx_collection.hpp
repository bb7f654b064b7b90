#pragma once

#include "engine/scene/node.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {

namespace Engine {
class AudioSource;
class LineRenderer;
class ParticleSystem;
} // namespace Engine

class IAudioSourceSetter;

/// The particles, lines and sounds of one subtree, played and stopped together.
class FxCollection {
public:
    explicit FxCollection(const Engine::Node& root);

    /// On a template: its copies show particles as soon as they are active, but stay silent until played.
    void InitPrefab() const;
    /// These two do nothing in batch mode.
    void Play() const;
    void Stop() const;
    void SetLoop(bool loop) const;
    /// Gives each part the loop flag that it had when it was collected.
    void RevertLoop() const;

private:
    template <typename T>
    struct Part {
        Engine::Ref<T> component;
        bool loops = false;
    };

    template <typename T>
    static std::vector<Part<T>> Collect(const Engine::Node& root);
    /// None gives each part its own.
    void SetLoopFlags(std::optional<bool> loop) const;

    std::vector<Part<Engine::ParticleSystem>> _particles;
    std::vector<Part<Engine::LineRenderer>> _lineRenderers;
    std::vector<Part<Engine::AudioSource>> _audioSources;
    std::vector<Part<IAudioSourceSetter>> _audioSourceSetters;
};

} // namespace Fenwyr

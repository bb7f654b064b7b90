#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/renderers/drawable.hpp"
#include "engine/render/sprite.hpp"

#include <vector>

namespace Fenwyr::Engine {

struct FlatVertex;
struct View;

/// Where particles start and which way they fly. `Sphere` and `Ring` (flat, about Y) throw them outwards; `Cone` and
/// `Box` send them up the node's Y axis.
FENWYR_ENUM(EmitterShape, std::uint8_t, Sphere, Ring, Cone, Box);

/// Emits small unlit pictures that face the camera. A pair of numbers is a range that each particle draws from.
class ParticleSystem final : public Drawable {
public:
    /// Plays whenever it is enabled.
    bool playOnEnable = true;
    /// Turning it off ends the emission with the present cycle, and the live particles finish.
    bool loop = true;
    /// Seconds in one cycle.
    float duration = 1.0f;
    /// Particles a second.
    float rate = 10.0f;
    /// Particles at the start of each cycle.
    int burst = 0;
    int maxParticles = 1000;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0.1f;
    /// How far from its axis a cone throws, in degrees.
    float coneAngle = 20.0f;
    Vector3 boxSize{1.0f};
    /// Off, live particles move with the node.
    bool worldSpace = true;

    Vector2 lifetime{1.0f};
    Vector2 speed{1.0f};
    /// Downwards, in metres a second squared; negative rises.
    float gravity = 0.0f;
    /// How quickly speed is lost, a second.
    float drag = 0.0f;
    /// Degrees a second.
    Vector2 spin;

    /// Without one, a soft dot.
    std::shared_ptr<Sprite> sprite;
    Vector2 size{0.2f};
    /// The factor that the size has reached when a particle dies.
    float endScale = 1.0f;
    /// Draws each as a streak along so many seconds of its flight.
    float stretch = 0.0f;
    Color color = Color::White();
    /// Multiplies the colour. Without keys a particle fades out in the second half of its life.
    Gradient colorOverLifetime;
    /// Adds light instead of covering what is behind.
    bool additive = false;

    void Describe(Fields& fields) override;

    /// Starts a cycle, unless it is emitting already.
    void Play();
    /// Stops emitting; the live particles finish.
    void Stop();
    /// Removes the live particles.
    void Clear();

    bool IsEmitting() const { return _isEmitting; }
    /// Whether it emits or still has live particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Collect(RenderQueue& queue) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 0.0f;
        /// Degrees.
        float angle = 0.0f;
        float spin = 0.0f;
    };

    void LateUpdate() override;
    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    /// A start and a direction in the node's space.
    Ray PickLaunch() const;
    Color ColorAt(float progress) const;
    /// The particle's two half sides as this view sees it.
    std::pair<Vector3, Vector3> HalfSides(const Particle& particle, const Vector3& velocity, const View& view) const;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _cycleTime = 0.0f;
    /// The part of a particle that the rate has earned and not yet emitted.
    float _owed = 0.0f;
};

} // namespace Fenwyr::Engine

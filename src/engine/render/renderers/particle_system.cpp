/*
 * Simulates particles on the CPU and writes them as quads that face the camera. `LateUpdate` moves
 * the living ones and then emits new ones, in the world's space or the node's according to
 * `worldSpace`; `Collect` turns what is there into vertices for each view. `Play` and `Stop`
 * switch only the emission, so particles already launched live out their time, while `Clear`
 * removes them at once. Random numbers come from one generator that all systems share.
 */
#include "engine/render/renderers/particle_system.hpp"

#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/render/frame/render_queue.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

/// Looks must not draw on the game's own source of chance, or they would change its results.
float Between(float low, float high) {
    static SeededRandom s_random(1);
    return low + (high - low) * static_cast<float>(s_random.NextDouble());
}

float Within(const Vector2& range) {
    return Between(range.x, range.y);
}

/// An evenly spread direction whose Y is at least this.
Vector3 DirectionAbove(float lowestY) {
    // An even spread of Y gives an even spread of directions, since bands of equal height on a
    // sphere have equal area. A lowest Y of 0.5 allows directions up to 60 degrees from straight
    // up.
    const float y = Between(lowestY, 1.0f);
    const float around = Between(0.0f, 2.0f * Math::kPi);
    const float flat = std::sqrt(std::max(1.0f - y * y, 0.0f));
    return {flat * std::cos(around), y, flat * std::sin(around)};
}

const TextureRegion& SoftDot() {
    static const TextureRegion s_dot = [] {
        constexpr int kSide = 48;
        Picture picture = Picture::Filled(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The half texel puts the centre between columns 23 and 24, which makes the dot
                // symmetrical.
                const float fromCenter = Math::Length((Vector2(x, y) + 0.5f) / (0.5f * kSide) - 1.0f);
                picture.At(x, y) = Pixel::From(Color::White().WithAlpha(Math::SmoothStep(1.0f, 0.0f, fromCenter)));
            }
        }
        return Atlas::Add(picture);
    }();
    return s_dot;
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("loop", loop);
    fields.Add("duration", duration);
    fields.Add("rate", rate);
    fields.Add("burst", burst);
    fields.Add("maxParticles", maxParticles);
    fields.Add("shape", shape);
    fields.Add("radius", radius);
    fields.Add("coneAngle", coneAngle);
    fields.Add("boxSize", boxSize);
    fields.Add("worldSpace", worldSpace);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("spin", spin);
    fields.Add("sprite", sprite);
    fields.Add("size", size);
    fields.Add("endScale", endScale);
    fields.Add("stretch", stretch);
    fields.Add("color", color);
    fields.Add("colorOverLifetime", colorOverLifetime);
    fields.Add("additive", additive);
    fields.Action("Play", this, &ParticleSystem::Play);
    fields.Action("Stop", this, &ParticleSystem::Stop);
    fields.Action("Clear", this, &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // Without `Stop`, `Play` would find the system still emitting when it is next enabled and
    // start no new cycle or burst.
    Stop();
    Clear();
    Drawable::OnDisable();
}

void ParticleSystem::Play() {
    if (!_isEmitting) {
        _isEmitting = true;
        _isBurstDue = true;
        _cycleTime = 0.0f;
        _owed = 0.0f;
    }
}

void ParticleSystem::Stop() {
    _isEmitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    // Moving first leaves new particles at their launch point for the frame they appear in.
    Move(Time::DeltaTime());
    if (_isEmitting) {
        EmitFor(Time::DeltaTime());
    }
}

void ParticleSystem::Move(float seconds) {
    const Vector3 down = worldSpace ? Math::kDown : GetNode().InverseTransformDirection(Math::kDown);
    // Being exponential, the slowdown does not depend on the frame rate: a drag of 2 over half a
    // second keeps 0.37 of the speed, in one step or in many.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + down * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
    if (std::exchange(_isBurstDue, false)) {
        Emit(burst);
    }
    // The fraction is carried over: at a rate of 10 and frames of 0.016 seconds, the seventh frame
    // reaches 1.12, launches one and keeps 0.12. Without `loop`, only the time left of `duration`
    // counts.
    _owed += rate * (loop ? seconds : Math::Clamp(duration - _cycleTime, 0.0f, seconds));
    Emit(Math::FloorToInt(_owed));
    _owed -= std::floor(_owed);

    _cycleTime += seconds;
    if (_cycleTime >= duration) {
        // The overshoot goes into the next cycle, whose burst comes with the next call. A looping
        // system with a duration of 0 therefore bursts on each call.
        _cycleTime = duration > 0.0f ? Math::Repeat(_cycleTime, duration) : 0.0f;
        _isEmitting = loop;
        _isBurstDue = loop;
    }
}

Ray ParticleSystem::PickLaunch() const {
    const Vector3 anywhere = DirectionAbove(-1.0f);
    const Vector3 outwards = Math::Normalized(Math::Flattened(anywhere));
    switch (shape) {
    case EmitterShape::Ring:
        return {outwards * radius, outwards};
    case EmitterShape::Cone:
        // The square root spreads the points evenly over the disc: a quarter of them fall within
        // half the radius. The sphere below takes the cube root for the same reason, which puts an
        // eighth there.
        return {outwards * (radius * std::sqrt(Between(0.0f, 1.0f))),
                DirectionAbove(std::cos(coneAngle * Math::kDegreesToRadians))};
    case EmitterShape::Box:
        return {boxSize * Vector3{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)}, Math::kUp};
    case EmitterShape::Sphere:
        break;
    }
    return {anywhere * (radius * std::cbrt(Between(0.0f, 1.0f))), anywhere};
}

void ParticleSystem::Emit(int count) {
    // Whatever goes beyond `maxParticles` is dropped, not owed, and a count or room below zero
    // launches nothing.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        const Ray launch = PickLaunch();
        const Vector3 velocity = launch.direction * Within(speed);
        // World-space particles are converted once, at launch, so they stay behind when the node
        // moves on.
        _particles.push_back({
            .position = worldSpace ? GetNode().TransformPoint(launch.origin) : launch.origin,
            .velocity = worldSpace ? GetNode().TransformDirection(velocity) : velocity,
            .lifetime = Within(lifetime),
            .size = Within(size),
            .angle = spin == Vector2() ? 0.0f : Between(0.0f, 360.0f),
            .spin = Within(spin),
        });
    }
}

Color ParticleSystem::ColorAt(float progress) const {
    if (colorOverLifetime.keys.empty()) {
        // Without a gradient, the second half of the life fades out: at 0.75 of it, half the alpha
        // is left.
        return color.WithAlpha(color.a * Math::InverseLerp(1.0f, 0.5f, progress));
    }
    return color * colorOverLifetime.Evaluate(progress);
}

std::pair<Vector3, Vector3> ParticleSystem::HalfSides(const Particle& particle, const Vector3& velocity,
                                                      const View& view) const {
    const float half = 0.5f * particle.size * Math::Lerp(1.0f, endScale, particle.age / particle.lifetime);
    // With a size of 0.2, a stretch of 0.1 and a speed of 4 across the view, the unscaled quad is
    // 0.2 wide and 0.6 long, along the motion. Motion straight along the view, or no stretch,
    // leaves no streak to align with, and `angle` decides instead.
    const Vector3 streak = Math::ProjectOnPlane(velocity, view.forward) * (0.5f * stretch);
    const float angle = particle.angle * Math::kDegreesToRadians;
    const bool isStreak = Math::Length(streak) > Math::kTinyLength;
    const Vector3 up = isStreak ? Math::Normalized(streak) : view.up * std::cos(angle) + view.right * std::sin(angle);
    return {Math::Cross(up, view.forward) * half, up * half + streak};
}

void ParticleSystem::Collect(RenderQueue& queue) {
    if (_particles.empty()) {
        return;
    }
    const Matrix4 toWorld = worldSpace ? Matrix4(1.0f) : GetNode().WorldMatrix();
    Bounds bounds{_particles.front().position, Math::kZero};
    float margin = 0.0f;
    for (const Particle& particle : _particles) {
        bounds.Encapsulate(particle.position);
        margin = std::max(margin, particle.size * std::max(endScale, 1.0f) + Math::Length(particle.velocity) * stretch);
    }
    // The margin comes after the transform because particle sizes are in world units, whatever the
    // node's scale.
    bounds = bounds.Transformed(toWorld);
    bounds.extents += margin;
    if (!queue.IsInView(bounds)) {
        return;
    }

    const TextureRegion& region = sprite ? sprite->region : SoftDot();
    const Vector2 first = region.texels.Min();
    const Vector2 last = region.texels.Max();
    const FlatStyle style{.texture = region.texture.get(), .additive = additive, .soft = true, .fadesInFog = true};
    // The whole system is sorted as one, by the centre of its bounds; its own quads stay in the
    // order of launch.
    auto next = queue.AddFlat(style, ParticleCount() * kVerticesInQuad, bounds.center, sortingOrder).begin();
    for (const Particle& particle : _particles) {
        const Vector3 center = Math::TransformPoint(toWorld, particle.position);
        const auto [right, up] =
            HalfSides(particle, Math::TransformVector(toWorld, particle.velocity), queue.GetView());
        const Pixel tint = Pixel::From(ColorAt(particle.age / particle.lifetime));
        // Texel Y grows downwards on the sprite, so the lower corners take `last.y`.
        const auto quad =
            QuadVertices({center - right - up, {first.x, last.y}, tint}, {center - right + up, first, tint},
                         {center + right + up, {last.x, first.y}, tint}, {center + right - up, last, tint});
        next = std::ranges::copy(quad, next).out;
    }
}

} // namespace Fenwyr::Engine

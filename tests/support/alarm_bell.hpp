#pragma once

#include "engine/assets/asset.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/component.hpp"

#include <map>

/// A small component and asset that between them have every kind of field. CONTRIBUTING.md uses them as its example.
namespace Fenwyr::Testing {

FENWYR_FLAGS(Watch, std::uint8_t, None, Day = 1 << 0, Night = 1 << 1);

class AlarmBell;
class GuardPost;

/// So many guards from one post.
struct Patrol {
    GuardPost* post = nullptr;
    std::uint8_t guards = 1;

    void Describe(Engine::Fields& fields);
};

/// Where guards wait for a bell.
class GuardPost final : public Engine::Asset {
public:
    Watch watch = Watch::None;
    Color banner;
    std::optional<Vector3> lookout;
    std::vector<Patrol> relief;
    std::map<std::string, int> stores;
    AlarmBell* bell = nullptr;
    /// The bell's radius as the load callback saw it.
    float loadedRadius = 0;

    void Describe(Engine::Fields& fields) override;

private:
    void OnLoad() override;
};

/// A bell that a player rings to call nearby guards.
class AlarmBell final : public Engine::Component {
public:
    float radius = 12.0f;
    GuardPost* post = nullptr;
    Engine::Ref<AlarmBell> echo;
    Engine::Event<float> onRung;

    void Describe(Engine::Fields& fields) override;
    void Ring();
    void SetRadius(float value) { radius = value; }

private:
    Engine::Task<> RingEcho(Engine::Ref<AlarmBell> other);
};

} // namespace Fenwyr::Testing

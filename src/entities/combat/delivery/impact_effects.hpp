#pragma once

#include "core/assets/asset_references.hpp"
#include "core/engine_values.hpp"
#include "engine/assets/asset.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

/// What is shown where something with this tag is hit.
struct ImpactEffect {
    EngineTag tag;
    GameEffect* effect = nullptr;
    AssetReferenceGameEffect addressableEffect;

    bool IsSet() const { return effect || addressableEffect.IsValid(); }
    /// As soon as the effect is loaded.
    void Play(const Vector3& position, const Quaternion& rotation) const;
    void Describe(Engine::Fields& fields);
    /// The effect, then the tag.
    void DescribeFormerOrder(Engine::Fields& fields);
};

/// The effects of a blow or a ray, by the tag of what it hits.
class ImpactEffects final : public Engine::Asset {
public:
    using EffectsByTag = std::map<std::string, ImpactEffect, std::less<>>;

    /// The older form of `defaultImpactEffect`; `Migrate` moves it there.
    GameEffect* defaultEffect = nullptr;
    ImpactEffect defaultImpactEffect;
    /// Of two for one tag the later counts.
    std::vector<ImpactEffect> impactEffects;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() { Migrate(); }
    bool Migrate();

    /// Built at the first call.
    const EffectsByTag& Effects() const;
    /// The tag's own effect, or else the default one, or null.
    const ImpactEffect* TryGetEffect(std::string_view tag) const;
    void PlayEffect(std::string_view tag, const Vector3& position, const Quaternion& rotation) const;

private:
    mutable std::optional<EffectsByTag> _cacheEffects;
};

} // namespace Fenwyr

#pragma once

#include "core/assets/asset_references.hpp"
#include "records/character/character_buff.hpp"

#include <map>
#include <span>

namespace Fenwyr {

class GameEffect;
class GameEntityModel;

/// Keeps the effects on a character in step with its buffs: one set for each buff source, and one for each ailment.
class BuffEffects {
public:
    void Show(GameEntityModel& model, std::span<const CharacterBuff> buffs);

private:
    /// An instance, and the life in which it was placed: after that it may be playing for somebody else.
    struct Placed {
        Engine::Ref<GameEffect> effect;
        Engine::LifeToken life;
    };

    struct Entry {
        std::vector<Placed> placed;
        /// Ends the load of its keyed effects.
        Engine::Lifetime wanted;
        /// Ends when the model goes back to its pool, which ends the effects too.
        Engine::LifeToken modelLife;

        /// Adds to what was placed for the key before.
        void CreateCacheEffect(const std::vector<GameEffect*>& effects);
        /// Ends those that still play for this key.
        void DestroyCacheEffect() const;
    };

    /// Places the key's effects, and those loaded by key once they arrive.
    void InstantiateBuffEffect(GameEntityModel& model, const std::string& key, std::span<GameEffect* const> effects,
                               std::span<const AssetReferenceGameEffect> keyedEffects);
    static Engine::Task<> PlaceWhenLoaded(Engine::LifeToken wanted, Entry* entry, GameEntityModel* model,
                                          std::span<const AssetReferenceGameEffect> keyedEffects);

    std::map<std::string, Entry> _entries;
};

} // namespace Fenwyr

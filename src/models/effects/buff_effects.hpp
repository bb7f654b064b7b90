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

        void Record(const std::vector<GameEffect*>& effects);
        void End() const;
    };

    void Start(GameEntityModel& model, const std::string& key, std::span<GameEffect* const> effects,
               std::span<const AssetReferenceGameEffect> keyedEffects);
    static Engine::Task<> PlaceWhenLoaded(Engine::LifeToken wanted, Entry* entry, GameEntityModel* model,
                                          std::span<const AssetReferenceGameEffect> keyedEffects);

    std::map<std::string, Entry> _entries;
};

} // namespace Fenwyr

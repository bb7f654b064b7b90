/*
 * Works out which effects the running buffs call for, then drops and adds entries until the model
 * matches. Buffs and ailments share one map by key, so a set is placed once however many buffs ask
 * for it. Directly held effects are placed at once, while keyed ones join the same entry after an
 * asynchronous load. Life tokens tell whether the model and the placed effects are still in the
 * use they were recorded for.
 */
#include "models/effects/buff_effects.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/buff.hpp"
#include "models/effects/game_effect.hpp"
#include "models/game_entity_model.hpp"

namespace Fenwyr {
namespace {

struct EffectLists {
    std::span<GameEffect* const> direct;
    std::span<const AssetReferenceGameEffect> keyed;
};

EffectLists EffectsOf(AilmentPresets ailment) {
    const GameInstance* game = GameInstance::Singleton();
    // A missing game instance is treated as no ailment, so the pointer is not read in the cases
    // below.
    switch (game ? ailment : AilmentPresets::None) {
    case AilmentPresets::Stun:
        return {game->stunEffects, game->addressableStunEffects};
    case AilmentPresets::Mute:
        return {game->muteEffects, game->addressableMuteEffects};
    case AilmentPresets::Freeze:
        return {game->freezeEffects, game->addressableFreezeEffects};
    default:
        return {};
    }
}

} // namespace

void BuffEffects::Show(GameEntityModel& model, std::span<const CharacterBuff> buffs) {
    Engine::OrderedMap<std::string, EffectLists> wanted;
    for (const CharacterBuff& running : buffs) {
        const Buff* buff = running.GetBuff()->GetBuff();
        if (!buff) {
            continue;
        }
        // The first buff with a key wins. Two stunning buffs with different keys give two buff
        // entries but a single one for the ailment.
        wanted.try_emplace(running.GetKey(), buff->effects, buff->addressableEffects);
        if (buff->ailment != AilmentPresets::None) {
            wanted.try_emplace(std::string(Engine::EnumName(buff->ailment)), EffectsOf(buff->ailment));
        }
    }

    // Removal goes first: an entry from an earlier life of the model is erased here and, if still
    // wanted, placed anew by the loop below.
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        if (wanted.contains(entry->first) && entry->second.modelLife.IsAlive()) {
            ++entry;
        } else {
            entry->second.DestroyCacheEffect();
            entry = _entries.erase(entry);
        }
    }
    for (const auto& [key, effects] : wanted) {
        if (!_entries.contains(key)) {
            InstantiateBuffEffect(model, key, effects.direct, effects.keyed);
        }
    }
}

void BuffEffects::InstantiateBuffEffect(GameEntityModel& model, const std::string& key,
                                        std::span<GameEffect* const> effects,
                                        std::span<const AssetReferenceGameEffect> keyedEffects) {
    // Map entries do not move when others are added or erased, so the pointer given to the load
    // stays good until this entry is erased, which also ends its `wanted`.
    Entry& entry = _entries[key];
    entry.modelLife = model.Life();
    entry.CreateCacheEffect(model.InstantiateEffect(effects));
    if (!keyedEffects.empty()) {
        PlaceWhenLoaded(entry.wanted.Watch(), &entry, &model, keyedEffects);
    }
}

Engine::Task<> BuffEffects::PlaceWhenLoaded(Engine::LifeToken wanted, Entry* entry, GameEntityModel* model,
                                            std::span<const AssetReferenceGameEffect> keyedEffects) {
    const std::vector<GameEffect*> loaded =
        co_await AddressableAssetsManager::GetOrLoadAssetsAsync<GameEffect>(keyedEffects);
    // An entry can outlast the model's life until the next Show, and in that gap nothing may be
    // placed.
    if (entry->modelLife.IsAlive()) {
        entry->CreateCacheEffect(model->InstantiateEffect(loaded));
    }
}

void BuffEffects::Entry::CreateCacheEffect(const std::vector<GameEffect*>& effects) {
    for (GameEffect* effect : effects) {
        placed.push_back({effect, effect->Life()});
    }
}

void BuffEffects::Entry::DestroyCacheEffect() const {
    for (const Placed& instance : placed) {
        if (instance.life.IsAlive()) {
            instance.effect->DestroyEffect();
        }
    }
}

} // namespace Fenwyr

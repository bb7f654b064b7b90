#pragma once

#include "engine/base/objects/enum.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/items/rewarded_item.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class IPlayerCharacterData;

/// Whether an opening is paid in cash (`EP`) or gold.
FENWYR_ENUM(GachaOpenMode, std::uint8_t, EP, Yang);

/// A box that a player pays to open for a weighted random item.
class Gacha : public BaseGameData {
public:
    /// The private float in which a character keeps the Unix seconds of its last opening, of any gacha.
    static constexpr int kLastOpenTimeKey = 1;

    /// Days between openings; 0 lifts every lock.
    int cooldownDay = 0;
    /// Only the level, premium and days count.
    ItemRequirement requirement;
    std::string externalIconUrl;
    int openCashPrice = 10;
    int openYangPrice = 100;
    std::vector<int> coinRewards;
    std::vector<int> yangRewards;
    std::vector<ItemRandomByWeight> randomItems;

    void Describe(Engine::Fields& fields) override;
    const std::vector<ItemRandomByWeight>& CacheRandomItems() const;
    /// Empty when nothing can be drawn.
    std::vector<RewardedItem> GetRandomedItems(int count) const;
    bool IsTodayAvailable(IPlayerCharacterData& character) const;
    bool IsLockedItem(IPlayerCharacterData& character) const;

private:
    mutable std::optional<std::vector<ItemRandomByWeight>> _cacheRandomItems;
};

} // namespace Fenwyr

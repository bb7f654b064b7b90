/*
 * Draws the rewards of a gacha and decides whether a player may open it. GetRandomedItems picks
 * from a list that CacheRandomItems filters once and then keeps. IsLockedItem joins the level and
 * premium conditions to IsTodayAvailable, which compares the server's time with the last opening
 * kept on the character. That time is only read here, never written.
 */
#include "gamedata/items/shop/gacha.hpp"

#include "characters/player_data.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "game/caches/character_data_cache.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/items/rewarded_item.hpp"
#include "records/character/i_player_character_data.hpp"

#include <cmath>

namespace Fenwyr {
namespace {

constexpr double kSecondsPerDay = 86400.0;

} // namespace

void Gacha::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("cooldownDay", cooldownDay);
    fields.Add("requirement", requirement);
    fields.Add("externalIconUrl", externalIconUrl);
    fields.Add("openCashPrice", openCashPrice);
    fields.Add("openYangPrice", openYangPrice);
    fields.Add("coinRewards", coinRewards, Engine::Effect::None);
    fields.Add("yangRewards", yangRewards, Engine::Effect::None);
    fields.Add("randomItems", randomItems);
}

// The optional tells a list not built yet from one that came out empty. Changes to randomItems do
// not reach a list already built.
const std::vector<ItemRandomByWeight>& Gacha::CacheRandomItems() const {
    if (!_cacheRandomItems) {
        _cacheRandomItems = DrawableEntries(randomItems);
        std::erase_if(*_cacheRandomItems, [](const ItemRandomByWeight& entry) { return entry.maxAmount < 1; });
    }
    return *_cacheRandomItems;
}

// Draws do not affect each other, so an entry can come up more than once. A draw without a pick
// adds nothing, so the result can be shorter than count.
std::vector<RewardedItem> Gacha::GetRandomedItems(int count) const {
    std::vector<RewardedItem> rewards;
    for (int draw = 0; draw < count; ++draw) {
        if (const ItemRandomByWeight* pick = PickByWeight(CacheRandomItems())) {
            rewards.push_back({pick->item, 1, pick->GetPickedAmount(), Engine::Random::AnyInt()});
        }
    }
    return rewards;
}

bool Gacha::IsTodayAvailable(IPlayerCharacterData& character) const {
    if (cooldownDay == 0) {
        return true;
    }
    if (!requirement.DayAvailable()) {
        return false;
    }
    const float stored = GetPrivateFloat32(character, kLastOpenTimeKey);
    // A NaN would make the comparison below false on each call and keep the gacha locked. Counting
    // it as 0, the start of Unix time, avoids that.
    const double lastOpenTime = Math::IsFinite(stored) ? std::trunc(stored) : 0.0;
    const double now = static_cast<double>(GameAccess::ServerTimestampOrNow()) / 1000.0;
    // Elapsed time counts, not calendar dates: with a cooldownDay of 1, 43200 seconds give 0.5 and
    // refuse, while 86400 give 1 and allow.
    return (now - lastOpenTime) / kSecondsPerDay >= cooldownDay;
}

bool Gacha::IsLockedItem(IPlayerCharacterData& character) const {
    if (cooldownDay == 0) {
        return false;
    }
    const bool lacksPremium = requirement.requiredPremium && !GetCaches(character).Premium;
    return character.Level() < requirement.level || lacksPremium || !IsTodayAvailable(character);
}

} // namespace Fenwyr

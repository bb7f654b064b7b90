/*
 * Works out what attributes give a character and whether one more point may be put into an
 * attribute. Each kind of bonus has a function for a single attribute and one for a whole
 * `AttributeMap`, which calls the first for each entry and adds up the results. Stats scale with
 * the exact amount, while resistances, armours, damages and status effect resistances take the
 * amount rounded up as a level. A null attribute adds nothing.
 */
#include "gamedata/stats/attribute.hpp"

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/character_stats.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {
namespace {

// The type of `increaseOf` selects the overload for a single attribute from the overloaded name
// passed in. Bonuses with the same key add up: 2 from one attribute and 3 from another for the
// same element make 5.
template <class Map>
Map SumOver(const AttributeMap& attributes, Map (*increaseOf)(const Attribute*, float)) {
    Map sum;
    for (const auto& [attribute, amount] : attributes) {
        for (const auto& [key, value] : increaseOf(attribute, amount)) {
            sum[key] += value;
        }
    }
    return sum;
}

} // namespace

void Attribute::Describe(Engine::Fields& fields) {
    // The fields shared by all game data come first; without this call they would not be listed
    // for attributes.
    BaseGameData::Describe(fields);
    fields.Add("battlePointScore", battlePointScore);
    fields.Add("statsIncreaseEachLevel", statsIncreaseEachLevel);
    fields.Add("increaseResistances", increaseResistances);
    fields.Add("increaseArmors", increaseArmors);
    fields.Add("increaseDamages", increaseDamages);
    fields.Add("increaseStatusEffectResistances", increaseStatusEffectResistances);
    fields.Add("maxAmount", maxAmount);
    fields.Add("cannotReset", cannotReset);
}

// `amount` is what the character holds before the increase: with a `maxAmount` of 10, 9 passes and
// 10 is refused. A `maxAmount` below 1 sets no limit.
bool Attribute::CanIncreaseAmount(const IPlayerCharacterData* character, int amount, UITextKeys& gameMessage,
                                  bool checkStatPoint) const {
    gameMessage = UITextKeys::NONE;
    if (!character) {
        // The message is still `NONE` here, so callers have to go by the return value and not by
        // the message.
        return false;
    }
    if (maxAmount >= 1 && amount >= maxAmount) {
        // The maximum is tested first, so it is the reason given when points are lacking too. Any
        // positive number of points is enough, even 0.5.
        gameMessage = UITextKeys::UI_ERROR_ATTRIBUTE_REACHED_MAX_AMOUNT;
    } else if (checkStatPoint && character->StatPoint() <= 0.0f) {
        gameMessage = UITextKeys::UI_ERROR_NOT_ENOUGH_STAT_POINT;
    }
    return gameMessage == UITextKeys::NONE;
}

// Being inline, the namespace lets its functions be called as members of `Fenwyr` without naming
// it.
inline namespace AttributeExtensions {

CharacterStats GetStats(const Attribute* attribute, float amount) {
    // No rounding: an amount of 2.5 gives two and a half times the stats of one level.
    return attribute ? attribute->statsIncreaseEachLevel * amount : CharacterStats{};
}

CharacterStats GetStats(const AttributeAmount& amount) {
    return GetStats(amount.attribute, amount.amount);
}

CharacterStats GetStats(const AttributeIncremental& incremental, int level) {
    return GetStats(incremental.attribute, incremental.amount.GetAmount(level));
}

CharacterStats GetStats(const AttributeMap& attributes) {
    CharacterStats sum;
    for (const auto& [attribute, amount] : attributes) {
        sum += GetStats(attribute, amount);
    }
    return sum;
}

ElementMap GetIncreaseResistances(const Attribute* attribute, float amount) {
    ElementMap result;
    if (attribute) {
        // The amount serves as a level and is rounded up, so 2.3 counts as level 3.
        GameDataHelpers::CombineResistances(attribute->increaseResistances, result, Math::CeilToInt(amount));
    }
    return result;
}

// Each attribute is rounded up on its own before the sum: two attributes at 1.2 count as level 2
// each, not as 2.4 together.
ElementMap GetIncreaseResistances(const AttributeMap& attributes) {
    return SumOver<ElementMap>(attributes, &GetIncreaseResistances);
}

ElementMap GetIncreaseArmors(const Attribute* attribute, float amount) {
    ElementMap result;
    if (attribute) {
        GameDataHelpers::CombineArmors(attribute->increaseArmors, result, Math::CeilToInt(amount));
    }
    return result;
}

ElementMap GetIncreaseArmors(const AttributeMap& attributes) {
    return SumOver<ElementMap>(attributes, &GetIncreaseArmors);
}

DamageMap GetIncreaseDamages(const Attribute* attribute, float amount) {
    DamageMap result;
    if (attribute) {
        GameDataHelpers::CombineDamages(attribute->increaseDamages, result, Math::CeilToInt(amount));
    }
    return result;
}

DamageMap GetIncreaseDamages(const AttributeMap& attributes) {
    return SumOver<DamageMap>(attributes, &GetIncreaseDamages);
}

// Follows the same rounding as the other bonuses, but its result is keyed by status effect instead
// of damage element.
StatusEffectMap GetIncreaseStatusEffectResistances(const Attribute* attribute, float amount) {
    StatusEffectMap result;
    if (attribute) {
        GameDataHelpers::CombineStatusEffectResistances(attribute->increaseStatusEffectResistances, result,
                                                        Math::CeilToInt(amount));
    }
    return result;
}

StatusEffectMap GetIncreaseStatusEffectResistances(const AttributeMap& attributes) {
    return SumOver<StatusEffectMap>(attributes, &GetIncreaseStatusEffectResistances);
}

} // namespace AttributeExtensions

} // namespace Fenwyr

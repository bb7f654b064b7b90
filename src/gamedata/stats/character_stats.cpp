/*
 * Does arithmetic on stat records, describes them to a Fields object and works out the record for
 * a level. One table pairs each built-in stat's name with a pointer to its member, and the code
 * walks that table instead of naming the stats one by one. auctionHouseItemLimit is an int, so it
 * has no such pointer and is handled on its own beside the float stats. The arithmetic operators
 * raise a GameExtensionInstance event once the built-in stats are done, which is where an add-on
 * stat such as testStat1 gets its share.
 */
#include "gamedata/stats/character_stats.hpp"

#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/game_extension_instance.hpp"
#include "gamedata/stats/incremental.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Fenwyr {
namespace {

// Rows follow the field order, and their index is shared with the formats and uiTexts arrays of
// CharacterStatsTextGenerateData, so moving a row shifts both. The text names cannot be derived
// from the stat's name: gatheringDropRate goes with gatheringChanceStatsFormat. A row left out
// would leave a zeroed entry at the end, with a null member, which the assertion below turns into
// a compile error.
constexpr std::array<CharacterStatInfo, kCharacterStatCount> kStats{{
    {"hp", &CharacterStats::hp, false, "hpStatsFormat", "uiTextHp"},
    {"hpRecovery", &CharacterStats::hpRecovery, false, "hpRecoveryStatsFormat", "uiTextHpRecovery", true},
    {"hpLeechRate", &CharacterStats::hpLeechRate, true, "hpLeechRateStatsFormat", "uiTextHpLeechRate"},
    {"mp", &CharacterStats::mp, false, "mpStatsFormat", "uiTextMp"},
    {"mpRecovery", &CharacterStats::mpRecovery, false, "mpRecoveryStatsFormat", "uiTextMpRecovery", true},
    {"mpLeechRate", &CharacterStats::mpLeechRate, true, "mpLeechRateStatsFormat", "uiTextMpLeechRate"},
    {"criRate", &CharacterStats::criRate, true, "criRateStatsFormat", "uiTextCriRate"},
    {"blockRate", &CharacterStats::blockRate, true, "blockRateStatsFormat", "uiTextBlockRate"},
    {"moveSpeed", &CharacterStats::moveSpeed, false, "moveSpeedStatsFormat", "uiTextMoveSpeed", true},
    {"atkSpeed", &CharacterStats::atkSpeed, false, "atkSpeedStatsFormat", "uiTextAtkSpeed", true},
    {"weightLimit", &CharacterStats::weightLimit, false, "weightLimitStatsFormat", "uiTextWeightLimit", true},
    {"slotLimit", &CharacterStats::slotLimit, false, "slotLimitStatsFormat", "uiTextSlotLimit"},
    {"goldRate", &CharacterStats::goldRate, true, "goldRateStatsFormat", "uiTextGoldRate"},
    {"expRate", &CharacterStats::expRate, true, "expRateStatsFormat", "uiTextExpRate"},
    {"itemDropRate", &CharacterStats::itemDropRate, true, "itemDropRateStatsFormat", "uiTextItemDropRate"},
    {"castingSpeed", &CharacterStats::castingSpeed, true, "castingSpeedStatsFormat", "uiTextCastingSpeed"},
    {"auctionHouseItemLimit", nullptr, false, "auctionHouseItemLimitStatsFormat", "uiTextAuctionHouseItemLimit"},
    {"piercingRate", &CharacterStats::piercingRate, true, "piercingRateStatsFormat", "uiTextPiercingRate"},
    {"avarageDamage", &CharacterStats::avarageDamage, true, "avarageDamageStatsFormat", "uiTextAvarageDamage"},
    {"skillDamage", &CharacterStats::skillDamage, true, "skillDamageStatsFormat", "uiTextSkillDamage"},
    {"partyExp", &CharacterStats::partyExp, true, "partyExpStatsFormat", "uiTextPartyExp"},
    {"physicalDamageReduction", &CharacterStats::physicalDamageReduction, true, "physicalDamageReductionStatsFormat",
     "uiTextPhysicalDamageReduction"},
    {"skillDamageReduction", &CharacterStats::skillDamageReduction, true, "skillDamageReductionStatsFormat",
     "uiTextSkillDamageReduction"},
    {"reflectDamageRate", &CharacterStats::reflectDamageRate, true, "reflectDamageRateStatsFormat",
     "uiTextReflectDamageRate"},
    {"evadingArrowRate", &CharacterStats::evadingArrowRate, true, "evadingArrowRateStatsFormat",
     "uiTextEvadingArrowRate"},
    {"enhanceChance", &CharacterStats::enhanceChance, true, "enhanceChanceStatsFormat", "uiTextEnhanceChance"},
    {"readingChance", &CharacterStats::readingChance, true, "readingChanceStatsFormat", "uiTextReadingChance"},
    {"biologistChance", &CharacterStats::biologistChance, true, "biologistChanceStatsFormat", "uiTextBiologistChance"},
    {"addBonusChance", &CharacterStats::addBonusChance, true, "addBonusChanceStatsFormat", "uiTextAddBonusChance"},
    {"addSocketChance", &CharacterStats::addSocketChance, true, "addSocketChanceStatsFormat", "uiTextAddSocketChance"},
    {"petExp", &CharacterStats::petExp, true, "petExpStatsFormat", "uiTextPetExp"},
    {"reduceTaxRate", &CharacterStats::reduceTaxRate, true, "reduceTaxStatsFormat", "uiTextRedueTaxRate"},
    {"reduceCostRate", &CharacterStats::reduceCostRate, true, "reduceCostRateStatsFormat", "uiTextReduceCostRate"},
    {"fallResistance", &CharacterStats::fallResistance, true, "fallResistanceStatsFormat", "uiTextFallResistance"},
    {"craftingChance", &CharacterStats::craftingChance, true, "craftingChanceStatsFormat", "uiTextCraftingChance"},
    {"miningChance", &CharacterStats::miningChance, true, "miningChanceStatsFormat", "uiTextMiningChance"},
    {"fishingChance", &CharacterStats::fishingChance, true, "fishingChanceStatsFormat", "uiTextFishingChance"},
    {"gatheringDropRate", &CharacterStats::gatheringDropRate, true, "gatheringChanceStatsFormat",
     "uiTextGatheringChance"},
    {"increaseDamageRate", &CharacterStats::increaseDamageRate, true, "increaseDamageRateStatsFormat",
     "uiTextIncreaseDamageRate"},
}};

constexpr std::size_t kFloatStatCount =
    static_cast<std::size_t>(std::ranges::count_if(kStats, [](const CharacterStatInfo& stat) { return stat.member; }));

static_assert(kFloatStatCount == kStats.size() - 1, "auctionHouseItemLimit is the only stat that is no float");

/// The float members alone, so that arithmetic on them unrolls into plain loads and stores.
constexpr std::array<float CharacterStats::*, kFloatStatCount> kFloatStats = [] {
    std::array<float CharacterStats::*, kFloatStatCount> members{};
    std::size_t next = 0;
    for (const CharacterStatInfo& stat : kStats) {
        if (stat.member) {
            members[next++] = stat.member;
        }
    }
    return members;
}();

// Calls the visitor with one member pointer after another, in table order, through a fold over the
// indices. The visitor sees neither auctionHouseItemLimit nor testStat1, so each operator has to
// deal with the first itself and leaves the second to the handlers.
template <class Visitor>
void ForEachFloatStat(Visitor visit) {
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (visit(kFloatStats[Index]), ...);
    }(std::make_index_sequence<kFloatStatCount>());
}

} // namespace

// IsEmpty compares with this record exactly, field by field and testStat1 included, so a single
// stat of 0.001 already makes a record non-empty.
const CharacterStats CharacterStats::Empty;

CharacterStats CharacterStats::operator+(const CharacterStats& other) const {
    CharacterStats result = *this;
    return result += other;
}

CharacterStats& CharacterStats::operator+=(const CharacterStats& other) {
    ForEachFloatStat([&](auto member) { this->*member += other.*member; });
    // Added in 64 bits, since two limits of 2,000,000,000 would overflow an int before the sum
    // could be capped.
    auctionHouseItemLimit = Math::SaturateToInt(std::int64_t{auctionHouseItemLimit} + other.auctionHouseItemLimit);
    // Raised last, so handlers get a left side whose built-in stats are already summed, while
    // testStat1 still holds its old value. operator+ comes through here too and must not raise the
    // event again.
    GameExtensionInstance::onAddCharacterStats.Raise(*this, other);
    return *this;
}

CharacterStats CharacterStats::operator*(float factor) const {
    CharacterStats result = *this;
    ForEachFloatStat([&](auto member) { result.*member *= factor; });
    // A damage stat of 3 times 0.5 gives 1.5 and is kept as 1. Scaling in two steps can therefore
    // lose more than scaling once: 3 by 0.5 and then by 2 gives 2, not 3.
    result.avarageDamage = std::trunc(result.avarageDamage);
    result.skillDamage = std::trunc(result.skillDamage);
    result.auctionHouseItemLimit = Math::ToInt(static_cast<float>(auctionHouseItemLimit) * factor);
    GameExtensionInstance::onMultiplyCharacterStatsWithNumber.Raise(result, factor);
    return result;
}

// Multiplies stat by stat, so hp 200 times hp 0.1 gives 20, and a stat that is 0 on one side wipes
// out a finite value on the other. Unlike the product with a number, this keeps the fractions of
// the damage stats. testStat1 keeps the left side's value until a handler changes it.
CharacterStats CharacterStats::operator*(const CharacterStats& other) const {
    CharacterStats result = *this;
    ForEachFloatStat([&](auto member) { result.*member *= other.*member; });
    result.auctionHouseItemLimit =
        Math::SaturateToInt(std::int64_t{auctionHouseItemLimit} * other.auctionHouseItemLimit);
    GameExtensionInstance::onMultiplyCharacterStats.Raise(result, other);
    return result;
}

void CharacterStats::Describe(Engine::Fields& fields) {
    for (const CharacterStatInfo& stat : kStats) {
        if (stat.member) {
            fields.Add(stat.name, this->*stat.member);
        } else {
            fields.Add(stat.name, auctionHouseItemLimit);
        }
    }
    // Has no row in the table, so the loop above does not reach it.
    fields.Add("testStat1", testStat1);
}

float CharacterStatInfo::ValueIn(const CharacterStats& stats) const {
    return member ? stats.*member : static_cast<float>(stats.auctionHouseItemLimit);
}

std::span<const CharacterStatInfo, kCharacterStatCount> CharacterStatInfos() {
    return kStats;
}

// Without bands the step is multiplied by level - 1, so level 1 gives the base and level 0 one
// step less. That product truncates the damage stats: a skillDamage step of 0.4 still adds 0 at
// level 3. With bands the steps are added one at a time, so fractions stay, and a level below 1
// gives the base.
CharacterStats CharacterStatsIncremental::GetCharacterStats(int level) const {
    if (statsIncreaseEachLevelByLevels.empty()) {
        return baseStats + statsIncreaseEachLevel * (static_cast<float>(level) - 1.0f);
    }
    return WalkLevelBands(baseStats, statsIncreaseEachLevel, statsIncreaseEachLevelByLevels,
                          &CharacterStatsIncrementalByLevel::statsIncreaseEachLevel, level);
}

void CharacterStatsIncrementalByLevel::Describe(Engine::Fields& fields) {
    fields.Add("minLevel", minLevel);
    fields.Add("statsIncreaseEachLevel", statsIncreaseEachLevel);
}

void CharacterStatsIncremental::Describe(Engine::Fields& fields) {
    fields.Add("baseStats", baseStats);
    fields.Add("statsIncreaseEachLevel", statsIncreaseEachLevel);
    fields.Add("statsIncreaseEachLevelByLevels", statsIncreaseEachLevelByLevels);
}

} // namespace Fenwyr

#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// Every numeric stat of a character; also what an item, buff or attribute adds to them. Rates are fractions.
struct CharacterStats {
    float hp = 0.0f;
    float hpRecovery = 0.0f;
    float hpLeechRate = 0.0f;
    float mp = 0.0f;
    float mpRecovery = 0.0f;
    float mpLeechRate = 0.0f;
    float criRate = 0.0f;
    float blockRate = 0.0f;
    float moveSpeed = 0.0f;
    float atkSpeed = 0.0f;
    float weightLimit = 0.0f;
    float slotLimit = 0.0f;
    float goldRate = 0.0f;
    float expRate = 0.0f;
    float itemDropRate = 0.0f;
    float castingSpeed = 0.0f;
    int auctionHouseItemLimit = 0;
    float piercingRate = 0.0f;
    float avarageDamage = 0.0f;
    float skillDamage = 0.0f;
    float partyExp = 0.0f;
    float physicalDamageReduction = 0.0f;
    float skillDamageReduction = 0.0f;
    float reflectDamageRate = 0.0f;
    float evadingArrowRate = 0.0f;
    float enhanceChance = 0.0f;
    float readingChance = 0.0f;
    float biologistChance = 0.0f;
    float addBonusChance = 0.0f;
    float addSocketChance = 0.0f;
    float petExp = 0.0f;
    float reduceTaxRate = 0.0f;
    float reduceCostRate = 0.0f;
    float fallResistance = 0.0f;
    float craftingChance = 0.0f;
    float miningChance = 0.0f;
    float fishingChance = 0.0f;
    float gatheringDropRate = 0.0f;
    float increaseDamageRate = 0.0f;
    /// An add-on stat: only the handlers of `GameExtensionInstance` do arithmetic on it.
    float testStat1 = 0.0f;

    static const CharacterStats Empty;

    CharacterStats operator+(const CharacterStats& other) const;
    CharacterStats& operator+=(const CharacterStats& other);
    /// Truncates `avarageDamage`, `skillDamage` and `auctionHouseItemLimit` to whole numbers.
    CharacterStats operator*(float factor) const;
    CharacterStats operator*(const CharacterStats& other) const;
    bool operator==(const CharacterStats&) const = default;
    bool IsEmpty() const { return *this == Empty; }
    void Describe(Engine::Fields& fields);
};

/// One built-in stat, for code and views that treat all of them alike.
struct CharacterStatInfo {
    const char* name;
    /// Null for the one whole-number stat, `auctionHouseItemLimit`.
    float CharacterStats::* member;
    /// Shown as a percentage even in a record of plain amounts.
    bool isRate;
    /// The names under which a view authors the stat's format key and its own text.
    const char* formatField;
    const char* textField;
    /// A plain amount that comes in fractions, such as a speed or a weight: shown with two decimals wherever it is
    /// shown, so that 0.05 more blows a second never reads 0 and a limit reads as the amount held against it.
    bool hasFraction = false;

    float ValueIn(const CharacterStats& stats) const;
};

inline constexpr std::size_t kCharacterStatCount = 39;

/// The built-in stats in field order.
std::span<const CharacterStatInfo, kCharacterStatCount> CharacterStatInfos();

struct CharacterStatsIncrementalByLevel {
    int minLevel = 0;
    CharacterStats statsIncreaseEachLevel;

    void Describe(Engine::Fields& fields);
};

/// Stats that grow with a level.
struct CharacterStatsIncremental {
    CharacterStats baseStats;
    CharacterStats statsIncreaseEachLevel;
    std::vector<CharacterStatsIncrementalByLevel> statsIncreaseEachLevelByLevels;

    CharacterStats GetCharacterStats(int level) const;
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr

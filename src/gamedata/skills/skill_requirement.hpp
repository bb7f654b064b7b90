#pragma once

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/incremental.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class IPlayerCharacterData;

/// What raising a skill by one level needs.
struct SkillRequirementEntry {
    bool disallow = false;
    int experience = 0;
    int characterLevel = 0;
    float skillPoint = 0.0f;
    int gold = 0;
    std::vector<SkillLevel> skillLevels;
    std::vector<CurrencyAmount> currencyAmounts;
    std::vector<ItemAmount> itemAmounts;

    void Describe(Engine::Fields& fields);
};

/// The pattern from which a skill's entries are made when none are authored.
struct SkillRequirement {
    bool disallow = false;
    IncrementalInt characterLevel;
    IncrementalFloat skillPoint{.baseAmount = 1.0f};
    IncrementalInt gold;
    std::vector<SkillLevel> skillLevels;
    std::vector<CurrencyAmount> currencyAmounts;
    std::vector<ItemAmount> itemAmounts;

    void Describe(Engine::Fields& fields);
};

/// The levels of a character's or a guild's skill. Each lookup takes the level held before the raise; past the end of
/// the list the last entry counts, and an empty list asks for nothing.
class SkillProgression {
public:
    /// Below 1 means no limit.
    int maxLevel = 1;
    std::vector<SkillRequirementEntry> requirementEachLevels;

    bool IsDisallowToLevelUp(int level) const { return EntryFor(level).disallow; }
    int GetRequireCharacterLevel(int level) const { return EntryFor(level).characterLevel; }
    float GetRequireCharacterSkillPoint(int level) const { return EntryFor(level).skillPoint; }
    int GetRequireCharacterGold(int level) const { return EntryFor(level).gold; }
    int GetRequireCharacterExp(int level) const { return EntryFor(level).experience; }
    SkillLevelMap GetRequireSkillLevels(int level) const;
    CurrencyMap GetRequireCurrencyAmounts(int level) const;
    ItemMap GetRequireItemAmounts(int level) const;

protected:
    /// What a character or a guild has to pay with.
    struct Means {
        int level = 0;
        std::optional<float> skillPoint;
        std::optional<int> gold;
        int experience = 0;
        /// Levels that the character holds without raising them, which count towards the maximum.
        int grantedLevels = 0;
    };

    /// The first reason why the skill cannot be raised, or `NONE`; absent means are not tested. Skills, currencies and
    /// items always come from `character`.
    UITextKeys LevelUpRefusal(IPlayerCharacterData& character, int level, const Means& means) const;

private:
    const SkillRequirementEntry& EntryFor(int level) const;
};

} // namespace Fenwyr

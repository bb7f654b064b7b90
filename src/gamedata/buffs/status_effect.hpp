#pragma once

#include "gamedata/base_game_data.hpp"
#include "gamedata/buffs/buff.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseCharacterEntity;
struct CharacterItem;
struct EntityInfo;

/// A buff that hits pass on and that characters can resist.
class StatusEffect : public BaseGameData {
public:
    Buff buff;
    float maxResistanceAmount = 1.0f;
    std::vector<float> maxResistanceAmountEachLevels;

    void Describe(Engine::Fields& fields) override;
    /// The chance of resisting the effect at that level; higher levels are harder to resist.
    float GetResistanceByLevel(float totalResistance, int level) const;
    bool RandomResistOccurs(float totalResistance, int level) const;
    /// One entry for each level that the total reaches: the level in {0}, the percentage in {1}.
    std::string GetResistanceEntriesText(float totalResistance, std::string_view format,
                                         std::string_view separator = ",") const;
    /// Called after the effect's buff was applied.
    virtual void OnApply(BaseCharacterEntity& target, const EntityInfo& applier, const CharacterItem& weapon,
                         int sourceLevel, int applyBuffLevel);
};

} // namespace Fenwyr

#pragma once

#include "gamedata/characters/base_character.hpp"
#include "gamedata/maps/base_map_info.hpp"

namespace Fenwyr {

class Faction;
class IPlayerCharacterData;

/// Where a new character appears.
struct StartPoint {
    BaseMapInfo* startMap = nullptr;
    bool useOverrideStartPosition = false;
    Vector3 overrideStartPosition;
    bool useOverrideStartRotation = false;
    Vector3 overrideStartRotation;

    /// `startMap`, or else the first registered map; null when there is none.
    BaseMapInfo* StartMap() const;
    Vector3 StartPosition() const;
    Vector3 StartRotation() const;

    void DescribeStartPoint(Engine::Fields& fields);
};

/// A start point for one faction or, when it names none, for every faction without one.
struct StartMapByCondition : StartPoint {
    Faction* forFaction = nullptr;

    void Describe(Engine::Fields& fields);
};

/// A class that players can choose, with what a new character of it has.
class PlayerCharacter : public BaseCharacter, public StartPoint {
public:
    std::vector<SkillLevel> skillLevels;
    BaseItem* rightHandEquipItem = nullptr;
    BaseItem* leftHandEquipItem = nullptr;
    std::vector<BaseItem*> armorItems;
    std::vector<ItemAmount> startItems;
    std::vector<StartMapByCondition> startPointsByCondition;

    void Describe(Engine::Fields& fields) override;
    /// Takes away the start equipment that could not be worn.
    bool Validate() override;
    void PrepareRelatesData() override;
    const SkillLevelMap& CacheSkillLevels() const override;

    /// A random one of the points for the character's faction, or else the class's own.
    MapPoint GetStartMapAndTransform(const IPlayerCharacterData& playerCharacterData) const;

private:
    void ValidateHands();
    bool ValidateArmor();

    mutable std::optional<SkillLevelMap> _cacheSkillLevels;
};

} // namespace Fenwyr

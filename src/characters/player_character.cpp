#include "characters/player_character.hpp"

#include "engine/base/log.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/related_data.hpp"
#include "records/character/i_player_character_data.hpp"

#include <set>

namespace Fenwyr {
namespace {

void TakeAway(BaseItem*& item, std::string_view warning) {
    Engine::Log::Warning("PlayerCharacter", warning);
    item = nullptr;
}

std::vector<const StartPoint*> PointsFor(const std::vector<StartMapByCondition>& points, int factionId) {
    std::vector<const StartPoint*> matches;
    for (const StartMapByCondition& point : points) {
        if ((point.forFaction ? point.forFaction->DataId() : 0) == factionId) {
            matches.push_back(&point);
        }
    }
    return matches;
}

} // namespace

BaseMapInfo* StartPoint::StartMap() const {
    return startMap || GameInstance::MapInfos.empty() ? startMap : GameInstance::MapInfos.front().second;
}

Vector3 StartPoint::StartPosition() const {
    if (useOverrideStartPosition) {
        return overrideStartPosition;
    }
    return StartMap() ? StartMap()->startPosition : Vector3();
}

Vector3 StartPoint::StartRotation() const {
    if (useOverrideStartRotation) {
        return overrideStartRotation;
    }
    return StartMap() ? StartMap()->startRotation : Vector3();
}

void StartPoint::DescribeStartPoint(Engine::Fields& fields) {
    fields.Add("startMap", startMap);
    fields.Add("useOverrideStartPosition", useOverrideStartPosition);
    fields.Add("overrideStartPosition", overrideStartPosition);
    fields.Add("useOverrideStartRotation", useOverrideStartRotation);
    fields.Add("overrideStartRotation", overrideStartRotation);
}

void StartMapByCondition::Describe(Engine::Fields& fields) {
    fields.Add("forFaction", forFaction);
    DescribeStartPoint(fields);
}

void PlayerCharacter::Describe(Engine::Fields& fields) {
    BaseCharacter::Describe(fields);
    fields.Add("skillLevels", skillLevels);
    fields.Add("rightHandEquipItem", rightHandEquipItem);
    fields.Add("leftHandEquipItem", leftHandEquipItem);
    fields.Add("armorItems", armorItems);
    fields.Add("startItems", startItems);
    DescribeStartPoint(fields);
    fields.Add("startPointsByCondition", startPointsByCondition);
}

bool PlayerCharacter::Validate() {
    const bool hasNewAssetId = ValidateHashAssetID();
    const std::pair handsBefore(rightHandEquipItem, leftHandEquipItem);
    ValidateHands();
    const bool hasLostArmor = ValidateArmor();
    return hasNewAssetId || hasLostArmor || handsBefore != std::pair(rightHandEquipItem, leftHandEquipItem);
}

void PlayerCharacter::ValidateHands() {
    using enum WeaponItemEquipType;
    const IWeaponItem* right = AsWeapon(rightHandEquipItem);
    if (rightHandEquipItem && (!right || !right->GetWeaponType())) {
        TakeAway(rightHandEquipItem, "Right hand equipment is not weapon.");
    }
    if (!leftHandEquipItem) {
        return;
    }

    const IWeaponItem* left = AsWeapon(leftHandEquipItem);
    if (left ? !left->GetWeaponType() : !IsShield(leftHandEquipItem)) {
        TakeAway(leftHandEquipItem, "Left hand equipment is not weapon or shield.");
    } else if (right && !left && GetEquipType(right) == TwoHand) {
        TakeAway(leftHandEquipItem, "Cannot set left hand equipment because it's equipping `TwoHand` item.");
    } else if (right && left && GetEquipType(right) != DualWieldable) {
        TakeAway(leftHandEquipItem, "Cannot set left hand equipment because it isn't equipping `DualWieldable` item.");
    } else if (right && left && GetEquipType(left) == OffHandOnly) {
        TakeAway(rightHandEquipItem, "Cannot set right hand equipment because it's equipping `OffHandOnly` item.");
    }
    if (left && (GetEquipType(left) == MainHandOnly || GetEquipType(left) == TwoHand)) {
        TakeAway(leftHandEquipItem, "Left hand weapon cannot be `MainHandOnly` or `TwoHand` item.");
    }
    if (right && GetEquipType(right) == OffHandOnly) {
        TakeAway(rightHandEquipItem, "Right hand weapon cannot be `OffHandOnly` item.");
    }
}

bool PlayerCharacter::ValidateArmor() {
    bool hasChanged = false;
    std::set<std::string> takenPositions;
    for (BaseItem*& item : armorItems) {
        const IArmorItem* armor = AsArmor(item);
        if (item && (!armor || !takenPositions.insert(GetEquipPosition(armor)).second)) {
            item = nullptr;
            hasChanged = true;
        }
    }
    return hasChanged;
}

void PlayerCharacter::PrepareRelatesData() {
    BaseCharacter::PrepareRelatesData();
    RelatedData::Register(armorItems, rightHandEquipItem, leftHandEquipItem);
}

const SkillLevelMap& PlayerCharacter::CacheSkillLevels() const {
    if (!_cacheSkillLevels) {
        _cacheSkillLevels = GameDataHelpers::CombineSkills(skillLevels);
    }
    return *_cacheSkillLevels;
}

MapPoint PlayerCharacter::GetStartMapAndTransform(const IPlayerCharacterData& playerCharacterData) const {
    std::vector<const StartPoint*> points = PointsFor(startPointsByCondition, playerCharacterData.FactionId());
    if (points.empty()) {
        points = PointsFor(startPointsByCondition, 0);
    }
    const StartPoint* point = points.empty() ? this : points[Engine::Random::Range(0, static_cast<int>(points.size()))];
    const BaseMapInfo* map = point->StartMap();
    return {map ? map->Id() : std::string(), point->StartPosition(), point->StartRotation()};
}

} // namespace Fenwyr

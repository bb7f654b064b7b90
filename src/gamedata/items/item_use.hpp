#pragma once

#include "engine/base/math/math.hpp"
#include "gamedata/combat/aim_position.hpp"

namespace Fenwyr {

class BaseCharacterEntity;
class BaseItem;
class IItemWithBuildingEntity;
class IItemWithVehicleEntity;
struct CharacterItem;

/// The effects that the per-kind items and the combined `Item` share.
namespace ItemUse {

/// Whether the character may use items now and the record has a level.
bool IsReady(BaseCharacterEntity& character, const CharacterItem& record);
/// Removes one unit and refills the empty slots; false when the record is gone.
bool ConsumeOne(BaseCharacterEntity& character, int itemIndex);
void ApplyPotionBuff(BaseCharacterEntity& character, const BaseItem& item, int level);
void SummonPet(BaseCharacterEntity& character, const BaseItem& item, int itemIndex, const CharacterItem& record);
void Mount(BaseCharacterEntity& character, const IItemWithVehicleEntity& item, const CharacterItem& record);
AimPosition UpdateBuildAim(const IItemWithBuildingEntity& item, const Vector2& aimAxes);
void FinishBuildAim(bool isCancel);

} // namespace ItemUse

} // namespace Fenwyr

#include "control/point_click/player_character_controller.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/client/item_answer_wait.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"

namespace Fenwyr {

namespace {

bool IsAimedAtPoint(const BaseSkill& skill, const AimPosition& aim) {
    return skill.HasCustomAimControls() && aim.type == AimPositionType::Position;
}

/// The low byte of each whole part, times `sign`.
DirectionVector3 LowBytesOf(const Vector3& value, int sign) {
    const auto lowByte = [sign](float part) {
        return static_cast<std::int8_t>(Math::IsFinite(part) ? sign * static_cast<std::int8_t>(Math::ToInt(part)) : 0);
    };
    return {lowByte(value.x), lowByte(value.y), lowByte(value.z)};
}

} // namespace

AimPosition PlayerCharacterController::HotkeySkillAim(const BaseSkill& skill, const AimPosition& aimPosition) const {
    if (IsAimedAtPoint(skill, aimPosition)) {
        return aimPosition;
    }
    // These bytes are no real direction. They travel with the request, but the skill finds its own aim.
    AimPosition aim{.type = AimPositionType::Direction, .position = Character().CurrentPosition()};
    if (const BaseGameEntity* target = Character().GetTargetEntity()) {
        const Quaternion rotation = target->GetNode().Rotation();
        aim.direction = LowBytesOf({rotation.x, rotation.y, rotation.z}, 1);
    } else {
        aim.direction = LowBytesOf(Character().CurrentRotation(), -1);
    }
    return aim;
}

void PlayerCharacterController::OnUseBuildingItem() {
    _destination.reset();
    Character().StopMove();
    const BaseItem* kit = BuildingItemBeingUsed();
    const UICharacterHotkey* aiming = BarAimingSlot();
    const bool isPlaced = ConstructingBuildingEntity() && aiming;
    const bool isSameKit = isPlaced && kit && aiming->Data().relateId == kit->Id();
    // Using the kit whose placement follows the pointer puts it down where it stands, as a click would.
    if (isSameKit && UICharacterHotkeys::UsingHotkey() == aiming) {
        UICharacterHotkeys::FinishHotkeyAimControls(false);
        return;
    }
    // A kit used straight from a key or a click on its slot has not been aimed yet: place it first. The bar then
    // moves the placement with the pointer or the stick and, on a confirm, uses the kit again with the placement
    // standing. Another kit takes the place of one being placed. Touch play aims a kit by dragging its slot's stick.
    if ((!ConstructingBuildingEntity() || (isPlaced && !isSameKit)) && StartPlacingBuildingItem(kit)) {
        return;
    }
    ShowConstructBuildingDialog();
}

const BaseItem* PlayerCharacterController::BuildingItemBeingUsed() const {
    const auto& items = Character().NonEquipItems();
    const int index = BuildingItemIndex();
    return items.HasIndex(index) ? items[index].GetItem() : nullptr;
}

UICharacterHotkey* PlayerCharacterController::BarAimingSlot() {
    return GameInstance::UseMobileInput() ? nullptr : UICharacterHotkeys::HotkeyForAimming();
}

bool PlayerCharacterController::StartPlacingBuildingItem(const BaseItem* kit) {
    UICharacterHotkey* hotkey = BarAimingSlot();
    if (!kit || !hotkey) {
        return false;
    }
    // Ends the aim in progress, and a placement of another kit with its dialog.
    UICharacterHotkeys::SetUsingHotkey(nullptr);
    CancelBuild();
    HideConstructBuildingDialog();
    hotkey->SetData({.hotkeyId = {}, .type = HotkeyType::Item, .relateId = kit->Id()});
    UICharacterHotkeys::SetUsingHotkey(hotkey);
    return UICharacterHotkeys::UsingHotkey() == hotkey;
}

float PlayerCharacterController::CastDistance() const {
    return _queueUsingSkill.skill->GetCastDistance(Character(), _queueUsingSkill.level, _isLeftHandAttacking);
}

void PlayerCharacterController::UpdateQueuedSkill() {
    const BaseSkill* skill = _queueUsingSkill.skill;
    if (!skill || _queueUsingSkill.level < 1) {
        return;
    }
    _destination.reset();
    const bool locksTarget = wasdLockAttackTarget || controllerMode == PlayerCharacterControllerMode::PointClick;
    bool castsInPlace = true;
    if (IsAimedAtPoint(*skill, _queueUsingSkill.aimPosition)) {
        TurnCharacterToPosition(_queueUsingSkill.aimPosition.position);
    } else {
        castsInPlace = skill->IsAttack() ? AimAttackSkill(locksTarget) : AimSupportSkill(locksTarget);
    }
    if (castsInPlace) {
        RequestUsePendingSkill();
        _isFollowingTarget = false;
    }
}

bool PlayerCharacterController::AimAttackSkill(bool locksTarget) {
    if (!locksTarget) {
        SelectedEntity = FindNearestEnemy(CastDistance());
        TurnCharacterToEntity(SelectedGameEntity());
        return true;
    }
    BaseCharacterEntity* enemy = TryGetSelectedTargetAsAttackingEntity();
    if (!IsAliveAndSeen(enemy)) {
        enemy = FindNearestEnemy(std::max(CastDistance(), GetAttackDistance()));
    }
    const bool hasEnemy = IsAliveAndSeen(enemy);
    if (hasEnemy) {
        LockOn(*enemy, TargetActionType::UseSkill);
    }
    // A locked enemy out of reach is walked to, and the skill waits in the queue until it can land: sent at once,
    // it would spend its mana and cooldown on the air.
    if (IDamageableEntity* receiver = TryGetUsingSkillEntity()) {
        UseSkillOrMoveToEntity(*receiver, GetUseSkillDistanceAndFov(_isLeftHandAttacking));
    } else if (hasEnemy) {
        RequestUsePendingSkill();
    }
    return !hasEnemy;
}

bool PlayerCharacterController::AimSupportSkill(bool locksTarget) {
    if (!_queueUsingSkill.skill->RequiredTarget()) {
        RequestUsePendingSkill();
        return false;
    }
    // A heal for a friend or oneself, with a foe or an NPC chosen, is the character's own: cast where it stands, the
    // one chosen still chosen, rather than walked towards a foe and refused there, or dropped for an NPC.
    if (!SelectedGameEntity() || QueuedSkillLandsOnCharacter()) {
        return true;
    }
    auto* receiver = dynamic_cast<BaseCharacterEntity*>(SelectedGameEntity());
    if (!receiver) {
        ClearQueueUsingSkill();
        _isFollowingTarget = false;
        return false;
    }
    if (locksTarget) {
        LockOn(*receiver, TargetActionType::UseSkill);
        return false;
    }
    TurnCharacterToEntity(receiver);
    return true;
}

void PlayerCharacterController::RequestUsePendingSkill() {
    BasePlayerCharacterEntity& character = Character();
    if (character.IsDead() || character.IsDealing()) {
        ClearQueueUsingSkill();
        return;
    }
    // An item's skill waits in the queue, as for another skill, while an item request awaits its answer: until then
    // the bag may show the item where it no longer lies.
    const bool isItemHeld = _queueUsingSkill.itemIndex >= 0 && ItemAnswerWait::IsWaiting();
    // So it waits, too, for the least time between two actions, which a quick press just after another falls within.
    if (!_queueUsingSkill.skill || character.IsUsingSkill() || isItemHeld || !character.CanDoNextAction()) {
        return;
    }
    if (_queueUsingSkill.itemIndex < 0) {
        character.StopMove();
    }
    if (SendQueuedSkill(_isLeftHandAttacking)) {
        _isLeftHandAttacking = !_isLeftHandAttacking;
    }
    ClearQueueUsingSkill();
}

} // namespace Fenwyr

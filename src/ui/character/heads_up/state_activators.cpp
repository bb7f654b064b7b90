/*
 * Switches groups of scene objects on and off to match the state of the game. The base class polls
 * IsOn in LateUpdate and applies the answer, and each subclass supplies one question. The answer
 * has three values: true shows, false hides, and nothing leaves the objects alone. Questions to
 * the controller or the character answer false when there is none, while questions to the gameplay
 * screen answer nothing. The view mode and buff category components do their own polling, because
 * they do not fit the single list of the base.
 */
#include "ui/character/heads_up/state_activators.hpp"

#include "control/base_player_character_controller.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/weapon_abilities.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/character/buffs/ui_character_buffs.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

/// What the local player's controller says, or no with no controller.
template <typename Question>
bool ControllerSays(Question question) {
    const BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    // The question is a pointer to a member function, called on the controller. A missing
    // controller gives a plain false, so the objects are hidden and not left as they are.
    return controller && (controller->*question)();
}

/// What the gameplay screen says of its dialogs, or nothing without one.
template <typename Question>
std::optional<bool> ScreenSays(Question question) {
    const IItemUIVisibilityManager* manager = GameInstance::ItemUIVisibilityManager.Get();
    // A missing screen has to stay distinct from a closed dialog: the first gives nothing, the
    // second gives false and hides the objects.
    return manager ? std::optional((manager->*question)()) : std::nullopt;
}

bool IsReloadable(const CharacterItem& item) {
    // The empty slot is ruled out before the item is asked for its weapon. The inner call is the
    // overload that takes a weapon item, not a recursion.
    return !IsEmptySlot(item) && IsReloadable(item.GetWeaponItem());
}

} // namespace

void UIStateActivator::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, activateObjects);
}

void UIStateActivator::LateUpdate() {
    // Tests whether there is an answer, not what it is. An answer of false still enters the block
    // and hides the objects.
    if (const std::optional<bool> isOn = IsOn()) {
        UI::SetActive(activateObjects, *isOn);
    }
}

std::optional<bool> ActivateButtonActivator::IsOn() const {
    return ControllerSays(&BasePlayerCharacterController::ShouldShowActivateButtons);
}

std::optional<bool> HoldActivateButtonActivator::IsOn() const {
    return ControllerSays(&BasePlayerCharacterController::ShouldShowHoldActivateButtons);
}

std::optional<bool> PickUpButtonActivator::IsOn() const {
    return ControllerSays(&BasePlayerCharacterController::ShouldShowPickUpButtons);
}

std::optional<bool> CraftItemUIActivator::IsOn() const {
    return ControllerSays(&BasePlayerCharacterController::ShouldShowCraftItem);
}

std::optional<bool> RefineItemUIActivator::IsOn() const {
    return ControllerSays(&BasePlayerCharacterController::ShouldShowRefineItem);
}

std::optional<bool> ExitVehicleActivator::IsOn() const {
    const BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    // The && turns the vehicle pointer into a yes or no, so having no character or no vehicle
    // hides the button.
    return entity && entity->PassengingVehicleEntity();
}

std::optional<bool> ReloadButtonActivator::IsOn() const {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    if (!character) {
        return false;
    }
    const EquipWeapons weapons = character->GetEquipWeapons();
    // One hand is enough, so a reloadable weapon in the left hand shows the button even when the
    // right hand is empty.
    return IsReloadable(weapons.rightHand) || IsReloadable(weapons.leftHand);
}

std::optional<bool> ZoomButtonActivator::IsOn() const {
    // A controller that does not implement the interface casts to null, which gives false just as
    // having no controller does.
    const auto* controller = dynamic_cast<const IWeaponAbilityController*>(BasePlayerCharacterController::Singleton());
    return controller && dynamic_cast<const ZoomWeaponAbility*>(controller->WeaponAbility()) != nullptr;
}

void ViewModeButtonActivator::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, tpsActivateObjects, fpsActivateObjects);
}

// Without a shooter controller viewMode is empty and equals neither mode, so both sets are hidden.
// In Fps mode the first call hides its set and the second shows its own.
void ViewModeButtonActivator::LateUpdate() {
    const auto* controller = dynamic_cast<const IShooterWeaponController*>(BasePlayerCharacterController::Singleton());
    const std::optional<ShooterControllerViewMode> viewMode =
        controller ? std::optional(controller->ViewMode()) : std::nullopt;
    UI::SetActive(tpsActivateObjects, viewMode == ShooterControllerViewMode::Tps);
    // This call comes last and would decide for a node placed in both lists, hiding it in Tps
    // mode. The lists should therefore have no node in common.
    UI::SetActive(fpsActivateObjects, viewMode == ShooterControllerViewMode::Fps);
}

std::optional<bool> ShopUIActivator::IsOn() const {
    return ScreenSays(&IItemUIVisibilityManager::IsShopDialogVisible);
}

std::optional<bool> StorageUIActivator::IsOn() const {
    return ScreenSays(&IItemUIVisibilityManager::IsStorageDialogVisible);
}

std::optional<bool> RepairItemUIActivator::IsOn() const {
    return ScreenSays(&IItemUIVisibilityManager::IsRepairItemDialogVisible);
}

std::optional<bool> DismantleItemUIActivator::IsOn() const {
    return ScreenSays(&IItemUIVisibilityManager::IsDismantleItemDialogVisible);
}

std::optional<bool> EnhanceSocketItemUIActivator::IsOn() const {
    return ScreenSays(&IItemUIVisibilityManager::IsEnhanceSocketItemDialogVisible);
}

// Chooses once whom to watch. An entity found among the parents is kept for good; otherwise the
// component follows whoever is the playing character.
void IsInSafeAreaActivator::OnStart() {
    _entity = FindInParents<IDamageableEntity>(Engine::Inactive::Include);
    if (!_entity) {
        _followsPlayingCharacter = true;
        GameInstance::OnSetPlayingCharacterEvent.Add(this, &IsInSafeAreaActivator::Watch);
        // The event tells only of later changes, so a character that is already set has to be
        // picked up by hand.
        Watch(GameInstance::PlayingCharacter());
    }
}

void IsInSafeAreaActivator::OnDestroy() {
    // Undoes the subscription only if OnStart made it.
    if (_followsPlayingCharacter) {
        GameInstance::OnSetPlayingCharacterEvent.Remove(this, &IsInSafeAreaActivator::Watch);
    }
    _entity = nullptr;
}

void IsInSafeAreaActivator::Watch(IPlayerCharacterData* character) {
    // Null, or character data that is not an entity, clears the reference, and IsOn then answers
    // false.
    _entity = dynamic_cast<BasePlayerCharacterEntity*>(character);
}

std::optional<bool> IsInSafeAreaActivator::IsOn() const {
    const IDamageableEntity* entity = _entity.Get();
    return entity && entity->IsInSafeArea();
}

void BuffCategoryUIActivator::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, buffCategory, appliedSignObjects);
}

void BuffCategoryUIActivator::LateUpdate() {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    bool isApplied = false;
    if (character) {
        for (const CharacterBuff& buff : character->Buffs()) {
            const BaseGameData* source = UICharacterBuffsUtils::SourceOf(buff);
            // A buff without a source is passed over. The category has to match exactly, and one
            // match is enough to end the search.
            if (source && source->category == buffCategory) {
                isApplied = true;
                break;
            }
        }
    }
    // Also reached with no playing character, in which case the signs are hidden.
    UI::SetActive(appliedSignObjects, isApplied);
}

} // namespace Fenwyr

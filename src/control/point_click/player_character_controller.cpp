#include "control/point_click/player_character_controller.hpp"

#include "control/area_skill_aim_controllers.hpp"
#include "control/camera/camera_controllers.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "control/input/input_manager.hpp"
#include "control/nearby_entity_detector.hpp"
#include "control/targeting.hpp"
#include "core/scene_utils.hpp"
#include "core/widget_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "net/client/client_generic_actions.hpp"
#include "ui/framework/view_helpers.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"

#include <algorithm>
#include <optional>

namespace Fenwyr {

namespace {

constexpr int kMaxHits = 512;
constexpr float kArrivalMargin = 0.5f;
/// How far round the character a thing that a key cannot reach is still named, with its distance: a few body lengths,
/// as far as a player would think it at hand; a foe is named so far beyond the reach of the search for one.
constexpr float kNoticedDistance = 10.0f;
/// The named input that turns the view while held.
constexpr char kCameraRotate[] = "CameraRotate";

template <typename T>
T* NearestWilling(const NearbyEntityDetector::List<T>& list, bool (T::*isWilling)() const) {
    const auto found = std::ranges::find_if(list, [&](const T* entry) { return entry && (entry->*isWilling)(); });
    return found == list.end() ? nullptr : found->Get();
}

IActivatableEntity* NearestToActivate(const NearbyEntityDetector* detector) {
    return detector ? NearestWilling(detector->activatableEntities, &IActivatableEntity::CanActivate) : nullptr;
}

IHoldActivatableEntity* NearestToHold(const NearbyEntityDetector* detector) {
    return detector ? NearestWilling(detector->holdActivatableEntities, &IHoldActivatableEntity::CanHoldActivate)
                    : nullptr;
}

IPickupActivatableEntity* NearestToPickUp(const NearbyEntityDetector* detector) {
    return detector ? NearestWilling(detector->pickupActivatableEntities, &IPickupActivatableEntity::CanPickupActivate)
                    : nullptr;
}

/// The drop chosen by its object id, while it lies in reach and is willing.
IPickupActivatableEntity* ChosenToPickUp(const NearbyEntityDetector* detector, std::optional<std::uint32_t> chosen) {
    if (!detector || !chosen) {
        return nullptr;
    }
    for (const auto& entry : detector->pickupActivatableEntities) {
        IPickupActivatableEntity* drop = entry.Get();
        const BaseGameEntity* entity = drop ? Targeting::GameEntityOf(drop) : nullptr;
        if (entity && entity->GetObjectId() == *chosen && drop->CanPickupActivate()) {
            return drop;
        }
    }
    return nullptr;
}

/// A corpse's loot, which the pick-up key takes when nothing else lies to pick up.
ItemsContainerEntity* NearestLoot(const NearbyEntityDetector* detector) {
    if (detector) {
        for (const auto& loot : detector->itemsContainers) {
            if (loot) {
                return loot.Get();
            }
        }
    }
    return nullptr;
}

} // namespace

void PlayerCharacterController::Describe(Engine::Fields& fields) {
    BasePlayerCharacterController::Describe(fields);
    FENWYR_FIELDS(fields, controllerMode, wasdLockAttackTarget, lockAttackTargetDistance, autoAttackTargetDistance,
                  wasdClearTargetDistance, pointClickSetTargetImmediately, turnSmoothSpeed, targetObjectTemplate);
    fields.Add("buildGridSnap", buildGrid.buildGridSnap);
    fields.Add("buildGridOffsets", buildGrid.buildGridOffsets);
    fields.Add("buildGridSize", buildGrid.buildGridSize);
    FENWYR_FIELDS(fields, distanceToActivateByActivateKey, distanceToActivateByPickupKey, uiNotBlockForStandalone,
                  uiNotBlockForMobile, uiNotBlockForConsole);
    fields.Action("ClearTarget", this, &PlayerCharacterController::ClearTarget);
}

void PlayerCharacterController::OnCreate() {
    using GenericUtils::GetOrAddComponent;
    BasePlayerCharacterController::OnCreate();
    Engine::Node& node = GetNode();
    _physicFunctions = IPhysicFunctions::Create(GameInstance::Singleton()->dimensionType, kMaxHits);
    CacheGameplayCameraController = &GetOrAddComponent<IGameplayCameraController, DefaultGameplayCameraController>(
        node, [this](auto& added) { added.SetData(gameplayCameraTemplate); });
    CacheGameplayCameraController->Init();
    BuildAimController = &GetOrAddComponent<IBuildAimController, DefaultBuildAimController>(
        node, [this](auto& added) { added.SetData(buildGrid, buildRotation); });
    BuildAimController->Init();
    AreaSkillAimController = &node.GetOrAddComponent<IAreaSkillAimController, DefaultAreaSkillAimController>();
    if (targetObjectTemplate) {
        CacheTargetObject = Engine::Instantiate(*targetObjectTemplate, {.active = false});
    }
    CreateDetectors();
}

void PlayerCharacterController::CreateDetectors() {
    const GameInstance& settings = *GameInstance::Singleton();
    distanceToActivateByActivateKey = settings.ActivatableDistance(distanceToActivateByActivateKey);
    if (distanceToActivateByPickupKey <= 0.0f) {
        distanceToActivateByPickupKey = settings.pickUpItemDistance;
    }

    ActivatableEntityDetector =
        NearbyEntityDetector::Create("_ActivatingEntityDetector", distanceToActivateByActivateKey);
    ActivatableEntityDetector->findActivatableEntity = true;
    ActivatableEntityDetector->findHoldActivatableEntity = true;

    ItemDropEntityDetector = NearbyEntityDetector::Create("_ItemDropEntityDetector", distanceToActivateByPickupKey);
    ItemDropEntityDetector->findPickupActivatableEntity = true;
    ItemDropEntityDetector->findItemsContainer = true;

    NearbyEntityDetector& enemies = NearbyEntityDetector::Create("_EnemyEntityDetector", 0.0f);
    enemies.findPlayer = enemies.findOnlyAlivePlayers = enemies.findPlayerToAttack = true;
    enemies.findMonster = enemies.findOnlyAliveMonsters = enemies.findMonsterToAttack = true;
    EnemyEntityDetector = enemies;
}

void PlayerCharacterController::OnDestroy() {
    BasePlayerCharacterController::OnDestroy();
    Engine::Destroy(CacheTargetObject.Get());
    for (const NearbyEntityDetector* detector :
         {ActivatableEntityDetector, ItemDropEntityDetector, EnemyEntityDetector}) {
        if (detector) {
            Engine::Destroy(detector->GetNode());
        }
    }
}

void PlayerCharacterController::Update() {
    if (!HasCharacter()) {
        return;
    }
    BasePlayerCharacterEntity& character = Character();
    CacheGameplayCameraController->SetFollowingEntityTransform(&character.CameraTargetTransform());
    UpdateMinimapCamera();
    ForgetDespawnedTargets();
    if (character.IsDead()) {
        ClearQueueUsingSkill();
        _destination.reset();
        _isFollowingTarget = false;
        CancelBuild();
        // The fight ends with the death: a character that rises again has nothing chosen, not the foe that felled it.
        if (SelectedEntity || TargetEntity) {
            ClearTarget();
        }
    }
    ShowTargetOnScreen(character.IsDead() ? nullptr : SelectedGameEntity());
    UpdateDestination();

    UpdateInputStates();
    UpdateHeldItemUse();
    _findEnemyInput.OnUpdate(Engine::Time::DeltaTime());
    UpdateInput();
    // Entering a portal may have taken the character away.
    if (HasCharacter() && !character.autoAttack) {
        UpdateFollowTarget();
    }
    // A draw whose target is gone or given up is let down without a shot.
    if (HasCharacter() && character.IsCharging() && !TryGetAttackingEntity()) {
        character.StopCharge();
    }
    if (HasCharacter()) {
        character.SetAimPosition(
            character.GetAttackAimPositionByDirection(_isLeftHandAttacking, character.AheadOverTheGround()));
        character.SetSmoothTurnSpeed(turnSmoothSpeed);
    }
}

void PlayerCharacterController::LateUpdate() {
    LateUpdateInputStates();
    _findEnemyInput.OnLateUpdate();
}

void PlayerCharacterController::ForgetDespawnedTargets() {
    // A pooled entity is only switched off, and would come back as somebody else while still selected.
    for (Engine::Ref<ITargetableEntity>* held : {&SelectedEntity, &TargetEntity}) {
        const Engine::Node* node = *held ? (*held)->EntityTransform() : nullptr;
        if (!node || !node->IsActive()) {
            *held = nullptr;
        }
    }
}

void PlayerCharacterController::UpdateDestination() {
    if (CacheTargetObject) {
        CacheTargetObject->SetActive(_destination.has_value());
    }
    if (!_destination) {
        return;
    }
    if (CacheTargetObject) {
        CacheTargetObject->SetPosition(*_destination);
    }
    const float remaining = Math::Distance(Character().MovementTransform().Position(), *_destination);
    if (remaining < Character().StoppingDistance() + kArrivalMargin) {
        _destination.reset();
    }
}

void PlayerCharacterController::UpdateInput() {
    BasePlayerCharacterEntity& character = Character();
    if (character.GetMovementState() == MovementState::IsDash) {
        return;
    }
    const bool isBlocked = IsInputBlockedByScreen();
    // One more frame passes after a panel closes, or the press that closed it would act in the world too.
    const bool wasBlocked = std::exchange(_isBlockControllerLastFrame, isBlocked);
    const bool isBusy = GenericUtils::IsFocusInputField() || isBlocked || wasBlocked;
    UpdateCameraInput(!isBusy && !IsPointerOverScreen());
    if (isBusy || character.IsDead()) {
        character.KeyMovement(Math::kZero, MovementState::None);
        return;
    }
    if (!ConstructingBuildingEntity()) {
        UpdateButtons();
    }
    if (!HasCharacter()) {
        return;
    }
    if (EnemyEntityDetector) {
        EnemyEntityDetector->detectingRadius = std::max(character.GetAttackDistance(false), GetAttackDistance());
    }
    UpdateQueuedSkill();
    UpdatePointClickInput();
    UpdateWASDInput();
    character.SetExtraMovementState(_gait);
}

bool PlayerCharacterController::IsPointerOverScreen() const {
    return UISceneGameplay && UISceneGameplay->IsPointerOverUIObject();
}

bool PlayerCharacterController::IsInputBlockedByScreen() const {
    if (!IsBlockedByScreen()) {
        return false;
    }
    if (GameInstance::UseMobileInput()) {
        return !uiNotBlockForMobile;
    }
    return GameInstance::UseConsoleInput() ? !uiNotBlockForConsole : !uiNotBlockForStandalone;
}

void PlayerCharacterController::UpdateCameraInput(bool isAllowed) const {
    if (FollowCameraControls* rig = CameraRig()) {
        rig->updateRotationX = false;
        rig->updateRotationY = false;
        rig->updateRotation = isAllowed && InputManager::GetButton(kCameraRotate);
        rig->rotationHeldInputName = kCameraRotate;
        rig->updateZoom = isAllowed;
    }
}

void PlayerCharacterController::UpdateButtons() {
    BasePlayerCharacterEntity& character = Character();
    if (auto* entity = _activateInput.IsHold() ? NearestToHold(ActivatableEntityDetector) : nullptr) {
        StopForUse();
        entity->OnHoldActivate();
    }
    if (_activateInput.IsRelease()) {
        if (IActivatableEntity* entity = ChosenPlayerToActivate();
            entity || (entity = NearestToActivate(ActivatableEntityDetector))) {
            StopForUse();
            entity->OnActivate();
        } else if (HasCharacter() && !NearestToHold(ActivatableEntityDetector)) {
            // Beside a thing that a hold of the key works, a short press is no refusal.
            TellNothingInReach(distanceToActivateByActivateKey,
                               std::max(distanceToActivateByActivateKey, kNoticedDistance),
                               UIFormatKeys::UI_FORMAT_NOTHING_TO_USE_WITHIN, [](Engine::Node& node) {
                                   const auto* entity = node.FindComponent<IActivatableEntity>();
                                   return entity && entity->CanActivate() ? Targeting::GameEntityOf(entity) : nullptr;
                               });
        }
    }
    if (!HasCharacter()) {
        return;
    }
    if (_pickupItemInput.IsPress()) {
        PickUpNearest();
    }
    if (_reloadInput.IsPress()) {
        ReloadAmmo();
    }
    if (character.CachedData().BraveryCape) {
        character.CallBraveryCape();
    }
    if (_findEnemyInput.IsPress()) {
        FindEnemy();
    }
    if (_exitVehicleInput.IsPress()) {
        character.CallCmdExitVehicle();
    }
    if (_switchEquipWeaponSetInput.IsPress()) {
        SwitchToNextWeaponSet();
    }
    UpdateGait();
    if (HasEmptyMagazine()) {
        ReloadAmmo();
    }
}

void PlayerCharacterController::UpdateGait() {
    const auto toggle = [this](ExtraMovementState gait) { _gait = _gait == gait ? ExtraMovementState::None : gait; };
    const MovementState state = Character().GetMovementState();
    if (HasFlag(state, MovementState::IsUnderWater)) {
        _gait = ExtraMovementState::None;
    } else if (HasFlag(state, MovementState::IsGrounded)) {
        if (InputManager::GetButtonDown("Sprint")) {
            toggle(ExtraMovementState::IsSprinting);
        } else if (InputManager::GetButtonDown("Walk")) {
            toggle(ExtraMovementState::IsWalking);
        }
    }
}

void PlayerCharacterController::FindEnemy() {
    const auto count = EnemyEntityDetector ? std::ssize(EnemyEntityDetector->characters) : 0;
    // The list is sorted again every frame, so the place of the last press may hold another foe by now: the press goes
    // on from where the chosen foe stands, and from the nearest when the chosen foe is the farthest. With no living foe
    // chosen, as after the chosen one fell or went out of reach, it starts again from the nearest.
    _findingEnemyIndex = -1;
    if (const auto* selected = dynamic_cast<const BaseCharacterEntity*>(SelectedGameEntity());
        selected && count > 0 && IsAliveAndSeen(selected)) {
        const auto& enemies = EnemyEntityDetector->characters;
        const auto chosen = std::ranges::find(
            enemies, selected, [](const auto& enemy) { return static_cast<const BaseCharacterEntity*>(enemy.Get()); });
        if (chosen != enemies.end()) {
            _findingEnemyIndex = static_cast<int>(chosen - enemies.begin());
        }
    }
    // The list keeps a foe that has fallen or become safe since it came near: the press passes over it to the next one,
    // so that it chooses a foe whenever one may be chosen.
    for (int step = 0; step < count; ++step) {
        if (++_findingEnemyIndex >= count || _findingEnemyIndex < 0) {
            _findingEnemyIndex = 0;
        }
        BaseCharacterEntity* enemy = EnemyEntityDetector->characters[_findingEnemyIndex];
        if (IsAliveAndSeen(enemy) && MayAttack(enemy)) {
            SetTarget(nullptr, TargetActionType::Attack);
            SetTarget(enemy, TargetActionType::Attack);
            TurnCharacterToEntity(SelectedGameEntity());
            return;
        }
    }
    TellNoFoeToChoose();
}

void PlayerCharacterController::TellNoFoeToChoose() {
    if (Character().IsInSafeArea()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_NO_ATTACK_FROM_SAFE_AREA);
        return;
    }
    const float reach = EnemyEntityDetector ? EnemyEntityDetector->detectingRadius : GetAttackDistance();
    if (TellIfShieldedBySafeArea(FindNearestEnemy(reach, true))) {
        return;
    }
    // The body of the foe struck last lies where it fell under its name, and would be taken for a foe that the press
    // passed over for the one named below.
    const auto* fallen = dynamic_cast<const BaseCharacterEntity*>(SelectedGameEntity());
    if (!fallen || !fallen->IsDead()) {
        fallen = _fallenFoe.Get();
    }
    if (fallen && fallen->IsDead() && fallen->GetNode().IsActive()) {
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_CHOSEN_FOE_FALLEN, {fallen->Title()});
    }
    const auto isFoe = [this](Engine::Node& node) -> BaseGameEntity* {
        const auto* found = node.FindComponent<IGameEntity>();
        auto* enemy = found ? dynamic_cast<BaseCharacterEntity*>(found->Entity()) : nullptr;
        return IsAliveAndSeen(enemy) && MayAttack(enemy) ? enemy : nullptr;
    };
    // A foe further off is what the press was for; with none, a thing to harvest near by is what the player may have
    // meant to strike, and he is told how that is done.
    if (FindBeyondReach(reach, reach + kNoticedDistance, isFoe) || !TellHowToHarvestNear(reach)) {
        TellNothingInReach(reach, reach + kNoticedDistance, UIFormatKeys::UI_FORMAT_NO_FOE_WITHIN, isFoe);
    }
}

void PlayerCharacterController::ReloadAmmo() const {
    const EquipWeapons weapons = Character().GetEquipWeapons();
    if (!weapons.rightHand.IsAmmoFull()) {
        Character().Reload(false);
    } else if (!weapons.leftHand.IsAmmoFull()) {
        Character().Reload(true);
    }
}

float PlayerCharacterController::GetAttackDistance() const {
    return HasCharacter() && Character().autoAttack ? autoAttackTargetDistance : lockAttackTargetDistance;
}

bool PlayerCharacterController::ShouldShowActivateButtons() const {
    return NearestToActivate(ActivatableEntityDetector) != nullptr;
}

bool PlayerCharacterController::ShouldShowHoldActivateButtons() const {
    return NearestToHold(ActivatableEntityDetector) != nullptr;
}

bool PlayerCharacterController::ShouldShowPickUpButtons() const {
    return NearestToPickUp(ItemDropEntityDetector) || NearestLoot(ItemDropEntityDetector);
}

bool PlayerCharacterController::IsFighting() const {
    if (!HasCharacter()) {
        return false;
    }
    if (IsAliveAndSeen(TryGetAttackingEntity())) {
        return true;
    }
    const BasePlayerCharacterEntity& me = Character();
    return EnemyEntityDetector && std::ranges::any_of(EnemyEntityDetector->characters, [&me](const auto& enemy) {
               return enemy && !enemy->IsDead() && enemy->GetTargetEntity() == &me;
           });
}

void PlayerCharacterController::PickUpNearest() {
    // What the player chose in the list of what lies around comes first: several drops of one kill lie on one spot.
    IPickupActivatableEntity* entity = ChosenToPickUp(ItemDropEntityDetector, _chosenToPickUp);
    if (!entity) {
        entity = NearestToPickUp(ItemDropEntityDetector);
    }
    if (entity) {
        // The bow to the ground takes its time, and a walk under way, as to a foe, would carry the character out of the
        // drop's reach before it ends.
        StopForUse();
        entity->OnPickupActivate();
    } else if (const ItemsContainerEntity* loot = NearestLoot(ItemDropEntityDetector)) {
        // A click opens a corpse from as far as this key reaches, so the key takes what the click would show.
        Character().CallCmdPickupAllItemsFromContainer(loot->GetObjectId());
    } else {
        TellNothingInReach(distanceToActivateByPickupKey, std::max(distanceToActivateByPickupKey, kNoticedDistance),
                           UIFormatKeys::UI_FORMAT_NOTHING_TO_PICK_UP_WITHIN,
                           [](Engine::Node& node) -> BaseGameEntity* {
                               if (auto* loot = node.FindComponent<ItemsContainerEntity>()) {
                                   return loot;
                               }
                               const auto* drop = node.FindComponent<IPickupActivatableEntity>();
                               return drop && drop->CanPickupActivate() ? Targeting::GameEntityOf(drop) : nullptr;
                           });
    }
}

void PlayerCharacterController::StopForUse() {
    // What the key uses is beside the character now; a walk under way to something else would carry it away from a
    // talk or a counter just opened.
    _isFollowingTarget = false;
    _destination.reset();
    Character().StopMove();
}

std::optional<PlayerCharacterController::Found>
PlayerCharacterController::FindBeyondReach(float reach, float noticed,
                                           const std::function<BaseGameEntity*(Engine::Node&)>& wanted) const {
    const Vector3 from = Character().EntityTransform()->Position();
    const int count =
        _physicFunctions->OverlapObjects(from, noticed, Engine::kAllLayers, true, IPhysicFunctions::Triggers::Collide);
    for (int index = 0; index < count; ++index) {
        BaseGameEntity* entity = wanted(_physicFunctions->GetOverlapObject(index));
        const float away = Math::Distance(from, _physicFunctions->GetOverlapColliderClosestPoint(index, from));
        if (entity && entity != &Character() && away > reach) {
            return Found{.entity = entity, .away = away};
        }
    }
    return std::nullopt;
}

void PlayerCharacterController::TellNothingInReach(float reach, float noticed, UIFormatKeys nothingWithin,
                                                   const std::function<BaseGameEntity*(Engine::Node&)>& wanted) {
    // What lies within the reach was the detector's to find; only what lies beyond it is named.
    if (const std::optional<Found> found = FindBeyondReach(reach, noticed, wanted)) {
        // Rounded up, so that the distance named is never one that would do.
        ClientGenericActions::ClientReceiveGameMessage(
            UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH,
            {found->entity->Title(), Engine::Text::N0(std::ceil(found->away)), Engine::Text::N0(reach)});
        return;
    }
    ClientGenericActions::ClientReceiveGameMessage(nothingWithin, {Engine::Text::N0(reach)});
}

IActivatableEntity* PlayerCharacterController::ChosenPlayerToActivate() const {
    // Another player opens only by this key, and the player is told so once the walk to him ends; so the one chosen
    // goes before whatever else lies nearer, while the detector lists him and he is willing.
    const BaseGameEntity* target = TargetGameEntity();
    const BaseGameEntity* selected = SelectedGameEntity();
    if ((!target && !selected) || !ActivatableEntityDetector) {
        return nullptr;
    }
    for (const auto& entry : ActivatableEntityDetector->activatableEntities) {
        IActivatableEntity* entity = entry.Get();
        const BaseGameEntity* listed = entity ? Targeting::GameEntityOf(entity) : nullptr;
        if (listed && (listed == target || listed == selected) && entity->ShouldNotActivateAfterFollowed() &&
            entity->CanActivate()) {
            return entity;
        }
    }
    return nullptr;
}

bool PlayerCharacterController::TellHowToUseChosen(const IActivatableEntity& chosen) const {
    const BaseGameEntity* entity = Targeting::GameEntityOf(&chosen);
    if (!entity || !chosen.CanActivate()) {
        return true;
    }
    // One frame after the walk came into reach the detector may not list the chosen yet; the words wait for it, so
    // that the key they name opens his window from the frame they are read.
    const IActivatableEntity* listed = ChosenPlayerToActivate();
    if (!listed || Targeting::GameEntityOf(listed) != entity) {
        return false;
    }
    ClientGenericActions::ClientReceiveGameMessage(GameInstance::UseMobileInput()
                                                       ? UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BY_BUTTON
                                                       : UIFormatKeys::UI_FORMAT_CHOSEN_PLAYER_BY_KEY,
                                                   {entity->Title()});
    return true;
}

bool PlayerCharacterController::TellHowToHarvestNear(float reach) {
    const std::optional<Found> found = FindBeyondReach(-1.0f, kNoticedDistance, [](Engine::Node& node) {
        auto* source = node.FindComponent<HarvestableEntity>();
        return source && !source->IsDead() && source->harvestable ? source : nullptr;
    });
    if (!found) {
        return false;
    }
    auto& source = *static_cast<HarvestableEntity*>(found->entity);
    const bool isBeingMined = _harvestTold.Get() == &source && source.CurrentHp() < _harvestToldHp;
    _harvestTold = source;
    _harvestToldHp = source.CurrentHp();
    if (isBeingMined) {
        return true;
    }
    const Harvestable& harvestable = *source.harvestable;
    const bool byTap = GameInstance::UseMobileInput();
    const Harvestable::Effectivenesses& kinds = harvestable.CacheHarvestEffectivenesses();
    if (source.IsFishing) {
        // A click or a tap chooses nothing to strike at a fishing spot: a line is cast at it by Attack, facing it.
        if (kinds.empty()) {
            return false;
        }
        ClientGenericActions::ClientReceiveGameMessage(
            byTap ? UIFormatKeys::UI_FORMAT_NO_FOE_FISH_BY_BUTTON : UIFormatKeys::UI_FORMAT_NO_FOE_FISH_BY_KEY,
            {source.Title(), kinds.begin()->first->Title(), Engine::Text::N0(reach),
             Engine::Text::N0(std::ceil(found->away))});
        return true;
    }
    const EquipWeapons weapons = Character().GetEquipWeapons();
    const auto harvestsWith = [&harvestable](const CharacterItem& item) {
        const IWeaponItem* weapon = item.GetWeaponItem();
        return weapon && weapon->HarvestDamageAmount().baseAmount.min > 0.0f &&
               harvestable.FindEffectiveness(weapon->GetWeaponType());
    };
    std::string tool;
    UIFormatKeys format =
        byTap ? UIFormatKeys::UI_FORMAT_NO_FOE_HARVEST_BY_BUTTON : UIFormatKeys::UI_FORMAT_NO_FOE_HARVEST_BY_KEY;
    if (!harvestsWith(weapons.rightHand) && !harvestsWith(weapons.leftHand)) {
        if (kinds.empty()) {
            return false;
        }
        tool = kinds.begin()->first->Title();
        format = byTap ? UIFormatKeys::UI_FORMAT_NO_FOE_HARVEST_WITH_TOOL_BY_BUTTON
                       : UIFormatKeys::UI_FORMAT_NO_FOE_HARVEST_WITH_TOOL_BY_KEY;
    }
    ClientGenericActions::ClientReceiveGameMessage(
        format, {found->entity->Title(), tool, Engine::Text::N0(reach), Engine::Text::N0(std::ceil(found->away))});
    return true;
}

bool PlayerCharacterController::ShouldShowRefineItem() const {
    return ShowNpcThatOffers(&BaseNpcDialog::showRefineDialog);
}

bool PlayerCharacterController::ShouldShowCraftItem() const {
    return ShowNpcThatOffers(&BaseNpcDialog::showCraftItemDialog);
}

bool PlayerCharacterController::ShowNpcThatOffers(bool BaseNpcDialog::* work) const {
    if (!ActivatableEntityDetector) {
        return false;
    }
    for (IActivatableEntity* entity : ActivatableEntityDetector->activatableEntities) {
        auto* npc = dynamic_cast<NpcEntity*>(entity);
        if (npc && npc->CanActivate() && npc->StartDialog() && npc->StartDialog()->*work) {
            ShowTargetOnScreen(npc);
            return true;
        }
    }
    return false;
}

} // namespace Fenwyr

/*
 * Runs a building's life up to its removal: lifetime, parent link, damage, repair, and the fall of
 * the buildings that depend on it. On the server, EntityUpdate counts the lifetime down and
 * EntityLateUpdate looks for the parent; expiry and deadly damage both end in Destroy. Destroy
 * sends the notice, drops the items and asks for the network removal, and OnNetworkDestroy then
 * passes the destruction on to the children. Repairs by hit and from the menu share RepairBy, so
 * both charge and restore in the same way. _isDemolished marks the time between Destroy and the
 * next setup.
 */
#include "world/buildings/building_entity.hpp"

#include "core/text/language_manager.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/building_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character_data_extensions.hpp"
#include "world/drops/item_drop_entity.hpp"

namespace Fenwyr {

void BuildingEntity::Describe(Engine::Fields& fields) {
    DamageableEntity::Describe(fields);
    fields.Add("activatableDistance", activatableDistance);
    fields.Add("canBeAttacked", canBeAttacked);
    fields.Add("canBuildOnAnySurface", canBuildOnAnySurface);
    fields.Add("limitSurfaceHitNormalAngle", limitSurfaceHitNormalAngle);
    fields.Add("limitSurfaceHitNormalAngleMin", limitSurfaceHitNormalAngleMin);
    fields.Add("limitSurfaceHitNormalAngleMax", limitSurfaceHitNormalAngleMax);
    fields.Add("buildingType", buildingType);
    fields.Add("buildingTypes", buildingTypes);
    fields.Add("buildDistance", buildDistance);
    fields.Add("destroyWhenParentDestroyed", destroyWhenParentDestroyed);
    fields.Add("notBeingSelectedOnClick", notBeingSelectedOnClick);
    fields.Add("maxHp", maxHp);
    fields.Add("lifeTime", lifeTime);
    fields.Add("buildLimit", buildLimit);
    fields.Add("droppingItems", droppingItems);
    fields.Add("repairs", repairs);
    fields.Add("destroyDelay", destroyDelay);
    fields.Add("passwordContentType", passwordContentType);
    fields.Add("passwordLength", passwordLength);
    fields.Add("onBuildingConstruct", onBuildingConstruct);
    fields.Add("onBuildingDestroy", onBuildingDestroy);
}

// Scene objects go by their network object id, others by the stored id; the check of a child's
// parent and the call to DestroyBuildingEntity use whichever applies.
std::string BuildingEntity::Id() const {
    return IsSceneObject() ? std::to_string(GetObjectId()) : _id.Value();
}

void BuildingEntity::SetParentId(std::string_view value) {
    _parentId.SetValue(std::string(value));
    // Makes the server look the parent up again on a later update.
    _isParentFound = false;
}

bool BuildingEntity::IsSceneObject() const {
    return Identity() && Identity()->IsSceneObject();
}

bool BuildingEntity::IsCreator(const IPlayerCharacterData* character) const {
    return character && IsCreator(character->Id());
}

void BuildingEntity::EntityAwake() {
    DamageableEntity::EntityAwake();
    GetNode().tag = CurrentGameInstance().buildingTag.Tag();
    GetNode().SetLayer(CurrentGameInstance().buildingLayer);
    isStaticHitBoxes = true;
    // Moves a single type into the list and leaves the field empty, so a second awake adds
    // nothing. A type that already fits stays where it is.
    if (!buildingType.empty() && !FitsBuildingType(buildingType)) {
        buildingTypes.push_back(std::exchange(buildingType, {}));
    }
}

void BuildingEntity::OnSetup() {
    DamageableEntity::OnSetup();
    // A pooled building is set up again; with the flag left on, Destroy would stop before its
    // drops and removal, and repairs would see no missing health.
    _isDemolished = false;
}

void BuildingEntity::EntityUpdate() {
    DamageableEntity::EntityUpdate();
    if (IsServer() && lifeTime > 0.0f) {
        const float remaining = RemainsLifeTime() - Engine::Time::DeltaTime();
        SetRemainsLifeTime(std::max(remaining, 0.0f));
        // Tests the value from before the clamp: 0.01 s left and a 0.02 s frame give -0.01, so 0
        // is stored and the building goes. Exactly 0 waits for the next frame.
        if (remaining < 0.0f) {
            Destroy();
        }
    }
}

void BuildingEntity::EntityLateUpdate() {
    DamageableEntity::EntityLateUpdate();
    if (_isBuildMode) {
        UpdateGhost();
    } else if (IsServer() && !_isParentFound) {
        // Tried on each late update until it succeeds, so a parent that is registered after its
        // child is still found.
        FindParent();
    }
}

void BuildingEntity::FindParent() {
    if (_parentId.Value().empty() || !GameInstance::ServerBuildingHandlers) {
        return;
    }
    if (auto* parent =
            dynamic_cast<BuildingEntity*>(GameInstance::ServerBuildingHandlers->TryGetBuilding(_parentId.Value()))) {
        _isParentFound = true;
        parent->AddChildren(*this);
    }
}

void BuildingEntity::AddChildren(BuildingEntity& child) {
    // Clears dead references along with an earlier entry for the same child, so each child is held
    // once.
    std::erase_if(_children, [&child](const BuildingEntity* known) { return !known || known == &child; });
    _children.emplace_back(child);
}

void BuildingEntity::Destroy() {
    if (!IsServer()) {
        return;
    }
    // Health goes to 0 on repeated calls too, while the flag below lets the notice, drops and
    // removal run once per setup. An expired building calls this again on each update until it is
    // gone.
    SetCurrentHp(0);
    if (std::exchange(_isDemolished, true)) {
        return;
    }
    CallRpcOnBuildingDestroy();
    for (const ItemAmount& dropped : droppingItems) {
        if (dropped.item && dropped.amount > 0) {
            ItemDropEntity::Drop(*this, RewardGivenType::BuildingDestroyed,
                                 CharacterItem::Create(*dropped.item, 1, dropped.amount));
        }
    }
    NetworkDestroy(destroyDelay);
}

void BuildingEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    DamageableEntity::OnNetworkDestroy(reason);
    // Emptied before the reason is checked, so a pooled building does not carry its old children
    // into its next use.
    const std::vector<Engine::Ref<BuildingEntity>> children = std::exchange(_children, {});
    if (reason != Engine::DestroyReason::Requested) {
        return;
    }
    // A map that is only being left must not fall to pieces.
    if (!Manager()->Objects().IsDespawningAll()) {
        for (BuildingEntity* child : children) {
            // A pooled child may have become another building since.
            if (child && child->IsSpawned() && child->destroyWhenParentDestroyed && child->ParentId() == Id()) {
                child->Destroy();
            }
        }
    }
    if (IsServer()) {
        CurrentGameManager()->DestroyBuildingEntity(Id(), IsSceneObject());
    }
}

std::optional<DamageResult> BuildingEntity::ApplyReceiveDamage(const DamageHit& hit) {
    auto* player = hit.instigator.TryGetEntity<BasePlayerCharacterEntity>();
    // A hit with a fitting repair tool takes no health: it repairs or, when refused, tells the
    // player and reports a recovery of 0.
    if (const BuildingRepairData* repairData =
            player && NotEmptySlot(hit.weapon) ? RepairDataOf(hit.weapon.GetItem()) : nullptr) {
        UITextKeys refusal{};
        const std::optional<int> restored = RepairBy(*player, *repairData, refusal);
        if (!restored) {
            player->SendGameMessage(refusal);
        }
        return DamageResult{CombatAmountType::HpRecovery, restored.value_or(0)};
    }

    float rawDamage = 0.0f;
    for (const auto& [element, amount] : hit.damageAmounts) {
        rawDamage += amount.Random(hit.randomSeed);
    }
    // Floored at 0, as a negative total would add health.
    const int totalDamage = std::max(0, CurrentGameplayRule().GetTotalDamage(hit, *this, rawDamage));
    SetCurrentHp(std::max(0, CurrentHp()) - totalDamage);
    return DamageResult{CombatAmountType::NormalDamage, totalDamage};
}

void BuildingEntity::ReceivedDamage(const DamageHit& hit, DamageResult result) {
    DamageableEntity::ReceivedDamage(hit, result);
    if (IsDead()) {
        Destroy();
    }
}

const BuildingRepairData* BuildingEntity::MenuRepairData() const {
    // The first row with the flag wins. The pointer leads into repairs, so changing that list
    // invalidates it.
    const auto found = std::ranges::find_if(repairs, &BuildingRepairData::canRepairFromMenu);
    return found == repairs.end() ? nullptr : &*found;
}

const BuildingRepairData* BuildingEntity::RepairDataOf(const BaseItem* tool) const {
    if (!IsWeapon(tool)) {
        return nullptr;
    }
    const BuildingRepairData* menuRow = MenuRepairData();
    for (const BuildingRepairData& row : repairs) {
        const BaseItem* wanted = row.weaponItem ? row.weaponItem : CurrentGameInstance().defaultWeaponItem;
        // The menu's row is passed over, so a hit cannot use its terms. A row without a weaponItem
        // stands for the default weapon.
        if (&row != menuRow && tool->Equals(wanted)) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<int> BuildingEntity::TryGetRepairAmount(const IPlayerCharacterData& player,
                                                      UITextKeys& gameMessage) const {
    gameMessage = UITextKeys::NONE;
    // Dereferencing the menu row relies on CanRepairByMenu being true only when such a row exists.
    return CanRepairByMenu() ? TryGetRepairAmount(player, *MenuRepairData(), gameMessage) : std::nullopt;
}

std::optional<int> BuildingEntity::TryGetRepairAmount(const IPlayerCharacterData& player,
                                                      const BuildingRepairData& repairData,
                                                      UITextKeys& gameMessage) const {
    // Destroy sets health to 0, yet the building can linger for destroyDelay; counting nothing as
    // missing keeps its full MaxHp from being offered for repair. Otherwise 70 of 100 health gives
    // 30 missing.
    const int missingHp = _isDemolished ? 0 : MaxHp() - CurrentHp();
    const int amount = repairData.AffordableAmount(player, missingHp, gameMessage);
    return amount > 0 ? std::optional(amount) : std::nullopt;
}

bool BuildingEntity::Repair(IPlayerCharacterData& player, UITextKeys& gameMessage) {
    gameMessage = UITextKeys::NONE;
    return CanRepairByMenu() && RepairBy(player, *MenuRepairData(), gameMessage);
}

std::optional<int> BuildingEntity::RepairBy(IPlayerCharacterData& player, const BuildingRepairData& repairData,
                                            UITextKeys& gameMessage) {
    // Settled first, so a refusal costs nothing; the same amount is then charged for and restored.
    const std::optional<int> amount = TryGetRepairAmount(player, repairData, gameMessage);
    if (amount) {
        repairData.Charge(player, *amount);
        SetCurrentHp(CurrentHp() + *amount);
    }
    return amount;
}

float BuildingEntity::GetActivatableDistance() const {
    return CurrentGameInstance().ActivatableDistance(activatableDistance);
}

void BuildingEntity::OnHoldActivate() {
    if (IGameplayScreen::Instance) {
        IGameplayScreen::Instance->ShowCurrentBuildingDialog(*this);
    }
}

PlayerCharacterBuildingComponent* BuildingEntity::PlayersBuildingActions() {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    return player ? player->Building() : nullptr;
}

void BuildingEntity::AskToOpen(std::function<void(const std::string&)> open) const {
    // Without a password, open runs at once with an empty string. Otherwise it is handed to the
    // dialog to run on confirming, and it is not called at all if no dialogs are present.
    if (!NeedsPassword()) {
        open({});
    } else if (IGlobalDialogs::Instance) {
        const std::string title = LanguageManager::GetText(UITextKeys::UI_ENTER_BUILDING_PASSWORD);
        IGlobalDialogs::Instance->ShowPasswordDialog({
            .title = title,
            .description = LanguageManager::GetText(UITextKeys::UI_ENTER_BUILDING_PASSWORD_DESCRIPTION),
            .onConfirm = std::move(open),
            .contentType = passwordContentType,
            .characterLimit = passwordLength,
            .placeholder = title,
        });
    }
}

} // namespace Fenwyr

/*
 * Fills an item view from the record it currently holds, and copes with an empty slot by hiding or
 * resetting its parts. UpdateData drives a refresh: it caches the usable form of the item, raises
 * events for the level and the source, then runs the Fill methods in turn. The last step is a
 * coroutine that may wait for pet, building or vehicle assets before it writes the remaining parts
 * and the comparisons. A refresh counter shared by UpdateData and that coroutine decides whether a
 * resumed refresh may still write. ShowNoneLeft stands apart from this path and overwrites just
 * the icon and the stack text.
 */
#include "core/assets/addressable_assets_manager.hpp"
#include "core/generic_utils.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/stats/attribute.hpp"
#include "records/character/i_character_data.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/extensions/weapon_extensions.hpp"
#include "ui/character/amounts/show_amounts.hpp"
#include "ui/character/amounts/ui_amount_entries.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/buffs/ui_level_chances.hpp"
#include "ui/character/buffs/ui_status_effect_applyings.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/skills/ui_character_skill.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/equipment/ui_equipment_bonus.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/items/view/ui_item_requirement.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

namespace Fenwyr {
namespace {

// Asks an item for an optional interface. A dynamic_cast of a null pointer gives null, so callers
// pass the item of an empty slot without a check of their own and test just the result.
template <typename Capability>
Capability* As(BaseItem* item) {
    return dynamic_cast<Capability*>(item);
}

// Groups the bag and the three equipped places. RaiseSourceEvents treats these alike first, and
// tells the bag from the equipped places afterwards.
bool IsOwnedType(InventoryType type) {
    return type == InventoryType::NonEquipItems || type == InventoryType::EquipItems ||
           type == InventoryType::EquipWeaponRight || type == InventoryType::EquipWeaponLeft;
}

/// How strongly the icon of a kind of which none is left is drawn.
constexpr float kNoneLeftIconAlpha = 0.4f;

/// A group on the icon alone dims it, leaving the view's other parts as they are.
void DimIcon(Engine::Image* icon, bool isDimmed) {
    if (!icon) {
        return;
    }
    auto* group = icon->GetNode().FindComponent<Engine::CanvasGroup>();
    // An icon without a group is already drawn at full strength, so undimming it adds no
    // component. Once a group exists it is kept, and its alpha is switched between 0.4 and 1.
    if (!group && !isDimmed) {
        return;
    }
    if (!group) {
        group = &icon->GetNode().AddComponent<Engine::CanvasGroup>();
    }
    group->SetAlpha(isDimmed ? kNoneLeftIconAlpha : 1.0f);
}

/// The random-bonus view lists these five slots.
std::vector<SocketEnhancerType> BonusSlots() {
    return std::vector<SocketEnhancerType>(5, SocketEnhancerType::Bonus);
}

} // namespace

// Refreshes the whole view for the current data. _usableItem has to be set before the calls below,
// since RaiseSourceEvents and FillRequirement read it; set later, they would act on the item shown
// before. The closing call takes the counter already raised, so its number matches _refreshCount
// until another refresh begins.
void UICharacterItem::UpdateData() {
    BaseItem* item = GetItem();
    _usableItem = item ? AsUsable(item) : nullptr;
    UI::SetActive(emptyObjects, !item);
    UI::SetActive(notEmptyObjects, item != nullptr);
    UpdateCoolDownRemainsDuration(1.0f);
    (Level() > 0 ? onSetNonLevelZeroData : onSetLevelZeroData).Raise();
    RaiseSourceEvents();
    FillNames();
    FillFigures();
    FillAmmo();
    FillRequirement();
    FillIncreases();
    FillSetAndSockets();
    FillWorkshopPanels();
    FillArmorAndDamage();
    // Only the latest refresh may finish once its entities have loaded.
    FillEntitiesAndRest(++_refreshCount);
}

// Tells listeners where the item comes from, so that they can offer fitting actions. The branches
// are exclusive by inventory type, and a type named in none of them raises nothing here.
void UICharacterItem::RaiseSourceEvents() const {
    const InventoryType type = GetInventoryType();
    if (IsOwnedType(type)) {
        // The item is tested first, so the record is not asked for its equipment form when the
        // slot is empty. An empty slot of an owned type therefore lands in the other branch and
        // counts as unequippable.
        if (GetItem() && GetCharacterItem().GetEquipmentItem()) {
            (type == InventoryType::NonEquipItems ? onSetUnEquippedData : onSetEquippedData).Raise();
        } else {
            onSetUnEquippableData.Raise();
            // This comes in addition to the unequippable event, not instead of it: a usable item
            // raises both, in this order, so a listener of the second can override what the first
            // one did.
            if (_usableItem) {
                onSetUsableData.Raise();
            }
        }
    } else if (type == InventoryType::StorageItems) {
        onSetStorageItemData.Raise();
    } else if (type == InventoryType::ItemsContainer) {
        onSetItemsContainerItemData.Raise();
    } else if (type == InventoryType::Unknow) {
        onSetUnknowSourceData.Raise();
    }
}

// Writes the names, the level, the icons and the type. An empty slot goes through the same lines
// with an empty name and the language manager's unknown texts, so nothing of the previous item
// stays behind.
void UICharacterItem::FillNames() const {
    BaseItem* item = GetItem();
    const CharacterItem& record = GetCharacterItem();
    const bool isEquipment = item && record.GetEquipmentItem();
    if (uiTextTitle) {
        const std::string name = item ? item->Title() : std::string();
        // Levels of equipment count from 1 while the refine number counts from 0: a level 1 item
        // is titled with 0 and a level 4 item with 3. Other items, and views that opt out of the
        // suffix, get the plain name.
        std::string title = isEquipment && !dontAppendRefineLevelToTitle
                                ? UI::Format(formatKeyTitleWithRefineLevel, name, Shown::N0(Level() - 1))
                                : UI::Format(formatKeyTitle, name);
        const IWeaponItem* weapon = item ? record.GetWeaponItem() : nullptr;
        // A weapon with a non-zero evolution point shows its record's random seed on a second line
        // of the title. The seed belongs to the record, so two records of the same weapon can
        // differ here.
        if (weapon && weapon->EvolutionPoint()) {
            title += "\n[ " + std::to_string(record.randomSeed) + " ]";
        }
        UI::SetText(uiTextTitle, title);
    }
    UI::SetFormat(uiTextDescription, formatKeyDescription,
                  item ? item->Description() : LanguageManager::GetUnknowDescription());
    UI::SetFormat(uiTextRarity, formatKeyRarityTitle, item ? item->RarityTitle() : LanguageManager::GetUnknowTitle());
    if (isEquipment) {
        // Equipment without refine data, or with an empty list of refine levels, has no level
        // worth showing. With levels, the flag chooses between the raw level and the refine
        // number: level 4 reads as 4 or as 3, and the format key changes along with it.
        const bool hasLevels = item->itemRefine && !item->itemRefine->levels.empty();
        UI::SetFormatIf(hasLevels, uiTextLevel, showLevelAsDefault ? formatKeyLevel : formatKeyRefineLevel,
                        Shown::N0(showLevelAsDefault ? Level() : Level() - 1));
    } else {
        // Outside equipment a level matters just for a pet item that does not stack. A stackable
        // pet item, another kind of item and an empty slot hide the text. The text itself is
        // written in either case, which does no harm while it is inactive.
        const bool isSinglePet = item && As<IItemWithMonsterCharacterEntity>(item) && item->maxStack == 1;
        UI::SetActive(uiTextLevel, isSinglePet);
        UI::SetFormat(uiTextLevel, formatKeyLevel, Shown::N0(Level()));
    }
    SetImageGameDataIcon(imageIcon, item);
    // Undoes the dimming that ShowNoneLeft may have left on a reused view. Without it an item that
    // is in stock again would still be drawn faint.
    DimIcon(imageIcon.Get(), false);
    SetImageGameDataIcon(imageRarity, item ? item->itemRefine : nullptr);
    UI::SetFormat(uiTextItemType, formatKeyItemType, item ? item->TypeTitle() : LanguageManager::GetUnknowTitle());
}

// Presents a kind of item of which no record is left: its icon dimmed and a stack count of 0. The
// item is passed in because the view's own data may hold none. The count is switched on
// explicitly, since FillFigures hides it for kinds that stack to one. The next UpdateData writes
// the icon, its strength and the count anew.
void UICharacterItem::ShowNoneLeft(const BaseItem& item) {
    SetImageGameDataIcon(imageIcon, &item);
    DimIcon(imageIcon.Get(), true);
    UI::SetText(uiTextStack, "0");
    UI::SetActive(uiTextStack, true);
}

// Writes the expiry, the sell price, the stack and the durability. The conditions are worked out
// before the text calls, because the arguments of those calls are evaluated even when the
// condition is false; the fallback values of 0 keep that evaluation valid for an empty slot.
void UICharacterItem::FillFigures() const {
    BaseItem* item = GetItem();
    const CharacterItem& record = GetCharacterItem();
    const std::int64_t expireSeconds = item ? ExpireDurationSeconds(*item) : 0;
    UI::SetFormatIf(expireSeconds > 0, uiTextExpireDuration, formatKeyExpireDuration,
                    GenericUtils::GetPrettyDate(std::chrono::seconds(expireSeconds), true));

    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    // The price depends on who sells, so nobody playing shows none.
    const bool hasPrice = item && item->sellPrice > 0 && player;
    if (uiTextSellPrice) {
        // hasPrice includes the player, so the dereference happens just when somebody is playing.
        // The rule receives the shown level, so the price can follow the level and not merely the
        // item's base price.
        const int price = hasPrice ? GameAccess::Rule().GetSellPrice(*player, *item, Level()) : 0;
        UI::SetFormatIf(hasPrice, uiTextSellPrice, formatKeySellPrice, Shown::N0(price));
    }

    if (item) {
        UI::SetText(uiTextStack, std::to_string(record.amount));
    } else {
        UI::SetFormat(uiTextStack, formatKeyStack, "0", "0");
    }
    // Kinds that stack to one normally hide the count, as it would say nothing. The flag overrides
    // this for the whole view, and then an empty slot shows its zero count too.
    UI::SetActive(uiTextStack, showAmountWhenMaxIsOne || (item && item->maxStack > 1));

    const IEquipmentItem* equipment = item ? record.GetEquipmentItem() : nullptr;
    const float maxDurability = equipment ? equipment->MaxDurability() : 0.0f;
    // A maximum of 0 means the item has no durability to show, which also covers items that are
    // not equipment. The current value comes from the record, the maximum from the item's data.
    UI::SetFormatIf(maxDurability > 0.0f, uiTextDurability, formatKeyDurability, Shown::N0(record.durability),
                    Shown::N0(maxDurability));
    UI::SetActive(uiTextWeight, false);
}

// Follows the chain from weapon to weapon type to ammo type, where a null at any link means that
// no ammo is used. That case hides the three texts and the gauge before returning, so figures of a
// previously shown weapon do not linger.
void UICharacterItem::FillAmmo() {
    const CharacterItem& record = GetCharacterItem();
    IWeaponItem* weapon = GetItem() ? record.GetWeaponItem() : nullptr;
    const WeaponType* weaponType = weapon ? weapon->GetWeaponType() : nullptr;
    const AmmoType* ammoType = weaponType ? weaponType->ammoType : nullptr;
    const bool usesAmmo = ammoType != nullptr;
    UI::Switch(usesAmmo, requireAmmoSymbols, noRequireAmmoSymbols);
    if (!usesAmmo) {
        UI::SetActive(uiTextCurrentAmmo, false);
        UI::SetActive(uiTextReserveAmmo, false);
        UI::SetActive(uiTextSumAmmo, false);
        gageAmmo.SetVisible(false);
        return;
    }
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    const int current = record.ammo;
    // The reserve is counted from the playing character, not from the record, and is 0 when nobody
    // is playing. With 12 loaded and 90 in reserve, the sum below reads 102.
    const int reserve = player ? CountAllAmmos(*player, ammoType) : 0;
    const int capacity = weapon->AmmoCapacity();
    // The loaded count needs a capacity above 0 and the gauge a capacity above 1, as a single
    // round would just be full or empty. Capacity 0 leaves the reserve and the sum, capacity 1
    // adds the loaded count, and capacity 30 adds the gauge as well.
    UI::SetActive(uiTextCurrentAmmo, capacity > 0);
    UI::SetText(uiTextCurrentAmmo, Shown::N0(current));
    UI::SetTextIf(true, uiTextReserveAmmo, Shown::N0(reserve));
    UI::SetTextIf(true, uiTextSumAmmo, Shown::N0(current + reserve));
    gageAmmo.SetVisible(capacity > 1);
    gageAmmo.Update(static_cast<float>(current), static_cast<float>(capacity));
}

// Equipment is asked first, and the usable form cached by UpdateData is the fallback. Items that
// are neither, like an empty slot, end with a null requirement and hide the view.
void UICharacterItem::FillRequirement() const {
    if (!uiRequirement) {
        return;
    }
    // What asks for nothing, an empty slot among them, must not go on showing the requirements of the item before.
    const CharacterItem& record = GetCharacterItem();
    const IItemWithRequirement* requirement = GetItem() ? record.GetEquipmentItem() : nullptr;
    if (!requirement) {
        requirement = _usableItem;
    }
    if (requirement) {
        uiRequirement->Show();
        uiRequirement->SetData(requirement);
    } else {
        uiRequirement->Hide();
    }
}

// Shows the bonuses an item grants, from one of two sources. Equipment bonuses are computed for
// the shown level, while those of a socket enhancer come from its fixed effect and ignore the
// level. Anything else hides the bonus views. The two filled branches have to cover the same
// eleven views as the hiding list: a view left out of one would keep the figures of the item
// before.
void UICharacterItem::FillIncreases() const {
    BaseItem* item = GetItem();
    const CharacterItem& record = GetCharacterItem();
    const IEquipmentItem* equipment = item ? record.GetEquipmentItem() : nullptr;
    // An enhancer is looked for only when the item is not equipment, which keeps the two sources
    // from both applying.
    const ISocketEnhancerItem* enhancer = item && !equipment ? record.GetSocketEnhancerItem() : nullptr;
    const auto hideAll = [this] {
        for (UIBase* view : std::initializer_list<UIBase*>{
                 uiIncreaseStats.Get(), uiIncreaseStatsRate.Get(), uiIncreaseAttributes.Get(),
                 uiIncreaseAttributesRate.Get(), uiIncreaseResistances.Get(), uiIncreaseArmors.Get(),
                 uiIncreaseArmorsRate.Get(), uiIncreaseDamages.Get(), uiIncreaseDamagesRate.Get(),
                 uiStatusEffectResistances.Get(), uiIncreaseSkillLevels.Get()}) {
            UI::SetVisible(view, false);
        }
    };
    if (equipment) {
        const int level = Level();
        UI::ShowBonus(uiIncreaseStats, GetIncreaseStats(equipment, level));
        UI::ShowBonusRates(uiIncreaseStatsRate, GetIncreaseStatsRate(equipment, level));
        UI::ShowBonus(uiIncreaseAttributes, GetIncreaseAttributes(equipment, level));
        UI::ShowBonusRates(uiIncreaseAttributesRate, GetIncreaseAttributesRate(equipment, level));
        UI::ShowBonus(uiIncreaseResistances, GetIncreaseResistances(equipment, level));
        UI::ShowBonus(uiIncreaseArmors, GetIncreaseArmors(equipment, level));
        UI::ShowBonusRates(uiIncreaseArmorsRate, GetIncreaseArmorsRate(equipment, level));
        UI::ShowBonus(uiIncreaseDamages, GetIncreaseDamages(equipment, level));
        UI::ShowBonusRates(uiIncreaseDamagesRate, GetIncreaseDamagesRate(equipment, level));
        ShowStatusEffectResistances(GetIncreaseStatusEffectResistances(equipment, level));
        UI::ShowBonus(uiIncreaseSkillLevels, GetIncreaseSkills(equipment, level));
    } else if (enhancer) {
        const EquipmentBonus& effect = enhancer->SocketEnhanceEffect();
        UI::ShowBonus(uiIncreaseStats, effect.stats);
        UI::ShowBonusRates(uiIncreaseStatsRate, effect.statsRate);
        // The effect stores its entries as lists, while the views take maps, so the entries are
        // combined first. A new empty map is handed to every combine call, so amounts from another
        // bonus kind or an earlier refresh cannot mix in.
        AttributeMap attributes;
        UI::ShowBonus(uiIncreaseAttributes, GameDataHelpers::CombineAttributes(effect.attributes, attributes));
        AttributeMap attributesRate;
        UI::ShowBonusRates(uiIncreaseAttributesRate,
                           GameDataHelpers::CombineAttributes(effect.attributesRate, attributesRate));
        ElementMap resistances;
        UI::ShowBonus(uiIncreaseResistances, GameDataHelpers::CombineResistances(effect.resistances, resistances));
        ElementMap armors;
        UI::ShowBonus(uiIncreaseArmors, GameDataHelpers::CombineArmors(effect.armors, armors));
        ElementMap armorsRate;
        UI::ShowBonusRates(uiIncreaseArmorsRate, GameDataHelpers::CombineArmors(effect.armorsRate, armorsRate));
        DamageMap damages;
        UI::ShowBonus(uiIncreaseDamages, GameDataHelpers::CombineDamages(effect.damages, damages));
        DamageMap damagesRate;
        UI::ShowBonusRates(uiIncreaseDamagesRate, GameDataHelpers::CombineDamages(effect.damagesRate, damagesRate));
        StatusEffectMap statusEffects;
        ShowStatusEffectResistances(
            GameDataHelpers::CombineStatusEffectResistances(effect.statusEffectResistances, statusEffects));
        SkillLevelMap skills;
        UI::ShowBonus(uiIncreaseSkillLevels, GameDataHelpers::CombineSkills(effect.skills, skills));
    } else {
        hideAll();
    }
}

// Does by hand for this view what the bonus helpers do for the others. An empty map hides the
// view, and isBonus is set before UpdateData so that the flag is in place when the amounts are
// drawn.
void UICharacterItem::ShowStatusEffectResistances(const StatusEffectMap& amounts) const {
    if (!uiStatusEffectResistances) {
        return;
    }
    if (amounts.empty()) {
        uiStatusEffectResistances->Hide();
        return;
    }
    uiStatusEffectResistances->isBonus = true;
    uiStatusEffectResistances->Show();
    uiStatusEffectResistances->UpdateData(amounts);
}

// Fills three views that concern equipment alone. A null equipment pointer fails each test below,
// so an empty slot or another kind of item hides whichever of them the view has.
void UICharacterItem::FillSetAndSockets() const {
    const CharacterItem& record = GetCharacterItem();
    const IEquipmentItem* equipment = GetItem() ? record.GetEquipmentItem() : nullptr;
    EquipmentSet* set = equipment ? equipment->GetEquipmentSet() : nullptr;
    if (uiEquipmentSet) {
        if (set && !set->effects.empty()) {
            const ICharacterData* character = Character();
            // The count of worn pieces comes from the character's caches and falls back to 0 when
            // there is no character or the set is not found there. The set is still shown then,
            // with no piece counted as worn.
            const int equippedCount = character ? GetCaches(*character).EquipmentSets.Get(set, 0) : 0;
            UI::ShowWith(uiEquipmentSet, UIEquipmentSetData(set, equippedCount));
        } else {
            uiEquipmentSet->Hide();
        }
    }
    if (uiEquipmentSockets) {
        if (equipment && !equipment->AvailableSocketEnhancerTypes().empty()) {
            UI::ShowWith(uiEquipmentSockets, UIEquipmentSocketsData(record, equipment->AvailableSocketEnhancerTypes()));
        } else {
            uiEquipmentSockets->Hide();
        }
    }
    if (uiEquipmentBonus) {
        const ItemRandomByWeightTable* table = equipment ? equipment->RandomBonus() : nullptr;
        if (table && table->maxBonus > 0) {
            // The bonus view takes the same data type as the sockets view, with a fixed list of
            // slots in place of the item's own socket types. The table's maxBonus just decides
            // whether the view appears, not how many slots it lists.
            UI::ShowWith(uiEquipmentBonus, UIEquipmentSocketsData(record, BonusSlots()));
        } else {
            uiEquipmentBonus->Hide();
        }
    }
}

// Shows the record's own armor and damage, as opposed to the bonuses of FillIncreases. Without a
// fitting item the pairs are default values, and the tests below then hide the views.
void UICharacterItem::FillArmorAndDamage() const {
    const CharacterItem& record = GetCharacterItem();
    const bool hasItem = GetItem() != nullptr;
    if (uiArmorAmount) {
        const ElementPair armor = hasItem && record.GetDefendItem() ? record.GetArmorAmount() : ElementPair{};
        if (armor.second > 0.0f) {
            UI::ShowWith(uiArmorAmount, UIArmorAmountData{armor.first, armor.second});
        } else {
            uiArmorAmount->Hide();
        }
    }
    const IWeaponItem* weapon = hasItem ? record.GetWeaponItem() : nullptr;
    const DamagePair damage = weapon ? record.GetDamageAmount() : DamagePair{};
    if (uiDamageAmount) {
        // The minimum decides, not the maximum: a weapon dealing 0 to 10 hides this view, one
        // dealing 1 to 10 shows it.
        if (weapon && damage.second.min > 0.0f) {
            UI::ShowWith(uiDamageAmount, UIDamageElementAmountData{damage.first, damage.second});
        } else {
            uiDamageAmount->Hide();
        }
    }
    if (uiMagicalDamageAmount) {
        const float rate = weapon ? weapon->IncreaseMagicalDamageRate() : 0.0f;
        // The rate is an increase on top of the damage. A range of 10 to 20 with a rate of 0.5
        // gives 15 to 30. A rate of 0 would merely repeat the plain damage, so the view is hidden
        // then, and a rate of -1 brings the minimum to 0 and hides it too.
        const MinMaxFloat magical{damage.second.min * rate + damage.second.min,
                                  damage.second.max * rate + damage.second.max};
        if (weapon && rate != 0.0f && magical.min > 0.0f) {
            UI::ShowWith(uiMagicalDamageAmount, UIDamageElementAmountData{damage.first, magical});
        } else {
            uiMagicalDamageAmount->Hide();
        }
    }
}

// Loads the entities an item refers to, then writes the parts that come last. The loads run one
// after another, and an interface the item lacks leaves its pointer null without waiting. If
// refresh 4 is still waiting when refresh 5 starts, the counter reads 5, so number 4 stops on
// resuming and leaves the view to number 5. Code that writes to the view belongs after that test;
// placed between the loads, it could overwrite newer data.
Engine::Task<> UICharacterItem::FillEntitiesAndRest(int refresh) {
    BaseItem* item = GetItem();
    BaseMonsterCharacterEntity* pet = nullptr;
    if (auto* petItem = As<IItemWithMonsterCharacterEntity>(item)) {
        pet = co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(
            petItem->AddressableMonsterCharacterEntity(), petItem->GetMonsterCharacterEntity());
    }
    BuildingEntity* building = nullptr;
    if (auto* buildingItem = As<IItemWithBuildingEntity>(item)) {
        building = co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(
            buildingItem->AddressableBuildingEntity(), buildingItem->GetBuildingEntity());
    }
    VehicleEntity* vehicle = nullptr;
    if (auto* vehicleItem = As<IItemWithVehicleEntity>(item)) {
        vehicle = co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(
            vehicleItem->AddressableVehicleEntity(), vehicleItem->GetVehicleEntity());
    }
    // A newer refresh has begun meanwhile, and it finishes the view with its own data.
    if (refresh != _refreshCount) {
        co_return;
    }
    // The record is fetched here and not before the loads, so that no reference to it is held
    // across a wait.
    const CharacterItem& record = GetCharacterItem();
    UI::SetFormatIf(pet != nullptr, uiTextMonster, formatKeyPet, pet ? pet->Title() : std::string());
    // Progress is worked out from the record's own level and experience, not from the shown level.
    // Without a pet the default value stands in, so the format arguments below stay valid.
    const ExpProgress exp = pet ? GetProperCurrentByNextLevelExp(*pet, record.level, record.exp) : ExpProgress{};
    UI::SetFormatIf(pet != nullptr, uiTextExp, formatKeyExp, Shown::N0(exp.properCurrentExp),
                    Shown::N0(exp.properNextLevelExp));
    uiGageExp.SetVisible(pet != nullptr);
    if (pet) {
        uiGageExp.Update(static_cast<float>(exp.properCurrentExp), static_cast<float>(exp.properNextLevelExp));
    }
    UI::SetFormatIf(building != nullptr, uiTextBuilding, formatKeyBuilding,
                    building ? building->Title() : std::string());
    UI::SetFormatIf(vehicle != nullptr, uiTextVehicle, formatKeyMount, vehicle ? vehicle->Title() : std::string());
    FillUseEffects();
    FillStatusEffects();
    FillNextLevel();
    if (GetItem()) {
        ResizeIcon();
    }
    // Comes after the loads, so a refresh that was overtaken never touches the comparison views.
    FillComparisons();
    UpdateDialogVisibilities(true);
}

// Shows what using the item gives: a buff, a skill or an attribute amount. The three are tested
// independently, so one item may fill several of these views. The data pointer is null whenever
// the interface is missing, so testing the pointer alone covers the item, the interface and its
// data.
void UICharacterItem::FillUseEffects() const {
    BaseItem* item = GetItem();
    const auto* buffItem = As<IItemWithBuffData>(item);
    const Buff* buff = buffItem ? buffItem->BuffData() : nullptr;
    if (uiBuff) {
        if (buff) {
            UI::ShowWith(uiBuff, UIBuffData{buff, Level()});
        } else {
            uiBuff->Hide();
        }
    }
    const auto* skillItem = As<IItemWithSkillData>(item);
    BaseSkill* skill = skillItem ? skillItem->SkillData() : nullptr;
    if (uiSkill) {
        if (skill) {
            uiSkill->Setup(UICharacterSkillData(*skill, skillItem->GetSkillLevel()), Character(), -1);
            uiSkill->Show();
        } else {
            uiSkill->Hide();
        }
    }
    UI::SetFormatIf(skill != nullptr, uiTextSkill, formatKeySkill, skill ? skill->Title() : std::string(),
                    skillItem ? skillItem->GetSkillLevel() : 0);
    const auto* attributeItem = As<IItemWithAttributeData>(item);
    Attribute* attribute = attributeItem ? attributeItem->AttributeData() : nullptr;
    // Reads the amount just when there is an attribute, which implies that attributeItem is not
    // null. Otherwise it is 0, and both the view and the text are hidden by the missing attribute.
    const float amount = attribute ? attributeItem->GetAttributeAmount() : 0.0f;
    if (uiAttribute) {
        if (attribute) {
            uiAttribute->Setup(UICharacterAttributeData(*attribute, amount), Character(), -1);
            uiAttribute->Show();
        } else {
            uiAttribute->Hide();
        }
    }
    UI::SetFormatIf(attribute != nullptr, uiTextAttribute, formatKeyAttribute,
                    attribute ? attribute->Title() : std::string(), amount);
}

// Handles four views with one loop: every row pairs a view with the getter of its list and the
// target to announce. A new case needs one more row and a larger array size.
void UICharacterItem::FillStatusEffects() const {
    const auto* applyings = As<IItemWithStatusEffectApplyings>(GetItem());
    using Lists = const std::vector<StatusEffectApplying>& (IItemWithStatusEffectApplyings::*)() const;
    const std::array<std::tuple<UIStatusEffectApplyings*, Lists, UIStatusEffectApplyingTarget>, 4> views{{
        {uiStatusEffectApplyingsSelfWhenAttacking, &IItemWithStatusEffectApplyings::SelfStatusEffectsWhenAttacking,
         UIStatusEffectApplyingTarget::SelfWhenAttacking},
        {uiStatusEffectApplyingsEnemyWhenAttacking, &IItemWithStatusEffectApplyings::EnemyStatusEffectsWhenAttacking,
         UIStatusEffectApplyingTarget::EnemyWhenAttacking},
        {uiStatusEffectApplyingsSelfWhenAttacked, &IItemWithStatusEffectApplyings::SelfStatusEffectsWhenAttacked,
         UIStatusEffectApplyingTarget::SelfWhenAttacked},
        {uiStatusEffectApplyingsEnemyWhenAttacked, &IItemWithStatusEffectApplyings::EnemyStatusEffectsWhenAttacked,
         UIStatusEffectApplyingTarget::EnemyWhenAttacked},
    }};
    for (const auto& [view, list, target] : views) {
        if (!view) {
            continue;
        }
        // The getter is called through its member pointer, and just after applyings is known not
        // to be null. An empty list hides the view as a missing interface does.
        if (applyings && !(applyings->*list)().empty()) {
            view->UpdateData((applyings->*list)(), Level(), target);
            view->Show();
        } else {
            view->Hide();
        }
    }
}

// Previews the same record one level higher in a nested view. With a maximum of 5, a level 4 item
// previews level 5 and a level 5 item hides the preview. The record's own level stays as it is;
// the raised one travels as the target level of the data.
void UICharacterItem::FillNextLevel() const {
    if (!uiNextLevelItem) {
        return;
    }
    const BaseItem* item = GetItem();
    if (item && Level() + 1 <= item->MaxLevel()) {
        uiNextLevelItem->Setup(UICharacterItemData(GetCharacterItem(), Level() + 1, GetInventoryType()), Character(),
                               IndexOfData);
        uiNextLevelItem->Show();
    } else {
        uiNextLevelItem->Hide();
    }
}

// Sets what the player wears beside the shown item, matching weapon with weapon, shield with
// shield and armor with armor of the same type. Other kinds get no comparison.
void UICharacterItem::FillComparisons() const {
    if (uiComparingEquipments.empty() || dontShowComparingEquipments) {
        return;
    }
    // Clearing comes before the next test, so leaving early for want of a player, an owned
    // character or an item does not keep old comparisons on screen.
    HideComparisons();
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (!player || !IsOwningCharacter() || !GetItem()) {
        return;
    }
    const CharacterItem& record = GetCharacterItem();
    int slot = 0;
    // Passes over empty slots, the shown item itself, recognized by its id, and pieces that do not
    // fit. The slot number advances just for a piece that is shown, so views fill without gaps: if
    // the right hand is passed over, the left hand takes slot 0.
    const auto compare = [&](const CharacterItem& worn, InventoryType type, int index, bool fits) {
        if (!IsEmptySlot(worn) && worn.id != record.id && fits) {
            SetupAndShowUIComparingEquipment(slot++, worn, type, index);
        }
    };
    const EquipWeapons hands = player->GetEquipWeapons();
    // Both hands are tried, since a weapon or a shield may sit in either. The type and index
    // handed over describe where the worn piece is, not where the shown item lies.
    if (record.GetWeaponItem()) {
        compare(hands.rightHand, InventoryType::EquipWeaponRight, 0, hands.rightHand.GetWeaponItem() != nullptr);
        compare(hands.leftHand, InventoryType::EquipWeaponLeft, 0, hands.leftHand.GetWeaponItem() != nullptr);
    } else if (record.GetShieldItem()) {
        compare(hands.rightHand, InventoryType::EquipWeaponRight, 0, hands.rightHand.GetShieldItem() != nullptr);
        compare(hands.leftHand, InventoryType::EquipWeaponLeft, 0, hands.leftHand.GetShieldItem() != nullptr);
    } else if (const IArmorItem* armor = record.GetArmorItem()) {
        const auto& worn = player->EquipItems();
        // Goes through the whole list without stopping at the first match, so two worn pieces of
        // the same armor type both get a comparison. The position in the list is passed on as the
        // index of the worn piece.
        for (int index = 0; index < worn.Count(); ++index) {
            const IArmorItem* wornArmor = worn[index].GetArmorItem();
            compare(worn[index], InventoryType::EquipItems, index,
                    wornArmor && wornArmor->GetArmorType() == armor->GetArmorType());
        }
    }
}

} // namespace Fenwyr

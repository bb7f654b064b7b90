/*
 * Works out what a weapon fires, counts the rounds at hand and takes them away when they are
 * spent. `AmmoNeeds` alone chooses between magazine, inventory by type and inventory by listed id,
 * and both the check and the spending branch on its answer. Spending for a character goes through
 * the overload that works on weapons and an item list, which then pays from the magazine, by type
 * or by id. The magazine and by-type paths confirm that the full amount is there before they take
 * anything.
 */
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "records/character_data_extensions.hpp"
#include "records/operations/amounts.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

/// What a weapon fires, and where it takes it from. Anything that is no weapon needs nothing.
struct AmmoNeeds {
    enum class Source { Nothing, Magazine, InventoryByType, InventoryById };

    const AmmoType* type = nullptr;
    std::span<const int> itemIds;
    Source source = Source::Nothing;

    // A record with no units counts as no weapon, so its needs stay at `Nothing`.
    explicit AmmoNeeds(const CharacterItem& weapon) : AmmoNeeds(weapon.amount > 0 ? weapon.GetWeaponItem() : nullptr) {}

    explicit AmmoNeeds(const IWeaponItem* weapon) {
        if (!weapon) {
            return;
        }
        type = weapon->GetWeaponType() ? weapon->GetWeaponType()->ammoType : nullptr;
        itemIds = weapon->AmmoItemIds();
        if (!type && itemIds.empty()) {
            return;
        }
        // With a magazine, an attack draws on the record's own `ammo` and not on the inventory.
        // Without one, the type goes before the listed ids, so a weapon that has both is paid by
        // type.
        if (weapon->AmmoCapacity() > 0) {
            source = Source::Magazine;
        } else {
            source = type ? Source::InventoryByType : Source::InventoryById;
        }
    }

    bool Lists(int dataId) const { return std::ranges::find(itemIds, dataId) != itemIds.end(); }
};

bool IsAmmoOf(const CharacterItem& stack, const AmmoType* ammoType) {
    // The test for a null type matters: without it, ammunition that has no type would match a
    // weapon that has none.
    const IAmmoItem* ammo = ammoType ? stack.GetAmmoItem() : nullptr;
    return ammo && ammo->GetAmmoType() == ammoType;
}

DamageMap ExtraDamageOf(int ammoDataId) {
    return GetIncreaseDamages(AsAmmo(GameInstance::Items.ValueOr(ammoDataId)));
}

/// The first listed kind of which there is enough pays for all.
bool DecreaseListedAmmo(IList<CharacterItem>& items, std::span<const int> itemIds, int amount, bool isLimitSlot,
                        DamageMap& increaseDamages) {
    for (const int dataId : itemIds) {
        // Kinds are not pooled: with 3 of the first and 4 of the second, an amount of 5 is not
        // paid. On failure `increaseDamages` is left alone, so the caller clears it beforehand.
        if (GameInstance::Items.contains(dataId) && DecreaseItems(items, dataId, amount, isLimitSlot)) {
            increaseDamages = ExtraDamageOf(dataId);
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<ReloadableAmmo> CharacterItem::HasAmmoToReload(const ICharacterData& character) const {
    const AmmoNeeds needs(GetWeaponItem());
    // The kind already loaded comes first if the weapon lists it and the inventory has it. Next
    // comes the first listed kind in inventory order, not in the order of the weapon's list, and
    // last a kind of the weapon's type.
    if (needs.Lists(ammoDataId) && HasOneInNonEquipItems(character, ammoDataId)) {
        return ReloadableAmmo{ammoDataId, CountNonEquipItems(character, ammoDataId)};
    }
    for (const CharacterItem& stack : character.NonEquipItems()) {
        if (needs.Lists(stack.dataId) && NotEmptySlot(stack)) {
            return ReloadableAmmo{stack.dataId, CountNonEquipItems(character, stack.dataId)};
        }
    }
    ReloadableAmmo byType;
    // A weapon without a type finds nothing here, as a null type matches no stack, and the result
    // is then empty.
    byType.amountInInventory = CountAmmos(character, needs.type, &byType.reloadingAmmoDataId);
    return byType.amountInInventory > 0 ? std::optional(byType) : std::nullopt;
}

inline namespace CharacterDataExtensions {

int IndexOfAmmoItem(const ICharacterData& data, const AmmoType* ammoType) {
    return data.NonEquipItems().FindIndex([ammoType](const CharacterItem& stack) { return IsAmmoOf(stack, ammoType); });
}

int CountAmmos(const ICharacterData& data, const AmmoType* ammoType, int* dataId) {
    const int index = IndexOfAmmoItem(data, ammoType);
    // The first matching stack decides the kind, and then all stacks of that kind are counted.
    // With no match, both the count and `dataId` become 0.
    const int firstKind = index < 0 ? 0 : data.NonEquipItems()[index].dataId;
    if (dataId) {
        *dataId = firstKind;
    }
    return index < 0 ? 0 : CountNonEquipItems(data, firstKind);
}

int CountAllAmmos(const ICharacterData& data, const AmmoType* ammoType) {
    return Amounts::Count(data.NonEquipItems(),
                          [ammoType](const CharacterItem& stack) { return IsAmmoOf(stack, ammoType); });
}

int CountAllAmmos(const ICharacterData& data, const IWeaponItem* weaponItem) {
    const AmmoNeeds needs(weaponItem);
    return Amounts::Count(data.NonEquipItems(), [&needs](const CharacterItem& stack) {
        // One test covers both ways to qualify, so a stack that matches by type and by id is
        // counted once. A listed stack also needs an item definition.
        return IsAmmoOf(stack, needs.type) || (needs.Lists(stack.dataId) && stack.GetItem());
    });
}

bool ValidateAmmo(const ICharacterData& data, const CharacterItem& weapon, int amount, bool validIfNoRequireAmmoType) {
    const AmmoNeeds needs(weapon);
    switch (needs.source) {
    case AmmoNeeds::Source::Magazine:
        return weapon.ammo >= amount;
    case AmmoNeeds::Source::InventoryByType:
        return CountAmmos(data, needs.type) >= amount;
    case AmmoNeeds::Source::InventoryById:
        // One listed kind must cover the whole amount alone, the same rule by which
        // `DecreaseListedAmmo` pays.
        return std::ranges::any_of(needs.itemIds,
                                   [&](int dataId) { return CountNonEquipItems(data, dataId) >= amount; });
    case AmmoNeeds::Source::Nothing:
        break;
    }
    return validIfNoRequireAmmoType;
}

bool DecreaseAmmos(IList<CharacterItem>& nonEquipItems, const AmmoType* ammoType, int amount,
                   DamageMap& increaseDamageAmounts, SpentAmmo* decreaseItems) {
    // Both outputs are emptied first, so a refused call does not leave results of an earlier one
    // in them.
    increaseDamageAmounts.clear();
    if (decreaseItems) {
        decreaseItems->clear();
    }
    std::vector<std::pair<int, int>> partsByIndex;
    Engine::OrderedSet<int> kinds;
    // Plans the payment without touching the list. For an amount of 8 and stacks of 5 and 10, it
    // notes 5 and 3, and `amount` falls from 8 to 3 to 0. Different kinds of the type may be
    // mixed.
    for (int index = 0; index < nonEquipItems.Count() && amount > 0; ++index) {
        if (const CharacterItem& stack = nonEquipItems[index]; stack.amount > 0 && IsAmmoOf(stack, ammoType)) {
            amount -= partsByIndex.emplace_back(index, std::min(amount, stack.amount)).second;
            kinds.insert(stack.dataId);
        }
    }
    // Rounds still owed mean a refusal with the inventory untouched. An amount of 0 or less plans
    // no parts and is refused too.
    if (partsByIndex.empty() || amount > 0) {
        return false;
    }

    // The average is over kinds, not rounds: with two kinds each weighs one half, even if one gave
    // 5 rounds and the other 3.
    for (const int dataId : kinds) {
        GameDataHelpers::CombineDamages(increaseDamageAmounts, ExtraDamageOf(dataId),
                                        1.0f / static_cast<float>(kinds.size()));
    }
    // From the back, since removing an emptied stack moves those behind it.
    std::ranges::reverse(partsByIndex);
    for (const auto& [index, part] : partsByIndex) {
        if (decreaseItems) {
            // Copied before the removal below, so the record still shows the full stack. The
            // entries run from the last stack to the first.
            decreaseItems->emplace_back(nonEquipItems[index], part);
        }
        DecreaseItemsByIndex(nonEquipItems, index, part, GameAccess::Settings().IsLimitInventorySlot(), true);
    }
    return true;
}

bool DecreaseAmmos(ICharacterData& data, const AmmoType* ammoType, int amount, DamageMap& increaseDamageAmounts,
                   SpentAmmo* decreaseItems) {
    return DecreaseAmmos(data.NonEquipItems(), ammoType, amount, increaseDamageAmounts, decreaseItems);
}

bool DecreaseAmmos(EquipWeapons& equipWeapons, IList<CharacterItem>& nonEquipItems, bool isLimitSlot, int slotLimit,
                   CharacterItem weapon, bool isLeftHand, int amount, DamageMap& increaseDamages,
                   bool validIfNoRequireAmmoType) {
    increaseDamages.clear();
    const AmmoNeeds needs(weapon);
    if (needs.source == AmmoNeeds::Source::Nothing) {
        return validIfNoRequireAmmoType;
    }
    if (needs.source == AmmoNeeds::Source::Magazine) {
        if (weapon.ammo < amount) {
            return false;
        }
        // The bonus comes from the kind that is loaded, whatever the inventory holds.
        increaseDamages = ExtraDamageOf(weapon.ammoDataId);
        // `weapon` is this function's own copy. It replaces the whole record in the chosen hand,
        // so it must be the weapon of that hand: 30 rounds less 3 puts it back with 27.
        weapon.ammo = Math::SaturateToInt(std::int64_t{weapon.ammo} - amount);
        (isLeftHand ? equipWeapons.leftHand : equipWeapons.rightHand) = std::move(weapon);
        return true;
    }
    const bool isPaid = needs.source == AmmoNeeds::Source::InventoryByType
                            ? DecreaseAmmos(nonEquipItems, needs.type, amount, increaseDamages)
                            : DecreaseListedAmmo(nonEquipItems, needs.itemIds, amount, isLimitSlot, increaseDamages);
    if (isPaid) {
        FillEmptySlots(nonEquipItems, isLimitSlot, slotLimit);
    }
    return isPaid;
}

bool DecreaseAmmos(ICharacterData& data, const CharacterItem& weapon, bool isLeftHand, int amount,
                   DamageMap& increaseDamages, bool validIfNoRequireAmmoType, bool applyChanges) {
    // Most attacks need no ammunition, and should cost neither a copy of the inventory nor a rebuild of the stats.
    if (AmmoNeeds(weapon).source == AmmoNeeds::Source::Nothing) {
        increaseDamages.clear();
        return validIfNoRequireAmmoType;
    }
    EquipWeapons weapons = data.GetEquipWeapons();
    // A dry run spends from a copy of the inventory, so the outcome and the extra damage are real
    // but the character keeps its rounds. When changes apply, the copy stays empty and unused.
    PlainList<CharacterItem> trial(applyChanges ? std::vector<CharacterItem>() : data.NonEquipItems().Items());
    // The flag for weapons that need nothing is not passed on, because that case has already
    // returned above.
    const bool isPaid = DecreaseAmmos(weapons, applyChanges ? data.NonEquipItems() : trial,
                                      GameAccess::Settings().IsLimitInventorySlot(), GetCaches(data).LimitItemSlot,
                                      weapon, isLeftHand, amount, increaseDamages);
    // `weapons` is a copy, so rounds taken from a magazine reach the character only through this
    // call. Inventory rounds were taken directly from its list.
    if (isPaid && applyChanges) {
        data.SetEquipWeapons(std::move(weapons));
    }
    return isPaid;
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr

/*
 * Turns equipment bonuses into display text, for the effects of an equipment set and for the
 * enhancers in an item's sockets. A shared template holds one format per stat and kind of bonus
 * and builds the text line by line, leaving out zero values. The set view calls it once per effect
 * and wraps each result as applied or not. The socket view writes item titles instead and hands
 * the same enhancers to an item list, reading either the random bonuses or the real sockets from
 * one array of ids.
 */
#include "ui/items/equipment/ui_equipment_bonus.hpp"

#include "core/dev_ext_utils.hpp"
#include "core/generic_utils.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/character_stats_text.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/lists/ui_character_items.hpp"

namespace Fenwyr {
namespace {

/// The authored names and default keys of one stat's two formats.
struct StatFormatKeys {
    // Name under which Describe lists the plain format. The table fills an array of fixed size, so
    // a missing row would still compile and leave null names in the last entry; a new stat needs
    // its row here at the matching place.
    const char* field;
    UIFormatKeys key;
    // Names the format for the same stat when its value comes from statsRate. Sharing a row is
    // what ties the two formats to one stat index.
    const char* rateField;
    UIFormatKeys rateKey;
};

// In the order of `CharacterStatInfos`.
constexpr std::array<StatFormatKeys, kCharacterStatCount> kStatFormatKeys{{
    {"formatKeyHpStats", UIFormatKeys::UI_FORMAT_HP, "formatKeyHpRateStats", UIFormatKeys::UI_FORMAT_HP_RATE},
    {"formatKeyHpRecoveryStats", UIFormatKeys::UI_FORMAT_HP_RECOVERY, "formatKeyHpRecoveryRateStats",
     UIFormatKeys::UI_FORMAT_HP_RECOVERY_RATE},
    {"formatKeyHpLeechRateStats", UIFormatKeys::UI_FORMAT_HP_LEECH_RATE, "formatKeyHpLeechRateRateStats",
     UIFormatKeys::UI_FORMAT_HP_LEECH_RATE_RATE},
    {"formatKeyMpStats", UIFormatKeys::UI_FORMAT_MP, "formatKeyMpRateStats", UIFormatKeys::UI_FORMAT_MP_RATE},
    {"formatKeyMpRecoveryStats", UIFormatKeys::UI_FORMAT_MP_RECOVERY, "formatKeyMpRecoveryRateStats",
     UIFormatKeys::UI_FORMAT_MP_RECOVERY_RATE},
    {"formatKeyMpLeechRateStats", UIFormatKeys::UI_FORMAT_MP_LEECH_RATE, "formatKeyMpLeechRateRateStats",
     UIFormatKeys::UI_FORMAT_MP_LEECH_RATE_RATE},
    {"formatKeyCriRateStats", UIFormatKeys::UI_FORMAT_CRITICAL_RATE, "formatKeyCriRateRateStats",
     UIFormatKeys::UI_FORMAT_CRITICAL_RATE_RATE},
    {"formatKeyBlockRateStats", UIFormatKeys::UI_FORMAT_BLOCK_RATE, "formatKeyBlockRateRateStats",
     UIFormatKeys::UI_FORMAT_BLOCK_RATE_RATE},
    {"formatKeyMoveSpeedStats", UIFormatKeys::UI_FORMAT_MOVE_SPEED, "formatKeyMoveSpeedRateStats",
     UIFormatKeys::UI_FORMAT_MOVE_SPEED_RATE},
    {"formatKeyAtkSpeedStats", UIFormatKeys::UI_FORMAT_ATTACK_SPEED, "formatKeyAtkSpeedRateStats",
     UIFormatKeys::UI_FORMAT_ATTACK_SPEED_RATE},
    {"formatKeyWeightLimitStats", UIFormatKeys::UI_FORMAT_WEIGHT, "formatKeyWeightLimitRateStats",
     UIFormatKeys::UI_FORMAT_WEIGHT_RATE},
    {"formatKeySlotLimitStats", UIFormatKeys::UI_FORMAT_SLOT, "formatKeySlotLimitRateStats",
     UIFormatKeys::UI_FORMAT_SLOT_RATE},
    {"formatKeyGoldRateStats", UIFormatKeys::UI_FORMAT_GOLD_RATE, "formatKeyGoldRateRateStats",
     UIFormatKeys::UI_FORMAT_GOLD_RATE_RATE},
    {"formatKeyExpRateStats", UIFormatKeys::UI_FORMAT_EXP_RATE, "formatKeyExpRateRateStats",
     UIFormatKeys::UI_FORMAT_EXP_RATE_RATE},
    {"formatKeyItemDropRateStats", UIFormatKeys::UI_FORMAT_ITEM_DROP_RATE, "formatKeyItemDropRateRateStats",
     UIFormatKeys::UI_FORMAT_ITEM_DROP_RATE_RATE},
    {"formatKeyCastingSpeedStats", UIFormatKeys::UI_FORMAT_SPELL_SPEED_RATE, "formatKeyCastingSpeedRateRateStats",
     UIFormatKeys::UI_FORMAT_SPELL_SPEED_RATE},
    {"formatKeyAuctionHouseItemLimitStats", UIFormatKeys::UI_FORMAT_AUCTION_HOUSE_LIMIT,
     "formatKeyAuctionHouseItemLimitRateStats", UIFormatKeys::UI_FORMAT_AUCTION_HOUSE_LIMIT_RATE},
    {"formatKeyPiercingStats", UIFormatKeys::UI_FORMAT_PIERCING_RATE, "formatKeyPiercingRateRateStats",
     UIFormatKeys::UI_FORMAT_PIERCING_RATE_RATE},
    {"formatKeyAvarageDamageStats", UIFormatKeys::UI_FORMAT_AVARAGE_DAMAGE, "formatKeyAvarageDamageRateRateStats",
     UIFormatKeys::UI_FORMAT_AVARAGE_DAMAGE_RATE},
    {"formatKeySkillDamageStats", UIFormatKeys::UI_FORMAT_SKILL_DAMAGE, "formatKeySkillDamageRateRateStats",
     UIFormatKeys::UI_FORMAT_SKILL_DAMAGE_RATE},
    {"formatKeyPartyExpStats", UIFormatKeys::UI_FORMAT_PARTY_EXP, "formatKeyPartyExpRateRateStats",
     UIFormatKeys::UI_FORMAT_PARTY_EXP_RATE},
    {"formatKeyPhysicalDamageReductionStats", UIFormatKeys::UI_FORMAT_REDUCE_PHYSICAL_DAMAGE,
     "formatKeyPhysicalDamageReductionRateRateStats", UIFormatKeys::UI_FORMAT_PHYSICAL_DAMAGE_REDUCTION_RATE},
    {"formatKeySkillDamageReductionStats", UIFormatKeys::UI_FORMAT_REDUCE_SKILL_DAMAGE,
     "formatKeySkillDamageReductionRateRateStats", UIFormatKeys::UI_FORMAT_SKILL_DAMAGE_REDUCTION_RATE},
    {"formatKeyReflectDamageStats", UIFormatKeys::UI_FORMAT_REFLECT_PHYSICAL_ATTACK_RATE,
     "formatKeyReflectDamageRateRateStats", UIFormatKeys::UI_FORMAT_REFLECT_PHYSICAL_ATTACK_RATE},
    {"formatKeyEvadingArrowStats", UIFormatKeys::UI_FORMAT_EVADING_ARROW, "formatKeyEvadingArrowRateRateStats",
     UIFormatKeys::UI_FORMAT_EVADING_ARROW_RATE},
    {"formatKeyEnhanceChanceStats", UIFormatKeys::UI_FORMAT_UPGRADE_CHANCE, "formatKeyEnhanceChanceRateStats",
     UIFormatKeys::UI_FORMAT_UPGRADE_CHANCE},
    {"formatKeyReadingChanceStats", UIFormatKeys::UI_FORMAT_READING_CHANCE, "formatKeyReadingChanceRateStats",
     UIFormatKeys::UI_FORMAT_READING_CHANCE},
    {"formatKeyBiologistChanceStats", UIFormatKeys::UI_FORMAT_BIOLOGIST_CHANCE, "formatKeyBiologistChanceRateStats",
     UIFormatKeys::UI_FORMAT_BIOLOGIST_CHANCE},
    {"formatKeyAddBonusChanceStats", UIFormatKeys::UI_FORMAT_ADD_BONUS_CHANCE, "formatKeyAddBonusChanceRateStats",
     UIFormatKeys::UI_FORMAT_ADD_BONUS_CHANCE},
    {"formatKeyAddSocketChanceStats", UIFormatKeys::UI_FORMAT_ADD_SOCKET_CHANCE, "formatKeyAddSocketChanceRateStats",
     UIFormatKeys::UI_FORMAT_ADD_SOCKET_CHANCE},
    {"formatKeyPetExpStats", UIFormatKeys::UI_FORMAT_PET_EXP, "formatKeyPetExpRateStats",
     UIFormatKeys::UI_FORMAT_PET_EXP},
    {"formatKeyReduceTaxStats", UIFormatKeys::UI_FORMAT_REDUCE_TAX, "formatKeyReduceTaxRateStats",
     UIFormatKeys::UI_FORMAT_REDUCE_TAX},
    {"formatKeyReduceCostStats", UIFormatKeys::UI_FORMAT_REDUCE_COST, "formatKeyReduceCostRateStats",
     UIFormatKeys::UI_FORMAT_REDUCE_COST},
    {"formatKeyFallResistanceStats", UIFormatKeys::UI_FORMAT_FALL_RESISTANCE, "formatKeyFallResistanceRateStats",
     UIFormatKeys::UI_FORMAT_FALL_RESISTANCE},
    {"formatKeyCraftingChanceStats", UIFormatKeys::UI_FORMAT_CRAFTING_CHANCE, "formatKeyCraftingChanceRateStats",
     UIFormatKeys::UI_FORMAT_CRAFTING_CHANCE},
    {"formatKeyMiningChanceStats", UIFormatKeys::UI_FORMAT_MINING_CHANCE, "formatKeyMiningChanceRateStats",
     UIFormatKeys::UI_FORMAT_MINING_CHANCE},
    {"formatKeyFishingChanceStats", UIFormatKeys::UI_FORMAT_FISHING_CHANCE, "formatKeyFishingChanceRateStats",
     UIFormatKeys::UI_FORMAT_FISHING_CHANCE},
    {"formatKeyLuckyDropChanceStats", UIFormatKeys::UI_FORMAT_LUCKY_DROP_CHANCE, "formatKeyLuckyDropChanceRateStats",
     UIFormatKeys::UI_FORMAT_LUCKY_DROP_CHANCE},
    {"formatKeyIncreaseDamageRateStats", UIFormatKeys::UI_FORMAT_INCREASE_DAMAGE_RATE,
     "formatKeyIncreaseDamageRateRateStats", UIFormatKeys::UI_FORMAT_INCREASE_DAMAGE_RATE},
}};

// An entry without an element is shown under the game's default element. When there is no game
// instance or no default, the title is empty and the line is still written.
std::string ElementTitle(const DamageElement* element) {
    if (!element) {
        const GameInstance* game = GameInstance::Singleton();
        element = game ? game->defaultDamageElement : nullptr;
    }
    return element ? element->Title() : std::string();
}

/// Adds a line, after a line break unless it is the first.
void AddLine(std::string& text, std::string_view line) {
    // Leaving out empty text here lets callers add results unchecked: adding "A", then nothing,
    // then "B" gives two lines with no gap between them.
    if (line.empty()) {
        return;
    }
    if (!text.empty()) {
        text += '\n';
    }
    text += line;
}

// Rates are stored as fractions and shown as percentages: 0.125 is passed on as 12.5.
std::string Percent(float rate) {
    return GenericUtils::ToBonusString(rate * 100.0f, "N2");
}

} // namespace

template <typename T>
UIBaseEquipmentBonus<T>::UIBaseEquipmentBonus() {
    // Gives each format its default from the table. Describe lists the same array entries by name,
    // so authored values can take their place afterwards.
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        statFormats[index] = kStatFormatKeys[index].key;
        rateStatFormats[index] = kStatFormatKeys[index].rateKey;
    }
}

template <typename T>
void UIBaseEquipmentBonus<T>::Describe(Engine::Fields& fields) {
    UISelectionEntry<T>::Describe(fields);
    // The names come from the table by index, so a row moved without its stat would attach an
    // authored format to the wrong stat.
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        fields.Add(kStatFormatKeys[index].field, statFormats[index]);
    }
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        fields.Add(kStatFormatKeys[index].rateField, rateStatFormats[index]);
    }
    FENWYR_FIELDS(fields, formatKeyAttributeAmount, formatKeyAttributeAmountRate, formatKeyResistanceAmount,
                  formatKeyDamageAmount, formatKeyDamageAmountRate, formatKeyArmorAmount, formatKeyArmorAmountRate,
                  formatKeySkillLevel, uiTextAllBonus);
}

// Builds the text in a fixed order: plain stats, stat rates, attributes, resistances, damages,
// armours and skills, with the rate lines of a kind right after its plain ones. A bonus with
// nothing to show gives an empty string, which UIEquipmentSet relies on to leave the effect out.
template <typename T>
std::string UIBaseEquipmentBonus<T>::GetEquipmentBonusText(const EquipmentBonus& bonus) {
    // Plain values and rates go through separate generators because each stat has a different
    // format for the two, and isRate tells the generator which kind it has.
    CharacterStatsTextGenerateData plain{.data = bonus.stats, .isRate = false, .isBonus = true};
    CharacterStatsTextGenerateData rates{.data = bonus.statsRate, .isRate = true, .isBonus = true};
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        plain.formats[index] = statFormats[index].ToString();
        rates.formats[index] = rateStatFormats[index].ToString();
    }
    // Extension methods, found by these names, get the data after the formats are filled in and
    // before GetText runs. Called earlier, their changes to the formats would be overwritten;
    // called later, they would not show in the text.
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "SetStatsGenerateTextData", plain);
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "SetRateStatsGenerateTextData", rates);
    std::string text;
    AddLine(text, plain.GetText());
    AddLine(text, rates.GetText());
    for (const AttributeAmount& entry : bonus.attributes) {
        // An attribute has no default to fall back on, unlike a damage element, so an entry
        // without one is skipped. A negative amount still gets its line, since only zero is left
        // out.
        if (entry.attribute && entry.amount != 0.0f) {
            AddLine(text, UI::Format(formatKeyAttributeAmount, entry.attribute->Title(),
                                     GenericUtils::ToBonusString(entry.amount, "N0")));
        }
    }
    for (const AttributeAmount& entry : bonus.attributesRate) {
        if (entry.attribute && entry.amount != 0.0f) {
            AddLine(text, UI::Format(formatKeyAttributeAmountRate, entry.attribute->Title(), Percent(entry.amount)));
        }
    }
    for (const ResistanceAmount& entry : bonus.resistances) {
        // No check for a missing element is needed here, because ElementTitle puts in the default
        // one.
        if (entry.amount != 0.0f) {
            AddLine(text,
                    UI::Format(formatKeyResistanceAmount, ElementTitle(entry.damageElement), Percent(entry.amount)));
        }
    }
    for (const DamageAmount& entry : bonus.damages) {
        // A range is left out only when both ends are zero, so 0 to 5 is still shown. Only the
        // minimum goes through ToBonusString; the maximum is a plain number, so the range is
        // marked as a bonus once, at its start.
        if (entry.amount.min != 0.0f || entry.amount.max != 0.0f) {
            AddLine(text, UI::Format(formatKeyDamageAmount, ElementTitle(entry.damageElement),
                                     GenericUtils::ToBonusString(entry.amount.min, "N0"), Shown::N0(entry.amount.max)));
        }
    }
    for (const DamageAmount& entry : bonus.damagesRate) {
        // Both ends are scaled alike: a range of 0.1 to 0.2 is handed over as 10 and 20. The
        // maximum is multiplied here because it does not go through Percent.
        if (entry.amount.min != 0.0f || entry.amount.max != 0.0f) {
            AddLine(text, UI::Format(formatKeyDamageAmountRate, ElementTitle(entry.damageElement),
                                     Percent(entry.amount.min), Shown::N2(entry.amount.max * 100.0f)));
        }
    }
    for (const ArmorAmount& entry : bonus.armors) {
        if (entry.amount != 0.0f) {
            AddLine(text, UI::Format(formatKeyArmorAmount, ElementTitle(entry.damageElement),
                                     GenericUtils::ToBonusString(entry.amount, "N0")));
        }
    }
    for (const ArmorAmount& entry : bonus.armorsRate) {
        if (entry.amount != 0.0f) {
            AddLine(text,
                    UI::Format(formatKeyArmorAmountRate, ElementTitle(entry.damageElement), Percent(entry.amount)));
        }
    }
    for (const SkillLevel& entry : bonus.skills) {
        // Both checks are needed: the title is read from the skill, and a level of zero grants
        // nothing worth a line.
        if (entry.skill && entry.level != 0) {
            AddLine(text, UI::Format(formatKeySkillLevel, entry.skill->Title(),
                                     GenericUtils::ToBonusString(entry.level, "N0")));
        }
    }
    return text;
}

// The template's members are defined in this source file, so each data type used with it needs its
// own instantiation here. A new view with another type would compile against the header and then
// fail to link.
template class UIBaseEquipmentBonus<UIEquipmentSetData>;
template class UIBaseEquipmentBonus<UIEquipmentSocketsData>;

void UIEquipmentSet::Describe(Engine::Fields& fields) {
    UIBaseEquipmentBonus::Describe(fields);
    FENWYR_FIELDS(fields, formatKeySet, formatKeyAppliedEffect, formatKeyUnappliedEffect);
}

// Joins the texts of the set's effects under the set's title. Without a set it returns before
// touching the text.
void UIEquipmentSet::UpdateData() {
    const EquipmentSet* set = Data().equipmentSet;
    if (!set) {
        return;
    }
    std::string lines;
    for (std::size_t index = 0; index < set->effects.size(); ++index) {
        const std::string effect = GetEquipmentBonusText(set->effects[index]);
        // The index still advances past an effect without text, so the effects after it keep the
        // numbers of their own places in the list.
        if (effect.empty()) {
            continue;
        }
        const bool isApplied = Data().equippedCount >= static_cast<int>(index) + 1;
        AddLine(lines, UI::Format(isApplied ? formatKeyAppliedEffect : formatKeyUnappliedEffect,
                                  Shown::N0(static_cast<int>(index) + 2), effect));
    }
    // The title alone is not worth showing, so the condition is that at least one effect gave
    // text.
    UI::SetFormatIf(!lines.empty(), uiTextAllBonus, formatKeySet, set->Title(), lines);
}

void UIEquipmentSockets::Describe(Engine::Fields& fields) {
    UIBaseEquipmentBonus::Describe(fields);
    FENWYR_FIELDS(fields, uiAppliedSocketEnhancerItems, isBonus);
}

// Shows either the random bonuses or the sockets of one item, as isBonus decides. A record that is
// no equipment gives zero for both counts, so neither loop runs, and the text and the list are
// hidden without a separate early return.
void UIEquipmentSockets::UpdateData() {
    const CharacterItem& record = Data().characterItem;
    const IEquipmentItem* equipment = record.GetEquipmentItem();
    const ItemRandomByWeightTable* table = equipment ? equipment->RandomBonus() : nullptr;
    // The ids of the random bonuses come first in record.sockets and the real sockets follow. With
    // a maxBonus of 5 and 3 sockets, indexes 0 to 4 are bonuses and 5 to 7 are sockets. The offset
    // is the table's maximum, not the number of bonuses the item has received.
    const int bonusSlots = table ? table->maxBonus : 0;
    const int sockets = equipment ? GameAccess::Rule().GetItemMaxSocket(record) : 0;
    // The list may end before the entries that the item has; those are empty.
    const auto dataIdAt = [&record](int index) {
        return index < static_cast<int>(record.sockets.size()) ? record.sockets[index] : 0;
    };
    // Gives null for an empty entry, for an id that no item has and for an item that is not a
    // socket enhancer, so callers need a single check.
    const auto enhancerAt = [&dataIdAt](int index) -> BaseItem* {
        const int dataId = dataIdAt(index);
        BaseItem* item = dataId != 0 ? GameAccess::FindItem(dataId) : nullptr;
        return IsSocketEnhancer(item) ? item : nullptr;
    };
    std::vector<CharacterItem> enhancers;
    std::string text;
    if (isBonus) {
        for (int index = 0; index < bonusSlots; ++index) {
            BaseItem* item = enhancerAt(index);
            ISocketEnhancerItem* enhancer = item ? AsSocketEnhancer(item) : nullptr;
            // Empty entries and enhancers of another type are passed over without a placeholder,
            // so this list is as long as the number of bonuses found.
            if (enhancer && enhancer->GetSocketEnhancerType() == SocketEnhancerType::Bonus) {
                enhancers.push_back(CharacterItem::Create(*item, 1, 1));
                text += item->Title() + '\n';
            }
        }
    } else {
        for (int index = bonusSlots; index < bonusSlots + sockets; ++index) {
            // An empty socket takes a place in the list and a blank line in the text, so the
            // player can see that it is there to be filled. An id that leads to no enhancer gets
            // neither, as it is not free.
            if (dataIdAt(index) == 0) {
                enhancers.push_back(CharacterItem::CreateEmptySlot());
                text += '\n';
            } else if (BaseItem* item = enhancerAt(index)) {
                enhancers.push_back(CharacterItem::Create(*item, 1, 1));
                text += item->Title() + '\n';
            }
        }
    }
    UI::SetText(uiTextAllBonus, text);
    // The text counts as present even when it is only line breaks: with two empty sockets it is
    // two breaks, and the field stays active.
    UI::SetActive(uiTextAllBonus, !text.empty());
    if (UICharacterItems* list = uiAppliedSocketEnhancerItems) {
        // With isBonus set this means that no bonus was found; otherwise it means that the item
        // has no sockets to show, since an empty socket adds an entry too.
        if (enhancers.empty()) {
            list->Hide();
            return;
        }
        list->Show();
        // The entries were made above for display and lie in none of the character's inventories,
        // so the list is given no real inventory type.
        list->inventoryType = InventoryType::Unknow;
        list->CacheSelectionManager().selectionMode = UISelectionMode::SelectSingle;
        // Entries are listed in the order of their ids in the record. The character passed along
        // is the playing one, or null when there is none.
        list->UpdateData(GameInstance::PlayingCharacter(), enhancers);
    }
}

} // namespace Fenwyr

/*
 * Turns a set of character stats into one combined text and, where labels are assigned, a separate
 * text per stat. A constant table pairs a stat's index with the names its fields are registered
 * under and the format keys it starts with; the constructor and the field registration both walk
 * that table. On refresh the view picks the simple or the rate format for the stats, hands
 * formats, label callbacks and data to a text generator, then writes the combined result. The
 * table, the view's array and the generator's arrays share one index, so they must keep the same
 * order.
 */
#include "ui/character/amounts/ui_character_stats.hpp"

#include "gamedata/stats/character_stats_text.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

/// How a stat's parts are authored, and the formats that it starts with.
struct StatNames {
    // The three strings are field names, not formats or texts themselves: `Describe` registers the
    // view's values under them. Changing one renames the field it stands for.
    const char* simpleFormat;
    const char* rateFormat;
    const char* text;
    // The two keys are what the constructor copies into the view. A stat may use the same key for
    // both, and then its simple and rate formats start out equal.
    UIFormatKeys simpleKey;
    UIFormatKeys rateKey;
};

using enum UIFormatKeys;

/// In the order of `CharacterStatInfos`.
constexpr StatNames kStatNames[kCharacterStatCount] = {
    {"formatKeyHpStats", "formatKeyHpRateStats", "uiTextHp", UI_FORMAT_HP, UI_FORMAT_HP_RATE},
    {"formatKeyHpRecoveryStats", "formatKeyHpRecoveryRateStats", "uiTextHpRecovery", UI_FORMAT_HP_RECOVERY,
     UI_FORMAT_HP_RECOVERY_RATE},
    {"formatKeyHpLeechRateStats", "formatKeyHpLeechRateRateStats", "uiTextHpLeechRate", UI_FORMAT_HP_LEECH_RATE,
     UI_FORMAT_HP_LEECH_RATE_RATE},
    {"formatKeyMpStats", "formatKeyMpRateStats", "uiTextMp", UI_FORMAT_MP, UI_FORMAT_MP_RATE},
    {"formatKeyMpRecoveryStats", "formatKeyMpRecoveryRateStats", "uiTextMpRecovery", UI_FORMAT_MP_RECOVERY,
     UI_FORMAT_MP_RECOVERY_RATE},
    {"formatKeyMpLeechRateStats", "formatKeyMpLeechRateRateStats", "uiTextMpLeechRate", UI_FORMAT_MP_LEECH_RATE,
     UI_FORMAT_MP_LEECH_RATE_RATE},
    {"formatKeyCriRateStats", "formatKeyCriRateRateStats", "uiTextCriRate", UI_FORMAT_CRITICAL_RATE,
     UI_FORMAT_CRITICAL_RATE_RATE},
    {"formatKeyBlockRateStats", "formatKeyBlockRateRateStats", "uiTextBlockRate", UI_FORMAT_BLOCK_RATE,
     UI_FORMAT_BLOCK_RATE_RATE},
    {"formatKeyMoveSpeedStats", "formatKeyMoveSpeedRateStats", "uiTextMoveSpeed", UI_FORMAT_MOVE_SPEED,
     UI_FORMAT_MOVE_SPEED_RATE},
    {"formatKeyAtkSpeedStats", "formatKeyAtkSpeedRateStats", "uiTextAtkSpeed", UI_FORMAT_ATTACK_SPEED,
     UI_FORMAT_ATTACK_SPEED_RATE},
    {"formatKeyWeightLimitStats", "formatKeyWeightLimitRateStats", "uiTextWeightLimit", UI_FORMAT_WEIGHT,
     UI_FORMAT_WEIGHT_RATE},
    {"formatKeySlotLimitStats", "formatKeySlotLimitRateStats", "uiTextSlotLimit", UI_FORMAT_SLOT, UI_FORMAT_SLOT_RATE},
    {"formatKeyGoldRateStats", "formatKeyGoldRateRateStats", "uiTextGoldRate", UI_FORMAT_GOLD_RATE,
     UI_FORMAT_GOLD_RATE_RATE},
    {"formatKeyExpRateStats", "formatKeyExpRateRateStats", "uiTextExpRate", UI_FORMAT_EXP_RATE,
     UI_FORMAT_EXP_RATE_RATE},
    {"formatKeyItemDropRateStats", "formatKeyItemDropRateRateStats", "uiTextItemDropRate", UI_FORMAT_ITEM_DROP_RATE,
     UI_FORMAT_ITEM_DROP_RATE_RATE},
    {"formatKeyCastingSpeedStats", "formatKeyCastingSpeedRateRateStats", "uiTextCastingSpeed",
     UI_FORMAT_SPELL_SPEED_RATE, UI_FORMAT_SPELL_SPEED_RATE},
    {"formatKeyAuctionHouseItemLimitStats", "formatKeyAuctionHouseItemLimitRateStats", "uiTextAuctionHouseItemLimit",
     UI_FORMAT_AUCTION_HOUSE_LIMIT, UI_FORMAT_AUCTION_HOUSE_LIMIT_RATE},
    {"formatKeyPiercingStats", "formatKeyPiercingRateRateStats", "uiTextPiercingRate", UI_FORMAT_PIERCING_RATE,
     UI_FORMAT_PIERCING_RATE_RATE},
    {"formatKeyAvarageDamageStats", "formatKeyAvarageDamageRateRateStats", "uiTextAvarageDamage",
     UI_FORMAT_AVARAGE_DAMAGE, UI_FORMAT_AVARAGE_DAMAGE_RATE},
    {"formatKeySkillDamageStats", "formatKeySkillDamageRateRateStats", "uiTextSkillDamage", UI_FORMAT_SKILL_DAMAGE,
     UI_FORMAT_SKILL_DAMAGE_RATE},
    {"formatKeyPartyExpStats", "formatKeyPartyExpRateRateStats", "uiTextPartyExp", UI_FORMAT_PARTY_EXP,
     UI_FORMAT_PARTY_EXP_RATE},
    {"formatKeyPhysicalDamageReductionStats", "formatKeyPhysicalDamageReductionRateRateStats",
     "uiTextPhysicalDamageReduction", UI_FORMAT_REDUCE_PHYSICAL_DAMAGE, UI_FORMAT_PHYSICAL_DAMAGE_REDUCTION_RATE},
    {"formatKeySkillDamageReductionStats", "formatKeySkillDamageReductionRateRateStats", "uiTextSkillDamageReduction",
     UI_FORMAT_REDUCE_SKILL_DAMAGE, UI_FORMAT_SKILL_DAMAGE_REDUCTION_RATE},
    {"formatKeyReflectDamageStats", "formatKeyReflectDamageRateRateStats", "uiTextReflectDamageRate",
     UI_FORMAT_REFLECT_PHYSICAL_ATTACK_RATE, UI_FORMAT_REFLECT_PHYSICAL_ATTACK_RATE},
    {"formatKeyEvadingArrowStats", "formatKeyEvadingArrowRateRateStats", "uiTextEvadingArrowRate",
     UI_FORMAT_EVADING_ARROW, UI_FORMAT_EVADING_ARROW_RATE},
    {"formatKeyEnhanceChanceStats", "formatKeyEnhanceChanceRateStats", "uiTextEnhanceChance", UI_FORMAT_UPGRADE_CHANCE,
     UI_FORMAT_UPGRADE_CHANCE},
    {"formatKeyReadingChanceStats", "formatKeyReadingChanceRateStats", "uiTextReadingChance", UI_FORMAT_READING_CHANCE,
     UI_FORMAT_READING_CHANCE},
    {"formatKeyBiologistChanceStats", "formatKeyBiologistChanceRateStats", "uiTextBiologistChance",
     UI_FORMAT_BIOLOGIST_CHANCE, UI_FORMAT_BIOLOGIST_CHANCE},
    {"formatKeyAddBonusChanceStats", "formatKeyAddBonusChanceRateStats", "uiTextAddBonusChance",
     UI_FORMAT_ADD_BONUS_CHANCE, UI_FORMAT_ADD_BONUS_CHANCE},
    {"formatKeyAddSocketChanceStats", "formatKeyAddSocketChanceRateStats", "uiTextAddSocketRate",
     UI_FORMAT_ADD_SOCKET_CHANCE, UI_FORMAT_ADD_SOCKET_CHANCE},
    {"formatKeyPetExpStats", "formatKeyPetExpRateStats", "uiTextPetExp", UI_FORMAT_PET_EXP, UI_FORMAT_PET_EXP},
    {"formatKeyReduceTaxStats", "formatKeyReduceTaxRateStats", "uiTextReduceTax", UI_FORMAT_REDUCE_TAX,
     UI_FORMAT_REDUCE_TAX},
    {"formatKeyReduceCostStats", "formatKeyReduceCostRateStats", "uiTextReduceCost", UI_FORMAT_REDUCE_COST,
     UI_FORMAT_REDUCE_COST},
    {"formatKeyFallResistanceStats", "formatKeyFallResistanceRateStats", "uiTextFallResistance",
     UI_FORMAT_FALL_RESISTANCE, UI_FORMAT_FALL_RESISTANCE},
    {"formatKeyCraftingChanceStats", "formatKeyCraftingChanceRateStats", "uiTextCraftingChance",
     UI_FORMAT_CRAFTING_CHANCE, UI_FORMAT_CRAFTING_CHANCE},
    {"formatKeyMiningChanceStats", "formatKeyMiningChanceRateStats", "uiTextMiningChance", UI_FORMAT_MINING_CHANCE,
     UI_FORMAT_MINING_CHANCE},
    {"formatKeyFishingChanceStats", "formatKeyFishingChanceRateStats", "uiTextFishingChance", UI_FORMAT_FISHING_CHANCE,
     UI_FORMAT_FISHING_CHANCE},
    {"formatKeyLuckyDropChanceStats", "formatKeyLuckyDropChanceRateStats", "uiTextLuckyDropChance",
     UI_FORMAT_LUCKY_DROP_CHANCE, UI_FORMAT_LUCKY_DROP_CHANCE},
    {"formatKeyIncreaseDamageRateStats", "formatKeyIncreaseDamageRateRateStats", "uiTextIncreaseDamageRate",
     UI_FORMAT_INCREASE_DAMAGE_RATE, UI_FORMAT_INCREASE_DAMAGE_RATE},
};

} // namespace

// Runs before `Describe` can be called on the object, so these keys are starting values that a
// described field may replace.
UICharacterStats::UICharacterStats() {
    // Table and array have the same fixed length, so one index is in range for both. A table with
    // too few rows would still compile and end in null names and zero keys, so a new stat needs
    // its own row at the matching position.
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        stats[index].simpleFormat = kStatNames[index].simpleKey;
        stats[index].rateFormat = kStatNames[index].rateKey;
    }
}

// Registers the parts of a stat as flat fields of the view, not as nested entries of an array.
// Index 3, for example, is reached once by each of the three loops and yields the two Mp formats
// and then the Mp label.
void UICharacterStats::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, onlyShowText);
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        fields.Add(kStatNames[index].simpleFormat, stats[index].simpleFormat);
    }
    // A loop of its own keeps the rate formats together after the simple ones. Merging the loops
    // would change the order in which the fields are registered.
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        fields.Add(kStatNames[index].rateFormat, stats[index].rateFormat);
    }
    FENWYR_FIELDS(fields, uiTextStats);
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        fields.Add(kStatNames[index].text, stats[index].uiText);
    }
    FENWYR_FIELDS(fields, displayType, isBonus, numberFormatSimple, numberFormatRate);
}

// Empty amounts return before `SetData`, so they are not handed to the view that is being hidden.
// Otherwise the view is shown first and given its data second.
void UICharacterStats::ShowIfAny(const CharacterStats& amounts) {
    if (amounts.IsEmpty()) {
        Hide();
        return;
    }
    Show();
    SetData(amounts);
}

// Builds a fresh generator from the current settings, so a changed display type, number format or
// label shows up at the next refresh.
void UICharacterStats::UpdateData() {
    // One flag serves the whole view: it goes to the generator and also selects the format key
    // below, so the two cannot disagree within a refresh.
    const bool isRate = displayType == DisplayType::Rate;
    CharacterStatsTextGenerateData generator{.data = _data,
                                             .onlyShowText = onlyShowText,
                                             .isRate = isRate,
                                             .isBonus = isBonus,
                                             .numberFormatSimple = numberFormatSimple,
                                             .numberFormatRate = numberFormatRate};
    for (std::size_t index = 0; index < kCharacterStatCount; ++index) {
        const Stat& stat = stats[index];
        // The format is set whether or not the stat has a label, because the combined text needs
        // it too.
        generator.formats[index] = (isRate ? stat.rateFormat : stat.simpleFormat).ToString();
        // Without a label the callback for this index is left unset.
        if (TextWrapper* label = stat.uiText.Get()) {
            // The pointer is captured by value because `label` ends with this block, while the
            // callback stays in the generator until the function returns. A capture by reference
            // would dangle.
            generator.uiTexts[index] = [label](const std::string& line) { label->SetText(line); };
        }
    }
    // Has to come after the loop: the formats and callbacks must be in place before the text is
    // made.
    const std::string text = generator.GetText();
    // Stats that produce no text at all make the condition false, so an empty string is not
    // treated as a line to show.
    UI::SetTextIf(!text.empty(), uiTextStats, text);
}

} // namespace Fenwyr

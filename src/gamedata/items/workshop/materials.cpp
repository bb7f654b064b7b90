/*
 * Counts, tests and spends inventory records as the price of work on another record, and adds up
 * chances that come from learnt skills. IsMaterial decides for both counting and spending which
 * records qualify, so Spend draws on the same records that AreHeld counted. Spend does not report
 * a shortfall, so the price should be tested first, with the same exceptId.
 */
#include "gamedata/items/workshop/materials.hpp"

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/refusal.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "records/character/character_item.hpp"
#include "records/character/i_character_data.hpp"
#include "records/character/small_records.hpp"
#include "records/extensions/inventory_extensions.hpp"

#include <algorithm>
#include <cstdint>

namespace Fenwyr {

namespace Materials {
namespace {

bool IsMaterial(const CharacterItem& record, const BaseItem& item, std::string_view exceptId) {
    return record.dataId == item.DataId() && record.amount > 0 && (exceptId.empty() || record.id != exceptId);
}

} // namespace

std::int64_t CountHeld(const ICharacterData& character, const BaseItem& item, std::string_view exceptId) {
    // Summed in 64 bits, so several very large stacks cannot overflow the total.
    std::int64_t held = 0;
    for (const CharacterItem& record : character.NonEquipItems()) {
        held += IsMaterial(record, item, exceptId) ? record.amount : 0;
    }
    return held;
}

bool AreHeld(const ICharacterData& character, const ItemMap& materials, std::string_view exceptId) {
    // An empty map is always held. The keys are dereferenced, so none may be null.
    return std::ranges::all_of(
        materials, [&](const auto& entry) { return CountHeld(character, *entry.first, exceptId) >= entry.second; });
}

void Spend(ICharacterData& character, const ItemMap& materials, std::string_view exceptId) {
    const IList<CharacterItem>& inventory = character.NonEquipItems();
    for (const auto& [item, amount] : materials) {
        // Takes from one stack after another: with 7 owed and stacks of 5 and 4, it takes 5, then
        // 2. The search starts afresh each turn, because a decrease changes the list.
        for (int owed = amount; owed > 0;) {
            const int index =
                inventory.FindIndex([&](const CharacterItem& record) { return IsMaterial(record, *item, exceptId); });
            const int taken = index < 0 ? 0 : std::min(owed, inventory[index].amount);
            // Without this exit the loop would never end when no record matches or a decrease is
            // refused, as owed would stay the same.
            if (taken == 0 || !DecreaseItemsByIndex(character, index, taken, false)) {
                break;
            }
            owed -= taken;
        }
    }
    FillEmptySlots(character);
}

bool CanPay(const ICharacterData& character, bool hasCurrencies, const ItemMap& materials, std::string_view exceptId,
            UITextKeys& gameMessage) {
    // The caller has already tested the currencies, and their message wins when materials are
    // lacking too.
    if (!hasCurrencies) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS);
    }
    if (!AreHeld(character, materials, exceptId)) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
    }
    // Clears a message left by an earlier test.
    gameMessage = UITextKeys::NONE;
    return true;
}

std::vector<float> SkillBonuses(const ICharacterData& character, const std::vector<SkillIncreaseChance>& entries) {
    std::vector<float> bonuses;
    for (const CharacterSkill& learnt : character.Skills()) {
        // The first entry for a skill is the one that counts; later entries for the same skill are
        // ignored.
        const auto entry = std::ranges::find_if(entries, [&learnt](const SkillIncreaseChance& candidate) {
            const BaseSkill* skill = candidate.skill;
            return skill && skill->DataId() == learnt.dataId;
        });
        if (entry != entries.end() && learnt.GetSkill()) {
            // A rate of 0.5 at level 4 adds 2. Skills without an entry add nothing, so the result
            // can be shorter than either list and its positions match neither.
            bonuses.push_back(entry->rate * static_cast<float>(learnt.level));
        }
    }
    return bonuses;
}

float SumOfSkillBonuses(const ICharacterData& character, const std::vector<SkillIncreaseChance>& entries) {
    float sum = 0.0f;
    for (const float bonus : SkillBonuses(character, entries)) {
        sum += bonus;
    }
    return sum;
}

} // namespace Materials

} // namespace Fenwyr

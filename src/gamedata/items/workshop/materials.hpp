#pragma once

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "gamedata/stats/amounts.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Fenwyr {

class ICharacterData;

/// Counting and spending inventory items for work on one record, which is itself never counted or spent.
namespace Materials {

/// `exceptId` is that record's id, or empty.
std::int64_t CountHeld(const ICharacterData& character, const BaseItem& item, std::string_view exceptId);
bool AreHeld(const ICharacterData& character, const ItemMap& materials, std::string_view exceptId = {});
/// Then puts the inventory's empty slots right.
void Spend(ICharacterData& character, const ItemMap& materials, std::string_view exceptId);
/// The message of a price that has been tested for its currencies and is now tested for its materials.
bool CanPay(const ICharacterData& character, bool hasCurrencies, const ItemMap& materials, std::string_view exceptId,
            UITextKeys& gameMessage);

/// For each of the character's skills that has an entry, the entry's rate times the learnt level, in the skills' order.
std::vector<float> SkillBonuses(const ICharacterData& character, const std::vector<SkillIncreaseChance>& entries);
float SumOfSkillBonuses(const ICharacterData& character, const std::vector<SkillIncreaseChance>& entries);

} // namespace Materials

} // namespace Fenwyr

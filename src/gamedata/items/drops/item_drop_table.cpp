/*
 * Lists the fields of an event or drop table for the engine and picks its title and description by
 * language. The bonuses, the day and the drops are plain data here: nothing in this code starts an
 * event or rolls a drop.
 */
#include "gamedata/items/drops/item_drop_table.hpp"

#include "core/text/language.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/render/sprite.hpp"

namespace Fenwyr {

// The base class adds its fields first. Each name is a text of its own, so renaming a member
// leaves its name in the list as it was, and a new member stays out of the list until it gets a
// line here.
void ItemDropTable::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("defaultTitle", defaultTitle);
    fields.Add("languageSpecificTitles", languageSpecificTitles);
    fields.Add("defaultDescription", defaultDescription);
    fields.Add("languageSpecificDescriptions", languageSpecificDescriptions);
    fields.Add("category", category);
    fields.Add("Icon", Icon);
    fields.Add("eventType", eventType);
    fields.Add("startOnStart", startOnStart);
    fields.Add("autoStart", autoStart);
    fields.Add("exp", exp);
    fields.Add("drop", drop);
    fields.Add("yang", yang);
    fields.Add("increaseFishingChance", increaseFishingChance);
    fields.Add("increaseGatheringChance", increaseGatheringChance);
    fields.Add("increaseMiningChance", increaseMiningChance);
    fields.Add("increaseBiologistChance", increaseBiologistChance);
    fields.Add("increaseCraftingChance", increaseCraftingChance);
    fields.Add("increaseReadingChance", increaseReadingChance);
    fields.Add("increaseEnchantingChance", increaseEnchantingChance);
    fields.Add("increaseAddSocketChance", increaseAddSocketChance);
    fields.Add("increaseAddBonusChance", increaseAddBonusChance);
    fields.Add("dayOfWeek", dayOfWeek);
    fields.Add("pvpMode", pvpMode);
    fields.Add("randomItems", randomItems);
    fields.Add("randomCurrencies", randomCurrencies);
}

// The text is looked up on each call and not kept, so a changed list or default shows at the next
// call.
std::string ItemDropTable::Title() const {
    return Language::GetText(languageSpecificTitles, defaultTitle);
}

std::string ItemDropTable::Description() const {
    return Language::GetText(languageSpecificDescriptions, defaultDescription);
}

} // namespace Fenwyr

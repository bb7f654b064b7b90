/*
 * Works out what trades and services cost a character, and tests, lists or charges that cost. For
 * each kind of payment a helper builds a `Price`, and the matching question and decrease both
 * start from that helper, so they agree as long as they get the same arguments and the character's
 * stats stay the same. Buying is stricter: its test also asks for the fractions of the gold.
 * Selling runs the other way, from the taxed sell price to a payment that is made only if the gold
 * limit allows it.
 */
#include "game/rules/base_gameplay_rule.hpp"

#include "characters/currencies.hpp"
#include "engine/base/objects/fields.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/items/workshop/item_repair.hpp"
#include "gamedata/quests/quest.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Fenwyr {
namespace {

// The share of the sell price withheld from the seller, before the character's `reduceTaxRate` is
// taken off it.
constexpr float kSaleTax = 0.2f;
constexpr float kSalePriceRateEachLevel = 0.1f;

using GameDataHelpers::CombineCurrencies;

/// Gold and currencies that are asked for together.
struct Price {
    // Already the total, unlike the currencies, which are per unit and multiplied by `count`.
    // Three purchases at 40 gold and 2 of a currency give gold 120, count 3 and 6 of the currency
    // due. It has 64 bits because such a total can pass the range of int.
    std::int64_t gold = 0;
    CurrencyMap currencies;
    /// How many times the currencies are due.
    int count = 1;

    bool IsAffordable(const IPlayerCharacterData& character) const {
        // The text key that explains a refusal is dropped, as callers here want only yes or no.
        UITextKeys ignored{};
        return character.Gold() >= gold &&
               HasEnoughCurrencyAmounts(character, currencies, ignored, nullptr, static_cast<float>(count));
    }

    /// What `IsAffordable` finds lacking.
    std::vector<Shortfall> Shortfalls(const IPlayerCharacterData& character) const {
        std::vector<Shortfall> shortfalls;
        if (character.Gold() < gold) {
            shortfalls.push_back({.needed = gold, .held = character.Gold()});
        }
        // Appended after the gold, so a lack of gold is always the first entry.
        std::ranges::move(FindCurrencyShortfalls(character, currencies, static_cast<float>(count)),
                          std::back_inserter(shortfalls));
        return shortfalls;
    }

    void Charge(IPlayerCharacterData& character) const {
        // Nothing stops at zero here: 50 gold against a price of 80 would hand -30 to `SetGold`.
        // `IsAffordable` must have said yes before.
        character.SetGold(Math::SaturateToInt(character.Gold() - gold));
        DecreaseCurrencies(character, currencies, static_cast<float>(count));
    }
};

int Scaled(int amount, float rate) {
    return Math::ToInt(static_cast<float>(amount) * rate);
}

/// Never below 0.
int Discounted(const IPlayerCharacterData& character, int gold) {
    // Only the discount passes through float, so at rate 0 the gold comes back unchanged, even
    // above 16,777,216, where float no longer holds every whole number. With 1000 gold, a rate of
    // 0.25 leaves 750, and a rate of 1.5 would give -500, which becomes 0.
    const int discount = Scaled(gold, GetCaches(character).Stats.reduceCostRate);
    return std::max(0, Math::SaturateToInt(std::int64_t{gold} - discount));
}

// The same discount as `Discounted`, but left as a float because the test for buying counts the
// fractions: 10 gold at a rate of 0.25 is 7.5.
float UnitPrice(const IPlayerCharacterData& character, const NpcSellItem& sellItem) {
    const auto price = static_cast<float>(sellItem.sellPrice);
    return std::max(0.0f, price - price * GetCaches(character).Stats.reduceCostRate);
}

/// The gold that so many purchases ask the character to hold: their price with its fractions, which must be covered
/// too, although they are never charged.
float GoldToHoldFor(const IPlayerCharacterData& character, const NpcSellItem& sellItem, int amount) {
    return UnitPrice(character, sellItem) * static_cast<float>(amount);
}

Price PriceOf(const IPlayerCharacterData& character, const NpcSellItem& sellItem, int amount) {
    // The unit price becomes whole before it is multiplied, so the charge is always a multiple of
    // a whole price. The 64-bit amount comes first so that, say, 100,000 times 50,000 does not
    // overflow.
    const std::int64_t gold = std::int64_t{amount} * Math::ToInt(UnitPrice(character, sellItem));
    return {gold, CombineCurrencies(sellItem.sellPrices), amount};
}

// Takes the gold as finished: `GetRefineItemRequireGold` has already applied the discount, and a
// second one here would count it twice.
Price PriceOf(const ItemRefineLevel& refineLevel, int gold) {
    return {gold, CombineCurrencies(refineLevel.requireCurrencies)};
}

// Repairs cost the listed gold; `reduceCostRate` plays no part.
Price PriceOf(const ItemRepairPrice& repairPrice) {
    return {repairPrice.requireGold, CombineCurrencies(repairPrice.requireCurrencies)};
}

Price PriceOf(const IPlayerCharacterData& character, const ItemCraft& itemCraft) {
    // The discount lowers the gold alone; the currencies are due in full. Guild creation below
    // works the same way.
    return {Discounted(character, itemCraft.requireGold), CombineCurrencies(itemCraft.requireCurrencies)};
}

Price PriceOf(const IPlayerCharacterData& character, const SocialSystemSetting& setting) {
    return {Discounted(character, setting.createGuildRequiredGold), setting.CreateGuildRequireCurrencies()};
}

Price EnhancerRemovalPrice() {
    // Read from the settings at each call, and without the character's discount.
    const EnhancerRemoval& removal = GameAccess::Settings().enhancerRemoval;
    return {removal.requireGold, CombineCurrencies(removal.requireCurrencies)};
}

} // namespace

void BaseGameplayRule::Describe(Engine::Fields& fields) {
    // The base class adds its own fields first. The rates and chances that change while the game
    // runs are not added here.
    Asset::Describe(fields);
    fields.Add("brokenStone", brokenStone);
    fields.Add("deadBlob", deadBlob);
    fields.Add("AllEvents", AllEvents);
    fields.Add("maximumYangLimit", maximumYangLimit);
}

int BaseGameplayRule::GetItemMaxSocket(const CharacterItem& characterItem) const {
    // Anything that is not equipment has no sockets; for equipment, each entry in the list of
    // enhancer types is one socket.
    const IEquipmentItem* equipment = characterItem.GetEquipmentItem();
    return equipment ? static_cast<int>(equipment->AvailableSocketEnhancerTypes().size()) : 0;
}

Reward BaseGameplayRule::MakeMonsterReward(const MonsterCharacter& monster, int level) const {
    // Each call draws again, so a caller must keep the result if it needs the same reward twice.
    // `GoldRate` and `ExpRate` are not applied here.
    return {monster.RandomExp(level), monster.RandomGold(level), monster.RandomCurrencies()};
}

Reward BaseGameplayRule::MakeQuestReward(const Quest& quest) const {
    return {quest.rewardExp, quest.rewardGold, quest.rewardCurrencies};
}

bool BaseGameplayRule::CurrenciesEnoughToBuyItem(const IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                                 int amount) const {
    // A negative amount is refused first, as its negative price would pass the gold test and the
    // charge would then add gold. The second test covers the fractions: 4 purchases at 7.5 need 30
    // gold held. The last one covers the whole gold and the currencies.
    return amount >= 0 && GoldToHoldFor(character, sellItem, amount) <= static_cast<float>(character.Gold()) &&
           PriceOf(character, sellItem, amount).IsAffordable(character);
}

std::vector<Shortfall> BaseGameplayRule::FindShortfallsToBuyItem(const IPlayerCharacterData& character,
                                                                 const NpcSellItem& sellItem, int amount) const {
    Price price = PriceOf(character, sellItem, amount);
    // Raised to the next whole number so that the list agrees with `CurrenciesEnoughToBuyItem`: 3
    // purchases at 7.5 need 22.5, so a character with 22 gold is shown 23 as needed.
    price.gold = std::max(price.gold, static_cast<std::int64_t>(std::ceil(GoldToHoldFor(character, sellItem, amount))));
    return price.Shortfalls(character);
}

void BaseGameplayRule::DecreaseCurrenciesWhenBuyItem(IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                                     int amount) {
    PriceOf(character, sellItem, amount).Charge(character);
}

void BaseGameplayRule::IncreaseCurrenciesWhenSellItem(IPlayerCharacterData& character, const BaseItem& item, int amount,
                                                      int level) {
    const std::int64_t payment = std::int64_t{amount} * GetSellPrice(character, item, level);
    // On refusal the character is left untouched, and the caller gets no sign of it because
    // nothing is returned.
    if (VerifyGold(character, payment)) {
        character.SetGold(Math::SaturateToInt(character.Gold() + payment));
    }
}

int BaseGameplayRule::GetSellPrice(const IPlayerCharacterData& character, const BaseItem& item, int level) const {
    // With a sell price of 1000 and no `reduceTaxRate`, the tax is 200 and 800 remains.
    const int tax = Scaled(item.sellPrice, kSaleTax - GetCaches(character).Stats.reduceTaxRate);
    const int price = Math::SaturateToInt(std::int64_t{item.sellPrice} - tax);
    // The rate uses the full level, not the levels above 1: equipment at level 5 turns 800 into
    // 800 × 1.5 = 1200, while level 1 stays at 800.
    if (IsEquipment(&item) && level >= 2) {
        return Scaled(price, 1.0f + kSalePriceRateEachLevel * static_cast<float>(level));
    }
    return price;
}

bool BaseGameplayRule::CurrenciesEnoughToRefineItem(const IPlayerCharacterData& character,
                                                    const ItemRefineLevel& refineLevel, float decreaseRate,
                                                    float increaseGoldRate) const {
    const int gold = GetRefineItemGoldToPay(character, refineLevel, decreaseRate, increaseGoldRate);
    return PriceOf(refineLevel, gold).IsAffordable(character);
}

void BaseGameplayRule::DecreaseCurrenciesWhenRefineItem(IPlayerCharacterData& character,
                                                        const ItemRefineLevel& refineLevel, float decreaseRate,
                                                        float goldDecreaseRate) {
    // The last rate must equal the `increaseGoldRate` given to the test, although the names
    // differ; otherwise the charge is not the gold that was tested.
    const int gold = GetRefineItemGoldToPay(character, refineLevel, decreaseRate, goldDecreaseRate);
    PriceOf(refineLevel, gold).Charge(character);
}

int BaseGameplayRule::GetRefineItemGoldToPay(const IPlayerCharacterData& character, const ItemRefineLevel& refineLevel,
                                             float decreaseRate, float goldRate) const {
    // Calls the virtual price with a neutral rate of 1, so a subclass that overrides it changes
    // both test and charge. For 1000 gold, a `decreaseRate` of 0.25 and a `goldRate` of 2, it gets
    // 750 and returns 1500. A negative rate ends at 0.
    return std::max(0, Scaled(GetRefineItemRequireGold(character, refineLevel, decreaseRate, 1.0f), goldRate));
}

std::vector<Shortfall> BaseGameplayRule::FindShortfallsToRefineItem(const IPlayerCharacterData& character,
                                                                    const ItemRefineLevel& refineLevel,
                                                                    int gold) const {
    return PriceOf(refineLevel, gold).Shortfalls(character);
}

int BaseGameplayRule::GetRefineItemRequireGold(const IPlayerCharacterData& character,
                                               const ItemRefineLevel& refineLevel, float decreaseRate,
                                               float increaseRate) const {
    const auto listPrice = static_cast<float>(refineLevel.requireGold);
    // Rounded up before the increase: 101 gold at a `decreaseRate` of 0.5 is 50.5, then 51, and an
    // `increaseRate` of 2 makes 102, not 101. A `decreaseRate` above 1 gives a negative price,
    // which the next line turns into 0 before the discount.
    const int gold = Math::ToInt(std::ceil(listPrice - listPrice * decreaseRate) * increaseRate);
    return Discounted(character, std::max(0, gold));
}

bool BaseGameplayRule::CurrenciesEnoughToRepairItem(const IPlayerCharacterData& character,
                                                    const ItemRepairPrice& repairPrice) const {
    return PriceOf(repairPrice).IsAffordable(character);
}

void BaseGameplayRule::DecreaseCurrenciesWhenRepairItem(IPlayerCharacterData& character,
                                                        const ItemRepairPrice& repairPrice) {
    PriceOf(repairPrice).Charge(character);
}

bool BaseGameplayRule::CurrenciesEnoughToCraftItem(const IPlayerCharacterData& character,
                                                   const ItemCraft& itemCraft) const {
    return PriceOf(character, itemCraft).IsAffordable(character);
}

void BaseGameplayRule::DecreaseCurrenciesWhenCraftItem(IPlayerCharacterData& character, const ItemCraft& itemCraft) {
    // The price is worked out afresh, not carried over from the test, so a change of
    // `reduceCostRate` between the two calls changes the charge.
    PriceOf(character, itemCraft).Charge(character);
}

bool BaseGameplayRule::CurrenciesEnoughToRemoveEnhancer(const IPlayerCharacterData& character) const {
    return EnhancerRemovalPrice().IsAffordable(character);
}

// Takes no item, since the price is the same for every enhancer.
void BaseGameplayRule::DecreaseCurrenciesWhenRemoveEnhancer(IPlayerCharacterData& character) {
    EnhancerRemovalPrice().Charge(character);
}

bool BaseGameplayRule::CurrenciesEnoughToCreateGuild(const IPlayerCharacterData& character,
                                                     const SocialSystemSetting& setting) const {
    return PriceOf(character, setting).IsAffordable(character);
}

void BaseGameplayRule::DecreaseCurrenciesWhenCreateGuild(IPlayerCharacterData& character,
                                                         const SocialSystemSetting& setting) {
    // Pass the same setting as for the test, as the gold and the currencies are both read from it.
    PriceOf(character, setting).Charge(character);
}

} // namespace Fenwyr

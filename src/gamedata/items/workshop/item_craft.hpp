#pragma once

#include "core/text/ui_text_keys.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/stats/amounts.hpp"

#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
struct Sprite;
} // namespace Engine

class IPlayerCharacterData;
class ItemRandomByWeightTable;
class Quest;

/// A recipe: ingredients and a price for a chance at the result of a weighted table.
struct ItemCraft {
    std::shared_ptr<Engine::Sprite> icon;
    /// Null for a recipe that only gives gold, currencies or cash.
    ItemRandomByWeightTable* craftingItem = nullptr;
    /// The evolution score that the source weapon needs.
    int requiredEvulotionScore = 0;
    /// Cash given on success.
    int dragonCoin = 0;
    /// Exactly 1 also marks a recipe that carries the source's sockets into the equipment that it makes.
    float craftingChance = 0.0f;
    int requiredLevel = 0;
    int requireGold = 0;
    int rewardGold = 0;
    std::vector<SkillLevel> requireSkill;
    std::vector<SkillIncreaseChance> increaseChanceBySkill;
    /// In percentage points for each skill level.
    std::vector<SkillIncreaseChance> doubleItemChanceBySkill;
    std::vector<CurrencyAmount> rewardCurrencies;
    /// Equipment counts only at the entry's level or higher.
    std::vector<ItemAmount> requireItems;
    std::vector<CurrencyAmount> requireCurrencies;
    std::vector<Quest*> addQuests;

    /// True while every field has its default.
    bool IsEmpty() const;
    bool CanCraft(IPlayerCharacterData& character, UITextKeys& gameMessage) const;
    bool CanCraft(IPlayerCharacterData& character) const;
    float GetCraftChance(IPlayerCharacterData& character) const;
    /// Crafts once on the server, after `CanCraft`, and tells the player the outcome. `itemId` names the inventory
    /// record whose sockets are carried over, or is empty. A failed roll costs the ingredients only.
    void CraftItem(IPlayerCharacterData& character, std::string_view itemId = {}) const;
    /// Completes a premium player's automatic quests that ask for crafting the item.
    static void CheckQuest(IPlayerCharacterData& character, int dataId);
    void PrepareRelatesData() const;
    void Describe(Engine::Fields& fields);
};

/// A recipe for workbenches and the crafting queue.
class ItemCraftFormula : public BaseGameData {
public:
    ItemCraft itemCraft;
    /// In seconds.
    float craftDuration = 0.0f;
    bool canBeCraftedWithoutSource = false;
    /// The workbenches that list the formula, and 0 when it needs none; filled by registration.
    std::unordered_set<int> SourceIds;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
};

} // namespace Fenwyr

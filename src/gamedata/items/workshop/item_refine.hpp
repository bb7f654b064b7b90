#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/shortfall.hpp"
#include "gamedata/stats/amounts.hpp"

#include <cstdint>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseItem;
struct CharacterItem;
class Currency;
class GuildSkill;
class IPlayerCharacterData;
class ItemPlace;

/// An item that may be added to a refine to improve it.
struct ItemRefineEnhancer {
    BaseItem* item = nullptr;
    float increaseSuccessRate = 0.0f;
    float decreaseRequireGoldRate = 0.0f;
    float chanceToNotDecreaseLevels = 0.0f;
    float chanceToNotDestroyItem = 0.0f;
    bool doNotRequiredMaterial = false;

    void Describe(Engine::Fields& fields);
};

/// A consolation for a failed refine.
struct ItemRefineFailReturning {
    int randomWeight = 0;
    std::vector<ItemAmount> returnItems;
    std::vector<CurrencyAmount> returnCurrencies;
    int returnGold = 0;

    void Describe(Engine::Fields& fields);
};

/// One step of refining: its odds, its price and what a failure does.
struct ItemRefineLevel {
    /// An alpha of 0 leaves the colour to the table.
    Color titleColor{0.0f, 0.0f, 0.0f, 0.0f};
    float successRate = 0.0f;
    std::vector<ItemAmount> requireItems;
    std::vector<CurrencyAmount> requireCurrencies;
    int requireGold = 0;
    int requireEvulotionScore = 0;
    int refineFailDecreaseLevels = 0;
    bool refineFailDestroyItem = false;
    std::vector<ItemRefineEnhancer> availableEnhancers;
    std::vector<ItemRefineFailReturning> failReturnings;
    /// Given when the step reaches level 10.
    std::vector<CurrencyAmount> rewardCurrencies;

    /// Whether the character can pay for the step with these enhancers.
    bool CanRefine(IPlayerCharacterData& character, const std::vector<int>& materialDataIds,
                   UITextKeys& gameMessage) const;
    bool CanRefine(IPlayerCharacterData& character, const std::vector<int>& materialDataIds) const;
    void Describe(Engine::Fields& fields);
};

/// The steps by which equipment is refined.
class ItemRefine : public BaseGameData {
public:
    /// Enhancer ids that name a blacksmith rather than an item.
    static constexpr int kGuildBlacksmithId = 1;
    static constexpr int kTowerBlacksmithId = 2;

    /// An alpha of 0 means no colour.
    Color titleColor{0.0f, 0.0f, 0.0f, 0.0f};
    /// Entry k leads from level k + 1 to k + 2.
    std::vector<ItemRefineLevel> levels;
    /// The guild skill that the guild blacksmith uses.
    GuildSkill* guildEnhanceIncreaseChance = nullptr;
    std::vector<SkillIncreaseChance> increaseChance;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    /// The colour of the entry at index `level`, or else the table's.
    Color GetTitleColor(int level) const;
};

/// What the price of raising the record by one level with these enhancers lacks, counted as `RefineItemAt` tests it:
/// the gold, each currency, and each material and enhancer. Empty when all is held or there is no step to pay for.
std::vector<Shortfall> FindRefineShortfalls(const IPlayerCharacterData& character, const CharacterItem& record,
                                            const std::vector<int>& enhancerDataIds);

/// Tries to raise the item by one level. True when the attempt was made and paid, with `UI_REFINE_SUCCESS` or
/// `UI_REFINE_FAIL`; a refusal changes nothing.
bool RefineItemAt(IPlayerCharacterData& character, const ItemPlace& place, const std::vector<int>& enhancerDataIds,
                  UITextKeys& gameMessage);

} // namespace Fenwyr

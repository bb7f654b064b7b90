#pragma once

#include "core/text/language.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/stats/amounts.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
struct Sprite;
} // namespace Engine

class BaseItem;
class BaseNpcDialog;
class Faction;
class IPlayerCharacterData;
class PlayerCharacter;
class Quest;

FENWYR_ENUM(NpcDialogConditionType, std::uint8_t, LevelMoreThanOrEqual, LevelLessThanOrEqual, QuestNotStarted,
            QuestOngoing, QuestTasksCompleted, QuestCompleted, FactionIs, PlayerCharacterIs, CustomByAsset = 253,
            CustomByCallback = 254);

/// A menu condition with code of its own.
class BaseCustomNpcDialogCondition : public Engine::Asset {
public:
    /// An implementation that waits must hold the player by `Engine::Ref` across the wait.
    virtual Engine::Task<bool> IsPass(IPlayerCharacterData& player) = 0;
};

/// Names a function that answers for a character id.
struct NpcDialogConditionData {
    std::string callback;

    static void Register(std::string name, std::function<bool(const std::string& characterId)> function);
    /// False when no function has that name.
    bool Invoke(const std::string& characterId) const;
    void Describe(Engine::Fields& fields);
};

/// One test that a menu entry needs; it fails when the data that it asks about is missing.
struct NpcDialogCondition {
    NpcDialogConditionType conditionType = NpcDialogConditionType::LevelMoreThanOrEqual;
    PlayerCharacter* playerCharacter = nullptr;
    Faction* faction = nullptr;
    Quest* quest = nullptr;
    int level = 0;
    BaseCustomNpcDialogCondition* customConditionAsset = nullptr;
    NpcDialogConditionData customConditionCallback;

    Engine::Task<bool> IsPass(IPlayerCharacterData& character) const;
    /// For a condition on the character's faction or kind, which holds or fails for the whole of a talk, whether it
    /// passes; false for every other kind.
    bool HoldsForWhoTheCharacterIs(const IPlayerCharacterData& character) const;
    void Describe(Engine::Fields& fields);
};

/// One entry of a dialog's menu.
struct NpcDialogMenu {
    std::string title;
    std::vector<LanguageData> titles;
    std::shared_ptr<Engine::Sprite> icon;
    std::vector<NpcDialogCondition> showConditions;
    bool isCloseMenu = false;
    BaseNpcDialog* dialog = nullptr;

    std::string Title() const;
    /// Whether what the player does may show or hide the entry: it leads to a quest's page, or a condition other than
    /// the character's faction or kind decides it.
    bool ComesAndGoes() const;
    /// Whether the entry is one that stands on every visit of this character: it does not come and go, and the
    /// character's faction and kind pass its conditions.
    bool StandsFor(const IPlayerCharacterData& character) const;
    /// Whether choosing this entry and the other do the same: both end the talk, or both open the same page.
    bool LeadsLike(const NpcDialogMenu& other) const;
    /// Whether the entry is shown and may be followed.
    Engine::Task<bool> IsPassConditions(IPlayerCharacterData& character) const;
    void Describe(Engine::Fields& fields);
};

/// Waits for all the checks; true when every one passes.
Engine::Task<bool> AllPass(std::vector<Engine::Task<bool>> checks);

/// The price of confirming a warp or a new respawn point.
struct NpcDialogConfirmRequirement {
    int gold = 0;
    std::vector<CurrencyAmount> currencyAmounts;
    std::vector<ItemAmount> itemAmounts;

    bool HasConfirmConditions() const { return gold >= 1 || !currencyAmounts.empty() || !itemAmounts.empty(); }
    void Describe(Engine::Fields& fields);
};

/// One good of an NPC's shop.
struct NpcSellItem {
    BaseItem* item = nullptr;
    int amount = 0;
    /// In gold.
    int sellPrice = 0;
    int itemLevel = 0;
    std::vector<CurrencyAmount> sellPrices;

    /// What one purchase gives: the line's amount, or a full stack where it names none.
    int ItemsPerPurchase() const;
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr

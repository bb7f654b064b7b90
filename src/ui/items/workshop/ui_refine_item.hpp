#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/replication/messaging/request.hpp"
#include "ui/items/workshop/ui_base_owning_character_item.hpp"

#include <cstdint>
#include <optional>

namespace Fenwyr {

namespace Engine {
class AudioSource;
}

class IEquipmentItem;
class PlatformSpecificVibration;
class UICharacterItems;
struct ItemRefineLevel;
struct ResponseRefineItemMessage;

/// Raises an equipment item by one refine level, with the enhancers and blacksmith service that the player adds.
class UIRefineItem final : public UIBaseOwningCharacterItem {
public:
    UILocaleKeySetting formatKeyRequireGold = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD;
    UILocaleKeySetting formatKeyRequireGoldNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD_NOT_ENOUGH;
    UILocaleKeySetting formatKeySuccessRate = UIFormatKeys::UI_FORMAT_REFINE_SUCCESS_RATE;
    UILocaleKeySetting formatKeyRefiningLevel = UIFormatKeys::UI_FORMAT_REFINING_LEVEL;
    /// The older name of `uiCharacterItem`, taken when that is empty.
    Engine::Ref<UICharacterItem> uiRefiningItem;
    Engine::Ref<UIItemAmounts> uiRequireItemAmounts;
    Engine::Ref<UICurrencyAmounts> uiRequireCurrencyAmounts;
    TextRef uiTextRequireGold;
    TextRef uiTextSuccessRate;
    TextRef uiTextRefiningLevel;
    /// The player's enhancers that suit the current step.
    Engine::Ref<UICharacterItems> uiRefineEnhancerItems;
    /// The chosen ones.
    Engine::Ref<UICharacterItems> uiAppliedRefineEnhancerItems;
    Engine::Ref<Engine::AudioSource> failSound;
    Engine::Ref<Engine::AudioSource> successSound;
    Engine::Ref<PlatformSpecificVibration> vibration;
    /// Refines with the tower blacksmith that this window has left.
    int leftTowerBlacksmith = 1;
    Engine::Event<> onStart;
    Engine::Event<> onDone;
    Engine::Event<> onSuccess;
    Engine::Event<> onFail;

    /// Lists the actions `OnClickAddRefineEnhancer`, `OnClickRemoveRefineEnhancer`, `OnClickRefine` and
    /// `AddEnchancer`.
    void Describe(Engine::Fields& fields) override;

    bool CanRefine() const { return _canRefine; }
    bool ReachedMaxLevel() const { return _reachedMaxLevel; }
    bool GuildBlacksmith() const { return _guildBlacksmith; }
    bool TowerBlacksmith() const { return _towerBlacksmith; }
    bool IsBusy() const { return _busy; }
    const std::vector<int>& EnhancerDataIds() const { return _enhancerDataIds; }
    IEquipmentItem* EquipmentItem() const;

    /// Makes this id the only chosen one, and refreshes.
    void AddEnchancer(int dataId);
    void OnClickAddRefineEnhancer();
    void OnClickRemoveRefineEnhancer();
    /// The server gives the verdict, whatever the window shows.
    void OnClickRefine();
    void OnUpdateCharacterItems() override;
    void ResponseRefineItem(const ResponseContext& context, AckResponseCode responseCode,
                            const ResponseRefineItemMessage& response);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnReset() override { _enhancerDataIds.clear(); }

private:
    /// The step shown, or null.
    const ItemRefineLevel* ShownLevel(const CharacterItem& record);
    void UpdateEnhancerList(const ItemRefineLevel* level) const;
    void UpdateAppliedList(const ItemRefineLevel* level, float& successBonus, float& goldDecrease) const;
    void UpdateTexts(const ItemRefineLevel* level, float successBonus) const;
    /// Tells each thing that the refine of the item held lacks, counted as the server counts it, with how much it takes
    /// and how much the player holds: the gold, each currency, and each material or enhancer chosen. False when the
    /// player holds enough of all, as far as this copy of the character shows.
    bool TellWhatIsLacking() const;
    /// For a refusal of the guild blacksmith: tells what he works for and gives true.
    bool TellWhyTheGuildBlacksmithRefused(UITextKeys message) const;

    std::vector<int> _enhancerDataIds;
    /// The gold shown for the step, with the enhancers chosen; none without a step.
    std::optional<std::int64_t> _price;
    bool _canRefine = false;
    bool _reachedMaxLevel = false;
    bool _guildBlacksmith = false;
    bool _towerBlacksmith = false;
    bool _busy = false;
};

} // namespace Fenwyr

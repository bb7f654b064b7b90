#pragma once

#include "engine/base/objects/follower.hpp"
#include "ui/character/ui_data_for_character.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/hud/ui_gage_value.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fenwyr {

class Attribute;
class BasePlayerCharacterEntity;
class Currency;
class IPlayerCharacterData;
class UIArmorAmounts;
class UICharacterAttribute;
class UICharacterBuffs;
class UICharacterClass;
class UICharacterCurrency;
class UICharacterStats;
class UIDamageElementAmounts;
class UIFaction;
class UIPlayerFrame;
class UIPlayerIcon;
class UIPlayerTitle;
class UIResistanceAmounts;
class UIStatusEffectResistances;

struct UICharacterAttributePair {
    Attribute* attribute = nullptr;
    Engine::Ref<UICharacterAttribute> ui;

    void Describe(Engine::Fields& fields);
};

struct UICharacterCurrencyPair {
    Currency* currency = nullptr;
    Engine::Ref<UICharacterCurrency> ui;

    void Describe(Engine::Fields& fields);
};

/// Shows a whole character. While it is enabled it follows the playing one, unless it is told not to.
class UICharacter final : public UISelectionEntry<CharacterHandle> {
public:
    /// The chosen channel of the online client; nothing while there is none.
    static std::function<std::optional<std::string>()> SelectedChannelId;

    UILocaleKeySetting formatKeyId = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    UILocaleKeySetting formatKeyStatPoint = UIFormatKeys::UI_FORMAT_STAT_POINTS;
    UILocaleKeySetting formatKeySkillPoint = UIFormatKeys::UI_FORMAT_SKILL_POINTS;
    UILocaleKeySetting formatKeyBattlePoint = UIFormatKeys::UI_FORMAT_BATTLE_POINTS;
    UILocaleKeySetting formatKeyGold = UIFormatKeys::UI_FORMAT_GOLD;
    UILocaleKeySetting formatKeyWeightLimitStats = UIFormatKeys::UI_FORMAT_CURRENT_WEIGHT;
    UILocaleKeySetting formatKeySlotLimitStats = UIFormatKeys::UI_FORMAT_CURRENT_SLOT;
    UILocaleKeySetting formatKeyWeaponDamage = UIFormatKeys::UI_FORMAT_DAMAGE_AMOUNT;

    TextRef uiTextId;
    TextRef uiTextName;
    TextRef uiTextLevel;
    UIGageValue uiGageExp;
    UIGageValue uiGageHp;
    UIGageValue uiGageMp;
    TextRef uiTextStatPoint;
    TextRef uiTextSkillPoint;
    TextRef uiTextBattlePoint;
    TextRef uiTextGold;
    TextRef uiTextWeightLimit;
    TextRef uiTextSlotLimit;
    /// One line for each hand.
    TextRef uiTextAllDamages;
    Engine::Ref<UIDamageElementAmounts> uiRightHandDamages;
    Engine::Ref<UIDamageElementAmounts> uiLeftHandDamages;
    Engine::Ref<UIDamageElementAmounts> uiRightHandDamageRate;
    Engine::Ref<UICharacterStats> uiCharacterStats;
    Engine::Ref<UICharacterBuffs> uiCharacterBuffs;
    Engine::Ref<UIResistanceAmounts> uiCharacterResistances;
    Engine::Ref<UIArmorAmounts> uiCharacterArmors;
    Engine::Ref<UIStatusEffectResistances> uiCharacterStatusEffectResistances;
    /// Of two pairs with one key, only the first is filled.
    std::vector<UICharacterAttributePair> uiCharacterAttributes;
    std::vector<UICharacterCurrencyPair> uiCharacterCurrencies;
    Engine::Ref<UICharacterClass> uiCharacterClass;
    Engine::Ref<UIPlayerIcon> uiPlayerIcon;
    Engine::Ref<UIPlayerFrame> uiPlayerFrame;
    Engine::Ref<UIPlayerTitle> uiPlayerTitle;
    Engine::Ref<UIFaction> uiFaction;
    TextRef uiChannelId;
    /// On a map with a time limit.
    TextRef uiLeftTime;
    NodeRef uiGMPanel;
    /// These two are about the playing character, whoever is shown.
    ImageRef playerIcon;
    NodeRef uiBlindEffect;

    bool showStatsWithBuffs = false;
    bool showAttributeWithBuffs = false;
    bool showResistanceWithBuffs = false;
    bool showArmorWithBuffs = false;
    bool showStatusEffectResistanceWithBuffs = false;
    bool showDamageWithBuffs = false;

    /// Buttons that come with a level, a membership or a map.
    NodeRef globalChat;
    NodeRef guildChat;
    NodeRef partyChat;
    NodeRef auctionHouse;
    NodeRef PK;

    void Describe(Engine::Fields& fields) override;

    /// Null when there is none, or when its entity has gone.
    ICharacterData* Character() const { return _data.Get(); }
    bool NotForOwningCharacter() const { return _notForOwningCharacter; }
    /// Set it before the data, to show another character.
    void SetNotForOwningCharacter(bool value);
    void UpdateOwningCharacterData();
    /// Refreshes the view on each recache and currency change of the playing character, unless it shows another.
    void RegisterOwningCharacterEvents();
    void UnregisterOwningCharacterEvents();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateUI() override;
    void UpdateData() override;

    using AttributeViews = std::vector<std::pair<Attribute*, Engine::Ref<UICharacterAttribute>>>;
    using CurrencyViews = std::vector<std::pair<Currency*, Engine::Ref<UICharacterCurrency>>>;

    /// Built from the pairs at the first use; of two pairs with one key the first counts.
    const AttributeViews& CacheUICharacterAttributes();
    const CurrencyViews& CacheUICharacterCurrencies();

    void ShowIdentity(const ICharacterData* character);
    void ShowPoints(const IPlayerCharacterData* player) const;
    void ShowInsignia(const IPlayerCharacterData* player) const;
    void ShowUnlockedButtons(const IPlayerCharacterData& player) const;
    void ShowVitals();
    void ShowFall();
    void ForgetFall();
    void ShowMapTime() const;
    void ShowLoad(const ICharacterData* character) const;
    void ShowTotals(ICharacterData* character);
    struct Totals;
    Totals ComputeTotals(const ICharacterData& character);
    void ShowDamages(const Totals& totals, bool hasCharacter);
    void ShowStatViews(const Totals& totals);
    void ShowAttributes(ICharacterData& character, const AttributeMap& totals);
    void ShowCurrencies(IPlayerCharacterData& player);

    bool _notForOwningCharacter = false;
    /// Between the news of the playing character's fall and his health's coming to 0.
    bool _isFallen = false;
    Engine::Follower<BasePlayerCharacterEntity> _follower;
    std::optional<AttributeViews> _cacheUICharacterAttributes;
    std::optional<CurrencyViews> _cacheUICharacterCurrencies;
};

using UICharacterSelectionManager = UISelectionManager<CharacterHandle, UICharacter>;

/// Hands a character view the playing character, whenever that changes.
class UIUpdateCurrentCharacter final : public Engine::Component {
public:
    Engine::Ref<UICharacter> uiCharacter;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowPlayingCharacter() const;
};

} // namespace Fenwyr

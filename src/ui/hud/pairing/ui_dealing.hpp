#pragma once

#include "entities/player/components/dealing_character_items.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/framework/ui_list.hpp"
#include "ui/items/view/ui_character_item_data.hpp"
#include "ui/social/invitation_countdown.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;
class UICharacter;

/// An offered item, as the trade window sees its view.
using UIDealingItem = UISelectionEntry<UICharacterItemData>;
using UIDealingItemSelectionManager = UISelectionManager<UICharacterItemData, UIDealingItem>;

/// The trade window: both offers of items and gold, both states, and lock, confirm, gold and cancel.
///
/// Closing it in any way cancels the trade.
class UIDealing final : public UISelectionEntry<Engine::Ref<BasePlayerCharacterEntity>> {
public:
    UILocaleKeySetting formatKeyDealingGold = UIFormatKeys::UI_FORMAT_GOLD;
    UILocaleKeySetting formatKeyAnotherDealingGold = UIFormatKeys::UI_FORMAT_GOLD;
    Engine::Ref<UIDealingItem> uiDealingItemPrefab;
    Engine::Ref<UIDealingItem> uiItemDialog;
    TextRef uiTextDealingGold;
    NodeRef uiDealingItemsContainer;
    Engine::Ref<UICharacter> uiAnotherCharacter;
    TextRef uiTextAnotherDealingGold;
    NodeRef uiAnotherDealingItemsContainer;
    Engine::Event<> onStateChangeToDealing;
    Engine::Event<> onStateChangeToLock;
    Engine::Event<> onStateChangeToConfirm;
    Engine::Event<> onAnotherStateChangeToDealing;
    Engine::Event<> onAnotherStateChangeToLock;
    Engine::Event<> onAnotherStateChangeToConfirm;
    Engine::Event<> onBothStateChangeToLock;

    DealingState GetDealingState() const { return _dealingState; }
    DealingState AnotherDealingState() const { return _anotherDealingState; }
    int DealingGold() const { return _dealingGold; }
    int AnotherDealingGold() const { return _anotherDealingGold; }

    /// Lists the actions `OnClickSetDealingGold`, `OnClickLock`, `OnClickConfirm` and `OnClickCancel`.
    void Describe(Engine::Fields& fields) override;

    void UpdateDealingState(DealingState state);
    void UpdateAnotherDealingState(DealingState state);
    void UpdateDealingGold(int gold);
    void UpdateAnotherDealingGold(int gold);
    void UpdateDealingItems(const DealingCharacterItems& items);
    void UpdateAnotherDealingItems(const DealingCharacterItems& items);

    void OnClickSetDealingGold();
    void OnDealingGoldConfirmed(int amount);
    void OnClickLock();
    void OnClickConfirm();
    void OnClickCancel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateData() override;
    void UpdateUI() override;

    UIList& DealingItemsList();
    UIList& AnotherDealingItemsList();
    UIDealingItemSelectionManager& ItemSelectionManager();
    void SetupList(UIList& list, const DealingCharacterItems& items, std::vector<Engine::Ref<UIDealingItem>>& uis);
    /// Gives an item view a record of the playing character's, at no index of its lists.
    static void SetupItem(UIDealingItem& ui, const UICharacterItemData& data);
    void RefillSelectionManager();
    void OnSelectItem(UIDealingItem& ui);
    void OnDeselectItem(UIDealingItem& ui);
    void OnItemDialogHide();
    void TestBothLocked();

    DealingState _dealingState = DealingState::None;
    DealingState _anotherDealingState = DealingState::None;
    int _dealingGold = 0;
    int _anotherDealingGold = 0;
    Engine::Ref<UIList> _cacheDealingItemsList;
    Engine::Ref<UIList> _cacheAnotherDealingItemsList;
    Engine::Ref<UIDealingItemSelectionManager> _cacheItemSelectionManager;
    std::vector<Engine::Ref<UIDealingItem>> _tempDealingItemUIs;
    std::vector<Engine::Ref<UIDealingItem>> _tempAnotherDealingItemUIs;
};

/// Asks whether to trade with another player, for as long as the request stands.
class UIDealingRequest final : public UIInvitationEntry<Engine::Ref<BasePlayerCharacterEntity>> {
public:
    Engine::Ref<UICharacter> uiAnotherCharacter;

    /// Lists the actions `OnClickAccept` and `OnClickDecline`.
    void Describe(Engine::Fields& fields) override;

    void OnClickAccept();
    void OnClickDecline();

private:
    void UpdateData() override;
    int OpenMilliseconds() const override;
};

/// Shows the trade window's buttons and signs that suit both states.
class ButtonsActivatorForUIDealing final : public Engine::Component {
public:
    ButtonRef buttonLock;
    ButtonRef buttonConfirm;
    ButtonRef buttonCancel;
    NodeRef owningLockSign;
    NodeRef anotherLockSign;
    NodeRef owningConfirmSign;
    NodeRef anotherConfirmSign;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void AllOff() const;
    void OnStateChangeToDealing() const;
    void OnStateChangeToLock() const;
    void OnBothStateChangeToLock() const;

    Engine::Ref<UIDealing> _ui;
};

} // namespace Fenwyr

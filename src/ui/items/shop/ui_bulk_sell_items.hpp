#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/replication/messaging/request.hpp"
#include "ui/framework/ui_base.hpp"

namespace Fenwyr {

class UINonEquipItems;
struct ResponseSellItemsMessage;

/// Sells every selected stack of the bag at once. While it is open, the bag lets several stacks be selected.
class UIBulkSellItems final : public UIBase {
public:
    UILocaleKeySetting formatKeyReturnGold = UIFormatKeys::UI_FORMAT_GOLD;
    /// The first bag list in the scene when left empty.
    Engine::Ref<UINonEquipItems> uiNonEquipItems;
    TextRef uiTextReturnGold;

    /// Lists the action `OnClickSellItems`.
    void Describe(Engine::Fields& fields) override;

    /// What the selected stacks sell for; stacks that may not be sold are deselected on the way.
    std::int64_t SellTotal();
    /// Sends every selected bag stack. With none selected, or while an item request awaits its answer, it sends nothing
    /// and says why.
    void OnClickSellItems();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ResponseSellItems(const ResponseContext& context, AckResponseCode code,
                           const ResponseSellItemsMessage& response);

    bool _busy = false;
};

/// A store of gold that the player pays into and draws from.
class UIBaseBank : public UIBase {
public:
    UILocaleKeySetting formatKeyAmount = UIFormatKeys::UI_FORMAT_GOLD;
    TextRef uiTextAmount;

    /// Lists the actions `OnClickDeposit` and `OnClickWithdraw`.
    void Describe(Engine::Fields& fields) override;

    /// These ask for the amount; the server refuses what cannot be done.
    void OnClickDeposit();
    void OnClickWithdraw();
    virtual void OnDepositConfirm(int amount) = 0;
    virtual void OnWithdrawConfirm(int amount) = 0;
    virtual int GetAmount() const = 0;

protected:
    void Update() override;

private:
    void AskAmount(UITextKeys title, UITextKeys description, void (UIBaseBank::*confirm)(int));
};

/// The account's gold, shared by its characters.
class UIPlayerBank final : public UIBaseBank {
public:
    void OnDepositConfirm(int amount) override;
    void OnWithdrawConfirm(int amount) override;
    int GetAmount() const override;
};

/// The joined guild's gold.
class UIGuildBank final : public UIBaseBank {
public:
    void OnDepositConfirm(int amount) override;
    void OnWithdrawConfirm(int amount) override;
    int GetAmount() const override;
};

} // namespace Fenwyr

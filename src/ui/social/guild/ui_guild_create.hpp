#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/replication/messaging/request.hpp"
#include "ui/framework/ui_base.hpp"

namespace Fenwyr {

class UICurrencyAmounts;
class UIItemAmounts;

/// Founds a guild: the name, and what founding costs against what the player has.
class UIGuildCreate final : public UIBase {
public:
    UILocaleKeySetting formatKeyRequireGold = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD;
    UILocaleKeySetting formatKeyRequireGoldNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleRequireGold = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyRequireCash = UIFormatKeys::UI_FORMAT_REQUIRE_CASH;
    UILocaleKeySetting formatKeyRequireCashNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_CASH_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleRequireCash = UIFormatKeys::UI_FORMAT_SIMPLE;
    InputFieldRef inputFieldGuildName;
    Engine::Ref<UIItemAmounts> uiRequireItemAmounts;
    Engine::Ref<UICurrencyAmounts> uiRequireCurrencyAmounts;
    TextRef uiTextRequireGold;
    TextRef uiTextSimpleRequireGold;
    TextRef uiTextRequireCash;
    TextRef uiTextSimpleRequireCash;
    Engine::Event<> onGuildCreate;

    /// Lists the action `OnClickCreate`.
    void Describe(Engine::Fields& fields) override;

    bool IsBusy() const { return _busy; }
    /// Does nothing below the required level or while an earlier request is on its way.
    void OnClickCreate();
    void CreateGuildCallback(const ResponseContext& context, AckResponseCode code,
                             const struct ResponseCreateGuildMessage& response);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool _busy = false;
};

} // namespace Fenwyr

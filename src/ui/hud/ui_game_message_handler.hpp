#pragma once

#include "core/combat_types.hpp"
#include "core/text/language.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <memory>

namespace Fenwyr {

namespace Engine {
struct Sprite;
}

/// Puts refusals, notices and small reward notes on the screen for a while.
///
/// A toast template has its text on its first child and an icon image on its second.
class UIGameMessageHandler final : public Engine::Component {
public:
    UILocaleKeySetting formatKeyRewardExp = UIFormatKeys::UI_FORMAT_NOTIFY_REWARD_EXP;
    UILocaleKeySetting formatKeyRewardGold = UIFormatKeys::UI_FORMAT_NOTIFY_REWARD_GOLD;
    UILocaleKeySetting formatKeyRewardItem = UIFormatKeys::UI_FORMAT_NOTIFY_REWARD_ITEM;
    UILocaleKeySetting formatKeyRewardCurrency = UIFormatKeys::UI_FORMAT_NOTIFY_REWARD_CURRENCY;
    NodeRef messagePrefab;
    /// These four are `messagePrefab` when left empty.
    NodeRef rewardExpPrefab;
    NodeRef rewardGoldPrefab;
    NodeRef rewardItemPrefab;
    NodeRef rewardCurrencyPrefab;
    Color errorMessageColor{1, 0, 0, 1};
    /// Holds the message toasts and the item notes.
    NodeRef messageContainer;
    /// Holds the experience, gold and currency notes.
    NodeRef messageChatInfoContainer;
    /// How long a message stays; the same message is not repeated meanwhile.
    float visibleDuration = 3.0f;
    std::shared_ptr<Engine::Sprite> expIcon;
    std::shared_ptr<Engine::Sprite> yangIcon;

    void Describe(Engine::Fields& fields) override;

    /// Both give the toast's text. Without `show` the icon is hidden; with it and an icon, that icon is shown.
    TextWrapper* AddMessage(const Engine::Node& prefab, bool show = false,
                            std::shared_ptr<Engine::Sprite> icon = nullptr);
    TextWrapper* AddMessageInfoChat(const Engine::Node& prefab, bool show = false,
                                    std::shared_ptr<Engine::Sprite> icon = nullptr);

    void OnReceiveGameMessage(UITextKeys message);
    void OnNotifyRewardExp(RewardGivenType givenType, int exp);
    void OnNotifyRewardGold(RewardGivenType givenType, int gold);
    void OnNotifyRewardItem(RewardGivenType givenType, int dataId, int amount);
    void OnNotifyRewardCurrency(RewardGivenType givenType, int dataId, int amount);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    TextWrapper* AddToast(const Engine::Node& prefab, Engine::Node* container, float lifetime, bool show,
                          std::shared_ptr<Engine::Sprite> icon);

    UITextKeys _lastMessage = UITextKeys::NONE;
    float _lastMessagedTime = 0;
};

} // namespace Fenwyr

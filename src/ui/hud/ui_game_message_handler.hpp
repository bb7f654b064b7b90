#pragma once

#include "core/combat_types.hpp"
#include "core/text/language.hpp"
#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <memory>
#include <string>
#include <vector>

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
    /// A notice that the server filled in itself, such as how long player hunting must stay on.
    void OnReceiveFormattedGameMessage(UIFormatKeys format, const std::vector<std::string>& arguments);
    void OnNotifyRewardExp(RewardGivenType givenType, int exp);
    void OnNotifyRewardGold(RewardGivenType givenType, int gold);
    void OnNotifyRewardItem(RewardGivenType givenType, int dataId, int amount);
    void OnNotifyRewardCurrency(RewardGivenType givenType, int dataId, int amount);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A message toast, in the error colour when asked, that stays as long as the reward notes when asked. The same
    /// key, or for a filled-in notice the same words, is not repeated while it is still shown.
    void ShowMessage(UITextKeys key, const std::string& filledIn, const std::string& text, bool isError,
                     bool staysLong);
    TextWrapper* AddToast(const Engine::Node& prefab, Engine::Node* container, float lifetime, bool show,
                          std::shared_ptr<Engine::Sprite> icon);

    /// The last message shown, so that the same one is not repeated while it is still on screen: its key, or the words
    /// of a filled-in notice.
    UITextKeys _lastMessage = UITextKeys::NONE;
    std::string _lastFilledIn;
    float _lastMessagedTime = 0;
};

} // namespace Fenwyr

#pragma once

#include "core/combat_types.hpp"
#include "core/text/language.hpp"
#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <memory>
#include <optional>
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
    /// Holds the message toasts and the item notes, the latest few of them: one more lets the stalest go.
    NodeRef messageContainer;
    /// Holds the experience, gold and currency notes.
    NodeRef messageChatInfoContainer;
    /// How long a message stays; the same message told again meanwhile rewrites it and starts its time again.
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
    /// What a notice tells, its numbers aside: its key, or its format and the names and words filled into it, or for a
    /// notice of how things now stand the format of that state's row alone. A notice that tells the same as one still
    /// shown takes that one's place.
    struct NoticeKind {
        UITextKeys key = UITextKeys::NONE;
        UIFormatKeys format = UIFormatKeys::UI_CUSTOM;
        std::vector<std::string> subject;
        bool operator==(const NoticeKind&) const = default;
    };

    /// A toast in `messageContainer`. Only the notices of `ShowMessage` have a kind and a timer of their own; item
    /// notes and the notes that others add end as `AddMessage` schedules.
    struct StackedToast {
        NodeRef toast;
        std::optional<NoticeKind> kind;
        Engine::Timer ending;
        /// Weighty news, such as how a run ended: it keeps its row for its whole time while refusals come and go in
        /// the others.
        bool staysLong = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A message toast, in the error colour when asked, that stays as long as the reward notes when asked. A notice of
    /// a kind already shown rewrites that toast where it stands and starts its time again.
    /// `lifetime`, where given, replaces the time that `staysLong` gives.
    void ShowMessage(const NoticeKind& kind, const std::string& text, bool isError, bool staysLong,
                     std::optional<float> lifetime = std::nullopt);
    TextWrapper* AddToast(const Engine::Node& prefab, Engine::Node* container, std::optional<float> lifetime, bool show,
                          std::shared_ptr<Engine::Sprite> icon);
    /// Drops what has gone from `_stack`, then lets the stalest toasts go until there is room for one more: those that
    /// stay long only when nothing else is left to go.
    void MakeRoomInTheStack();
    void EndAfter(StackedToast& stacked, float lifetime);

    /// The stalest first: the one added or told again longest ago.
    std::vector<StackedToast> _stack;
};

} // namespace Fenwyr

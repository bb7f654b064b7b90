#pragma once

#include "engine/base/math/math.hpp"
#include "engine/input/key_code.hpp"
#include "entities/character/character_views.hpp"
#include "records/social/chat_message.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/ui_list.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace Fenwyr {

namespace Engine {
class ScrollView;
}

class UIChatHandler;

/// The last lines of chat of the whole run, for chat windows that open later.
namespace UIChatHistory {

inline constexpr int MAX_CHAT_HISTORY = 50;

/// Oldest first.
const std::vector<ChatMessage>& ChatMessages();
void OnReceiveChat(const ChatMessage& message);
/// Listens to the chat; calling it again changes nothing.
void SetOnClientReceiveChatMessage();

} // namespace UIChatHistory

/// One line of chat. What players wrote is shown as they wrote it; only the server's own lines carry markup.
class UIChatMessage : public UISelectionEntry<ChatMessage>, public IChatBubble {
public:
    UILocaleKeySetting formatLocal = UIFormatKeys::UI_FORMAT_CHAT_LOCAL;
    UILocaleKeySetting formatGlobal = UIFormatKeys::UI_FORMAT_CHAT_GLOBAL;
    UILocaleKeySetting formatWhisper = UIFormatKeys::UI_FORMAT_CHAT_WHISPER;
    UILocaleKeySetting formatParty = UIFormatKeys::UI_FORMAT_CHAT_PARTY;
    UILocaleKeySetting formatGuild = UIFormatKeys::UI_FORMAT_CHAT_GUILD;
    UILocaleKeySetting formatSystem = UIFormatKeys::UI_FORMAT_CHAT_SYSTEM;
    UILocaleKeySetting formatLocalWithGuildName = UIFormatKeys::UI_FORMAT_CHAT_LOCAL_WITH_GUILD_NAME;
    UILocaleKeySetting formatGlobalWithGuildName = UIFormatKeys::UI_FORMAT_CHAT_GLOBAL_WITH_GUILD_NAME;
    UILocaleKeySetting formatWhisperWithGuildName = UIFormatKeys::UI_FORMAT_CHAT_WHISPER_WITH_GUILD_NAME;
    UILocaleKeySetting formatPartyWithGuildName = UIFormatKeys::UI_FORMAT_CHAT_PARTY_WITH_GUILD_NAME;
    TextRef uiTextMessage;
    TextRef uiTextSenderOnly;
    TextRef uiTextMessageOnly;
    TextRef uiTextTimestamp;
    Engine::Ref<UIChatHandler> uiChatHandler;
    NodeList signOnlines;
    NodeList signOfflines;
    /// After formatting: the player wrote the line, or somebody else did.
    Engine::Event<> onIsTypeWriter;
    Engine::Event<> onNotTypeWriter;

    /// Lists the actions `OnClickEntry` and `UpdateTimestamp`.
    void Describe(Engine::Fields& fields) override;

    void SetChatColor(const Color& senderColor, const Color& messageColor);
    /// As a bubble over the character who spoke.
    void ShowChatMessage(const ChatMessage& message) override { SetData(message); }
    void UpdateTimestamp();
    void OnClickEntry();

protected:
    void OnDestroy() override;
    void UpdateData() override;
    void UpdateUI() override;

private:
    const UILocaleKeySetting* FormatOf(const ChatMessage& message) const;

    Color _senderColor{1, 1, 1, 1};
    Color _messageColor{1, 1, 1, 1};
    Engine::Timer _timestampTimer;
};

/// One line that always shows the newest line of chat.
class UILatestChatMessage final : public UIChatMessage {
public:
    ChatChannel chatChannel = ChatChannel::Local;
    bool showAllChannels = true;

    void Describe(Engine::Fields& fields) override;

    void SetOnClientReceiveChatMessage();
    void RemoveOnClientReceiveChatMessage();
    void OnReceiveChat(const ChatMessage& message);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Shows each line of chat as a bubble over the character who spoke, when that character is near.
class UIChatBubbleManager final : public Engine::Component {
public:
    Engine::Ref<UIChatMessage> uiLocalChatMessagePrefab;
    Engine::Ref<UIChatMessage> uiGlobalChatMessagePrefab;
    Engine::Ref<UIChatMessage> uiWhisperChatMessagePrefab;
    Engine::Ref<UIChatMessage> uiPartyChatMessagePrefab;
    Engine::Ref<UIChatMessage> uiGuildChatMessagePrefab;
    float visibleDuration = 3.0f;

    void Describe(Engine::Fields& fields) override;

    void SetOnClientReceiveChatMessage();
    void RemoveOnClientReceiveChatMessage();
    void OnReceiveChat(const ChatMessage& message);
    void InstantiateChatMessage(const UIChatMessage* prefab, const ChatMessage& message) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Counts the lines that arrive while the chat is not being read.
class UIChatNotification final : public UIBase {
public:
    ChatChannel chatChannel = ChatChannel::Local;
    bool notifyForAllChannels = true;
    NodeList objectsToStopCounting;
    std::vector<ToggleRef> togglesToStopCounting;
    NodeList notificationObjects;
    std::vector<TextRef> notificationCountTexts;

    /// Lists the action `SetNotificationCount`.
    void Describe(Engine::Fields& fields) override;

    bool StopCounting() const { return _stopCounting; }
    int NotificationCount() const { return _notificationCount; }
    void SetOnClientReceiveChatMessage();
    void RemoveOnClientReceiveChatMessage();
    void OnReceiveChat(const ChatMessage& message);
    void SetNotificationCount(int count);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    bool _stopCounting = false;
    int _notificationCount = 0;
};

/// The chat window: lines by channel, the entry field, channel commands and the whisper partner.
class UIChatHandler final : public UIBase {
public:
    FENWYR_MEMBER_ENUM(EntryClickResponseMode, int, SetWhisterAsCommand, SetWhisterReceiverToField, Custom);

    /// Oldest first, in the order in which the channels had their first line.
    Engine::OrderedMap<ChatChannel, std::vector<ChatMessage>> ChannelBasedChatMessages;
    ChatChannel chatChannel = ChatChannel::Local;
    bool showingMessagesFromAllChannels = true;
    Engine::KeyCode enterChatKey = Engine::KeyCode::Return;
    /// The most lines kept of each channel.
    int chatEntrySize = 30;
    EntryClickResponseMode entryClickResponseMode = EntryClickResponseMode::SetWhisterAsCommand;
    std::string globalCommand = "/a";
    std::string whisperCommand = "/w";
    std::string partyCommand = "/p";
    std::string guildCommand = "/g";
    std::string systemCommand = "/s";
    NodeList enterChatActiveObjects;
    InputFieldRef uiReceiverField;
    InputFieldRef uiMessageField;
    Engine::Ref<UIChatMessage> uiPrefab;
    NodeRef uiContainer;
    Engine::Ref<Engine::ScrollView> scrollRect;
    /// Shown while the server's own lines are.
    NodeRef background;
    /// The whisper partner.
    TextRef privateChatPlayerName;
    Color senderColor{1, 1, 1, 1};
    Color messageColor{1, 1, 1, 1};
    Engine::Event<UIChatMessage&> onClickChatEntry;

    /// Lists the actions `ToggleEnterChatField`, `ShowEnterChatField`, `HideEnterChatField`, `SendChatMessage`,
    /// `SetPlayerNameForPM`, `SendGMCommand` and `DestroyMessage`.
    void Describe(Engine::Fields& fields) override;

    bool EnterChatFieldVisible() const { return _enterChatFieldVisible; }
    std::string EnterChatMessage() const;
    void SetEnterChatMessage(std::string_view text);
    std::string EnterChatReceiver() const;
    void SetEnterChatReceiver(std::string_view text);
    UIList& CacheList();

    void SetOnClientReceiveChatMessage();
    void RemoveOnClientReceiveChatMessage();
    void OnReceiveChat(const ChatMessage& message);
    void FillChatMessages();

    void ShowEnterChatField();
    void HideEnterChatField();
    void ToggleEnterChatField();
    void OnMessageFieldValueChange(const std::string& text);

    void SendChatMessage();
    /// Sends a line as it stands, without touching the entry field.
    void SendGMCommand(std::string_view command);
    void OnClickEntry(UIChatMessage* entry);
    void DestroyMessage();
    /// Makes the text of a control the whisper partner.
    void SetPlayerNameForPM(TextWrapper* label);

    int ExecutionOrder() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    /// Letters typed in this frame go into the line; with a key given, only those after its first press.
    void OpenEnterChatField(Engine::KeyCode typedAfter);
    void OnMessageFieldSubmit(const std::string& text);
    void SetupEntry(UIChatMessage& entry, const ChatMessage& message);
    /// Waits a frame for the layout, then shows the newest line.
    Engine::Task<> VerticalScroll(float position);
    void SetVerticalPosition(float position);
    void ScrollToNewest();
    void SetWhisperPartner(const std::string& name);

    /// The server time of the last line sent to everybody.
    std::int64_t _globalChatSentTime = 0;
    Engine::Ref<UIList> _cacheList;
    /// For each line of `ChannelBasedChatMessages`, the order in which it came.
    std::map<ChatChannel, std::vector<std::uint64_t>> _arrivals;
    std::uint64_t _nextArrival = 1;
    bool _isReceivingChat = false;
    bool _enterChatFieldVisible = false;
    bool _movingToEnd = false;
    /// The field ended its typing on an Enter that `enterChatKey` does not tell of; the line goes in the next update.
    bool _isSubmittedByField = false;
    ChatChannel _dirtyChatChannel = ChatChannel::Local;
    Engine::Timer _systemLinesTimer;
};

} // namespace Fenwyr

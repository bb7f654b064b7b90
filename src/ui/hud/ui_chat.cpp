#include "ui/hud/ui_chat.hpp"

#include "control/input/input_manager.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/input/input.hpp"
#include "engine/render/markup.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/controls/scrollbar.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/events/pointer.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "game/handlers/chat_handlers.hpp"
#include "game/handlers/online_character_handlers.hpp"
#include "gamedata/default_execution_orders.hpp"
#include "gamedata/game_access.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/count_badge.hpp"

#include <algorithm>
#include <chrono>
#include <span>
#include <utility>

namespace Fenwyr {
namespace {

/// A server line shown on its own channel goes away after this long.
constexpr float kSystemLineLife = 5.0f;
constexpr float kTimestampPeriod = 5.0f;
constexpr std::int64_t kGlobalChatCooldownMilliseconds = 10000;
/// Older lines, such as those replayed after a change of map, raise no badge.
constexpr double kFreshLineSeconds = 5.0;
/// What a whisper between others who are not of one's faction reads as.
constexpr std::string_view kMaskedWhisper = "********************";

std::vector<ChatMessage> s_history;

bool HasNetwork() {
    return BaseGameNetworkManager::Singleton() != nullptr;
}

/// Whether the mouse or a finger is pressed on one of the objects or within it.
bool IsPressedOnAny(const NodeList& objects) {
    for (const std::optional<int> pointerId :
         {std::optional(Engine::kMousePointerId), Engine::Input::PointerTouchId()}) {
        const std::optional<Engine::Ref<Engine::Node>> widget =
            pointerId ? Engine::Pointer::PressedWidget(*pointerId) : std::nullopt;
        const Engine::Node* pressed = widget ? widget->Get() : nullptr;
        if (pressed && std::ranges::any_of(objects, [&](const NodeRef& object) {
                return object && (pressed == object.Get() || pressed->IsChildOf(*object));
            })) {
            return true;
        }
    }
    return false;
}

std::string Colored(const Color& color, std::string_view text) {
    return "<color=#" + Engine::Text::ToHex(color) + ">" + std::string(text) + "</color>";
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

std::vector<std::string> SplitAtBlanks(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = line.find(' ', start);
        parts.push_back(line.substr(start, blank - start));
        if (blank == std::string::npos) {
            return parts;
        }
        start = blank + 1;
    }
}

/// The channel that a command word sends to, if it is one.
std::optional<ChatChannel> ChannelOfCommand(const UIChatHandler& chat, std::string_view word) {
    if (word == chat.systemCommand) {
        return ChatChannel::System;
    }
    if (word == chat.guildCommand) {
        return ChatChannel::Guild;
    }
    if (word == chat.partyCommand) {
        return ChatChannel::Party;
    }
    if (word == chat.globalCommand) {
        return ChatChannel::Global;
    }
    return std::nullopt;
}

double SecondsSince(std::int64_t unixMilliseconds) {
    return static_cast<double>(Engine::Clock::UnixMilliseconds() - unixMilliseconds) / 1000.0;
}

} // namespace

// History

namespace UIChatHistory {

const std::vector<ChatMessage>& ChatMessages() {
    return s_history;
}

void OnReceiveChat(const ChatMessage& message) {
    s_history.push_back(message);
    if (static_cast<int>(s_history.size()) > MAX_CHAT_HISTORY) {
        s_history.erase(s_history.begin());
    }
}

void SetOnClientReceiveChatMessage() {
    ClientGenericActions::onClientReceiveChatMessage.Remove(&OnReceiveChat);
    ClientGenericActions::onClientReceiveChatMessage.Add(&OnReceiveChat);
}

} // namespace UIChatHistory

// One line

void UIChatMessage::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatLocal, formatGlobal, formatWhisper, formatParty, formatGuild, formatSystem,
                  formatLocalWithGuildName, formatGlobalWithGuildName, formatWhisperWithGuildName,
                  formatPartyWithGuildName, uiTextMessage, uiTextSenderOnly, uiTextMessageOnly, uiTextTimestamp,
                  uiChatHandler, signOnlines, signOfflines, onIsTypeWriter, onNotTypeWriter);
    fields.Add("_senderColor", _senderColor);
    fields.Add("_messageColor", _messageColor);
    fields.Action("OnClickEntry", this, &UIChatMessage::OnClickEntry);
    fields.Action("UpdateTimestamp", this, &UIChatMessage::UpdateTimestamp);
}

void UIChatMessage::SetChatColor(const Color& senderColor, const Color& messageColor) {
    _senderColor = senderColor;
    _messageColor = messageColor;
}

const UILocaleKeySetting* UIChatMessage::FormatOf(const ChatMessage& message) const {
    const bool hasGuild = !IsBlank(message.guildName);
    switch (message.channel) {
    case ChatChannel::Local:
        return hasGuild ? &formatLocalWithGuildName : &formatLocal;
    case ChatChannel::Global:
        return hasGuild ? &formatGlobalWithGuildName : &formatGlobal;
    case ChatChannel::Whisper:
        return hasGuild ? &formatWhisperWithGuildName : &formatWhisper;
    case ChatChannel::Party:
        return hasGuild ? &formatPartyWithGuildName : &formatParty;
    case ChatChannel::Guild:
        return &formatGuild;
    default:
        return nullptr;
    }
}

void UIChatMessage::UpdateData() {
    const ChatMessage& line = Data();
    if (TextWrapper* label = uiTextMessage) {
        if (line.channel == ChatChannel::System) {
            // The server's own lines may colour their words.
            label->SetText(UI::Format(formatSystem, Colored(_messageColor, line.message)));
            onNotTypeWriter.Raise();
        } else {
            const UILocaleKeySetting* format = FormatOf(line);
            const std::string pattern = format ? format->ToFormat() : std::string();
            label->SetText(Engine::Text::Format(pattern,
                                                Colored(_senderColor, Engine::Markup::Literal(line.senderName)),
                                                Colored(_messageColor, Engine::Markup::Literal(line.message)),
                                                Engine::Markup::Literal(line.guildName)));
            const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
            (player && player->CharacterName() == line.senderName ? onIsTypeWriter : onNotTypeWriter).Raise();
        }
    }
    UI::SetText(uiTextSenderOnly, Engine::Markup::Literal(line.senderName));
    UI::SetText(uiTextMessageOnly,
                line.channel == ChatChannel::System ? line.message : Engine::Markup::Literal(line.message));
    // One refresh of the age per line view, however often it is given lines.
    _timestampTimer.Stop();
    _timestampTimer = Every(0, kTimestampPeriod, [this] { UpdateTimestamp(); });
}

void UIChatMessage::UpdateTimestamp() {
    if (TextWrapper* label = uiTextTimestamp) {
        const auto age = std::chrono::seconds(Engine::Clock::UnixSeconds() - Data().timestamp / 1000);
        label->SetText(GenericUtils::GetPrettyDate(age));
    }
}

void UIChatMessage::UpdateUI() {
    IClientOnlineCharacterHandlers* online = GameInstance::ClientOnlineCharacterHandlers;
    if (!online) {
        return;
    }
    // A line without a sender, such as the server's own, has nobody to ask about and shows offline.
    const std::string& sender = Data().senderId;
    const bool isOnline = !sender.empty() && online->IsCharacterOnline(sender);
    if (!sender.empty()) {
        online->RequestOnlineCharacter(sender);
    }
    UI::Switch(isOnline, signOnlines, signOfflines);
}

void UIChatMessage::OnClickEntry() {
    if (UIChatHandler* chat = uiChatHandler) {
        chat->OnClickEntry(this);
    }
}

void UIChatMessage::OnDestroy() {
    onIsTypeWriter.Clear();
    onNotTypeWriter.Clear();
    _timestampTimer.Stop();
}

// The newest line

void UILatestChatMessage::Describe(Engine::Fields& fields) {
    UIChatMessage::Describe(fields);
    FENWYR_FIELDS(fields, chatChannel, showAllChannels);
}

void UILatestChatMessage::SetOnClientReceiveChatMessage() {
    RemoveOnClientReceiveChatMessage();
    ClientGenericActions::onClientReceiveChatMessage.Add(this, &UILatestChatMessage::OnReceiveChat);
}

void UILatestChatMessage::RemoveOnClientReceiveChatMessage() {
    ClientGenericActions::onClientReceiveChatMessage.RemoveAll(this);
}

void UILatestChatMessage::OnReceiveChat(const ChatMessage& message) {
    if (showAllChannels || message.channel == chatChannel) {
        SetData(message);
    }
}

void UILatestChatMessage::OnCreate() {
    UIChatMessage::OnCreate();
    RemoveOnClientReceiveChatMessage();
    if (!UIChatHistory::ChatMessages().empty()) {
        OnReceiveChat(UIChatHistory::ChatMessages().back());
    }
    SetOnClientReceiveChatMessage();
}

void UILatestChatMessage::OnDestroy() {
    UIChatMessage::OnDestroy();
    RemoveOnClientReceiveChatMessage();
}

// Bubbles

void UIChatBubbleManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiLocalChatMessagePrefab, uiGlobalChatMessagePrefab, uiWhisperChatMessagePrefab,
                  uiPartyChatMessagePrefab, uiGuildChatMessagePrefab, visibleDuration);
}

void UIChatBubbleManager::SetOnClientReceiveChatMessage() {
    RemoveOnClientReceiveChatMessage();
    ClientGenericActions::onClientReceiveChatMessage.Add(this, &UIChatBubbleManager::OnReceiveChat);
}

void UIChatBubbleManager::RemoveOnClientReceiveChatMessage() {
    ClientGenericActions::onClientReceiveChatMessage.RemoveAll(this);
}

void UIChatBubbleManager::OnReceiveChat(const ChatMessage& message) {
    switch (message.channel) {
    case ChatChannel::Local:
        InstantiateChatMessage(uiLocalChatMessagePrefab, message);
        break;
    case ChatChannel::Global:
        InstantiateChatMessage(uiGlobalChatMessagePrefab, message);
        break;
    case ChatChannel::Whisper:
        InstantiateChatMessage(uiWhisperChatMessagePrefab, message);
        break;
    case ChatChannel::Party:
        InstantiateChatMessage(uiPartyChatMessagePrefab, message);
        break;
    case ChatChannel::Guild:
        InstantiateChatMessage(uiGuildChatMessagePrefab, message);
        break;
    default:
        break;
    }
}

void UIChatBubbleManager::InstantiateChatMessage(const UIChatMessage* prefab, const ChatMessage& message) const {
    IClientCharacterHandlers* characters = GameInstance::ClientCharacterHandlers;
    if (!prefab || !characters || message.senderName.empty() || message.message.empty()) {
        return;
    }
    auto* speaker =
        dynamic_cast<BasePlayerCharacterEntity*>(characters->TryGetSubscribedPlayerCharacterByName(message.senderName));
    if (speaker) {
        speaker->InstantiateChatBubble(&prefab->GetNode(), message, visibleDuration);
    }
}

void UIChatBubbleManager::OnCreate() {
    SetOnClientReceiveChatMessage();
}

void UIChatBubbleManager::OnDestroy() {
    RemoveOnClientReceiveChatMessage();
}

// The unread badge

void UIChatNotification::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, chatChannel, notifyForAllChannels, objectsToStopCounting, togglesToStopCounting,
                  notificationObjects, notificationCountTexts);
    fields.Action("SetNotificationCount", this, &UIChatNotification::SetNotificationCount);
}

void UIChatNotification::SetOnClientReceiveChatMessage() {
    RemoveOnClientReceiveChatMessage();
    ClientGenericActions::onClientReceiveChatMessage.Add(this, &UIChatNotification::OnReceiveChat);
}

void UIChatNotification::RemoveOnClientReceiveChatMessage() {
    ClientGenericActions::onClientReceiveChatMessage.RemoveAll(this);
}

void UIChatNotification::OnReceiveChat(const ChatMessage& message) {
    if (_stopCounting) {
        return;
    }
    if (SecondsSince(message.timestamp) > kFreshLineSeconds) {
        return;
    }
    if (notifyForAllChannels || message.channel == chatChannel) {
        ++_notificationCount;
    }
    SetNotificationCount(_notificationCount);
}

void UIChatNotification::SetNotificationCount(int count) {
    _notificationCount = count;
    UI::SetCountBadge(count, notificationObjects, notificationCountTexts);
}

void UIChatNotification::OnCreate() {
    UIBase::OnCreate();
    SetOnClientReceiveChatMessage();
    SetNotificationCount(0);
}

void UIChatNotification::OnDestroy() {
    RemoveOnClientReceiveChatMessage();
    objectsToStopCounting.clear();
    togglesToStopCounting.clear();
    notificationObjects.clear();
    notificationCountTexts.clear();
}

void UIChatNotification::Update() {
    const bool reading =
        std::ranges::any_of(objectsToStopCounting, [](const NodeRef& node) { return node && node->IsActiveSelf(); }) ||
        std::ranges::any_of(togglesToStopCounting, [](const ToggleRef& toggle) { return UI::IsOn(toggle); });
    if (reading && !_stopCounting) {
        SetNotificationCount(0);
    }
    _stopCounting = reading;
}

// The chat window

void UIChatHandler::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, chatChannel, showingMessagesFromAllChannels, enterChatKey, chatEntrySize,
                  entryClickResponseMode, globalCommand, whisperCommand, partyCommand, guildCommand, systemCommand,
                  enterChatActiveObjects, uiReceiverField, uiMessageField, uiPrefab, uiContainer, scrollRect,
                  background, privateChatPlayerName, onClickChatEntry);
    fields.Add("_senderColor", senderColor);
    fields.Add("_messageColor", messageColor);
    fields.Action("ToggleEnterChatField", this, &UIChatHandler::ToggleEnterChatField);
    fields.Action("ShowEnterChatField", this, &UIChatHandler::ShowEnterChatField);
    fields.Action("HideEnterChatField", this, &UIChatHandler::HideEnterChatField);
    fields.Action("SendChatMessage", this, &UIChatHandler::SendChatMessage);
    fields.Action("SetPlayerNameForPM", this, &UIChatHandler::SetPlayerNameForPM);
    fields.Action("SendGMCommand", this, &UIChatHandler::SendGMCommand);
    fields.Action("DestroyMessage", this, &UIChatHandler::DestroyMessage);
}

std::string UIChatHandler::EnterChatMessage() const {
    return UI::TextOf(uiMessageField);
}

void UIChatHandler::SetEnterChatMessage(std::string_view text) {
    if (Engine::InputField* field = uiMessageField) {
        field->SetText(text);
    }
}

std::string UIChatHandler::EnterChatReceiver() const {
    return UI::TextOf(uiReceiverField);
}

void UIChatHandler::SetEnterChatReceiver(std::string_view text) {
    if (Engine::InputField* field = uiReceiverField) {
        field->SetText(text);
    }
}

UIList& UIChatHandler::CacheList() {
    return UIList::Of(_cacheList, *this, uiPrefab.Get(), uiContainer);
}

void UIChatHandler::SetOnClientReceiveChatMessage() {
    RemoveOnClientReceiveChatMessage();
    CacheList().HideAll();
    const std::vector<ChatMessage>& history = UIChatHistory::ChatMessages();
    const int count = static_cast<int>(history.size());
    for (int i = std::max(0, count - chatEntrySize); i < count; ++i) {
        OnReceiveChat(history[static_cast<std::size_t>(i)]);
    }
    ClientGenericActions::onClientReceiveChatMessage.Add(this, &UIChatHandler::OnReceiveChat);
    _isReceivingChat = true;
}

void UIChatHandler::RemoveOnClientReceiveChatMessage() {
    ClientGenericActions::onClientReceiveChatMessage.RemoveAll(this);
    _isReceivingChat = false;
}

void UIChatHandler::OnReceiveChat(const ChatMessage& message) {
    if (IsDoomed()) {
        RemoveOnClientReceiveChatMessage();
        return;
    }
    std::vector<ChatMessage>& lines = ChannelBasedChatMessages[message.channel];
    lines.push_back(message);
    std::vector<std::uint64_t>& arrivals = _arrivals[message.channel];
    arrivals.push_back(_nextArrival++);
    if (static_cast<int>(lines.size()) > chatEntrySize) {
        lines.erase(lines.begin());
    }
    if (arrivals.size() > lines.size()) {
        arrivals.erase(arrivals.begin(), arrivals.end() - std::ssize(lines));
    }
    FillChatMessages();
}

void UIChatHandler::SetupEntry(UIChatMessage& entry, const ChatMessage& message) {
    entry.uiChatHandler = this;
    entry.SetChatColor(senderColor, messageColor);
    entry.SetData(message);
    entry.Show();
}

void UIChatHandler::FillChatMessages() {
    UIList& list = CacheList();
    const auto setup = [this](int, const ChatMessage& message, Engine::Node* node) {
        if (UIChatMessage* entry = node ? node->FindComponent<UIChatMessage>() : nullptr) {
            SetupEntry(*entry, message);
        }
    };
    if (showingMessagesFromAllChannels) {
        const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
        std::vector<std::pair<std::uint64_t, ChatMessage>> all;
        for (const auto& [channel, lines] : ChannelBasedChatMessages) {
            const std::vector<std::uint64_t>& arrivals = _arrivals[channel];
            // The numbers belong to the newest lines; a line put in from outside, without one, counts as the oldest.
            const auto numbered = static_cast<std::ptrdiff_t>(arrivals.size()) - std::ssize(lines);
            for (std::ptrdiff_t index = 0; index < std::ssize(lines); ++index) {
                const ChatMessage& line = lines[static_cast<std::size_t>(index)];
                const std::ptrdiff_t place = index + numbered;
                const std::uint64_t arrival = place < 0 ? 0 : arrivals[static_cast<std::size_t>(place)];
                const bool readable =
                    channel != ChatChannel::Whisper ||
                    (player && (player->FactionId() == line.factionId || line.senderId == player->Id()));
                all.emplace_back(arrival, readable ? line : ChatMessage{.message = std::string(kMaskedWhisper)});
            }
        }
        // Lines of all channels stand in the order in which they came, or a later line of one channel would stand
        // above earlier lines of another.
        std::ranges::stable_sort(all, {}, &std::pair<std::uint64_t, ChatMessage>::first);
        std::vector<ChatMessage> shown;
        shown.reserve(all.size());
        for (auto& [arrival, line] : all) {
            shown.push_back(std::move(line));
        }
        list.Generate(shown, setup);
    } else {
        const auto found = ChannelBasedChatMessages.find(chatChannel);
        if (found == ChannelBasedChatMessages.end()) {
            // A channel that has said nothing yet shows nothing, not the lines of the one before.
            list.HideAll();
        } else if (chatChannel == ChatChannel::System) {
            list.Generate(found->second, setup);
            // Emptied by its own timer, the channel has nothing to back or to clear again.
            if (!found->second.empty()) {
                _systemLinesTimer.Stop();
                _systemLinesTimer = After(kSystemLineLife, [this] { DestroyMessage(); });
                UI::SetActive(background, true);
            }
        } else {
            list.Generate(found->second, setup);
        }
    }
    ScrollToNewest();
}

void UIChatHandler::ScrollToNewest() {
    if (GetNode().IsActive()) {
        VerticalScroll(0);
    }
}

Engine::Task<> UIChatHandler::VerticalScroll(float position) {
    if (!scrollRect) {
        co_return;
    }
    // At once as well, or a list that came with a new screen shows its oldest lines for a frame.
    Engine::Canvas::ForceLayout();
    SetVerticalPosition(position);
    co_await Engine::NextFrame();
    SetVerticalPosition(position);
    Engine::Canvas::ForceLayout();
}

void UIChatHandler::SetVerticalPosition(float position) {
    if (Engine::ScrollView* scroll = scrollRect) {
        if (Engine::Scrollbar* bar = scroll->VerticalScrollbar()) {
            bar->SetValue(position);
        } else {
            scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, position});
        }
    }
}

void UIChatHandler::DestroyMessage() {
    ChannelBasedChatMessages[ChatChannel::System].clear();
    _arrivals.erase(ChatChannel::System);
    UI::SetActive(background, false);
    FillChatMessages();
}

void UIChatHandler::SendChatMessage() {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (!player) {
        return;
    }
    const std::string line = Engine::Text::Trim(EnterChatMessage());
    if (line.empty()) {
        HideEnterChatField();
        return;
    }
    if (chatChannel == ChatChannel::Global && HasNetwork() &&
        GameAccess::ServerTimestamp().value_or(0) - _globalChatSentTime < kGlobalChatCooldownMilliseconds) {
        // The line waits in the open field, which the Enter that sent it has left: it takes the keys again.
        ShowEnterChatField();
        return;
    }
    SetEnterChatMessage("");
    ChatMessage message{.channel = chatChannel, .message = line, .senderName = player->CharacterName()};
    const std::vector<std::string> parts = SplitAtBlanks(line);
    const std::string& command = parts.front();
    if (command == whisperCommand) {
        if (const TextWrapper* partner = privateChatPlayerName) {
            // The label shows the name literally; the server knows it as written.
            message.receiverName = Engine::Markup::Strip(partner->GetText());
        }
        SetEnterChatMessage(line);
        message.channel = ChatChannel::Whisper;
    } else if (const std::optional<ChatChannel> channel = ChannelOfCommand(*this, command);
               channel && parts.size() > 1) {
        message.message = line.substr(command.size() + 1);
        SetEnterChatMessage(command + " ");
        message.channel = *channel;
    }
    if (message.channel == ChatChannel::Global && HasNetwork()) {
        _globalChatSentTime = GameAccess::ServerTimestamp().value_or(0);
    }
    if (IClientChatHandlers* handlers = GameInstance::ClientChatHandlers) {
        handlers->SendChatMessage(message);
    }
    HideEnterChatField();
}

void UIChatHandler::SendGMCommand(std::string_view command) {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (!player) {
        return;
    }
    const std::string line = Engine::Text::Trim(command);
    ChatMessage message{.channel = chatChannel, .message = line, .senderName = player->CharacterName()};
    const std::vector<std::string> parts = SplitAtBlanks(line);
    if (const std::optional<ChatChannel> channel = ChannelOfCommand(*this, parts.front());
        channel && parts.size() > 1) {
        message.message = line.substr(parts.front().size() + 1);
        message.channel = *channel;
    }
    if (IClientChatHandlers* handlers = GameInstance::ClientChatHandlers) {
        handlers->SendChatMessage(message);
    }
}

void UIChatHandler::OnClickEntry(UIChatMessage* entry) {
    if (!entry) {
        return;
    }
    const std::string& sender = entry->Data().senderName;
    // A line that no other player wrote, such as the host's own or the player's, has nobody to whisper to: it opens
    // the field as it is.
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    const bool isFromAnother = entry->Data().channel != ChatChannel::System && !sender.empty() &&
                               !(player && player->CharacterName() == sender);
    if (entryClickResponseMode != EntryClickResponseMode::Custom && !isFromAnother) {
        ShowEnterChatField();
        return;
    }
    switch (entryClickResponseMode) {
    case EntryClickResponseMode::SetWhisterAsCommand:
        ShowEnterChatField();
        SetEnterChatMessage(whisperCommand + " " + sender);
        SetWhisperPartner(sender);
        break;
    case EntryClickResponseMode::SetWhisterReceiverToField:
        ShowEnterChatField();
        SetEnterChatReceiver(sender);
        SetWhisperPartner(sender);
        break;
    default:
        onClickChatEntry.Raise(*entry);
        break;
    }
}

void UIChatHandler::SetWhisperPartner(const std::string& name) {
    // A whisper goes to the partner, so the line that was clicked must name the same player.
    if (TextWrapper* partner = privateChatPlayerName) {
        partner->SetText(Engine::Markup::Literal(name));
    }
}

void UIChatHandler::SetPlayerNameForPM(TextWrapper* label) {
    if (label) {
        SetWhisperPartner(Engine::Markup::Strip(label->GetText()));
    }
}

void UIChatHandler::ShowEnterChatField() {
    OpenEnterChatField(Engine::KeyCode::None);
}

void UIChatHandler::OpenEnterChatField(Engine::KeyCode typedAfter) {
    UI::SetActive(enterChatActiveObjects, true);
    if (Engine::InputField* field = uiMessageField) {
        UI::SetActive(field, true);
        field->Focus();
        // At once as well: letters may come before the next frame, and must not replace a line kept from before.
        field->MoveCaretToEnd(false);
        _movingToEnd = true;
        // A field that cannot take the keys, as on a screen that is not shown yet, would look open while the keys
        // went to the game.
        if (!field->IsFocused()) {
            HideEnterChatField();
            return;
        }
        // The letters that came with the Enter that opened the field are the start of the line. It counts as open
        // first, for a change of its text would open it again.
        _enterChatFieldVisible = true;
        field->TypeThisFrame(typedAfter);
    }
    _enterChatFieldVisible = true;
}

void UIChatHandler::HideEnterChatField() {
    UI::SetActive(enterChatActiveObjects, false);
    if (Engine::InputField* field = uiMessageField) {
        field->Unfocus();
        UI::SetActive(field, false);
    }
    _enterChatFieldVisible = false;
}

void UIChatHandler::ToggleEnterChatField() {
    if (_enterChatFieldVisible) {
        HideEnterChatField();
    } else {
        ShowEnterChatField();
    }
}

void UIChatHandler::OnMessageFieldSubmit(const std::string&) {
    // The chat's own Enter sends on its release, below. Another Enter that ends the typing sends too: the keypad's,
    // and any on a phone or in touch play, where the game reads no keys and a keyboard's Enter reaches only the field.
    // Sending waits for the update, once the field is done with the key: a line that must wait reopens the field.
    if (!InputManager::GetKey(enterChatKey) && !InputManager::GetKeyUp(enterChatKey)) {
        _isSubmittedByField = true;
    }
}

void UIChatHandler::OnMessageFieldValueChange(const std::string& text) {
    if (!text.empty() && !_enterChatFieldVisible) {
        ShowEnterChatField();
    }
}

int UIChatHandler::ExecutionOrder() const {
    return DefaultExecutionOrders::UI_CHAT_HANDLER;
}

void UIChatHandler::OnCreate() {
    UIBase::OnCreate();
    UIChatHistory::SetOnClientReceiveChatMessage();
    if (!_isReceivingChat) {
        SetOnClientReceiveChatMessage();
    }
}

void UIChatHandler::OnStart() {
    ScrollToNewest();
    HideEnterChatField();
    if (Engine::InputField* field = uiMessageField) {
        field->onValueChanged.RemoveAll(this);
        field->onValueChanged.Add(this, &UIChatHandler::OnMessageFieldValueChange);
        field->onSubmit.RemoveAll(this);
        field->onSubmit.Add(this, &UIChatHandler::OnMessageFieldSubmit);
    }
}

void UIChatHandler::OnEnable() {
    ScrollToNewest();
}

void UIChatHandler::OnDestroy() {
    RemoveOnClientReceiveChatMessage();
    ChannelBasedChatMessages.clear();
    _arrivals.clear();
    onClickChatEntry.Clear();
    _systemLinesTimer.Stop();
}

void UIChatHandler::Update() {
    if (chatChannel != _dirtyChatChannel) {
        _dirtyChatChannel = chatChannel;
        if (!showingMessagesFromAllChannels) {
            FillChatMessages();
        }
    }
    if (_movingToEnd) {
        _movingToEnd = false;
        if (Engine::InputField* field = uiMessageField) {
            field->MoveCaretToEnd(false);
        }
    }
    if (std::exchange(_isSubmittedByField, false) && _enterChatFieldVisible) {
        SendChatMessage();
    }
    // The entry is open only while its field has the keys. One that lost them, to Escape, a click elsewhere or
    // another field, closes and keeps its text for the next Enter; but not while the Enter that ended the typing is
    // still down, for its release sends the line, nor while a press lies on what is shown with the field, such as a
    // send button, whose click comes on the release.
    if (Engine::InputField* field = uiMessageField;
        _enterChatFieldVisible && field && !field->IsFocused() && !InputManager::GetKey(enterChatKey) &&
        !InputManager::GetKeyUp(enterChatKey) && !IsPressedOnAny(enterChatActiveObjects)) {
        HideEnterChatField();
    }
    // What is typed while the key is down, before its release opens the field, is the start of the line: typed while
    // it is held, or in the moment in which a tap between two frames came up, whose going up is reported only in the
    // next frame. The field opens at once, before those letters work the game's keys, and takes the Enter, so that its
    // release, told later, does not send the line. A quick hand may type the whole line in that moment, and the Enter
    // that sends it: the field ends the typing on that Enter, and the line is sent now. A lone Enter opens the field
    // on its release, as ever, and leaves this frame's keys to the game.
    const std::span<const Engine::Keystroke> typed = Engine::Input::KeystrokesAfter(enterChatKey);
    if (!_enterChatFieldVisible && InputManager::GetKey(enterChatKey) && !typed.empty()) {
        OpenEnterChatField(enterChatKey);
        if (_enterChatFieldVisible) {
            Engine::Input::TakeKey(enterChatKey);
            const Engine::InputField* field = uiMessageField;
            if (field && !field->IsFocused() &&
                std::ranges::find(typed, enterChatKey, &Engine::Keystroke::key) != typed.end()) {
                SendChatMessage();
            }
        }
    } else if (InputManager::GetKeyUp(enterChatKey)) {
        if (_enterChatFieldVisible) {
            SendChatMessage();
        } else {
            OpenEnterChatField(enterChatKey);
        }
    }
}

} // namespace Fenwyr

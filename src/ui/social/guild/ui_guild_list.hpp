#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "records/social/social_lists.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/social/count_badge.hpp"
#include "ui/social/invitation_countdown.hpp"

#include <span>
#include <vector>

namespace Fenwyr {

class UIGuildIcon;
class UIGuildListEntry;

/// One guild of a search, with a request to join it.
class UIGuildListEntry final : public UISelectionEntry<GuildListEntry> {
public:
    UILocaleKeySetting formatKeyGuildName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    UILocaleKeySetting formatKeyMessage = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyScore = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyRank = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyMemberAmount = UIFormatKeys::UI_FORMAT_SOCIAL_MEMBER_AMOUNT;
    Engine::Ref<UIGuildIcon> uiGuildIcon;
    TextRef textGuildName;
    TextRef textLevel;
    TextRef textMessage;
    TextRef textScore;
    TextRef textRank;
    TextRef textMemberAmount;
    NodeList autoAcceptRequestsObjects;
    NodeList notAutoAcceptRequestsObjects;
    Engine::Event<> onGuildRequested;

    /// Lists the action `OnClickSendGuildRequest`.
    void Describe(Engine::Fields& fields) override;

    /// Asks first, then sends the request to join.
    void OnClickSendGuildRequest();

protected:
    void OnDestroy() override;

private:
    void UpdateData() override;
};

using UIGuildListSelectionManager = UISelectionManager<GuildListEntry, UIGuildListEntry>;

/// Finds guilds by name.
class UIGuildList : public UIBase {
public:
    NodeRef listEmptyObject;
    Engine::Ref<UIGuildListEntry> uiDialog;
    Engine::Ref<UIGuildListEntry> uiPrefab;
    NodeRef uiContainer;
    InputFieldRef inputFind;
    GuildListFieldOptions fieldOptions = GuildListFieldOptions::All;

    /// Lists the actions `OnClickFind`, `OnClickRefresh` and `RequestFindGuilds`.
    void Describe(Engine::Fields& fields) override;

    UIList& CacheList() const;
    UIGuildListSelectionManager& CacheSelectionManager() const;

    void OnClickFind();
    /// Forgets the searched name and searches again.
    void OnClickRefresh();
    void RequestFindGuilds(const std::string& guildName);
    virtual void UpdateFoundGuildsUIs(std::span<const GuildListEntry> guilds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnDialogHide();
    virtual void OnSelect(UIGuildListEntry& ui);
    virtual void OnDeselect(UIGuildListEntry& ui);
};

/// An invitation to a guild that the player may take or turn down.
class UIGuildInvitation final : public UIInvitationEntry<GuildInvitationData> {
public:
    UILocaleKeySetting formatKeyName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    UILocaleKeySetting formatKeyGuildName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyGuildLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    TextRef uiTextName;
    TextRef uiTextLevel;
    TextRef uiTextGuildName;
    TextRef uiTextGuildLevel;

    /// Lists the actions `OnClickAccept` and `OnClickDecline`.
    void Describe(Engine::Fields& fields) override;

    void OnClickAccept();
    /// Closes at once.
    void OnClickDecline();

private:
    void UpdateData() override;
    int OpenMilliseconds() const override;
};

/// The badge of requests to join the player's guild.
class UIGuildRequestNotification final : public UINotificationBadge {
public:
    void Refresh() override;
};

} // namespace Fenwyr

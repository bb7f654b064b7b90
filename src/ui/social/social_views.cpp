/*
 * Hands the social view classes to the engine's type registry in a single function that keeps no
 * state of its own. Most classes go in as template packs that need no explicit name, while the
 * selection managers follow one at a time, each with its name as a string. A new view belongs in
 * one of these calls, with its header included above.
 */
#include "ui/social/social_views.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "ui/social/faction/ui_faction.hpp"
#include "ui/social/friends/ui_friends.hpp"
#include "ui/social/guild/ui_guild.hpp"
#include "ui/social/guild/ui_guild_create.hpp"
#include "ui/social/guild/ui_guild_icon.hpp"
#include "ui/social/guild/ui_guild_list.hpp"
#include "ui/social/guild/ui_guild_request.hpp"
#include "ui/social/guild/ui_guild_skill_drag_handler.hpp"
#include "ui/social/guild/ui_guild_updaters.hpp"
#include "ui/social/mail/ui_mail.hpp"
#include "ui/social/ui_player_activate_menu.hpp"

namespace Fenwyr {

void InstallSocialViews() {
    Engine::RegisterTypes<UIPlayerActivateMenu, UIFaction>();
    Engine::RegisterTypes<UIMail, UIMailListEntry, UIMailList, UIMailNotification, UISendMail>();
    Engine::RegisterTypes<UIGuildCreate, UIGuildIcon, UIGuildIconUpdater, UIGuildIconEditing, UIGuildMessageUpdater,
                          UIGuildMessage2Updater, UIGuildAutoAcceptRequestUpdater, UIGuildName>();
    Engine::RegisterTypes<UIGuildListEntry, UIGuildList, UIGuildInvitation, UIGuildRequestNotification>();
    Engine::RegisterTypes<UIFindCharacters, UIFriend, UIFriendRequest, UIFriendRequestNotification, UIGuild,
                          UIGuildCharacter, UIGuildMemberRoleSetting, UIGuildRequest, UIGuildSkillDragHandler>();
    // The rows of the friend and request lists.
    Engine::RegisterTypes<UISocialCharacter>();
    Engine::RegisterType<UISocialCharacterSelectionManager>("UISocialCharacterSelectionManager");
    Engine::RegisterType<UIFactionSelectionManager>("UIFactionSelectionManager");
    // UIMailListSelectionManager is only an alias for UISelectionManager<MailListEntry,
    // UIMailListEntry>, so the type itself does not carry that name and it is passed as text.
    // Renaming the alias leaves the string as it was, so the two have to be changed together.
    Engine::RegisterType<UIMailListSelectionManager>("UIMailListSelectionManager");
    Engine::RegisterType<UIGuildIconSelectionManager>("UIGuildIconSelectionManager");
    Engine::RegisterType<UIGuildListSelectionManager>("UIGuildListSelectionManager");
}

} // namespace Fenwyr

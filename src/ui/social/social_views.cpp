#include "ui/social/social_views.hpp"

#include "ui/social/faction/ui_faction.hpp"
#include "ui/social/guild/ui_guild_create.hpp"
#include "ui/social/guild/ui_guild_icon.hpp"
#include "ui/social/guild/ui_guild_list.hpp"
#include "ui/social/guild/ui_guild_updaters.hpp"
#include "ui/social/mail/ui_mail.hpp"
#include "ui/social/ui_player_activate_menu.hpp"

namespace Fenwyr {

void InstallSocialViews() {
    Engine::RegisterTypes<UIPlayerActivateMenu, UIFaction, UIFactionSelectionManager>();
    Engine::RegisterTypes<UIMail, UIMailListEntry, UIMailList, UIMailListSelectionManager, UIMailNotification,
                          UISendMail>();
    Engine::RegisterTypes<UIGuildCreate, UIGuildIcon, UIGuildIconSelectionManager, UIGuildIconUpdater,
                          UIGuildIconEditing>();
    Engine::RegisterTypes<UIGuildMessageUpdater, UIGuildMessage2Updater, UIGuildAutoAcceptRequestUpdater,
                          UIGuildName>();
    Engine::RegisterTypes<UIGuildListEntry, UIGuildListSelectionManager, UIGuildList, UIGuildInvitation,
                          UIGuildRequestNotification>();
}

} // namespace Fenwyr

/*
 * Calls the installers of the interface areas one after another, the framework first and the
 * auction last, so that one call covers them together; it registers nothing itself and passes
 * nothing from one to the next.
 */
#include "ui/module.hpp"

#include "ui/auction/module.hpp"
#include "ui/character/abilities_module.hpp"
#include "ui/character/module.hpp"
#include "ui/framework/module.hpp"
#include "ui/guides/module.hpp"
#include "ui/home/module.hpp"
#include "ui/hud/module.hpp"
#include "ui/items/module.hpp"
#include "ui/items/workshop/module.hpp"
#include "ui/social/groups/module.hpp"
#include "ui/social/social_views.hpp"
#include "ui/story/module.hpp"

namespace Fenwyr {

void InstallUi() {
    InstallUiFramework();
    InstallUiItems();
    InstallUiWorkshopAndShops();
    InstallUiCharacter();
    InstallUiHud();
    InstallUiCharacterAbilities();
    InstallHome();
    InstallGuides();
    InstallSocialGroups();
    InstallStory();
    InstallSocialViews();
    InstallUiAuction();
}

} // namespace Fenwyr

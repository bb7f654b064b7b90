/*
 * Hands the component classes of the guides to the engine's type registration in three lists.
 * PlainRows is a plain struct, not a component, and so has no place in them.
 */
#include "ui/guides/module.hpp"

#include "ui/guides/leave_timers.hpp"
#include "ui/guides/path_drawer.hpp"
#include "ui/guides/ui_auto_play.hpp"
#include "ui/guides/ui_big_map.hpp"
#include "ui/guides/ui_guide.hpp"
#include "ui/guides/ui_info_lists.hpp"
#include "ui/guides/ui_teleportation.hpp"
#include "ui/guides/world_displays.hpp"

namespace Fenwyr {

void InstallGuides() {
    Engine::RegisterTypes<UIAutoPlay, UIBotControl, UILogout>();
    Engine::RegisterTypes<UIGuide, UIItemDropList, UILeaderBoard, UIEventPanel, UIBonusList>();
    Engine::RegisterTypes<UITeleportation, UITeleportItem, UIBigMap, PathDrawer, PrivateShop, Weather>();
}

} // namespace Fenwyr

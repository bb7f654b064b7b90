/*
 * Registers the admin types and adds a hook to the "Awake" of GameInstance, so the commands object
 * is made when a game instance wakes, not during the install.
 */
#include "admin/module.hpp"

#include "admin/bot_instance.hpp"
#include "admin/default_gm_commands.hpp"
#include "admin/ui_gm_panel.hpp"
#include "core/dev_ext_utils.hpp"
#include "engine/assets/content.hpp"
#include "game/game_instance.hpp"

namespace Fenwyr {

void InstallAdmin() {
    Engine::RegisterTypes<DefaultGMCommands, UIGMPanel, BotInstance>();
    DevExtUtils::AddInstanceMethod<GameInstance>("Awake", [](GameInstance& game) {
        // Commands that are already set stay in place.
        if (!game.gmCommands) {
            game.gmCommands = &Engine::Content::Create<DefaultGMCommands>();
        }
    });
}

} // namespace Fenwyr

#include "admin/module.hpp"

#include "admin/default_gm_commands.hpp"
#include "core/dev_ext_utils.hpp"
#include "engine/assets/content.hpp"
#include "game/game_instance.hpp"

namespace Fenwyr {

void InstallAdmin() {
    Engine::RegisterTypes<DefaultGMCommands>();
    DevExtUtils::AddInstanceMethod<GameInstance>("Awake", [](GameInstance& game) {
        if (!game.gmCommands) {
            game.gmCommands = &Engine::Content::Create<DefaultGMCommands>();
        }
    });
}

} // namespace Fenwyr

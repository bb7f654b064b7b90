/*
 * Hooks the game's rules into the engine: it registers their types, attaches two log-writing
 * handlers to the game instance and books the clearing of the game data for shutdown.
 */
#include "game/module.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/scene/frame.hpp"
#include "game/definitions/insignia.hpp"
#include "game/definitions/message_manager.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/definitions/vehicle_type.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"

namespace Fenwyr {
namespace {

// The built-in handlers of two hooks of the game instance: each says in the log that it ran.

void DevExtAwake(GameInstance& /*instance*/) {
    // The instance goes unused, but the parameter stays because the handler is called with it.
    Engine::Log::Info("GameInstance", "[DevExt] GameInstance - Awake");
}

void DevExtLoadedGameData(GameInstance& /*instance*/) {
    Engine::Log::Info("GameInstance", "[DevExt] GameInstance - LoadedGameData");
}

} // namespace

void InstallGameRules() {
    Engine::RegisterTypes<DefaultGameplayRule, DefaultMessageManager, Faction, GameInstance, GuildIcon, NetworkSetting,
                          NewCharacterSetting, PlayerFrame, PlayerIcon, PlayerTitle, SimpleGameplayRule,
                          SocialSystemSetting, VehicleType>();
    // The handlers are attached by name, so the compiler does not notice a misspelt one.
    DevExtUtils::AddInstanceMethod<GameInstance>("Awake", DevExtAwake);
    DevExtUtils::AddInstanceMethod<GameInstance>("LoadedGameData", DevExtLoadedGameData);
    // Only the function's address is handed over here; the data is cleared when the shutdown phase
    // runs.
    Engine::Frame::On(Engine::Phase::Shutdown).Add(&GameRegistry::ClearAllData);
}

} // namespace Fenwyr

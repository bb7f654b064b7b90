/*
 * Sets up the gameplay screen's layer in one call. InstallUiHud first hooks the chat history to
 * incoming messages, then registers the scene, chat, entity plate, loading, duel and trade types
 * with the engine's type registry. It keeps no state of its own and builds no view itself.
 */
#include "ui/hud/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "ui/hud/pairing/ui_dealing.hpp"
#include "ui/hud/pairing/ui_dueling.hpp"
#include "ui/hud/scenes/ui_block_controller.hpp"
#include "ui/hud/scenes/ui_scene_gameplay.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/hud/scenes/ui_scene_loading.hpp"
#include "ui/hud/ui_building_views.hpp"
#include "ui/hud/ui_chat.hpp"
#include "ui/hud/ui_combat_text.hpp"
#include "ui/hud/ui_dead.hpp"
#include "ui/hud/ui_entity_plates.hpp"
#include "ui/hud/ui_game_message_handler.hpp"
#include "ui/hud/ui_hud_readouts.hpp"
#include "ui/hud/ui_rewarding.hpp"

namespace Fenwyr {

void InstallUiHud() {
    // The history is kept from the start, so that the first chat window can show what came before it.
    UIChatHistory::SetOnClientReceiveChatMessage();
    // The types are template arguments, so a new view needs both its include above and an entry in
    // one of these calls.
    Engine::RegisterTypes<UISceneGlobal, UIRewarding, UIGameMessageHandler, UICombatText, UIBlockController>();
    Engine::RegisterTypes<UIBaseGameEntity, UINpcEntity, UIDamageableEntity, UICharacterEntity>();
    Engine::RegisterTypes<UIPlayerCharacterEntityFaction, UIPlayerCharacterEntityGuild>();
    Engine::RegisterTypes<UIChatMessage, UILatestChatMessage, UIChatBubbleManager, UIChatNotification, UIChatHandler>();
    Engine::RegisterTypes<UIInstancedSceneLoading, UISceneLoading, UINetworkSceneLoading,
                          UINetworkSceneLoadingEventsSetup>();
    Engine::RegisterTypes<UINetworkTime, UIMinimapRenderer, UIDueling, UIDuelingRequest>();
    // ButtonsActivatorForUIDealing does nothing without a UIDealing to find through its node, so
    // the two belong together.
    Engine::RegisterTypes<UIDealing, UIDealingRequest, ButtonsActivatorForUIDealing>();
    Engine::RegisterTypes<UISceneGameplay, UIDead, UIPlayingCharacterSigns, UIConstructBuilding, UICurrentBuilding>();
}

} // namespace Fenwyr

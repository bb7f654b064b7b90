/*
 * Shows a private shop's seller name on its label and switches on the weather node that the
 * current map asks for.
 */
#include "ui/guides/world_displays.hpp"

#include "engine/render/markup.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void PrivateShop::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, shopNameText);
}

void PrivateShop::Setup(const std::string& sellerName) {
    _sellerName = sellerName;
    if (shopNameText) {
        shopNameText->text = Engine::Markup::Literal(sellerName);
    }
}

void Weather::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, weather);
}

void Weather::OnStart() {
    const BaseMapInfo* map =
        GameInstance::PlayingCharacterEntity() ? BaseGameNetworkManager::CurrentMapInfo() : nullptr;
    // `weatherType` is an index into the list: with three nodes, 0 to 2 switch one on, while -1 or
    // 3 changes nothing.
    if (map && map->weatherType >= 0 && map->weatherType < std::ssize(weather)) {
        UI::SetActive(weather[map->weatherType], true);
    }
}

} // namespace Fenwyr

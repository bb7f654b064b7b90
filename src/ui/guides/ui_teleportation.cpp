/*
 * Builds a list of maps and shows the details of the chosen one, along with the reason when travel
 * there is refused. Enabling the panel fills the list and chooses a map. A click on an entry runs
 * SelectMap, which keeps the id in selectedMap and rewrites the details; Teleport later sends that
 * id. A change of language repeats both steps, and the panel listens for it only while it is
 * enabled.
 */
#include "ui/guides/ui_teleportation.hpp"

#include "core/scene_utils.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/controls/button.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UITeleportItem::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, teleportButton, mapTitle, mapIcon);
    fields.Action("Teleport", this, &UITeleportItem::Teleport, Engine::Effect::None);
}

void UITeleportItem::OnDestroy() {
    // The listener added in AddEntry captures the panel, so it is let go together with the entry.
    if (teleportButton) {
        teleportButton->onClick.Clear();
    }
}

void UITeleportation::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiTeleportation, teleportButton, uiTeleportItem, content, mapLevel, mapTitle);
    fields.Add("mapDescription", mapDescription, Engine::Effect::None);
    FENWYR_FIELDS(fields, mapDuration, CPRange, mapIcon, ticketIcon, ticketTitle, warpRefusal, categoryTitle,
                  selectedMap);
    fields.Action("SelectMap", this, &UITeleportation::SelectMap);
    fields.Action("Teleport", this, &UITeleportation::Teleport);
}

void UITeleportation::OnEnable() {
    const std::vector<const BaseMapInfo*> maps = FillList();
    if (maps.empty()) {
        selectedMap.clear();
        UI::SetActive(uiTeleportation, false);
    } else {
        // FillList answers the maps of all categories, so the first choice is the map with the
        // lowest level overall, even if it has no entry in the list.
        SelectMap(maps.front()->Id());
    }
    // Removing before adding keeps the handler registered once, even if an earlier registration is
    // still there.
    LanguageManager::OnLanguageChangedEvent.Remove(this, &UITeleportation::RefreshTexts);
    LanguageManager::OnLanguageChangedEvent.Add(this, &UITeleportation::RefreshTexts);
}

void UITeleportation::OnDisable() {
    LanguageManager::OnLanguageChangedEvent.Remove(this, &UITeleportation::RefreshTexts);
}

std::vector<const BaseMapInfo*> UITeleportation::FillList() {
    std::vector<const BaseMapInfo*> maps;
    for (const auto& [id, map] : GameInstance::MapInfos) {
        if (map) {
            maps.push_back(map);
        }
    }
    // The sort is stable, so maps of equal level keep their order from MapInfos: levels 10, 1, 10
    // become 1 and then the two tens as they stood.
    std::ranges::stable_sort(maps, {}, [](const BaseMapInfo* map) { return map->requirement.level; });

    // Old entries go first, because a change of language fills the same container again and would
    // otherwise double the list.
    if (content) {
        GenericUtils::RemoveChildren(content);
    }
    for (const BaseMapInfo* map : maps) {
        if (map->category == categoryTitle) {
            AddEntry(*map);
        }
    }
    return maps;
}

void UITeleportation::RefreshTexts() {
    // The list is written anew in the new language, and the chosen map stays chosen.
    FillList();
    if (!selectedMap.empty()) {
        SelectMap(selectedMap);
    }
}

void UITeleportation::AddEntry(const BaseMapInfo& map) {
    if (!uiTeleportItem || !content) {
        return;
    }
    const UITeleportItem& entry = Instantiate(*uiTeleportItem, {.parent = content});
    // The copy is switched on explicitly, so the template itself may be kept inactive in the
    // layout.
    entry.GetNode().SetActive(true);
    UI::SetText(entry.mapTitle, map.Title());
    if (entry.teleportButton) {
        // The id is copied into the listener, which runs long after this call and its parameter
        // have ended.
        entry.teleportButton->onClick.Add(this, [this, id = map.Id()] { SelectMap(id); });
    }
}

void UITeleportation::SelectMap(const std::string& mapId) {
    selectedMap = mapId;
    UI::SetActive(uiTeleportation, true);
    const BaseMapInfo* map = GameInstance::MapInfos.ValueOr(mapId);
    if (!map) {
        return;
    }
    const ItemRequirement& requirement = map->requirement;
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // The warp goes to the map's respawn point, as the server chooses it.
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    UITextKeys refusal = UITextKeys::NONE;
    // HasRequirement writes its reason into refusal. If it fails without one, NONE has to be
    // replaced, since NONE means below that travel is allowed and would enable the button.
    if (player && !requirement.HasRequirement(player, refusal)) {
        refusal = refusal == UITextKeys::NONE ? UITextKeys::UI_ERROR_NOT_ALLOWED : refusal;
    } else {
        // The manager is asked only once the map's own requirements are met, so those take
        // precedence as the reason shown. Without a player or a manager there is no refusal to
        // show.
        refusal = player && manager ? manager->WarpToMapRefusal(*player, map->GetRespawnPoint(*player).mapName)
                                    : UITextKeys::NONE;
    }
    // The player is tested again because refusal is also NONE when there is none; the button then
    // stays off without a reason.
    UI::SetInteractable(teleportButton, player && refusal == UITextKeys::NONE);
    // A greyed button says why; a level that is short is named.
    const bool levelShort =
        player && refusal == UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL && player->Level() < requirement.level;
    // For a map of level 30 and a player of level 12 this reads "You need level 30 to travel
    // there; you are level 12." Other refusals show the text of their own key.
    UI::SetTextIf(refusal != UITextKeys::NONE, warpRefusal,
                  levelShort ? Shown::Format(LanguageManager::GetText("UI_TELEPORT_FORMAT_NEEDS_LEVEL",
                                                                      "You need level {0} to travel there; "
                                                                      "you are level {1}."),
                                             requirement.level, player->Level())
                             : LanguageManager::GetText(refusal));
    UI::SetText(mapTitle, map->Title());
    // A map that asks for no level or combat power says nothing of them, as it says nothing of a time limit it lacks.
    UI::SetTextIf(requirement.level > 0, mapLevel,
                  Shown::Format(LanguageManager::GetText("UI_TELEPORT_FORMAT_LEVEL", "Level: {0}"), requirement.level));
    // One of the two values is enough to show the line: a minimum of 0 with 500 suggested reads
    // "CP: 0 - 500".
    UI::SetTextIf(map->minimumCP > 0 || map->suggestedCP > 0, CPRange,
                  Shown::Format(LanguageManager::GetText("UI_TELEPORT_FORMAT_CP", "CP: {0:N0} - {1:N0}"),
                                map->minimumCP, map->suggestedCP));
    UI::SetTextIf(
        map->mapTime > 0, mapDuration,
        Shown::Format(LanguageManager::GetText("UI_TELEPORT_FORMAT_DURATION", "Duration: {0} minutes"), map->mapTime));
    UI::SetIcon(mapIcon, map);

    // Only the first required item is shown as the ticket. Its entry may hold no item, so the
    // title is read only after a null test.
    const BaseItem* ticket = requirement.requiredItems.empty() ? nullptr : requirement.requiredItems.front().item;
    UI::SetTextIf(ticket != nullptr, ticketTitle, ticket ? ticket->Title() : "");
    UI::SetIcon(ticketIcon, ticket);
}

// Sends only the id that SelectMap stored. Without a playing character nothing is sent, and no
// warning is logged for that case.
void UITeleportation::Teleport() {
    if (selectedMap.empty()) {
        Engine::Log::Warning("UITeleportation", "No map selected for teleportation.");
    } else if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->CallCmdWarp(selectedMap);
    }
}

} // namespace Fenwyr

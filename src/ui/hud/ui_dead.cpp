/*
 * Runs the death screen and, apart from it, a small component that switches objects on a character
 * panel. Enabling the screen locks both respawn buttons, sets the clock to zero and works out
 * which map to name. The per-frame update then counts down and unlocks the buttons, while the late
 * update only looks after the drawing order among siblings.
 */
#include "ui/hud/ui_dead.hpp"

#include "core/behaviours/system_behaviours.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/widgets/controls/button.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/framework/views/ui_window.hpp"

#include <algorithm>
#include <vector>

namespace Fenwyr {
namespace {

constexpr float kRespawnDelay = 10.0f;

void SetButtonsInteractable(Engine::Button* here, Engine::Button* town, bool isInteractable) {
    UI::SetInteractable(here, isInteractable);
    UI::SetInteractable(town, isInteractable);
}

} // namespace

void UIDead::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, leftTimeText, respawnHereButton, respawnAtTownButton, vibration, animation, respawnMapText,
                  formatKeyRespawnMap, respawnHereObjects);
    fields.Action("RespawnHere", this, &UIDead::RespawnHere);
}

void UIDead::RespawnHere() {
    // Raises the button's own click event, so the respawn is done by whatever listens to the
    // button and not by this class.
    if (Engine::Button* button = respawnHereButton) {
        button->SetInteractable(true);
        button->onClick.Raise();
    }
}

void UIDead::OnEnable() {
    // The screen is reused for later deaths, and the last countdown left the buttons unlocked, so
    // they are locked again here and the clock restarts.
    SetButtonsInteractable(respawnHereButton, respawnAtTownButton, false);
    if (PlatformSpecificVibration* shaker = vibration) {
        shaker->Vibrate();
    }
    UI::SetActive(animation, true);
    _time = 0;
    // Both respawns of such a map lead to the map that it names, or, for one whom no warp takes there, such as a guest
    // who follows the host, to this map's entrance.
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    const BaseMapInfo* rise = map ? map->respawnMap : nullptr;
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // Falling back to the current map keeps `rise` set, so its title is shown and the objects
    // about rising on the spot stay hidden. Without a manager or a player the question cannot be
    // asked, and the named map stands.
    if (rise && manager && player && !manager->CanWarpToMap(*player, rise->Id())) {
        rise = map;
    }
    UI::SetFormatIf(rise != nullptr, respawnMapText, formatKeyRespawnMap, rise ? rise->Title() : "");
    UI::SetActive(respawnHereObjects, rise == nullptr);
}

void UIDead::Update() {
    _time += Engine::Time::DeltaTime();
    if (_time < kRespawnDelay) {
        // The cast drops the fraction: at 3.2 seconds 6.8 are left and "6" is shown, and during
        // the last second the text reads "0".
        UI::SetText(leftTimeText, std::to_string(static_cast<int>(kRespawnDelay - _time)));
        return;
    }
    UI::SetText(leftTimeText, "");
    UI::SetActive(animation, false);
    SetButtonsInteractable(respawnHereButton, respawnAtTownButton, true);
}

void UIDead::LateUpdate() {
    // Windows bring themselves to the front as they open; one that opened above this screen goes back under it.
    Engine::Node& self = GetNode();
    const Engine::Node* parent = self.Parent();
    if (!parent) {
        return;
    }
    const std::vector<Engine::Node*> siblings = parent->Children();
    const auto after = std::find(siblings.begin(), siblings.end(), &self);
    // Only siblings after this node are looked at, as they are drawn above it. The check for the
    // end keeps `after + 1` from stepping past the list.
    const bool isCovered =
        std::any_of(after == siblings.end() ? after : after + 1, siblings.end(),
                    [](const Engine::Node* above) { return above->IsActive() && above->FindComponent<UIWindow>(); });
    if (isCovered) {
        self.SetAsLastSibling();
    }
}

void UIPlayingCharacterSigns::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacter, isPlayingCharacterObjects, isNotPlayingCharacterObjects);
}

void UIPlayingCharacterSigns::Update() {
    const IPlayerCharacterData* playing = GameInstance::PlayingCharacter();
    const ICharacterData* shown = uiCharacter ? uiCharacter->Data().Get() : nullptr;
    // Compares ids, not pointers, so two objects that stand for the same character match. A panel
    // without a character counts as not the player's own.
    const bool isOwn = playing && shown && shown->Id() == playing->Id();
    UI::Switch(isOwn, isPlayingCharacterObjects, isNotPlayingCharacterObjects);
}

} // namespace Fenwyr

/*
 * Builds the shooter scene and hands tests a character, its controller and a way to arm it.
 * `EnterShootingRange` comes first, since it prepares the game, loads the start scene, waits for
 * home and only then enters play with a new Marksman.
 */
#include "support/game/shooting_range.hpp"

#include "characters/new_character.hpp"
#include "control/shooter/shooter_player_character_controller.hpp"
#include "core/generic_utils.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/play.hpp"

#include <deque>

namespace Fenwyr::Testing {

BasePlayerCharacterEntity& EnterShootingRange() {
    // A deque leaves references to its elements valid as it grows at the end, so characters from
    // earlier calls stay usable.
    static std::deque<PlayerCharacterData> s_characters;

    PrepareGame({.contentFolder = Engine::Files::Join(Engine::Application::ProgramFolder(), "samplers/shooter")});
    (void)Engine::Content::LoadScene("start");
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; });
    PlayerCharacterData& marksman = s_characters.emplace_back();
    marksman.SetId(GenericUtils::GetUniqueId());
    SetNewPlayerCharacterData(marksman, "Marksman", IdOf("Marksman"),
                              Engine::NetworkIdentity::HashOf("templates/shooter"), 0);
    return PlayAlone(marksman);
}

ShooterPlayerCharacterController& Shooter() {
    // The cast gives null both when no controller exists and when it is of another class.
    auto* controller = dynamic_cast<ShooterPlayerCharacterController*>(BasePlayerCharacterController::Singleton());
    if (!controller) {
        throw std::runtime_error("There is no shooter controller");
    }
    return *controller;
}

void Wield(BaseCharacterEntity& character, std::string_view weapon, std::string_view ammo, int rounds) {
    CharacterItem item = CharacterItem::Create(IdOf(weapon));
    // Empty ammunition becomes id 0 instead of being looked up.
    item.ammoDataId = ammo.empty() ? 0 : IdOf(ammo);
    item.ammo = rounds;
    character.SetEquipWeapons({.rightHand = item});
    StepFrames(2);
}

} // namespace Fenwyr::Testing

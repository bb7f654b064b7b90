/*
 * Puts a character in town with the screens under test shown over it, then finds nodes, reads
 * labels and saves pictures there. EnterWith has to run first, because it sets the _screen that
 * NodeNamed, TextOf and SavePictures go through. Learn and StandBeyondTheSafeArea work on the
 * character from Me() instead and touch no screen.
 */
#include "player_screens.hpp"

#include "core/text/language_manager.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"

namespace Fenwyr::Testing {

BasePlayerCharacterEntity& PlayerScreens::EnterWith(const std::string& children, std::string_view className) {
    BasePlayerCharacterEntity& hero = EnterTown(className);
    _screen = &ShowScreen(children);
    StepFrames(2);
    return hero;
}

Engine::Node& PlayerScreens::NodeNamed(std::string_view name) const {
    Engine::Node* node = _screen->FindDescendant(name);
    // The gameplay screen is searched only when the shown screens have no such node, so a name
    // found in both means the shown one.
    if (Engine::Node* gameplay = node ? nullptr : FindWidget("Gameplay")) {
        node = gameplay->FindDescendant(name);
    }
    if (!node) {
        throw std::runtime_error("no node " + std::string(name));
    }
    return *node;
}

std::string PlayerScreens::TextOf(std::string_view name) const {
    const auto* label = NodeNamed(name).FindComponent<Engine::Label>();
    // A node without a label gives an empty text, while a missing node throws in NodeNamed.
    return label ? label->GetText() : std::string();
}

void PlayerScreens::SavePictures(std::string_view name) const {
    // Frames run while the screen is inactive, so that it really closes before it opens in the new
    // language.
    const auto reopen = [this] {
        _screen->SetActive(false);
        StepFrames(1);
        _screen->SetActive(true);
        StepFrames(2);
    };
    StepFrames(2);
    SavePicture(std::string(name) + "_en");
    LanguageManager::ChangeLanguage("TR");
    reopen();
    SavePicture(std::string(name) + "_tr");
    // Whatever the language was before, the test goes on in English.
    LanguageManager::ChangeLanguage("ENG");
    reopen();
}

void PlayerScreens::Learn(std::string_view skill, int level) {
    const BaseSkill& data = *GameInstance::Skills.ValueOr(IdOf(skill));
    BasePlayerCharacterEntity& hero = Me();
    const int index = IndexOfSkill(hero, data.DataId());
    if (index >= 0) {
        // A skill already learnt is replaced in its place, so learning it twice leaves one entry
        // with the later level.
        hero.Skills().Set(index, CharacterSkill::Create(data, level));
    } else {
        hero.Skills().Add(CharacterSkill::Create(data, level));
    }
    StepFrames(2);
}

void PlayerScreens::StandBeyondTheSafeArea() {
    Me().Teleport({0, 0, -40}, Math::kIdentity, false);
    WaitUntil([] { return !Me().IsInSafeArea(); }, 2);
}

} // namespace Fenwyr::Testing

#pragma once

#include "engine/assets/content.hpp"
#include "game/game_instance.hpp"
#include "records/character/player_character_data.hpp"
#include "ui/framework/framework_fixture.hpp"

#include <string_view>

namespace Fenwyr::Testing {

/// Shows the views of a character, filled with the starter game's definitions.
class CharacterViewTest : public FrameworkTest {
protected:
    void SetUp() override;

    /// The starter game's definition of this name.
    template <typename T>
    static T& Data(std::string_view name) {
        return *Engine::Content::Find<T>(name);
    }

    std::string TextOf(std::string_view name) const { return Get<TextWrapper>(name).GetText(); }

    /// Plays without an entity.
    PlayerCharacterData player;
};

} // namespace Fenwyr::Testing

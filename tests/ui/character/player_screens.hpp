#pragma once

#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Fenwyr::Testing {

/// The starter game with a new character in town, and the character's own screens shown over it.
class PlayerScreens : public testing::Test {
protected:
    /// Enters the town, whose gameplay screen holds the hotkey bar, and shows these nodes, written as the inside of a
    /// JSON list.
    BasePlayerCharacterEntity& EnterWith(const std::string& children, std::string_view className = "Warrior");

    /// In the shown screens, else in the gameplay screen. Also finds what is hidden.
    Engine::Node& NodeNamed(std::string_view name) const;
    template <typename T>
    T& Get(std::string_view name) const {
        return *NodeNamed(name).FindComponent<T>();
    }
    bool IsShown(std::string_view name) const { return NodeNamed(name).IsActive(); }
    std::string TextOf(std::string_view name) const;

    /// Saves "NAME_en" and "NAME_tr"; the screens are opened again in Turkish, as a player would after switching.
    void SavePictures(std::string_view name) const;
    /// Gives the character a learnt skill at this level.
    static void Learn(std::string_view skill, int level);
    /// Stands the character in the town beyond its safe area, where an attack skill may be used.
    static void StandBeyondTheSafeArea();

private:
    Engine::Node* _screen = nullptr;
};

} // namespace Fenwyr::Testing

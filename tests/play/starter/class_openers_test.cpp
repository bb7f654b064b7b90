#include "engine/input/key_code.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

/// Puts the class's first skill on the bar from the skill window and casts it at a hopper in front: the hopper loses
/// life, or the wounded caster gains it.
void CastTheOpener(const char* className, const char* skill, bool heals) {
    EnterTown(className);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PressKey(KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") && FindWidget("HotkeyBar/Hotkey1"); }, 2);
    Drag(skill, "HotkeyBar/Hotkey1");
    PressKey(KeyCode::Escape);
    PassTime(0.3f);

    auto& hopper = Spawn("templates/monsters/cockle_hopper", hero.Position() + hero.GetNode().Forward() * 1.5f);
    hero.SetTargetEntity(&hopper);
    if (heals) {
        hero.SetCurrentHp(hero.MaxHp() / 2);
    }
    const int heroHp = hero.CurrentHp();
    const int hopperHp = hopper.CurrentHp();
    PassTime(0.2f);
    PressKey(KeyCode::Digit1);
    WaitUntil([&] { return heals ? hero.CurrentHp() > heroHp + 20 : hopper.CurrentHp() < hopperHp; }, 6);
    PassTime(0.4f);
    SavePicture(std::string("class_opener_") + className);
}

// Each class's opening skill answers from the bar at level 1, before any point is spent on it.
TEST(ClassOpeners, Sura) {
    CastTheOpener("Sura", "Wickburst", false);
}
TEST(ClassOpeners, Ninja) {
    CastTheOpener("Ninja", "Urchin Prick", false);
}
TEST(ClassOpeners, Shaman) {
    CastTheOpener("Shaman", "Sweetwater", true);
}

} // namespace
} // namespace Fenwyr

#include "engine/input/key_code.hpp"
#include "engine/widgets/controls/button.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

TEST(GameplayScreen, EnteringTheTownShowsTheScreen) {
    EnterTown("Warrior");
    PassTime(1);
    SavePicture("gameplay_town");
    EXPECT_NE(FindWidget("Gameplay"), nullptr);
}

TEST(GameplayScreen, ALineTypedInTheChatIsSentAndShownAsWritten) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    PassTime(1);
    const Vector3 start = hero.Position();
    PressKey(KeyCode::Return);
    // Typing moves nobody: these are walking keys.
    Type("wasd <color=red>not red</color> çğüşöı");
    PassTime(0.5f);
    SavePicture("gameplay_chat_typing");
    PressKey(KeyCode::Return);
    WaitUntil([] { return ShowsText("wasd <color=red>not red</color> çğüşöı"); }, 5);
    SavePicture("gameplay_chat_line");
    EXPECT_LT(Math::Distance(start, hero.Position()), 0.01f);
}

TEST(GameplayScreen, ADeathOffersBothRespawnsAfterTenSeconds) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    PassTime(2);
    const BaseMonsterCharacterEntity& foe = Spawn("templates/monsters/silt_nipper", hero.Position() + Vector3(0, 0, 2));
    DamageHit hit{.fromPosition = foe.Position(),
                  .instigator = foe.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
    hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {100000, 100000};
    for (int swing = 0; swing < 20 && !hero.IsDead(); ++swing) {
        hero.ApplyDamage(hit);
        PassTime(0.1f);
    }
    ASSERT_TRUE(hero.IsDead());
    WaitUntil([] { return ShowsText("You have fallen"); }, 5);
    const auto buttonsWork = [] {
        return WidgetNamed("Respawn here").FindComponent<Engine::Button>()->IsInteractable() &&
               WidgetNamed("Respawn in town").FindComponent<Engine::Button>()->IsInteractable();
    };
    PassTime(2);
    SavePicture("gameplay_dead");
    EXPECT_TRUE(ShowsText("7"));
    EXPECT_FALSE(buttonsWork());
    PassTime(8.2f);
    EXPECT_TRUE(buttonsWork());
    Click("Respawn in town");
    WaitUntil([&] { return !Me().IsDead(); }, 10);
    PassTime(0.5f);
    EXPECT_FALSE(ShowsText("You have fallen"));
}

} // namespace
} // namespace Fenwyr

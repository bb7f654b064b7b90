#include "core/text/language_manager.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

TEST(AutoPlayPanel, TheSwitchesSetTheCharactersAutomation) {
    EnterTown("Ninja");
    ShowScreen(R"({"template": "screens/guides/auto_play", "active": true})");
    Click("Hunt");
    EXPECT_TRUE(Me().autoAttack);
    Click("Hunt");
    EXPECT_FALSE(Me().autoAttack);
    Click("Potions");
    EXPECT_TRUE(Me().useAutoPotion);
    EXPECT_FALSE(Me().useAutoElixir);
    Click("PickUp");
    EXPECT_TRUE(Me().autoPickUp);
    Click("PickUp");
    EXPECT_FALSE(Me().autoPickUp);
    SavePicture("guides_auto_play");

    LanguageManager::ChangeLanguage("TR");
    PassTime(0.2f);
    SavePicture("guides_auto_play_turkish");
}

// With "Gain experience" switched off a kill brings nothing, and switched on again it does.
TEST(AutoPlayPanel, WithoutExperienceAKillRaisesNothingUntilItIsSwitchedOnAgain) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja");
    ShowScreen(R"({"template": "screens/guides/auto_play", "active": true})");
    const auto kill = [&] {
        auto& foe =
            Spawn<BaseMonsterCharacterEntity>("templates/monsters/dab_waddler", hero.Position() + Vector3(0, 0, 30));
        DamageHit hit{.fromPosition = hero.Position(),
                      .instigator = hero.GetInfo(),
                      .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
        hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {100000, 100000};
        foe.ApplyDamage(hit);
        WaitUntil([&] { return foe.IsDead(); }, 2);
        PassTime(0.5f);
    };
    const int exp = hero.Exp();
    const int level = hero.Level();
    Click("AutoPlay/Exp");
    PassTime(0.2f);
    kill();
    EXPECT_EQ(hero.Exp(), exp);
    EXPECT_EQ(hero.Level(), level);

    Click("AutoPlay/Exp");
    PassTime(0.2f);
    kill();
    EXPECT_TRUE(hero.Exp() > exp || hero.Level() > level);
}

} // namespace
} // namespace Fenwyr::Testing

#include "control/base_player_character_controller.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

// The touch Target button among a stone of the shoals and the Nippers that it shakes loose.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr Vector3 kNearStone(-48, 0, 46);
/// Seven metres from the stone, well within the Target button's reach.
constexpr Vector3 kAsideFromTheStone(-43, 0, 41);

std::vector<BaseMonsterCharacterEntity*> NippersOn(const BasePlayerCharacterEntity& hero) {
    std::vector<BaseMonsterCharacterEntity*> nippers;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (monster->IsSummoned() && !monster->IsDead() && monster->GetTargetEntity() == &hero) {
            nippers.push_back(monster);
        }
    }
    return nippers;
}

std::string Named(const BaseGameEntity* entity) {
    const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(entity);
    return monster ? fmt::format("{} {:.1f} m away", monster->characterDatabase->defaultTitle,
                                 Math::Distance(monster->Position(), Me().Position()))
                   : "nothing";
}

// A Warrior who has chosen the stone and struck it until it shook Nippers loose stands back from it; the Nippers follow
// and bite. A tap on Target then chooses a Nipper, the next tap another one, and the Attack button strikes the one
// chosen: the stone, behind them, comes only after the Nippers.
TEST(TouchTarget, TapsChooseTheNippersThatBiteBeforeTheStoneBehindThem) {
    BasePlayerCharacterEntity& town = EnterTown("Warrior", Options{.usesTouch = true});
    while (town.Level() < 17) {
        town.RewardExp(GetNextLevelExp(town) - town.Exp(), 1.0f, RewardGivenType::Quest, 1, 1);
        PassTime(0.1f);
    }
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", kAsideFromTheStone);
    PassTime(2);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        SlowFrames slow(framesPerSecond);
        const auto isTheStone = [](const BaseGameEntity* entity) {
            return entity && Math::Distance(entity->Position(), kNearStone) < 1;
        };
        for (int tap = 0; tap < 6 && !isTheStone(Controller().SelectedGameEntity()); ++tap) {
            QuickTap("Actions/Target");
            PassTime(0.5f);
        }
        const BaseGameEntity* stone = Controller().SelectedGameEntity();
        ASSERT_TRUE(isTheStone(stone)) << Named(stone);
        PutFinger("Actions/Attack");
        WaitUntil([&] { return NippersOn(hero).size() >= 2; }, 40);
        LiftFinger();
        hero.Teleport(kAsideFromTheStone, {}, false);
        PassTime(2);
        ASSERT_EQ(Controller().SelectedGameEntity(), stone);

        std::vector<const BaseGameEntity*> chosen;
        for (int tap = 0; tap < 2; ++tap) {
            QuickTap("Actions/Target");
            PassTime(0.3f);
            const BaseGameEntity* foe = Controller().SelectedGameEntity();
            const std::vector<BaseMonsterCharacterEntity*> nippers = NippersOn(hero);
            EXPECT_TRUE(std::ranges::find(nippers, foe) != nippers.end()) << "tap " << tap << ": " << Named(foe);
            EXPECT_TRUE(std::ranges::find(chosen, foe) == chosen.end()) << "tap " << tap << ": " << Named(foe);
            chosen.push_back(foe);
        }
        auto* bitten = dynamic_cast<BaseMonsterCharacterEntity*>(Controller().SelectedGameEntity());
        ASSERT_TRUE(bitten);
        const int hp = bitten->CurrentHp();
        PutFinger("Actions/Attack");
        WaitUntil([&] { return bitten->IsDead() || bitten->CurrentHp() < hp; }, 5.0f);
        LiftFinger();
        hero.SetCurrentHp(hero.MaxHp());
    }
}

} // namespace
} // namespace Fenwyr

#include "control/base_player_character_controller.hpp"
#include "engine/base/math/random.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// What falls from a foe felled in the middle of a fight, on a phone.

namespace Fenwyr {
namespace {

using namespace Testing;

/// Beside the three Wrack Snippers nearest the way in, which come to each other's help.
constexpr Vector3 kBySnippers(36, 0, 44);
/// Nearer than this, a Snipper bites.
constexpr float kBitingDistance = 2.5f;

std::vector<BaseMonsterCharacterEntity*> BitingAt(const BasePlayerCharacterEntity& hero) {
    std::vector<BaseMonsterCharacterEntity*> biting;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (!monster->IsDead() && monster->GetTargetEntity() == &hero &&
            Math::Distance(monster->Position(), hero.Position()) < kBitingDistance) {
            biting.push_back(monster);
        }
    }
    return biting;
}

bool ShowsTheGround() {
    return FindWidget("PickUp/Buttons/Take") != nullptr;
}

class LootInAFight : public testing::TestWithParam<float> {
protected:
    /// A Shaman on a phone fells a Snipper while two more bite, and every drop of its table falls at her feet. Gives
    /// those that still bite.
    std::vector<BaseMonsterCharacterEntity*> FellOneWhileTwoBite() {
        BasePlayerCharacterEntity& town = EnterTown("Shaman", Options{.usesTouch = true});
        town.SetLevel(8);
        BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", kBySnippers);
        PassTime(2);
        _slow.emplace(GetParam());
        QuickTap("Actions/Target");
        PutFinger("Actions/Attack");
        WaitUntil([&] { return BitingAt(hero).size() >= 2; }, 20);
        LiftFinger();
        hero.SetCurrentHp(hero.MaxHp());

        BaseMonsterCharacterEntity* felled = BitingAt(hero).front();
        for (int tap = 0; tap < 6 && Controller().SelectedGameEntity() != felled; ++tap) {
            QuickTap("Actions/Target");
            PassTime(0.3f);
        }
        EXPECT_EQ(Controller().SelectedGameEntity(), felled);
        felled->SetCurrentHp(1);
        Engine::Random::SetSource([] { return 0.1; });
        QuickTap("Actions/Attack");
        WaitUntil([&] { return felled->IsDead(); }, 5);
        Engine::Random::SetSource({});
        WaitUntil([] { return FindWidget("Actions/PickUpButton") != nullptr; }, 5);
        PassTime(1);
        EXPECT_FALSE(ShowsTheGround());
        return BitingAt(hero);
    }

private:
    std::optional<SlowFrames> _slow;
};

// The list of what lies on the ground stays shut, so that nothing covers the foes, and the next tap on Attack strikes
// the next Snipper; a tap on Pick up opens the list.
TEST_P(LootInAFight, ATapOnAttackAfterAKillStrikesTheNextFoeAndOpensNothing) {
    const std::vector<BaseMonsterCharacterEntity*> biting = FellOneWhileTwoBite();
    ASSERT_FALSE(biting.empty());
    std::vector<int> hp;
    std::ranges::transform(biting, std::back_inserter(hp), &BaseMonsterCharacterEntity::CurrentHp);
    QuickTap("Actions/Attack");
    WaitUntil(
        [&] {
            for (std::size_t index = 0; index < biting.size(); ++index) {
                if (biting[index]->CurrentHp() < hp[index]) {
                    return true;
                }
            }
            return false;
        },
        5);
    EXPECT_FALSE(ShowsTheGround());

    QuickTap("Actions/PickUpButton");
    WaitUntil(ShowsTheGround, 2);
}

// Once the last Snipper that bites has fallen, the list opens by itself.
TEST_P(LootInAFight, TheListOpensOnceTheFightIsOver) {
    const std::vector<BaseMonsterCharacterEntity*> biting = FellOneWhileTwoBite();
    PutFinger("Actions/Attack");
    for (BaseMonsterCharacterEntity* foe : biting) {
        foe->SetCurrentHp(1);
        WaitUntil([&] { return foe->IsDead(); }, 10);
        if (foe != biting.back()) {
            EXPECT_FALSE(ShowsTheGround());
        }
    }
    LiftFinger();
    WaitUntil(ShowsTheGround, 3);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, LootInAFight, testing::Values(5.0f, 15.0f),
                         [](const auto& info) { return fmt::format("At{}", static_cast<int>(info.param)); });

} // namespace
} // namespace Fenwyr

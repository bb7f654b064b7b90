#include "control/base_player_character_controller.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/math/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// What falls from a foe felled in the middle of a fight, on a phone and by the keyboard.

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

struct Hands {
    const char* name;
    bool usesTouch;
};

/// A Warrior fights the Snippers by the attack key F or the touch Attack button, at 8 frames a second, as a loaded
/// machine draws them.
class LootAfterAKill : public testing::TestWithParam<Hands> {
protected:
    void HoldAttack() {
        if (GetParam().usesTouch) {
            PutFinger("Actions/Attack");
        } else {
            HoldKey(Engine::KeyCode::F);
        }
    }

    void LetGoOfAttack() {
        if (GetParam().usesTouch) {
            LiftFinger();
        } else {
            ReleaseKey(Engine::KeyCode::F);
        }
    }

    void TapAttack() {
        if (GetParam().usesTouch) {
            QuickTap("Actions/Attack");
        } else {
            QuickPress(Engine::KeyCode::F);
        }
    }

    void AskToPickUp() {
        if (GetParam().usesTouch) {
            QuickTap("Actions/PickUpButton");
        } else {
            QuickPress(Engine::KeyCode::Z);
        }
    }

    /// The foe's blows fell the player, and the window of the fallen shows.
    void FallTo(BaseMonsterCharacterEntity& foe) {
        hero->SetCurrentHp(1);
        // A blow may miss.
        for (int blow = 0; blow < 20 && !hero->IsDead(); ++blow) {
            Strike(foe, *hero, 100);
        }
        WaitUntil([] { return ShowsText("You have fallen"); }, 5);
    }

    /// Strikes until the foe has fallen, and lets go at once.
    void Fell(BaseMonsterCharacterEntity& foe) {
        foe.SetCurrentHp(1);
        HoldAttack();
        WaitUntil([&] { return foe.IsDead(); }, 10);
        LetGoOfAttack();
    }

    /// The Warrior fells the Snipper he strikes while at least one more bites, and every drop of its table falls at
    /// his feet. Gives those that still bite.
    std::vector<BaseMonsterCharacterEntity*> FellOneWhileAnotherBites() {
        BasePlayerCharacterEntity& town = EnterTown("Warrior", Options{.usesTouch = GetParam().usesTouch});
        town.SetLevel(8);
        hero = &TravelTo("Wrackweed Shoals", kBySnippers);
        PassTime(2);
        _slow.emplace(8.0f);
        if (GetParam().usesTouch) {
            QuickTap("Actions/Target");
        }
        HoldAttack();
        WaitUntil([&] { return BitingAt(*hero).size() >= 2; }, 20);
        LetGoOfAttack();
        hero->SetCurrentHp(hero->MaxHp());

        auto* felled = dynamic_cast<BaseMonsterCharacterEntity*>(Controller().TargetGameEntity());
        EXPECT_TRUE(felled && !felled->IsDead());
        if (!felled) {
            felled = BitingAt(*hero).front();
        }
        Engine::Random::SetSource([] { return 0.1; });
        Fell(*felled);
        Engine::Random::SetSource({});
        WaitUntil([&] { return LootAtHand(); }, 5);
        PassTime(1);
        EXPECT_FALSE(ShowsTheGround());
        std::vector<BaseMonsterCharacterEntity*> biting = BitingAt(*hero);
        std::erase(biting, felled);
        return biting;
    }

    bool LootAtHand() const {
        return std::ranges::any_of(Engine::Scenes::FindAll<ItemDropEntity>(), [this](const ItemDropEntity* drop) {
            return Math::Distance(drop->Position(), hero->Position()) < 2;
        });
    }

    BasePlayerCharacterEntity* hero = nullptr;

private:
    std::optional<SlowFrames> _slow;
};

// The last Snipper that bites falls just as another walks up. The player strikes on at the newcomer: the list of what
// lies on the ground stays shut over that fight too, and opens by itself once the newcomer has fallen. A Snipper that
// turns on the player then takes the list away again.
TEST_P(LootAfterAKill, TheListWaitsForEveryFoeThatStillFights) {
    const std::vector<BaseMonsterCharacterEntity*> biting = FellOneWhileAnotherBites();
    ASSERT_FALSE(biting.empty());
    for (BaseMonsterCharacterEntity* foe : biting) {
        hero->SetCurrentHp(hero->MaxHp());
        Fell(*foe);
    }
    auto& newcomer = Spawn("templates/monsters/wrack_snipper", hero->Position() + Vector3(2, 0, 0));
    PassTime(0.5f);
    HoldAttack();
    EXPECT_FALSE(HoldsWithin(ShowsTheGround, 2)) << "the list opened over the fight with the newcomer";
    // A list that had opened at once would end the wait above at once: the blow is waited for on its own.
    EXPECT_TRUE(HoldsWithin([&] { return newcomer.CurrentHp() < newcomer.MaxHp(); }, 2))
        << "the Warrior never struck the newcomer";
    LetGoOfAttack();
    Fell(newcomer);
    WaitUntil(ShowsTheGround, 4);

    // The list that opened by itself goes again when a Snipper turns on the player, and Attack strikes it.
    auto& another = Spawn("templates/monsters/wrack_snipper", hero->Position() + Vector3(0, 0, 2));
    another.SetAttackTarget(hero);
    WaitUntil([] { return !ShowsTheGround(); }, 3);
    HoldAttack();
    WaitUntil([&] { return another.CurrentHp() < another.MaxHp(); }, 5);
    LetGoOfAttack();
}

// The last Snipper that bites falls, and the player goes on pressing Attack, with no foe left within its reach. The
// list of what lies on the ground does not open under those presses, which are still the fight's, nor over the Attack
// button; it opens once they have stopped for a moment.
TEST_P(LootAfterAKill, PressesOnAttackAfterTheLastKillHoldTheListBack) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    const std::vector<BaseMonsterCharacterEntity*> biting = FellOneWhileAnotherBites();
    for (BaseMonsterCharacterEntity* foe : biting) {
        hero->SetCurrentHp(hero->MaxHp());
        Fell(*foe);
    }
    for (int press = 0; press < 6; ++press) {
        TapAttack();
        EXPECT_FALSE(HoldsWithin(ShowsTheGround, 0.6f)) << "the list opened after press " << press;
    }
    WaitUntil(ShowsTheGround, 3);
    if (GetParam().usesTouch) {
        EXPECT_FALSE(ScreenRectOf("PickUp").Overlaps(ScreenRectOf("Actions/Attack")));
        EXPECT_TRUE(ReachablePoint(WidgetNamed("Actions/Attack")).has_value());
    }
}

// A foe's blow fells the player beside the loot that waits for the fight: no list of the ground lies over the window
// of the fallen.
TEST_P(LootAfterAKill, AFallenPlayerGetsNoListOverTheWindowOfTheFallen) {
    const std::vector<BaseMonsterCharacterEntity*> biting = FellOneWhileAnotherBites();
    ASSERT_FALSE(biting.empty());
    FallTo(*biting.front());
    EXPECT_FALSE(HoldsWithin(ShowsTheGround, 8));
}

// The player asks for the list in the fight, and it opens; then a blow fells him, and the list goes.
TEST_P(LootAfterAKill, AListAskedForInAFightGoesWhenThePlayerFalls) {
    const std::vector<BaseMonsterCharacterEntity*> biting = FellOneWhileAnotherBites();
    ASSERT_FALSE(biting.empty());
    AskToPickUp();
    WaitUntil(ShowsTheGround, 2);
    FallTo(*biting.front());
    EXPECT_TRUE(HoldsWithin([] { return !ShowsTheGround(); }, 0.25f));
    EXPECT_FALSE(HoldsWithin(ShowsTheGround, 8));
}

INSTANTIATE_TEST_SUITE_P(AtEightFramesASecond, LootAfterAKill,
                         testing::Values(Hands{"ByTheAttackKey", false}, Hands{"ByTheTouchAttackButton", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr

namespace Fenwyr {
namespace {

using namespace Testing;

// A Snipper bites, and a corpse lies beside the Warrior: its loot waits for the fight, but a click on the corpse opens
// it, and it stays open, as the player asked for it.
TEST(LootInAFightByClick, AClickOnACorpseOpensItsLootInTheMiddleOfAFight) {
    EnterTown("Warrior").SetLevel(8);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", kBySnippers);
    PassTime(2);
    SlowFrames slow(8.0f);
    auto& foe =
        Spawn<BaseMonsterCharacterEntity>("templates/monsters/wrack_snipper", hero.Position() + Vector3(0, 0, 2));
    PassTime(0.5f);
    foe.SetAttackTarget(&hero);
    WaitUntil([&] { return Controller().IsFighting(); }, 3);
    const auto& corpse =
        *Engine::Content::Find<Engine::Node>("templates/drops/corpse")->FindComponent<ItemsContainerEntity>();
    const Vector3 place = hero.Position() + Vector3(1.5f, 0, 0);
    ItemsContainerEntity::DropItems(corpse, nullptr, place, {}, RewardGivenType::KillMonster,
                                    {CharacterItem::Create(IdOf("Raw Fish"), 1, 3)}, {hero.Id()}, 60);
    const auto showsTheLoot = [] { return FindWidget("Loot/TakeAll") != nullptr; };
    EXPECT_FALSE(HoldsWithin(showsTheLoot, 1)) << "the loot opened by itself over the fight";

    hero.SetCurrentHp(hero.MaxHp());
    ClickOnArrival(Math::XY(Engine::Camera::Main()->WorldToScreenPoint(place + Vector3(0, 0.3f, 0))));
    WaitUntil(showsTheLoot, 3);
    ASSERT_TRUE(Controller().IsFighting());
    EXPECT_TRUE(HoldsWithin(showsTheLoot, 2)) << "the loot that the click opened went again";
}

} // namespace
} // namespace Fenwyr

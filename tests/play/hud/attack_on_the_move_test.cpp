#include "control/base_player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

// Attack pressed while the character walks: a bow Ninja at a stone of the shoals, its Nippers biting him, presses
// Attack with his thumb still on the move stick, or a movement key still down.

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

constexpr Vector3 kNearStone(-48, 0, 46);
/// Seven metres from the stone, well within a bow's reach of it.
constexpr Vector3 kAsideFromTheStone(-43, 0, 41);
constexpr const char* kArrow = "Reed Arrow";

struct Hands {
    const char* name;
    bool usesTouch;
    const char* language;
    float framesPerSecond;
    /// What a press on the move tells the player.
    const char* told;
};

void PrintTo(const Hands& hands, std::ostream* out) {
    *out << hands.name;
}

const Hands kHands[] = {
    {"AThumbOnTheStickInTurkishAt5FramesASecond", true, "TR", 5,
     "Yürürken saldıramazsın: başparmağını hareket çubuğundan kaldır, sonra Saldır'a dokun."},
    {"AThumbOnTheStickInEnglishAt15FramesASecond", true, "ENG", 15,
     "You cannot attack while walking: lift your thumb off the move stick, then tap Attack."},
    {"AKeyDownInEnglishAt5FramesASecond", false, "ENG", 5,
     "You cannot attack while walking: let go of the movement keys, then press F."},
    {"AKeyDownInTurkishAt15FramesASecond", false, "TR", 15,
     "Yürürken saldıramazsın: hareket tuşlarını bırak, sonra F'ye bas."},
};

int NippersOn(const BasePlayerCharacterEntity& hero) {
    int nippers = 0;
    for (const BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        nippers += monster->IsSummoned() && !monster->IsDead() && monster->GetTargetEntity() == &hero;
    }
    return nippers;
}

int Arrows() {
    return CountNonEquipItems(Me(), IdOf(kArrow));
}

class AttackOnTheMove : public testing::TestWithParam<Hands> {
protected:
    /// A bow Ninja of the 15th level with a full quiver beside the stone, which he has chosen by a tap or a click on
    /// it and shot at until its Nippers came to bite him.
    BasePlayerCharacterEntity& ArcherBittenAtTheStone() {
        BasePlayerCharacterEntity& ninja = EnterTown("Ninja", Options{.usesTouch = GetParam().usesTouch});
        LanguageManager::ChangeLanguage(GetParam().language);
        RaiseTo(ninja, 15);
        GameInstance::ClientInventoryHandlers->RequestEquipWeapon(
            {.nonEquipIndex = Give(ninja, "Pilot Bow"), .equipWeaponSet = 0, .isLeftHand = false}, {});
        WaitUntil([&] { return ninja.GetEquipWeapons().rightHand.dataId == IdOf("Pilot Bow"); }, 2);
        BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", kAsideFromTheStone);
        PassTime(2);
        const BaseGameEntity* chosen = ChosenBy(OnScreen(kNearStone + Vector3(0, 1.7f, 0)));
        EXPECT_TRUE(chosen && Math::Distance(chosen->Position(), kNearStone) < 1) << "the stone was not chosen";
        WaitUntil(
            [&] {
                hero.SetCurrentHp(hero.MaxHp());
                return NippersOn(hero) >= 2;
            },
            40);
        return hero;
    }

    /// What a tap or a click on that point of the screen chose.
    BaseGameEntity* ChosenBy(const Vector2& spot) const {
        GetParam().usesTouch ? QuickTap(spot) : Click(spot);
        PassTime(0.5f);
        return Controller().SelectedGameEntity();
    }

    void Walk(bool isWalking) const {
        if (!GetParam().usesTouch) {
            isWalking ? HoldKey(KeyCode::A) : ReleaseKey(KeyCode::A);
        } else if (isWalking) {
            // A thumb that rests on the stick walks at the least push.
            const Vector2 stick = MiddleOf("Gameplay/MoveJoystick/Base");
            PutFinger(stick, 1);
            SlideFinger(stick + Vector2(4, 0), 1);
        } else {
            LiftFinger(1);
        }
    }

    void PressAttack() const { GetParam().usesTouch ? QuickTap("Actions/Attack") : QuickPress(KeyCode::F); }
};

// Each press made while walking says why no arrow flies, and the next press after stopping shoots, while the Nippers
// bite.
TEST_P(AttackOnTheMove, SaysWhyNothingIsShotAndShootsOnceThePlayerStands) {
    BasePlayerCharacterEntity& hero = ArcherBittenAtTheStone();
    KeepGameMessages();
    SlowFrames slow(GetParam().framesPerSecond);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(fmt::format("press {}", press));
        hero.Teleport(kAsideFromTheStone, Math::kIdentity, false);
        hero.SetCurrentHp(hero.MaxHp());
        PassTime(1);
        Walk(true);
        PassTime(0.3f);
        const int arrows = Arrows();
        PressAttack();
        EXPECT_TRUE(HoldsWithin([&] { return ShowsText(GetParam().told); }, 1))
            << arrows - Arrows() << " arrows shot, " << NippersOn(hero)
            << " Nippers biting, told: " << fmt::format("{}", fmt::join(ToastsShown(), " | "));
        Walk(false);
        PassTime(0.3f);
        hero.SetCurrentHp(hero.MaxHp());
        const int standing = Arrows();
        PressAttack();
        EXPECT_TRUE(HoldsWithin([&] { return Arrows() < standing; }, 3)) << "the press made standing";
    }
}

INSTANTIATE_TEST_SUITE_P(, AttackOnTheMove, testing::ValuesIn(kHands),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr

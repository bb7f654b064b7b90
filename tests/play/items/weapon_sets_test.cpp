#include "core/text/language_manager.hpp"
#include "engine/render/screen.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/items/base_item.hpp"
#include "support/frames.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Switching between the sets of worn weapons: each switch tells which set is now in the hands, and what it holds.

namespace Fenwyr {
namespace {

using namespace Testing;

bool Shows(const std::string& text) {
    return std::ranges::count(ToastsShown(), text) > 0;
}

// The arrow beside the weapon bar, tapped quickly at 5 and 15 frames a second at 1024 × 768, switches to the empty
// second set and says so, so that a player left with bare hands knows why, and back to the first, naming its weapon;
// in both languages. Each switch takes the place of the one before it: the set that was left is not told beside the
// one in the hands.
TEST(WeaponSets, EachSwitchByTheBarsArrowTellsTheSetAndWhatItHolds) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    PassTime(1);
    ASSERT_EQ(hero.EquipWeaponSet(), 0);
    // A Deckhand's cutlass in the right hand and a hatch lid in the left.
    const BaseItem* right = hero.GetEquipWeapons().rightHand.GetItem();
    const BaseItem* left = hero.GetEquipWeapons().leftHand.GetItem();
    ASSERT_TRUE(right && left);
    struct Words {
        const char* language;
        const char* empty;
        const char* holds;
    };
    for (const Words& words : {Words{"ENG", "Weapon set 2 is empty: you fight bare-handed.", "Weapon set 1: {}."},
                               Words{"TR", "2. silah takımı boş: çıplak elle dövüşürsün.", "1. silah takımı: {}."}}) {
        LanguageManager::ChangeLanguage(words.language);
        const std::string holds =
            fmt::format(fmt::runtime(words.holds), fmt::format("{}, {}", right->Title(), left->Title()));
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(::testing::Message() << words.language << " at " << framesPerSecond << " frames a second");
            const SlowFrames slow(framesPerSecond);
            QuickTap("WeaponSets/Other/Change");
            WaitUntil([&] { return hero.EquipWeaponSet() == 1 && Shows(words.empty); }, 2);
            EXPECT_FALSE(Shows(holds));
            // The bar shows the first set beside its arrow before the player taps again.
            PassTime(0.5f);
            QuickTap("WeaponSets/Other/Change");
            WaitUntil([&] { return hero.EquipWeaponSet() == 0 && Shows(holds); }, 2);
            EXPECT_FALSE(Shows(words.empty));
            PassTime(0.5f);
        }
    }
}

} // namespace
} // namespace Fenwyr

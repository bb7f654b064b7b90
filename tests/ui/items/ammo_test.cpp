#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "gamedata/items/base_item.hpp"
#include "item_views_fixture.hpp"
#include "support/frames.hpp"
#include "ui/items/view/ui_ammo_amount.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

class Ammo : public ItemViewTest {
protected:
    void SetUp() override {
        ItemViewTest::SetUp();
        Show(R"({"name": "Ammo", "template": "screens/items/ammo"})");
    }
    UIAmmoAmount& View() const { return Get<UIAmmoAmount>("Ammo"); }
};

TEST_F(Ammo, AHandShowsItsRoundsOnlyForAWeaponThatShootsThem) {
    CharacterItem bow = CharacterItem::Create(Item("Deckhand Bow"));
    bow.ammo = 12;
    View().UpdateUI(View().rightHand, bow);
    View().UpdateUI(View().leftHand, CharacterItem::Create(Item("Deckhand Knife")));
    StepFrames(1);
    EXPECT_TRUE(IsShown("RightHandAmmo"));
    EXPECT_TRUE(IsShown("RightHandSlash"));
    EXPECT_TRUE(IsShown("RightHandReserve"));
    EXPECT_EQ(ShownText("RightHandReserve"), "0");
    EXPECT_FALSE(IsShown("LeftHandAmmo"));
    EXPECT_FALSE(IsShown("LeftHandSlash"));

    // The bow draws from the bag and holds no rounds of its own.
    EXPECT_FALSE(IsShown("RightHandCurrent"));
    EXPECT_FALSE(IsShown("RightHandGauge"));
}

// A screen may ask the panel to look again by its own button; with no character in play it keeps what it shows.
TEST_F(Ammo, AnAuthoredRefreshWithoutACharacterKeepsTheHands) {
    Show(R"({"name": "Ammo", "template": "screens/items/ammo"},
            {"name": "Again", "components": {"Button": {"onClick": {"target": "Ammo",
                "action": "UpdateOwningCharacterData"}}}})");
    CharacterItem bow = CharacterItem::Create(Item("Deckhand Bow"));
    View().UpdateUI(View().rightHand, bow);
    StepFrames(1);
    Get<Engine::Button>("Again").onClick.Raise();
    StepFrames(1);
    EXPECT_TRUE(IsShown("RightHandAmmo"));
    EXPECT_EQ(ShownText("RightHandReserve"), "0");
}

} // namespace
} // namespace Fenwyr::Testing

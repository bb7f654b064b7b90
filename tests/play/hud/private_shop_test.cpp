#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/starter_game.hpp"
#include "ui/guides/world_displays.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

std::vector<PrivateShop*> Stalls() {
    return Engine::Scenes::FindAll<PrivateShop>();
}

// Opening a shop puts up one stall under the seller's name, a second opening moves it, and closing takes it down.
TEST(PrivateShopStall, OneStallForEachSellerUnderTheSellersName) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const std::string name = "[b]Bold[/b] Hero";
    hero.SetCharacterName(name);
    const Vector3 first = hero.Position() + Vector3(0, 0, 3);
    hero.Teleport(first, Math::kIdentity, false);
    PassTime(0.3f);
    ASSERT_TRUE(hero.CallCreatePrivateShopOnClient());
    PassTime(0.3f);
    ASSERT_EQ(Stalls().size(), 1u);
    EXPECT_EQ(Stalls().front()->GetSellerName(), name);
    // A name is shown as written, not read as markup.
    EXPECT_NE(Stalls().front()->shopNameText->text.find("[b]"), std::string::npos);
    hero.Teleport(first - Vector3(0, 0, 6), Math::kIdentity, false);
    PassTime(1);
    SavePicture("private_shop_stall");

    ASSERT_TRUE(hero.CallCreatePrivateShopOnClient());
    PassTime(0.3f);
    ASSERT_EQ(Stalls().size(), 1u);
    EXPECT_LT(glm::distance(Stalls().front()->GetNode().Position(), hero.Position()), 0.5f);

    hero.CallClosePrivateShopOnClient(hero.GetObjectId());
    PassTime(0.3f);
    EXPECT_TRUE(Stalls().empty());
}

} // namespace
} // namespace Fenwyr

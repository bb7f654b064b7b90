#include "engine/assets/content.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// The list of what lies on the ground, on a phone, at the frame rates of a loaded machine.

namespace Fenwyr {
namespace {

using namespace Testing;

bool ShowsTheGround() {
    return FindWidget("PickUp/Buttons/Take") != nullptr;
}

/// Drops a stack at the player's feet, this far to the side, for the looters given (anyone when none).
void DropBeside(const BasePlayerCharacterEntity& hero, std::string_view item, float side,
                std::vector<std::string> looters) {
    const auto& drop =
        *Engine::Content::Find<Engine::Node>("templates/drops/item_drop")->FindComponent<ItemDropEntity>();
    ItemDropEntity::Drop(drop, hero.Position() + hero.GetNode().Right() * side, Math::kIdentity,
                         RewardGivenType::KillMonster, CharacterItem::Create(IdOf(item), 1, 1), std::move(looters), 60);
}

/// The notices on screen that lie over the widget.
int NoticesOver(std::string_view widget) {
    const Engine::Rect covered = ScreenRectOf(widget);
    int count = 0;
    for (const Engine::Node* notice : WidgetNamed("Messages").Children()) {
        count += notice->IsActive() && notice->FindComponent<Engine::RectTransform>()->WorldRect().Overlaps(covered);
    }
    return count;
}

/// Whether a tap on any notice on screen meets the notice rather than what lies under it.
bool ANoticeTakesThePointer() {
    for (const Engine::Node* notice : WidgetNamed("Messages").Children()) {
        const auto& rect = *notice->FindComponent<Engine::RectTransform>();
        const std::vector<Engine::WidgetHit> hits = Engine::Canvas::Raycast(rect.WorldRect().Center());
        if (notice->IsActive() && !hits.empty() && hits.front().node->IsChildOf(*notice)) {
            return true;
        }
    }
    return false;
}

class GroundList : public testing::TestWithParam<float> {};

// Take all brings a notice for each stack taken and one for the stack that another's kill keeps, and the list stays
// open with that stack. None of the notices lies over the list's close button, none takes a tap meant for what lies
// under it, and one quick tap on the close button closes the list.
TEST_P(GroundList, ATapClosesItUnderTheNoticesThatTakingBrings) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(0.5f);
    const char* items[] = {"Driftwood", "Raw Fish", "Kelp Broth", "Bilge Iron", "Tailwind Tea"};
    for (int index = 0; index < 5; ++index) {
        DropBeside(hero, items[index], -1.0f + 0.5f * index, {});
    }
    DropBeside(hero, "Driftwood", 0.2f, {"someone else"});
    WaitUntil(ShowsTheGround, 5);
    SlowFrames slow(GetParam());
    QuickTap("PickUp/Buttons/TakeAll");
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Tailwind Tea")) > 0; }, 3);
    PassTime(0.4f);
    SavePicture(fmt::format("ground_list_notices_{}", static_cast<int>(GetParam())));
    ASSERT_TRUE(ShowsTheGround());
    EXPECT_EQ(NoticesOver("PickUp/Close"), 0);
    EXPECT_FALSE(ANoticeTakesThePointer());
    QuickTap("PickUp/Close");
    EXPECT_TRUE(HoldsWithin([] { return !ShowsTheGround(); }, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, GroundList, testing::Values(5.0f, 15.0f),
                         [](const auto& info) { return fmt::format("At{}", static_cast<int>(info.param)); });

} // namespace
} // namespace Fenwyr

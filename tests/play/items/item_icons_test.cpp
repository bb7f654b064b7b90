#include "engine/input/key_code.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/items/base_item.hpp"
#include "support/game/goods.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Item icons are drawn within the cells that show them, whatever the item's height in the bag.

namespace Fenwyr {
namespace {

using namespace Testing;

// Rounding of the layout to whole pixels.
constexpr float kPixel = 0.51f;

Engine::Rect ScreenRect(const Engine::Node& node) {
    return node.FindComponent<Engine::RectTransform>()->WorldRect();
}

/// Where the view's icon is drawn on the screen.
Engine::Rect DrawnIcon(const UICharacterItem& view) {
    const Engine::Image& icon = *view.imageIcon;
    return icon.PictureRect(ScreenRect(icon.GetNode()));
}

std::string Describe(const Engine::Rect& rect) {
    return fmt::format("({}, {}) to ({}, {})", rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

void ExpectWithin(const Engine::Rect& inner, const Engine::Rect& outer, std::string_view what) {
    EXPECT_TRUE(inner.x >= outer.x - kPixel && inner.y >= outer.y - kPixel && inner.Max().x <= outer.Max().x + kPixel &&
                inner.Max().y <= outer.Max().y + kPixel)
        << what << ": drawn at " << Describe(inner) << ", its cell is " << Describe(outer);
}

/// The item views of a list whose items are these.
std::vector<const UICharacterItem*> ViewsOf(const Engine::Node& list, const std::vector<std::string>& items) {
    std::vector<const UICharacterItem*> views;
    for (const UICharacterItem* view : list.FindAllInChildren<UICharacterItem>()) {
        if (view->GetNode().IsActive() && view->GetItem() &&
            std::ranges::find(items, view->GetItem()->Id()) != items.end()) {
            views.push_back(view);
        }
    }
    return views;
}

/// Every cell that shows one of these items holds its icon, and lies over no other cell of its list.
void ExpectIconsInTheirCells(std::string_view list, const std::vector<std::string>& items) {
    const Engine::Node& node = WidgetNamed(list);
    const std::vector<const UICharacterItem*> views = ViewsOf(node, items);
    ASSERT_FALSE(views.empty()) << list << " shows none of the items";
    for (const UICharacterItem* view : views) {
        const std::string what = fmt::format("{} in {}", view->GetItem()->Id(), list);
        const Engine::Rect cell = ScreenRect(view->GetNode());
        ExpectWithin(DrawnIcon(*view), cell, what);
        for (const UICharacterItem* other : node.FindAllInChildren<UICharacterItem>()) {
            const Engine::Rect shared = ScreenRect(other->GetNode()).Intersection(cell);
            if (other != view && other->GetNode().IsActive() && other->GetNode().Parent() == view->GetNode().Parent()) {
                EXPECT_TRUE(shared.width <= kPixel || shared.height <= kPixel)
                    << what << " lies over the cell of " << (other->GetItem() ? other->GetItem()->Id() : "nothing");
            }
        }
    }
}

// A rattle or a pickaxe, two bag cells tall, keeps its icon in the cells it takes in the bag and in the shop, and in
// the one cell of a hotbar slot.
TEST(ItemIcons, TallItemsKeepTheirIconsWithinTheirCells) {
    const std::vector<std::string> tall{"Deckhand Rattle", "Pilot Rattle", "Mudpick"};
    BasePlayerCharacterEntity& hero = EnterTown("Shaman");
    Give(hero, "Pilot Rattle");
    Give(hero, "Mudpick");
    Give(hero, "Kelp Broth");
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Mudpick");
    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });
    PassTime(0.5f);
    ExpectIconsInTheirCells("Items/Bag", tall);

    const Engine::Node& slot = WidgetNamed("HotkeyBar/Hotkey1");
    const std::vector<const UICharacterItem*> onTheBar = ViewsOf(slot, {"Mudpick"});
    ASSERT_EQ(onTheBar.size(), 1U);
    ExpectWithin(DrawnIcon(*onTheBar.front()), ScreenRect(slot), "Mudpick on the hotbar");

    ClickInTalk("Chandler Pimsa", "Show me your gear and kits.");
    WaitUntil([] { return FindWidget("NpcDialog/Goods") != nullptr; }, 3);
    PassTime(0.5f);
    SavePicture("tall_icons");
    ExpectIconsInTheirCells("NpcDialog/Goods", tall);
}

} // namespace
} // namespace Fenwyr

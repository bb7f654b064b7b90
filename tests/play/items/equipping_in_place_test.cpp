#include "engine/base/math/math.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

// A piece put on from the bag leaves the rest of the bag where it stood: the piece taken off takes the bag slot of the
// one put on, and a tap where another stack stood before still meets that stack, though the two pieces are of other
// heights.

namespace Fenwyr {
namespace {

using namespace Testing;

/// What a Warrior of level 5 carries besides its broth, its flasks and the boathook it starts with, in the order it
/// came into the bag: a coat and a cutlass two cells tall, the rest one cell each, enough to fill two rows and more.
constexpr std::array<std::pair<const char*, int>, 10> kCarried = {{{"Oilcloth Coat", 1},
                                                                   {"Pilot Cutlass", 1},
                                                                   {"Ropeknot Ring", 1},
                                                                   {"Oilcloth Hat", 1},
                                                                   {"Bilge Iron", 3},
                                                                   {"Raw Fish", 2},
                                                                   {"Grilled Fish", 2},
                                                                   {"Tailwind Tea", 1},
                                                                   {"Chum Bucket", 1},
                                                                   {"Driftwood", 4}}};

/// Where the open bag shows each of its stacks, by the stack's id.
std::map<std::string, Engine::Rect> PlacesInTheBag() {
    UICharacterItemSelectionManager& manager =
        WidgetNamed("Bag").FindComponent<UINonEquipItems>()->CacheSelectionManager();
    std::map<std::string, Engine::Rect> places;
    for (int entry = 0; entry < manager.Count(); ++entry) {
        const UICharacterItem& cell = *manager.Get(entry);
        if (!IsEmptySlot(cell.GetCharacterItem())) {
            places[cell.GetCharacterItem().id] = Engine::RectTransform::Of(cell.GetNode()).WorldRect();
        }
    }
    return places;
}

std::string DetailsTitle() {
    const Engine::Node* title = FindWidget("Bag/Details/Header/Names/Title");
    return title ? title->FindComponent<Engine::Label>()->PlainText() : "";
}

/// Puts on, by quick taps at five frames a second, one piece after another: the coat where none is worn, the boathook
/// that takes both hands from the cutlass and the lid, then the shorter cutlass in its place, whose slot has no room
/// for the boathook. After each, the bag shows every stack, every stack that stayed in it stands where it stood, and a
/// quick tap where the last stack stood shows that stack's details.
void PutOnPiecesByTaps() {
    const auto& hero = Me();
    if (!FindWidget("Items/Bag")) {
        Tap("Gameplay/MenuButton");
        Tap("TouchMenu/OpenBag");
        WaitUntil([] { return FindWidget("Items/Bag") != nullptr; }, 3);
    }
    SlowFrames slow(5);
    for (const char* piece : {"Oilcloth Coat", "Deckhand Boathook", "Pilot Cutlass"}) {
        SCOPED_TRACE(piece);
        const std::map<std::string, Engine::Rect> before = PlacesInTheBag();
        const Engine::Node& last = BagCellOf("Driftwood");
        const std::string lastId = last.FindComponent<UICharacterItem>()->GetCharacterItem().id;
        const Vector2 lastStood = before.at(lastId).Center();
        QuickTap(BagCellOf(piece));
        WaitUntil([] { return FindWidget("Bag/Details/Buttons/Equip") != nullptr; }, 3);
        QuickTap("Bag/Details/Buttons/Equip");
        WaitUntil([&] { return IndexOfNonEquipItem(hero, IdOf(piece)) < 0; }, 3);
        PassTime(0.6f);
        const std::map<std::string, Engine::Rect> after = PlacesInTheBag();
        EXPECT_EQ(after.size(), std::ranges::count_if(hero.NonEquipItems().Items(), std::not_fn(IsEmptySlot)))
            << "the bag shows every stack";
        for (const auto& [id, place] : after) {
            if (const auto stood = before.find(id); stood != before.end()) {
                EXPECT_LT(Math::Distance(place.Center(), stood->second.Center()), 0.5f)
                    << hero.NonEquipItems()[IndexOfNonEquipItem(hero, std::string_view(id))].GetItem()->Title()
                    << " has moved";
            }
        }
        QuickTap(lastStood);
        EXPECT_TRUE(HoldsWithin([] { return DetailsTitle() == "Driftwood"; }, 2)) << DetailsTitle();
    }
}

void Carry(BasePlayerCharacterEntity& hero) {
    hero.SetLevel(5);
    for (const auto& [item, amount] : kCarried) {
        Give(hero, item, amount);
    }
    PassTime(1);
}

TEST(EquippingInPlace, AHostsBagKeepsItsStacksWherePiecesArePutOn) {
    Carry(EnterTown("Warrior", Options{.usesTouch = true}));
    PutOnPiecesByTaps();
}

TEST(EquippingInPlace, AGuestsBagKeepsItsStacksWherePiecesArePutOn) {
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    Carry(AdmitDeckhand(guest));
    guest.Do([] {
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Driftwood")) == 4; }, 10);
        PutOnPiecesByTaps();
    });
}

} // namespace
} // namespace Fenwyr

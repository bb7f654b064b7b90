/*
 * Each test lays out several item windows on one screen, fills them with chosen items or shop
 * data, and takes one picture per language. The work goes through InBothLanguages, which runs the
 * test's lambda once for each language, so the lambda must rebuild its screen and data from
 * scratch. Few things are asserted: the pictures themselves are the result, and a node or item
 * name that the fixture's lookups cannot find throws. Shop data comes from answers the test writes
 * itself to the requests recorded in the handlers.
 */
#include "game/game_instance.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "support/frames.hpp"
#include "ui/items/crafting/ui_crafting_queue_items.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/shop/ui_cash_shop.hpp"
#include "ui/items/shop/ui_gachas.hpp"
#include "ui/items/shop/ui_npc_sell_item.hpp"
#include "ui/items/workshop/ui_dismantle_item.hpp"
#include "ui/items/workshop/ui_enhance_socket_item.hpp"
#include "ui/items/workshop/ui_refine_item.hpp"
#include "ui/items/workshop/ui_repair_item.hpp"
#include "workshop_fixture.hpp"

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

// Builds the id just as ItemViewTest::Item does, so one made here can be used as a key in the
// GameInstance tables.
int IdOf(std::string_view name) {
    return BaseGameData::MakeDataId(std::string(name));
}

/// Every window filled with the starter game's things, in both languages, for a person to look at.
class WindowPictures : public WorkshopTest {
protected:
    /// Opens the windows anew in each language, as a player who chose it would.
    void InBothLanguages(const std::string& name, const std::function<void()>& open) {
        // The name "workshop" gives the pictures "workshop_en" and "workshop_tr".
        for (const auto& [language, suffix] : {std::pair{"ENG", "_en"}, std::pair{"TR", "_tr"}}) {
            // The language changes before the windows open, so that texts set while they are being
            // filled already use it. The last pass leaves TR chosen, and ItemViewTest::SetUp goes
            // back to ENG.
            SetLanguage(language);
            // Requests of the pass before must go, or Shops would answer them a second time, after
            // their windows were replaced.
            handlers->sent.clear();
            open();
            Picture(name + suffix);
        }
    }
};

TEST_F(WindowPictures, Workshop) {
    InBothLanguages("workshop", [&] {
        // The player outlives the screen, so without this the second pass would add its items to
        // those of the first.
        player.NonEquipItems().Clear();
        Show(R"({"template": "screens/workshop/refine", "components": {"RectTransform": {"position": [-440, 0]}}},
                {"template": "screens/workshop/dismantle", "components": {"RectTransform": {"position": [-80, 120]}}},
                {"template": "screens/workshop/enhance_socket", "components": {"RectTransform": {"position": [300, 0]}}})");
        // Give returns the place in the bag, which SetData needs. From an empty bag the cutlass
        // gets 0 and, after three more stacks, the hat gets 4.
        const int cutlass = Give("Deckhand Cutlass", 1, 5);
        Give("Caulker's Pitch", 4);
        Give("Bilge Iron", 1);
        Give("Surge Tidebead", 2);
        const int hat = Give("Oilcloth Hat");
        auto& refine = Get<UIRefineItem>("Refine");
        refine.SetData({InventoryType::NonEquipItems, cutlass});
        refine.Show();
        // The enhancer is named by its data id, not by its place in the bag.
        refine.AddEnchancer(IdOf("Caulker's Pitch"));
        auto& dismantle = Get<UIDismantleItem>("Dismantle");
        dismantle.SetData({InventoryType::NonEquipItems, hat});
        dismantle.Show();
        auto& sockets = Get<UIEnhanceSocketItem>("Sockets");
        sockets.SetData({InventoryType::NonEquipItems, cutlass});
        sockets.Show();
        StepFrames(2);
        // A failed expectation does not end the lambda, so the picture is still taken for
        // inspection.
        EXPECT_TRUE(IsShown("Refine/HasItem"));
    });
}

TEST_F(WindowPictures, Crafting) {
    InBothLanguages("crafting", [&] {
        player.NonEquipItems().Clear();
        Show(
            R"({"template": "screens/workshop/crafting_queue", "components": {"RectTransform": {"position": [-300, 0]}}},
                {"template": "screens/workshop/item_craft", "components": {"RectTransform": {"position": [340, 100]}}},
                {"template": "screens/workshop/repair", "components": {"RectTransform": {"position": [340, -200]}}})");
        Give("Driftwood", 3);
        Give("Raw Fish", 5);
        // Third stack after the clearing, so its place is 2.
        const int cutlass = Give("Deckhand Cutlass");
        Get<UICraftingQueueItems>("CraftingQueue").Show();
        auto& craft = Get<UIItemCraft>("Craft");
        // Find yields a pointer to a stored pointer, hence the double dereference. The window
        // receives the address of the formula's own itemCraft, not of a local copy.
        craft.Setup(CrafterType::Npc, nullptr, &(*GameInstance::ItemCraftFormulas.Find(IdOf("Boil Pitch")))->itemCraft,
                    {});
        craft.Show();
        auto& repair = Get<UIRepairItem>("Repair");
        repair.SetData({InventoryType::NonEquipItems, cutlass});
        repair.Show();
        StepFrames(2);
    });
}

TEST_F(WindowPictures, WorkbenchAndMany) {
    InBothLanguages("workbench", [&] {
        player.NonEquipItems().Clear();
        // The two windows marked active are never shown by a call below, unlike the list of
        // crafts.
        Show(R"({"template": "screens/workshop/item_crafts", "components": {"RectTransform": {"position": [-300, 60]}}},
                {"template": "screens/workshop/bulk_dismantle", "active": true,
                 "components": {"RectTransform": {"position": [360, 150]}}},
                {"template": "screens/workshop/repair_equipment", "active": true,
                 "components": {"RectTransform": {"position": [360, -150]}}})");
        Give("Bilge Iron", 2);
        // The pointers lead into the loaded formulas, so only the vector itself is local to this
        // pass.
        std::vector<const ItemCraft*> crafts;
        for (const char* formula : {"Forge Barbed Arrows", "Boil Pitch", "Cook Kelp Broth"}) {
            crafts.push_back(&(*GameInstance::ItemCraftFormulas.Find(IdOf(formula)))->itemCraft);
        }
        auto& list = Get<UIItemCrafts>("Crafts");
        list.Show();
        list.UpdateData(crafts);
        StepFrames(2);
        // The test selects no entry itself, yet expects the details to be open once the list is
        // filled.
        EXPECT_TRUE(IsShown("Details"));
    });
}

TEST_F(WindowPictures, Shops) {
    InBothLanguages("shops", [&] {
        // Both lines use one template, and their own names let the test fill them separately.
        Show(R"({"template": "screens/shops/cash_shop", "components": {"RectTransform": {"position": [-320, 120]}}},
                {"template": "screens/shops/gacha", "components": {"RectTransform": {"position": [300, 120]}}},
                {"template": "screens/shops/banks", "active": true, "components": {"RectTransform": {"position": [-460, -230]}}},
                {"template": "screens/shops/bulk_sell", "active": true, "components": {"RectTransform": {"position": [-140, -230]}}},
                {"name": "Lines", "components": {"RectTransform": {"size": [320, 100], "position": [300, -240]},
                                                 "Image": {"style": "Panel"}, "ColumnLayout": {"padding": 6, "spacing": 4}},
                 "children": [{"name": "Line1", "template": "screens/shops/npc_sell_item"},
                              {"name": "Line2", "template": "screens/shops/npc_sell_item"}]})");
        player.SetUserGold(2500);
        Get<UICashShop>("CashShop").Show();
        Get<UIGachas>("Gacha").Show();
        // The requests are read from the handlers only after this frame, once both windows have
        // been shown.
        StepFrames(1);
        // Answers are matched by request name, so the order in which the windows asked does not
        // matter. Requests with other names stay unanswered.
        for (SentRequest& request : handlers->sent) {
            if (request.name == "CashShopInfo") {
                ResponseCashShopInfoMessage info;
                info.cash = 140;
                info.cashShopItemIds = {IdOf("Neap Ring Offer"), IdOf("Sea Rations"), IdOf("Miner's Bundle")};
                request.answer(AckResponseCode::Success, info);
            } else if (request.name == "GachaInfo") {
                ResponseGachaInfoMessage info;
                // The same balance as in the cash shop's answer, so the two windows agree in the
                // picture.
                info.cash = 140;
                info.gachaIds = {IdOf("Lucky Net"), IdOf("Morning Haul")};
                request.answer(AckResponseCode::Success, info);
            }
        }
        // Prices are written here rather than taken from the items. The 2500 gold set above covers
        // both, 1215 together.
        Get<UINpcSellItem>("Line1").Setup({.item = &Item("Kelp Broth"), .amount = 1, .sellPrice = 15}, 0);
        Get<UINpcSellItem>("Line2").Setup({.item = &Item("Deckhand Cutlass"), .amount = 1, .sellPrice = 1200}, 1);
        StepFrames(2);
    });
}

} // namespace
} // namespace Fenwyr::Testing

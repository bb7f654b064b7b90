#include "admin/ui_gm_panel.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

// Two beads share a title, as items of different strength often do; a third has another.
constexpr const char* kBeads = R"({
  "Dim Bead": { "type": "SocketEnhancerItem", "defaultTitle": "Bead", "languageSpecificTitles": [["TR", "Boncuk"]] },
  "Bright Bead": { "type": "SocketEnhancerItem", "defaultTitle": "Bead", "languageSpecificTitles": [["TR", "Boncuk"]] },
  "Red Bead": { "type": "SocketEnhancerItem", "defaultTitle": "Red Bead" }
})";

struct PanelFixture {
    Engine::Node& root = Engine::Node::Create("GMPanel");
    UIGMPanel& panel = root.AddComponent<UIGMPanel>();

    PanelFixture() {
        const auto input = [this](const char* name) {
            return &Engine::Node::Create(name, &root).AddComponent<Engine::InputField>();
        };
        panel.addItemName = input("Key");
        panel.addItemAmount = input("Amount");
        panel.addItemLevel = input("Level");
        panel.addItemBonus = input("Bonus");
        panel.itemNameInput = input("Title");
        panel.itemDataIdInput = input("Id");
        panel.itemName = &Engine::Node::Create("Found", &root).AddComponent<Engine::Label>();
        DropdownRef* lists[] = {&panel.bonusList_1, &panel.bonusList_2,  &panel.bonusList_3,  &panel.bonusList_4,
                                &panel.bonusList_5, &panel.socketList_1, &panel.socketList_2, &panel.socketList_3};
        for (DropdownRef* list : lists) {
            *list = &Engine::Node::Create("List", &root).AddComponent<Engine::Dropdown>();
        }
        StepFrames(2);
        panel.addItemName->SetText("Sword");
        panel.addItemAmount->SetText("1");
        panel.addItemLevel->SetText("0");
    }

    /// The index of the option made from this item.
    int OptionOf(std::string_view item) const {
        const std::vector<Engine::DropdownOption>& options = panel.socketList_3->Options();
        for (int index = 0; index < static_cast<int>(options.size()); ++index) {
            panel.socketList_3->SetValueSilently(index);
            if (panel.AddItemCommand().ends_with(";" + std::to_string(IdOf(item)))) {
                return index;
            }
        }
        return -1;
    }
};

TEST(GMPanel, WritesTheChosenItemsIntoTheBonusList) {
    Engine::Content::AddFile("data/beads.json", kBeads);
    StartProvingGround();
    PanelFixture fixture;
    UIGMPanel& panel = fixture.panel;

    // Every list offers an empty choice, then the three beads.
    ASSERT_EQ(panel.bonusList_1->Options().size(), 4u);
    EXPECT_EQ(panel.AddItemCommand(), "/add_item Sword 1 0 0;0;0;0;0;0;0;0");

    // A shared title still names the item that the option was made from.
    const int bright = fixture.OptionOf("Bright Bead");
    ASSERT_GT(bright, 0);
    EXPECT_EQ(panel.socketList_3->Options()[bright].text, "Bead");
    panel.bonusList_1->SetValueSilently(fixture.OptionOf("Red Bead"));
    panel.socketList_3->SetValueSilently(bright);
    EXPECT_EQ(panel.AddItemCommand(),
              fmt::format("/add_item Sword 1 0 {};0;0;0;0;0;0;{}", IdOf("Red Bead"), IdOf("Bright Bead")));

    // A typed list wins over the choices; an empty key, amount or level sends nothing.
    panel.addItemBonus->SetText("5;0;7");
    EXPECT_EQ(panel.AddItemCommand(), "/add_item Sword 1 0 5;0;7");
    panel.addItemLevel->SetText("");
    EXPECT_EQ(panel.AddItemCommand(), "");
}

TEST(GMPanel, FindsAnItemByNumberOrByATranslatedTitle) {
    Engine::Content::AddFile("data/beads.json", kBeads);
    StartProvingGround();
    PanelFixture fixture;
    UIGMPanel& panel = fixture.panel;

    // The default title is not searched, and what finds nothing leaves the title shown.
    panel.itemNameInput->SetText("Red Bead");
    panel.SearchByItemName();
    EXPECT_EQ(panel.itemName->GetText(), "");
    panel.itemDataIdInput->SetText(std::to_string(IdOf("Red Bead")));
    panel.SearchByItemDataId();
    EXPECT_EQ(panel.itemName->GetText(), "Red Bead");
    panel.itemDataIdInput->SetText("nine");
    panel.SearchByItemDataId();
    EXPECT_EQ(panel.itemName->GetText(), "Red Bead");
    panel.itemNameInput->SetText("Boncuk");
    panel.SearchByItemName();
    EXPECT_EQ(panel.itemName->GetText(), "Bead");

    // A control may show an item of its own choosing.
    const Engine::Fields fields = Engine::Fields::Of(panel, Engine::Fields::Wanted::FieldsAndActions);
    const Engine::NamedAction* show = fields.FindAction("ShowItem");
    ASSERT_NE(show, nullptr);
    auto* red = const_cast<BaseItem*>(GameInstance::Items.ValueOr(IdOf("Red Bead")));
    show->call(Engine::Ref<Engine::Object>(red));
    EXPECT_EQ(panel.itemName->GetText(), "Red Bead");
}

} // namespace
} // namespace Fenwyr::Testing

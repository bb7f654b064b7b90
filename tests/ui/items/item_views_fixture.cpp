#include "item_views_fixture.hpp"

#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/render/markup.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/client/item_answer_wait.hpp"
#include "records/character/character_item.hpp"
#include "support/frames.hpp"
#include "support/game/play.hpp"
#include "support/player.hpp"
#include "support/widget_screen.hpp"
#include "ui/framework/dialogs/ui_input_dialog.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/view_helpers.hpp"

#include <stdexcept>

namespace Fenwyr::Testing {

using namespace Engine;

void OpenItemWindows::ShowRefineItemDialog(InventoryType, int indexOfData, int enhancerId) {
    shown.push_back("refine " + std::to_string(indexOfData) + " " + std::to_string(enhancerId));
}

void ItemViewTest::SetUp() {
    PrepareGame();
    Instantiate(*Content::Find<Node>("templates/system/languages"));
    Instantiate(*Content::Find<Node>("templates/system/game_instance"));
    // Its creation clears the preventions, and the home scene would replace the test's screen.
    GameInstance::LoadHomeScenePreventions["items"] = true;
    StepUntil([] { return !GameInstance::Items.empty(); });
    LanguageManager::ChangeLanguage("ENG");

    player.SetId("player");
    player.SetCharacterName("Hero");
    player.SetLevel(5);
    player.SetDataId(BaseGameData::MakeDataId("Warrior"));
    GameInstance::SetPlayingCharacter(&player);

    Node& services = Node::Create("Services");
    requests = &services.AddComponent<ItemRequests>();
    windows = &services.AddComponent<OpenItemWindows>();
    UseTestServices();
}

void ItemViewTest::UseTestServices() const {
    GameInstance::ClientInventoryHandlers = requests;
    GameInstance::ClientStorageHandlers = requests;
    GameInstance::ItemUIVisibilityManager = windows;
}

void ItemViewTest::TearDown() {
    GameInstance::SetPlayingCharacter(nullptr);
    GameInstance::OpenedStorages.clear();
    // The stand-in handlers answer no request, and the next test must not find its item actions still held.
    ItemAnswerWait::End(ItemAnswerWait::Awaited());
}

void ItemViewTest::Show(const std::string& children) {
    // The dialogs that open over any scene come first, so that a screen's windows can cover them only when asked; one
    // that opens comes to the front with the whole of "Global", so a name in a dialog is looked for under "Global".
    _screen = &ShowScreen(R"({"name": "Global", "components": {"UISceneGlobal": {"uiInputDialog": "Amount",
                                  "uiMessageDialog": "Message"}},
                              "children": [{"name": "Amount", "template": "screens/common/input_dialog", "active": false},
                                           {"name": "Message", "template": "screens/common/message_dialog",
                                            "active": false}]}, )" +
                          children);
    // The network manager puts its own in place once it starts.
    UseTestServices();
}

Node& ItemViewTest::NodeNamed(std::string_view name) const {
    Node* found = _screen;
    for (std::string_view rest = name; found && !rest.empty();) {
        const std::size_t slash = rest.find('/');
        found = found->FindDescendant(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    if (!found) {
        throw std::runtime_error("no node " + std::string(name));
    }
    return *found;
}

std::string ItemViewTest::ShownText(std::string_view name) const {
    const Node& node = NodeNamed(name);
    const Label* label = node.FindComponent<Label>();
    return label && node.IsActive() ? Markup::Strip(label->GetText()) : std::string();
}

BaseItem& ItemViewTest::Item(std::string_view name) {
    BaseItem* const* item = GameInstance::Items.Find(BaseGameData::MakeDataId(std::string(name)));
    if (!item || !*item) {
        throw std::runtime_error("no item " + std::string(name));
    }
    return **item;
}

int ItemViewTest::Give(std::string_view item, int amount, int level) {
    player.NonEquipItems().Add(CharacterItem::Create(Item(item), level, amount));
    return player.NonEquipItems().Count() - 1;
}

std::vector<std::string> ItemViewTest::SentNames() const {
    std::vector<std::string> names;
    for (const ItemRequest& request : requests->sent) {
        names.push_back(request.name);
    }
    return names;
}

void ItemViewTest::ConfirmAmount(int amount) const {
    auto& dialog = Get<UIInputDialog>("Global/Amount");
    if (!dialog.IsVisible()) {
        throw std::runtime_error("no amount is asked");
    }
    UI::SetInput(dialog.uiInputField, std::to_string(amount));
    dialog.OnClickConfirm();
    StepFrames(1);
}

void ItemViewTest::SetLanguage(std::string_view languageKey) const {
    // As the language switches of the settings do.
    LanguageManager::ChangeLanguage(languageKey);
    for (UISelectionEntryBase* entry : Scenes::FindAll<UISelectionEntryBase>()) {
        if (entry->IsVisible()) {
            entry->ForceUpdate();
        }
    }
    StepFrames(2);
}

} // namespace Fenwyr::Testing

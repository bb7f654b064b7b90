/*
 * Implements the fixture that the shop and workshop tests share: a started game, a known player
 * and a recorder in place of the client's request handlers. SetUp must finish before a screen is
 * shown, and Show must run before a node is looked up. The other lookups go through NodeNamed or
 * Item, which throw instead of returning null, so tests can use the results unchecked.
 */
#include "workshop_fixture.hpp"

#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/render/markup.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/play.hpp"
#include "support/player.hpp"
#include "support/widget_screen.hpp"

#include <stdexcept>

namespace Fenwyr::Testing {

using namespace Engine;

std::vector<std::string> RecordingHandlers::Names() const {
    std::vector<std::string> names;
    for (const SentRequest& request : sent) {
        names.push_back(request.name);
    }
    return names;
}

void WorkshopTest::SetUp() {
    StartGame();
    // Item and Give look things up in this table, so nothing may go on until the data has been
    // loaded.
    StepUntil([] { return !GameInstance::Items.empty(); });
    StepFrames(5);
    // Set for every test, because expected texts are in English and a test may have switched the
    // language.
    LanguageManager::ChangeLanguage("ENG");

    player.SetId("player");
    player.SetCharacterName("Hero");
    player.SetLevel(10);
    player.SetGold(5000);
    // Stores a pointer to a fixture member, which TearDown takes back before that member is
    // destroyed.
    GameInstance::SetPlayingCharacter(&player);

    Node& services = Node::Create("Services");
    handlers = &services.AddComponent<RecordingHandlers>();
    // One recorder serves all four interfaces, so `sent` keeps a single order across every kind of
    // request.
    GameInstance::ClientInventoryHandlers = handlers;
    GameInstance::ClientCashShopHandlers = handlers;
    GameInstance::ClientGachaHandlers = handlers;
    GameInstance::ClientBankHandlers = handlers;
}

void WorkshopTest::TearDown() {
    GameInstance::SetPlayingCharacter(nullptr);
}

void WorkshopTest::Show(const std::string& children) {
    _screen = &ShowScreen(children);
}

Node& WorkshopTest::NodeNamed(std::string_view name) const {
    // "Window/Part" is a part below a window.
    const std::size_t slash = name.find('/');
    if (!_screen) {
        throw std::runtime_error("the screen is gone");
    }
    // Without a slash, substr takes the whole name. "PlayerBank/BankGold" finds "PlayerBank" first
    // and then "BankGold" below it.
    Node* found = _screen->FindDescendant(name.substr(0, slash));
    if (found && slash != std::string_view::npos) {
        found = found->FindDescendant(name.substr(slash + 1));
    }
    if (!found) {
        throw std::runtime_error("no node " + std::string(name));
    }
    return *found;
}

std::string WorkshopTest::TextOf(std::string_view name) const {
    const Label* label = NodeNamed(name).FindComponent<Label>();
    // A node without a label gives an empty string, whereas a missing node throws.
    return label ? Markup::Strip(label->GetText()) : std::string();
}

BaseItem& WorkshopTest::Item(std::string_view name) {
    BaseItem* const* item = GameInstance::Items.Find(BaseGameData::MakeDataId(std::string(name)));
    if (!item || !*item) {
        throw std::runtime_error("no item " + std::string(name));
    }
    return **item;
}

int WorkshopTest::Give(std::string_view item, int amount, int level) {
    player.NonEquipItems().Add(CharacterItem::Create(Item(item), level, amount));
    // The new stack is the last one: the first stack in an empty bag gives 0, the next gives 1.
    return player.NonEquipItems().Count() - 1;
}

int WorkshopTest::Held(std::string_view item) const {
    return CountNonEquipItems(player, Item(item).DataId());
}

void WorkshopTest::SetLanguage(std::string_view languageKey) const {
    LanguageManager::ChangeLanguage(languageKey);
    StepFrames(2);
}

void WorkshopTest::Picture(const std::string& name) const {
    StepFrames(2);
    SavePicture(name);
}

} // namespace Fenwyr::Testing

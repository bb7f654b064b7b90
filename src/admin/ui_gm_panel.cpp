/*
 * Turns the fields of a form into one chat command and hands it to the chat handler. OnStart fills
 * eight lists with the socket enhancers of the game's data and keeps their data ids in a parallel
 * vector, which AddItemCommand later reads by the chosen index. The two searches only show the
 * title of a found item; they do not fill in the fields of the command.
 */
#include "admin/ui_gm_panel.hpp"

#include "admin/default_gm_commands.hpp"
#include "engine/base/text/text.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/ui_chat.hpp"

namespace Fenwyr {

void UIGMPanel::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("itemIcon", itemIcon, Engine::Effect::None);
    FENWYR_FIELDS(fields, itemName, itemDataIdInput, itemNameInput, chatHandler, addItemName, addItemAmount,
                  addItemLevel, addItemBonus, bonusList_1, bonusList_2, bonusList_3, bonusList_4, bonusList_5,
                  socketList_1, socketList_2, socketList_3);
    fields.Action("SearchByItemDataId", this, &UIGMPanel::SearchByItemDataId);
    fields.Action("SearchByItemName", this, &UIGMPanel::SearchByItemName);
    fields.Action("ShowItem", this, &UIGMPanel::ShowAuthoredItem);
    fields.Action("AddItem", this, &UIGMPanel::AddItem);
    fields.Action("SpawnMonster", this, &UIGMPanel::SpawnMonster, Engine::Effect::None);
}

// The order decides the place of each entry in the command, and a list that is not set is null
// here.
std::array<DropdownWrapper*, 8> UIGMPanel::Lists() const {
    return {bonusList_1, bonusList_2, bonusList_3, bonusList_4, bonusList_5, socketList_1, socketList_2, socketList_3};
}

void UIGMPanel::OnStart() {
    std::vector<std::string> titles{""};
    // Grows in step with the titles, so that an option's index finds its data id; index 0 stands
    // for no choice.
    _optionDataIds = {0};
    for (const auto& [dataId, item] : GameInstance::Items) {
        if (dynamic_cast<const SocketEnhancerItem*>(item)) {
            titles.push_back(item->defaultTitle);
            _optionDataIds.push_back(dataId);
        }
    }
    for (DropdownWrapper* list : Lists()) {
        if (!list) {
            continue;
        }
        list->ClearOptions();
        for (const std::string& title : titles) {
            list->AddOption(title);
        }
        list->SetValueSilently(0);
    }
}

void UIGMPanel::SearchByItemDataId() {
    const std::string text = UI::TextOf(itemDataIdInput);
    if (text.empty()) {
        return;
    }
    // Text that is not a number leaves the shown name as it was.
    if (const std::optional<int> dataId = Engine::Text::ParseInt(text)) {
        ShowItem(GameInstance::Items.ValueOr(*dataId));
    }
}

void UIGMPanel::SearchByItemName() {
    const std::string text = UI::TextOf(itemNameInput);
    if (text.empty()) {
        return;
    }
    // The whole title must match, case included, in any language. The loop does not stop at a
    // match, so of several items with the same title the last one visited stays shown.
    for (const auto& [dataId, item] : GameInstance::Items) {
        const auto& titles = item->languageSpecificTitles;
        if (std::ranges::any_of(titles, [&text](const LanguageData& title) { return title.value == text; })) {
            ShowItem(item);
        }
    }
}

void UIGMPanel::ShowItem(const BaseItem* item) {
    if (item) {
        UI::SetText(itemName, item->Title());
    }
}

std::string UIGMPanel::AddItemCommand() const {
    const std::string key = UI::TextOf(addItemName);
    const std::string amount = UI::TextOf(addItemAmount);
    const std::string level = UI::TextOf(addItemLevel);
    if (key.empty() || amount.empty() || level.empty()) {
        return {};
    }
    // Typed bonuses win: the lists are read only while this field is empty.
    std::string bonuses = UI::TextOf(addItemBonus);
    if (bonuses.empty()) {
        std::vector<std::string> entries;
        for (const DropdownWrapper* list : Lists()) {
            // A missing list or an index without a data id gives 0, so there are always eight
            // entries. With ids {0, 501, 777}, option 2 in the first list and nothing elsewhere,
            // the result is "777;0;0;0;0;0;0;0".
            const int choice = list ? list->Value() : 0;
            const bool isKnown = choice >= 0 && choice < static_cast<int>(_optionDataIds.size());
            entries.push_back(std::to_string(isKnown ? _optionDataIds[choice] : 0));
        }
        bonuses = Engine::Text::Join(entries, ";");
    }
    return fmt::format("{} {} {} {} {}", DefaultGMCommands::AddItem, key, amount, level, bonuses);
}

void UIGMPanel::AddItem() {
    const std::string command = AddItemCommand();
    if (UIChatHandler* chat = chatHandler; chat && !command.empty()) {
        chat->SendGMCommand(command);
    }
}

} // namespace Fenwyr

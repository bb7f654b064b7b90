/*
 * Shows guild icons, lets the player pick one and sends the pick as part of the joined guild's
 * options. The picker builds one view per known icon and keeps the choice in its selection
 * manager. A selection runs `OnSelect`, which copies the pick to the preview views and, if
 * `updateGuildOptionsOnSelect` is set, passes it to the updater. The updater rewrites only the
 * icon id within the guild's current options.
 */
#include "ui/social/guild/ui_guild_icon.hpp"

#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/guild/guild_options.hpp"

namespace Fenwyr {

namespace {

// The first icon in the container's own order, or null when the game has none; callers must allow
// for null.
GuildIcon* FirstIcon() {
    return GameInstance::GuildIcons.empty() ? nullptr : GameInstance::GuildIcons.begin()->second;
}

// Gives 0 without a guild, an id that the callers pass on like any other.
int JoinedGuildIconId() {
    return GameInstance::JoinedGuild ? GuildOptions::Read(GameInstance::JoinedGuild->options).iconDataId : 0;
}

} // namespace

// One icon

void UIGuildIcon::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    UIGameDataElements::Describe(fields);
    fields.Action("SetDataByDataId", this, &UIGuildIcon::SetDataByDataId);
}

// The fallback is stored as the view's data here, whereas `UpdateData` only displays it and leaves
// `Data()` null.
void UIGuildIcon::SetDataByDataId(int dataId) {
    GuildIcon* icon = GameInstance::GuildIcons.ValueOr(dataId);
    SetData(icon ? icon : FirstIcon());
}

void UIGuildIcon::UpdateData() {
    ShowGameData(Data() ? Data() : FirstIcon());
}

void UIGuildIcon::OnEnable() {
    UISelectionEntry::OnEnable();
    UpdateData();
}

void UIGuildIcon::OnDestroy() {
    uiTextTitle = nullptr;
    uiTextDescription = nullptr;
    imageIcon = nullptr;
    _data = nullptr;
}

// Sending the icon

void UIGuildIconUpdater::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiGuildIcon);
    // `UpdateData` is overloaded, so the cast is needed to pick the version without arguments.
    fields.Action("UpdateData", this, static_cast<void (UIGuildIconUpdater::*)()>(&UIGuildIconUpdater::UpdateData));
}

void UIGuildIconUpdater::UpdateData() {
    if (uiGuildIcon) {
        // Repeats the fallback of `UIGuildIcon::UpdateData`, so a view without data sends the icon
        // it displays rather than nothing.
        UpdateData(uiGuildIcon->Data() ? uiGuildIcon->Data() : FirstIcon());
    }
}

void UIGuildIconUpdater::UpdateData(const GuildIcon* icon) {
    IClientGuildHandlers* handlers = GameInstance::ClientGuildHandlers.Get();
    if (!GameInstance::JoinedGuild || !icon || !handlers) {
        return;
    }
    // The request carries the whole options text, so the current options are read first and one
    // field is replaced: going from icon 3 to icon 7 leaves the other options as they were.
    // Writing a fresh `GuildOptions` would reset them.
    GuildOptions options = GuildOptions::Read(GameInstance::JoinedGuild->options);
    options.iconDataId = icon->DataId();
    handlers->RequestChangeGuildOptions({options.Write()}, &ClientGuildActions::ResponseChangeGuildOptions);
}

void UIGuildIconUpdater::OnEnable() {
    if (uiGuildIcon && GameInstance::JoinedGuild) {
        uiGuildIcon->SetDataByDataId(JoinedGuildIconId());
    }
}

// The picker

void UIGuildIconEditing::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, listEmptyObject, uiPrefab, uiContainer, selectedIcons, updateGuildOptionsOnSelect);
    fields.Action("UpdateData", this, static_cast<void (UIGuildIconEditing::*)()>(&UIGuildIconEditing::UpdateData));
    fields.Action("UpdateSelectedIcons", this, &UIGuildIconEditing::UpdateSelectedIcons);
    fields.Action("UpdateGuildOptions", this, &UIGuildIconEditing::UpdateGuildOptions);
}

UIList& UIGuildIconEditing::CacheList() const {
    return UIList::Of(*this, uiPrefab, uiContainer);
}

UIGuildIconSelectionManager& UIGuildIconEditing::CacheSelectionManager() const {
    UIGuildIconSelectionManager& manager = UIGuildIconSelectionManager::Of(*this);
    // Set on each access, so the mode holds before any caller selects or deselects through the
    // manager.
    manager.selectionMode = UISelectionMode::Toggle;
    return manager;
}

UIGuildIconUpdater& UIGuildIconEditing::GuildIconUpdater() const {
    // The updater sits on the picker's own node and is added on first use. The picker hands it the
    // icon directly, so its `uiGuildIcon` need not be set.
    return GetNode().GetOrAddComponent<UIGuildIconUpdater>();
}

void UIGuildIconEditing::UpdateData() {
    const UIGuildIcon* selected = CacheSelectionManager().SelectedUI();
    // The id is taken before the overload below clears the selection, which lets a rebuilt list
    // select the same icon again.
    UpdateData(selected && selected->Data() ? selected->Data()->DataId() : 0);
}

void UIGuildIconEditing::UpdateData(int selectedDataId) {
    UIGuildIconSelectionManager& manager = CacheSelectionManager();
    // The old selection and entries go before the list is rebuilt, so the manager holds only views
    // registered in this pass.
    manager.DeselectSelectedUI();
    manager.Clear();
    std::vector<GuildIcon*> icons;
    for (const auto& [dataId, icon] : GameInstance::GuildIcons) {
        icons.push_back(icon);
    }
    UIList& list = CacheList();
    if (icons.empty()) {
        list.HideAll();
        UI::SetActive(listEmptyObject, true);
        return;
    }
    UI::SetActive(listEmptyObject, false);
    UIGuildIcon* wanted = nullptr;
    UIGuildIcon* first = nullptr;
    list.GenerateViews<UIGuildIcon>(icons, [&](int index, GuildIcon* icon, UIGuildIcon& ui) {
        ui.SetData(icon);
        manager.Add(&ui);
        if (index == 0) {
            first = &ui;
        }
        if (icon->DataId() == selectedDataId) {
            wanted = &ui;
        }
    });
    // The first icon is the default and stays picked when no icon has the wanted id. With icons 4,
    // 7 and 9, an id of 7 moves the selection on to the second view, while an id of 5 leaves it on
    // 4.
    if (first) {
        manager.Select(first);
    }
    if (wanted) {
        manager.Select(wanted);
    }
}

void UIGuildIconEditing::OnSelect(UIGuildIcon&) {
    UpdateSelectedIcons();
    if (updateGuildOptionsOnSelect) {
        UpdateGuildOptions();
    }
}

void UIGuildIconEditing::UpdateSelectedIcons() {
    const UIGuildIcon* selected = CacheSelectionManager().SelectedUI();
    for (UIGuildIcon* view : selectedIcons) {
        if (view) {
            // With nothing selected the previews get null data, for which a `UIGuildIcon` displays
            // the game's first icon.
            view->SetData(selected ? selected->Data() : nullptr);
        }
    }
}

void UIGuildIconEditing::UpdateGuildOptions() {
    if (!GameInstance::JoinedGuild) {
        return;
    }
    const UIGuildIcon* selected = CacheSelectionManager().SelectedUI();
    // With nothing selected this passes null, and the updater returns without sending.
    GuildIconUpdater().UpdateData(selected ? selected->Data() : nullptr);
}

void UIGuildIconEditing::OnEnable() {
    UIGuildIconSelectionManager& manager = CacheSelectionManager();
    // The handler is added before the list is filled, so the selection made by `UpdateData` can
    // already reach `OnSelect` and fill the previews.
    manager.eventOnSelected.Add(this, &UIGuildIconEditing::OnSelect);
    if (GameInstance::JoinedGuild) {
        UpdateData(JoinedGuildIconId());
    } else {
        UpdateData();
    }
}

void UIGuildIconEditing::OnDestroy() {
    selectedIcons.clear();
    uiPrefab = nullptr;
}

} // namespace Fenwyr

#pragma once

#include "engine/base/objects/event.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"

#include <vector>

namespace Fenwyr {

class GuildIcon;
class UIGuildIcon;

/// One guild icon; without one it shows the game's first.
class UIGuildIcon final : public UISelectionEntry<GuildIcon*>, public UIGameDataElements {
public:
    /// Lists the action `SetDataByDataId`.
    void Describe(Engine::Fields& fields) override;

    /// An id that the game does not know gives its first icon.
    void SetDataByDataId(int dataId);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateData() override;
};

using UIGuildIconSelectionManager = UISelectionManager<GuildIcon*, UIGuildIcon>;

/// Sends a new icon for the joined guild, keeping the rest of its options.
class UIGuildIconUpdater final : public Engine::Component {
public:
    Engine::Ref<UIGuildIcon> uiGuildIcon;

    /// Lists the action `UpdateData`.
    void Describe(Engine::Fields& fields) override;

    /// Sends the icon that `uiGuildIcon` shows.
    void UpdateData();
    void UpdateData(const GuildIcon* icon);

private:
    void OnEnable() override;
};

/// The picker of the guild's icon.
class UIGuildIconEditing : public UIBase {
public:
    NodeRef listEmptyObject;
    Engine::Ref<UIGuildIcon> uiPrefab;
    NodeRef uiContainer;
    /// Views that show the picked icon.
    std::vector<Engine::Ref<UIGuildIcon>> selectedIcons;
    /// Sends each picked icon at once.
    bool updateGuildOptionsOnSelect = false;

    /// Lists the actions `UpdateData`, `UpdateSelectedIcons` and `UpdateGuildOptions`.
    void Describe(Engine::Fields& fields) override;

    UIList& CacheList() const;
    UIGuildIconSelectionManager& CacheSelectionManager() const;
    UIGuildIconUpdater& GuildIconUpdater() const;

    /// With the picked icon, or 0.
    void UpdateData();
    virtual void UpdateData(int selectedDataId);
    virtual void UpdateSelectedIcons();
    virtual void UpdateGuildOptions();

protected:
    void OnEnable() override;
    void OnDestroy() override;
    virtual void OnSelect(UIGuildIcon& ui);
};

} // namespace Fenwyr

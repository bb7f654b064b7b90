#pragma once

#include "ui/framework/selection/show_on_select.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

/// The usual list panel: entries made from a template, a note for when there are none, and a detail view that
/// follows the selection.
template <typename TData, typename TUI>
class UIListView : public UIBase {
public:
    NodeRef listEmptyObject;
    Engine::Ref<TUI> uiDialog;
    Engine::Ref<TUI> uiPrefab;
    NodeRef uiContainer;

    void Describe(Engine::Fields& fields) override {
        UIBase::Describe(fields);
        FENWYR_FIELDS(fields, listEmptyObject, uiDialog, uiPrefab, uiContainer);
    }

    UIList& CacheList() const { return UIList::Of(*this, uiPrefab, uiContainer); }
    /// Every fetch puts the manager back into the list's own mode, whatever a screen authored or a caller set.
    UISelectionManager<TData, TUI>& CacheSelectionManager() const {
        UISelectionManager<TData, TUI>& manager = UISelectionManager<TData, TUI>::Of(*this);
        manager.selectionMode = _selectionMode;
        return manager;
    }

protected:
    /// Single selection unless the list says otherwise.
    void SetSelectionMode(UISelectionMode selectionMode) { _selectionMode = selectionMode; }

    // Overrides of these two call their base.
    void OnEnable() override {
        _listEventSetupManager.fill = [this](TUI& dialog, TUI& entry) { FillDialog(dialog, entry); };
        _listEventSetupManager.OnEnable(&CacheSelectionManager(), uiDialog);
    }
    void OnDisable() override { _listEventSetupManager.OnDisable(); }

    virtual void FillDialog(TUI& dialog, TUI& entry) { dialog.SetData(entry.Data()); }

    /// As `UISelectionManager::Rebuild`.
    template <typename Range, typename Fill>
    void Rebuild(const Range& values, Fill fill) {
        UIList& list = CacheList();
        CacheSelectionManager().Rebuild(list, values, std::move(fill));
        UI::SetActive(listEmptyObject, list.ListCount() == 0);
    }

private:
    UISelectionMode _selectionMode = UISelectionMode::SelectSingle;
    UISelectionManagerShowOnSelectEventManager<TData, TUI> _listEventSetupManager;
};

} // namespace Fenwyr

#pragma once

#include "ui/framework/selection/ui_selection_manager.hpp"

#include <functional>

namespace Fenwyr {

/// Shows a list's selected entry in a detail view, and clears the selection when that view is closed.
template <typename TData, typename TUI>
class UISelectionManagerShowOnSelectEventManager final : public Engine::Object {
public:
    /// When set, it fills the detail view in place of a plain copy of the data.
    std::function<void(TUI& showingUI, TUI& entry)> fill;

    /// Either may be null.
    void OnEnable(UISelectionManager<TData, TUI>* selectionManager, TUI* showingUI) {
        _selectionManager = selectionManager;
        _showingUI = showingUI;
        if (selectionManager) {
            selectionManager->eventOnSelect.Add(this, &Binding::OnSelect);
            selectionManager->eventOnDeselect.Add(this, &Binding::OnDeselect);
        }
        if (showingUI) {
            showingUI->onHide.Add(this, &Binding::OnHide);
        }
    }

    void OnDisable() {
        if (_showingUI) {
            _showingUI->onHide.Remove(this, &Binding::OnHide);
        }
        OnHide();
    }

private:
    using Binding = UISelectionManagerShowOnSelectEventManager;

    void OnSelect(TUI& ui) {
        if (!_showingUI) {
            return;
        }
        _showingUI->selectionManager = _selectionManager;
        if (fill) {
            fill(*_showingUI, ui);
        } else {
            _showingUI->SetData(ui.Data());
        }
        _showingUI->Show();
    }

    void OnDeselect() {
        if (!_showingUI) {
            return;
        }
        _isHiding = true;
        _showingUI->Hide();
        _isHiding = false;
    }

    void OnHide() {
        if (_selectionManager && !_isHiding) {
            _selectionManager->DeselectSelectedUI();
        }
    }

    Engine::Ref<UISelectionManager<TData, TUI>> _selectionManager;
    Engine::Ref<TUI> _showingUI;
    /// A hide that follows from a deselection must not deselect again.
    bool _isHiding = false;
};

} // namespace Fenwyr

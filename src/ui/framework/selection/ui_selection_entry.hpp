#pragma once

#include "ui/framework/ui_base.hpp"

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Fenwyr {

class UISelectionManagerBase;

/// A view of one value, for code that does not know the value's type.
class IUISelectionEntry {
public:
    virtual ~IUISelectionEntry() = default;

    virtual bool IsSelected() const = 0;
    virtual void ForceUpdate() = 0;
    /// Ignores a value of another type.
    virtual void SetUntypedData(const std::any& data) = 0;
    virtual std::any GetData() const = 0;
};

/// The part of `UISelectionEntry` that is the same for every data type.
class UISelectionEntryBase : public UIBase, public IUISelectionEntry {
public:
    /// Shown while the entry is selected.
    NodeRef objectSelected;
    /// Views of the same data type that get a copy of the data on every full refresh.
    std::vector<Engine::Ref<UISelectionEntryBase>> clones;
    /// Set by the manager that adds the entry.
    Engine::Ref<UISelectionManagerBase> selectionManager;
    /// Seconds between two calls of `UpdateUI`.
    float updateUIRepeatRate = 0.5f;
    /// After every periodic refresh.
    Engine::Event<> onUpdateUI;

    /// Lists the actions `OnClickSelect`, `SelectByManager`, `DeselectByManager`, `ForceUpdate`, `Select` and
    /// `Deselect`.
    void Describe(Engine::Fields& fields) override;

    bool IsSelected() const final { return _isSelected; }
    /// The full refresh: `UpdateData`, `UpdateUI`, the clones, the listeners and the "UpdateData" hooks.
    void ForceUpdate() final;

    /// Asks the manager to select or deselect the entry, as its mode says. The second click of a double-click on an
    /// entry that the first one selected keeps it selected.
    void OnClickSelect();
    void SelectByManager();
    void DeselectByManager();
    /// These two change only the entry's own flag and marker.
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }

protected:
    // Overrides of these four call their base.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnLanguageChanged() override { ForceUpdate(); }

    /// Fills the view from its data. A change of language calls it too, perhaps before any data was set.
    virtual void UpdateData() = 0;
    /// Refreshes what changes with time. It also runs on enabling, perhaps before any data was set.
    virtual void UpdateUI() {}
    void SetSelected(bool isSelected);

    float _updateCountDown = 0.0f;

private:
    virtual void CloneToUntyped(UISelectionEntryBase& target) = 0;
    virtual void AnnounceData() = 0;

    bool _isSelected = false;
    bool _isCloning = false;
    /// When a click last selected the entry, on the clock that slow frames do not stretch.
    double _selectedByClickAt = -1.0;
    /// The language of the last full refresh, so that an entry that was closed at a change catches up on opening.
    std::string _languageKey;
};

/// A view that shows one value, and that a selection manager can select.
///
/// `T` is a record held by value, a plain pointer to game data, or a `Ref` to something in the scene.
template <typename T>
class UISelectionEntry : public UISelectionEntryBase {
public:
    using DataType = T;

    /// After every full refresh.
    Engine::Event<T> onUpdateData;

    const T& Data() const { return _data; }
    /// Always refreshes the view, also while it is hidden.
    void SetData(T data) {
        _data = std::move(data);
        ForceUpdate();
    }

    std::any GetData() const final { return _data; }
    void SetUntypedData(const std::any& data) final {
        if (const T* typed = std::any_cast<T>(&data)) {
            SetData(*typed);
        }
    }

protected:
    /// A view that has more state than its data extends this.
    virtual void CloneTo(UISelectionEntry& target) { target.SetData(_data); }

    T _data{};

private:
    void CloneToUntyped(UISelectionEntryBase& target) final {
        if (auto* typed = dynamic_cast<UISelectionEntry*>(&target)) {
            CloneTo(*typed);
        }
    }
    void AnnounceData() final { onUpdateData.Raise(_data); }
};

} // namespace Fenwyr

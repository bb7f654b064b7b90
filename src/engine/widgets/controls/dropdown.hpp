#pragma once

#include "engine/widgets/controls/selectable.hpp"

namespace Fenwyr::Engine {

/// One choice of a dropdown.
struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;

    void Describe(Fields& fields);
};

/// Shows one of several options, and opens a list of them all when it is clicked.
class Dropdown : public Selectable {
public:
    Event<int> onValueChanged;

    void Describe(Fields& fields) override;

    const std::vector<DropdownOption>& Options() const { return _options; }
    /// These close the list, and keep the value in range without an event.
    void SetOptions(std::vector<DropdownOption> options);
    void AddOption(std::string text, std::shared_ptr<Sprite> image = nullptr);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option; 0 when there is none.
    int Value() const { return _value; }
    /// Clamps to the options.
    void SetValue(int value);
    void SetValueSilently(int value);
    /// Empty without options.
    std::string SelectedText() const;

    bool IsOpen() const { return _list != nullptr; }
    void Open();
    void Close();

protected:
    std::string DefaultStyle() const override { return "Dropdown"; }
    void BuildParts() override;
    void OnDisable() override;
    void OnUse() override { Open(); }

private:
    friend class DropdownList;

    std::vector<DropdownOption> _options;
    int _value = 0;
    bool _isRichText = true;

    Ref<Label> _caption;
    Ref<Node> _list;
};

} // namespace Fenwyr::Engine

/*
 * Holds the options and the chosen index, and shows the chosen text in a caption label. The
 * setters end in SetValueSilently, which clamps the index and refreshes the caption; SetValue adds
 * the event. Opening puts a DropdownList on a new node under the root canvas, and `_list` refers
 * to it until Close.
 */
#include "engine/widgets/controls/dropdown.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/dropdown_list.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

namespace {

constexpr float kArrowMargin = 10.0f;

} // namespace

void DropdownOption::Describe(Fields& fields) {
    fields.Add("text", text);
    fields.Add("image", image);
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("options", _options);
    fields.Add("value", _value);
    fields.Add("richText", _isRichText);
    fields.Add("onValueChanged", onValueChanged);
    fields.Action("SetValue", this, &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    // The open list's buttons carry option indices, so it has to go before the options change.
    Close();
    _options = std::move(options);
    SetValueSilently(_value);
}

void Dropdown::AddOption(std::string text, std::shared_ptr<Sprite> image) {
    Close();
    _options.push_back({std::move(text), std::move(image)});
    SetValueSilently(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueSilently(value);
    if (_value != before) {
        onValueChanged.Raise(int{_value});
    }
}

void Dropdown::SetValueSilently(int value) {
    // The inner max keeps the upper bound at 0 when there are no options. With three options, 7
    // becomes 2.
    _value = std::clamp(value, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    if (_caption) {
        _caption->SetText(SelectedText());
    }
}

std::string Dropdown::SelectedText() const {
    return static_cast<std::size_t>(_value) < _options.size() ? _options[_value].text : std::string();
}

void Dropdown::Open() {
    Canvas* canvas = CanBeUsed() && !IsOpen() && !_options.empty() ? Rectangle().RootCanvas() : nullptr;
    if (canvas) {
        _list = Node::Create("DropdownList", &canvas->GetNode());
        _list->AddComponent<DropdownList>().Fill(*this);
    }
}

void Dropdown::Close() {
    // `_list` is emptied first, so a Close called from within this one does nothing.
    if (Node* list = std::exchange(_list, nullptr)) {
        const Node* selected = Selection::Current();
        // The selection returns to the dropdown only from the list or from nowhere; one made
        // elsewhere stays.
        if (IsActiveAndEnabled() && (!selected || selected->IsChildOf(*list))) {
            Selection::Set(&GetNode());
        }
        Destroy(list);
    }
}

void Dropdown::BuildParts() {
    Background();
    // AdoptLabel adds no label for an empty text, so one is ensured first.
    GetNode().GetOrAddComponent<Label>();
    _caption = AdoptLabel({});
    _caption->SetWraps(false);
    _caption->SetRichText(_isRichText);
    PartImage(GetNode(), "Arrow", Anchor::Right).Rectangle().SetMargin({kArrowMargin, 0.0f});
    SetValueSilently(_value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

} // namespace Fenwyr::Engine

/*
 * Builds the open list: a canvas with its own sorting order, a clear image over it, and a scroll
 * view with one button per option. Fill does all of it, from the items through their placement to
 * the first selection, and sets `_dropdown` first because AddItem and PlaceBeside use it
 * unchecked. Choosing an option, a click that reaches this node and Cancel all end in
 * Dropdown::Close, which destroys the list.
 */
#include "engine/widgets/controls/dropdown_list.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/layout/line_layout.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

namespace {

/// Above any order that a screen is given.
constexpr int kSortingOrder = 30000;
constexpr float kListPadding = 2.0f;
constexpr float kIconSide = 22.0f;

/// A control on a new child, given its style before it is created.
template <typename ControlType>
ControlType& AddStyled(Node& parent, std::string name, std::string style) {
    Node& node = Node::Create(std::move(name), &parent);
    node.SetActive(false);
    ControlType& control = node.AddComponent<ControlType>();
    control.SetStyle(std::move(style));
    node.SetActive(true);
    return control;
}

} // namespace

void DropdownList::Fill(Dropdown& dropdown) {
    _dropdown = dropdown;
    Rectangle().SetIgnoresLayout(true);
    GetNode().AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    // The pointer hits graphics, so an invisible image is what catches a click beside the options.
    GetNode().AddComponent<Image>().SetColor(Color::Clear());
    ScrollView& view = AddStyled<ScrollView>(GetNode(), "List", dropdown.PartStyle("List"));
    view.Content().GetNode().AddComponent<ColumnLayout>().SetPadding({kListPadding});

    std::vector<Button*> items;
    for (int index = 0; index < std::ssize(dropdown.Options()); ++index) {
        Button& item = AddItem(view, index);
        if (!items.empty()) {
            item.navigation.up = items.back();
            items.back()->navigation.down = item;
        }
        items.push_back(&item);
    }
    // The items must exist by now, as the list's height comes from what its content prefers.
    PlaceBeside(view);
    // There is at least one item, since Dropdown::Open does nothing without options.
    items[dropdown.Value()]->Select();
}

void DropdownList::OnPointerClick(const PointerEvent& event) {
    if (_dropdown) {
        _dropdown->Close();
    }
}

void DropdownList::Update() {
    if (_dropdown && Input::WentDown("Cancel")) {
        _dropdown->Close();
    }
}

Button& DropdownList::AddItem(ScrollView& view, int index) {
    const DropdownOption& option = _dropdown->Options()[index];
    Button& item = AddStyled<Button>(view.Content().GetNode(), std::to_string(index), _dropdown->PartStyle("Item"));
    // Fill links the items up and down. The first gets no upper neighbour and the last no lower
    // one, so they do not wrap around.
    item.navigation.mode = NavigationMode::Explicit;
    item.SetText(option.text);
    if (Label* caption = item.FindComponent<Label>()) {
        caption->SetRichText(_dropdown->_isRichText);
        caption->SetWraps(false);
    }
    if (option.image) {
        Image& icon = Node::Create("Icon", &item.GetNode()).AddComponent<Image>();
        icon.SetSprite(option.image);
        icon.SetPreserveAspect(true);
        icon.Rectangle().SetAnchor(Anchor::Right);
        icon.Rectangle().SetSize(Vector2(kIconSide));
    }
    item.onSelected.Add(&item, [&view, &item] { view.Reveal(item.Rectangle()); });
    item.onClick.Add(_dropdown.Get(), [dropdown = _dropdown.Get(), index] {
        // Closing comes first, so listeners of the new value find the list closed.
        dropdown->Close();
        dropdown->SetValue(index);
    });
    return item;
}

void DropdownList::PlaceBeside(ScrollView& view) const {
    const std::array<Vector3, 4> corners = _dropdown->Rectangle().WorldCorners();
    // Two opposite corners, brought into this node's space, give a rectangle that can be compared
    // with the canvas's.
    const Rect owner = Rect::FromMinMax(Math::XY(GetNode().InverseTransformPoint(corners[0])),
                                        Math::XY(GetNode().InverseTransformPoint(corners[2])));
    const Rect canvas = Rectangle().LocalRect();
    const float roomBelow = owner.y - canvas.y;
    const float roomAbove = canvas.Max().y - owner.Max().y;
    const float wanted = std::min(view.Content().PreferredHeight(owner.width), view.GetStyle().size.y);
    // With 200 wanted, 100 below and 300 above, it opens upwards at 200. With only 50 above it
    // opens down and is cut to 100.
    const bool opensDown = roomBelow >= wanted || roomBelow >= roomAbove;

    RectTransform& list = view.Rectangle();
    list.SetSize({owner.width, std::min(wanted, opensDown ? roomBelow : roomAbove)});
    // The pivot sits on the edge that touches the dropdown, so the list extends away from it.
    list.SetPivot({0.0f, opensDown ? 1.0f : 0.0f});
    list.GetNode().SetLocalPosition({owner.x, opensDown ? owner.y : owner.Max().y, 0.0f});
    if (view.Content().PreferredHeight(owner.width) <= list.Size().y) {
        view.Content().SetMargin({});
    }
}

} // namespace Fenwyr::Engine

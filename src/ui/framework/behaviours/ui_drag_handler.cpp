/*
 * Lets the pointer carry a view above the rest of its canvas and returns it to its place when the
 * drag ends. OnBeginDrag settles what the gesture is: one of another button, a scroll passed on to
 * the scroll view, or a carry. OnDrag and OnEndDrag then follow that choice through
 * _isOtherButton, _isScrolling and _home. PickUp fills _home with what PutBack needs later, so a
 * filled _home means that this handler is carrying. DraggingObject is shared by all handlers and
 * lets one carry run at a time.
 */
#include "ui/framework/behaviours/ui_drag_handler.hpp"

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "ui/framework/view_helpers.hpp"

#include <cmath>
#include <utility>

namespace Fenwyr {

namespace {

constexpr std::string_view kCategoryTag = "Category";

// OnDrag calls this with every drag event of a carry, so a button's onClick is raised again for as
// long as the pointer stays over it. A node with both a button and a toggle only gets the click.
void PressCategories(const NodeList& hovered) {
    for (Engine::Node* node : hovered) {
        if (!node || node->tag != kCategoryTag) {
            continue;
        }
        if (auto* button = node->FindComponent<Engine::Button>()) {
            button->onClick.Raise();
        } else if (auto* tab = node->FindComponent<Engine::Toggle>()) {
            tab->SetOn(true);
        }
    }
}

} // namespace

void UIDragHandler::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, rootTransform, scrollRectAllowing, scrollRect, onStart, onBeginDrag, onEndDrag);
}

void UIDragHandler::OnStart() {
    // Both references are filled before onStart is raised, so its listeners can already use them.
    // References that were set beforehand are kept.
    if (!rootTransform) {
        rootTransform = GetNode();
    }
    if (!scrollRect) {
        scrollRect = FindInParents<Engine::ScrollView>();
    }
    onStart.Raise();
}

// The larger part of the movement decides. With AllowVerticalScrolling a delta of (3, -10)
// scrolls, since 3 < 10, while (10, 3) carries. An exact diagonal such as (5, 5) is no scroll in
// either mode.
bool UIDragHandler::IsScrollGesture(Vector2 delta) const {
    switch (scrollRectAllowing) {
    case ScrollRectAllowing::AllowVerticalScrolling:
        return std::abs(delta.x) < std::abs(delta.y);
    case ScrollRectAllowing::AllowHorizontalScrolling:
        return std::abs(delta.y) < std::abs(delta.x);
    case ScrollRectAllowing::None:
        break;
    }
    return false;
}

void UIDragHandler::OnBeginDrag(const Engine::PointerEvent& event) {
    // A drag of the secondary button turns the view wherever it begins; it must not move, use or drop anything.
    if (!event.IsPrimary()) {
        _isOtherButton = true;
        return;
    }
    // While another carry runs, this gesture leaves _home empty, so OnDrag moves nothing and
    // OnEndDrag leaves DraggingObject to its owner.
    if (DraggingObject) {
        return;
    }
    if (scrollRect && IsScrollGesture(event.delta)) {
        _isScrolling = true;
        scrollRect->OnBeginDrag(event);
    } else if (rootTransform && rootTransform->Parent() && CanDrag()) {
        DraggingObject = GetNode();
        IsDropped = false;
        PickUp();
        onBeginDrag.Raise();
    }
}

void UIDragHandler::PickUp() {
    Engine::Node& carried = *rootTransform;
    Engine::RectTransform& rect = Engine::RectTransform::Of(carried);
    // Parent, sibling index and anchored position must be read before SetParent below, which
    // changes them.
    _home = Home{.defaultParent = carried.Parent(),
                 .defaultSiblingIndex = carried.SiblingIndex(),
                 .anchoredPosition = rect.AnchoredPosition(),
                 .defaultLocalScale = carried.LocalScale(),
                 .attachedButton = carried.FindComponent<Engine::Button>()};
    if (const Engine::Canvas* canvas = rect.RootCanvas()) {
        carried.SetParent(&canvas->GetNode());
        carried.SetAsLastSibling();
    }
    if (_home->attachedButton) {
        _home->attachedButton->SetEnabled(false);
    }
    // Or the view would hide the drop targets from the pointer that carries it.
    for (Engine::Graphic* graphic : carried.FindAllInChildren<Engine::Graphic>(Engine::Inactive::Include)) {
        // Only graphics that took the pointer are switched off and noted, so PutBack does not
        // switch on one that was off before.
        if (std::exchange(graphic->isPointerTarget, false)) {
            _home->cacheGraphics.emplace_back(graphic);
        }
    }
}

void UIDragHandler::OnDrag(const Engine::PointerEvent& event) {
    if (_isOtherButton) {
        return;
    }
    if (_isScrolling && scrollRect) {
        scrollRect->OnDrag(event);
    }
    if (!_home) {
        return;
    }
    PressCategories(event.hovered);
    if (rootTransform) {
        // Moves the view by the distance from its centre to the pointer, wherever its pivot lies.
        // With the position at x 100, the centre at 120 and the pointer at 150, the new x is 130
        // and the centre lands on 150.
        const Vector2 centre = Engine::RectTransform::Of(*rootTransform).WorldRect().Center();
        rootTransform->SetPosition(Math::FromXY(Math::XY(rootTransform->Position()) + event.position - centre));
    }
}

void UIDragHandler::OnEndDrag(const Engine::PointerEvent& event) {
    if (std::exchange(_isOtherButton, false)) {
        return;
    }
    // _home is emptied and DraggingObject released before onEndDrag is raised, so listeners find
    // the view back in place and may see a new carry begin.
    if (const std::optional<Home> home = std::exchange(_home, std::nullopt)) {
        DraggingObject = nullptr;
        PutBack(*home);
    }
    onEndDrag.Raise();
    // Cleared only after onEndDrag, so that its listeners can still ask IsScrolling.
    if (std::exchange(_isScrolling, false) && scrollRect) {
        scrollRect->OnEndDrag(event);
    }
}

void UIDragHandler::PutBack(const Home& home) const {
    // Without its former parent the view has no place to return to, so it is destroyed rather than
    // left on the root canvas.
    if (!rootTransform || !home.defaultParent) {
        Engine::Destroy(rootTransform.Get());
        return;
    }
    // The parent comes first: the sibling index, local scale and anchored position were all taken
    // relative to it.
    rootTransform->SetParent(home.defaultParent);
    rootTransform->SetSiblingIndex(home.defaultSiblingIndex);
    rootTransform->SetLocalScale(home.defaultLocalScale);
    Engine::RectTransform::Of(*rootTransform).SetAnchoredPosition(home.anchoredPosition);
    if (home.attachedButton) {
        home.attachedButton->SetEnabled(true);
    }
    for (Engine::Graphic* graphic : home.cacheGraphics) {
        if (graphic) {
            graphic->isPointerTarget = true;
        }
    }
}

} // namespace Fenwyr

#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/events/pointer_event.hpp"
#include "ui/framework/wrappers.hpp"

#include <optional>

namespace Fenwyr {

/// Lets the pointer carry a view to a drop target. The view always returns to its place; the target gives the meaning.
///
/// A target finds the handler on `event.dragged`, does nothing unless `CanDrop`, sets `IsDropped`, and then acts.
class UIDragHandler : public Engine::Component, public Engine::IDragHandler {
public:
    /// Which gestures are left to the scroll view.
    FENWYR_MEMBER_ENUM(ScrollRectAllowing, int, None = 0, AllowVerticalScrolling = 1, AllowHorizontalScrolling = 2);

    /// The node of the handler whose view is being carried.
    static inline NodeRef DraggingObject;

    /// What is carried; its own node when left empty.
    NodeRef rootTransform;
    ScrollRectAllowing scrollRectAllowing = ScrollRectAllowing::None;
    /// The nearest one above it when left empty.
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Event<> onStart;
    Engine::Event<> onBeginDrag;
    /// At the end of every gesture, also of one that carried nothing.
    Engine::Event<> onEndDrag;
    /// A target has taken the latest carry.
    bool IsDropped = false;

    void Describe(Engine::Fields& fields) override;

    /// The gesture has gone to the scroll view. `OnEndDrag` clears it.
    bool IsScrolling() const { return _isScrolling; }
    /// The gesture is that of another button than the primary one, which turns the view and carries nothing.
    /// `OnEndDrag` clears it.
    bool IsOtherButton() const { return _isOtherButton; }
    virtual bool CanDrag() const { return true; }
    virtual bool CanDrop() const { return CanDrag() && !IsDropped && !_isScrolling && !_isOtherButton; }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    /// What a carry has changed.
    struct Home {
        NodeRef defaultParent;
        int defaultSiblingIndex = 0;
        Vector2 anchoredPosition;
        Vector3 defaultLocalScale;
        ButtonRef attachedButton;
        /// The graphics that took the pointer before, and take it again afterwards.
        std::vector<Engine::Ref<Engine::Graphic>> cacheGraphics;
    };

    bool IsScrollGesture(Vector2 delta) const;
    void PickUp();
    void PutBack(const Home& home) const;

    std::optional<Home> _home;
    bool _isScrolling = false;
    bool _isOtherButton = false;
};

} // namespace Fenwyr

#pragma once

#include "engine/widgets/rect_transform.hpp"

namespace Fenwyr::Engine {

class Graphic;

/// What a node passes down to the graphics on and below it.
struct DrawState {
    /// From the node to its root canvas's plane, which for a screen canvas is the screen.
    Matrix4 transform;
    std::optional<Rect> clip;
    float alpha = 1.0f;
    int sortingOrder = 0;
    bool takesPointer = true;
    bool isHidden = false;
};

/// The upright rectangle round a transformed one.
Rect BoundsOf(const Rect& rect, const Matrix4& transform);

/// A component that lives on a rectangle of a canvas. An override of a life-cycle callback calls its base first.
class Widget : public Component {
public:
    /// Widgets are ready before any other component is created.
    int ExecutionOrder() const override;

    /// The node's rectangle, added if it is missing.
    RectTransform& Rectangle() const;

    /// The size that it would like to have; 0 when it does not care.
    virtual float ContentWidth() const { return 0.0f; }
    virtual float ContentHeight(float width) const { return 0.0f; }
    /// Changes how the graphics on and below its node are drawn.
    virtual void Affect(DrawState& state) const {}

    virtual Graphic* AsGraphic() { return nullptr; }
    virtual LayoutGroup* AsLayoutGroup() { return nullptr; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// In a layout pass, once the node's children have their sizes.
    virtual void OnArranged() {}
    /// A background is drawn before the node's other graphics.
    virtual bool IsBackground() const { return false; }

    /// These do nothing before creation, so that a template is never touched.
    void InvalidateLayout() const;
    void InvalidatePicture() const;

private:
    friend class RectTransform;

    mutable Ref<RectTransform> _rectangle;
};

} // namespace Fenwyr::Engine

#pragma once

#include "engine/widgets/widget.hpp"

namespace Fenwyr::Engine {

/// Places the children of its node, except those that are switched off, doomed or set to ignore the layout.
class LayoutGroup : public Widget {
public:
    void Describe(Fields& fields) override;

    /// Where the children go when they leave room.
    Alignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment);
    void SetPadding(const Insets& padding);

    virtual void PlaceChildren() = 0;
    LayoutGroup* AsLayoutGroup() final { return this; }

protected:
    explicit LayoutGroup(Alignment alignment) : _alignment(alignment) {}

    const Insets& Padding() const { return _padding; }
    std::vector<RectTransform*> Members() const;
    /// The rectangle less the padding.
    Rect InnerRect() const;
    /// A block of this size, aligned in the inner rectangle. One that is too large starts at the top left.
    Rect Aligned(Vector2 size) const;

private:
    Insets _padding;
    Alignment _alignment;
};

} // namespace Fenwyr::Engine

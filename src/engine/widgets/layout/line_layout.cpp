/*
 * Measures and places members along one axis, for rows and columns alike. Widths are settled
 * before heights, because a member's preferred height depends on the width that it gets. Along the
 * line, growing slots share the spare room, and a row then squeezes what does not fit; across it,
 * each slot is fitted on its own. Slots are working copies, and nothing reaches the rectangles
 * until PlaceChildren.
 */
#include "engine/widgets/layout/line_layout.hpp"

#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("spacing", _spacing);
    fields.Add("stretch", _stretch);
}

void LineLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    InvalidateLayout();
}

float LineLayout::ContentWidth() const {
    return Demand(Slots(), 0) + Padding().Total().x;
}

float LineLayout::ContentHeight(float width) const {
    return Demand(SlotsWithin(width - Padding().Total().x), 1) + Padding().Total().y;
}

void LineLayout::PlaceChildren() {
    const Rect inner = InnerRect();
    std::vector<Slot> slots = SlotsWithin(inner.width);
    Fit(slots, 1, inner.height);
    // Only the component along the line is read from this box.
    const Rect line = Aligned(Vector2(TotalLength(slots)));
    float passed = 0.0f;
    for (const Slot& slot : slots) {
        // This settles the place across the line; the coordinate along it is replaced below.
        Rect box = Aligned(slot.size);
        if (_axis == 0) {
            box.x = line.x + passed;
        } else {
            box.y = line.Max().y - passed - box.height;
        }
        slot.rect->Place(box);
        passed += slot.size[_axis] + _spacing;
    }
}

std::vector<LineLayout::Slot> LineLayout::Slots() const {
    std::vector<Slot> slots;
    for (RectTransform* member : Members()) {
        slots.push_back({member, {member->PreferredWidth(), 0.0f}});
    }
    return slots;
}

std::vector<LineLayout::Slot> LineLayout::SlotsWithin(float innerWidth) const {
    std::vector<Slot> slots = Slots();
    Fit(slots, 0, innerWidth);
    for (Slot& slot : slots) {
        slot.size.y = slot.rect->PreferredHeight(slot.size.x);
    }
    return slots;
}

float LineLayout::Demand(const std::vector<Slot>& slots, int axis) const {
    if (axis != _axis) {
        float longest = 0.0f;
        for (const Slot& slot : slots) {
            longest = std::max(longest, slot.size[axis]);
        }
        return longest;
    }
    // Growing slots are sized by their shares, so the one that needs most for its share sets them all.
    float length = TotalLength(slots);
    // Slots of 30 with grow 1 and 100 with grow 2 need 30 and 50 per share, so together they ask
    // for 3 * 50 = 150, and neither falls short.
    float shares = 0.0f;
    float lengthPerShare = 0.0f;
    for (const Slot& slot : slots) {
        if (const float grow = slot.rect->Grow(); grow > 0.0f) {
            length -= slot.size[axis];
            shares += grow;
            lengthPerShare = std::max(lengthPerShare, slot.size[axis] / grow);
        }
    }
    return length + shares * lengthPerShare;
}

void LineLayout::Fit(std::vector<Slot>& slots, int axis, float room) const {
    if (axis == _axis) {
        ShareOut(slots, room);
        // Only a row is squeezed. A column that is too tall runs on past the room.
        if (axis == 0) {
            Squeeze(slots, room);
        }
        return;
    }
    for (Slot& slot : slots) {
        // A fixed length stays as it is, even where it exceeds the room.
        if (!slot.rect->HasFixedLength(axis)) {
            const float length = _stretch ? room : std::min(room, slot.size[axis]);
            slot.size[axis] = std::max(length, slot.rect->MinLength(axis));
        }
    }
}

void LineLayout::ShareOut(std::vector<Slot>& slots, float room) const {
    std::vector<Slot*> growing;
    float shares = 0.0f;
    for (Slot& slot : slots) {
        if (slot.rect->Grow() > 0.0f) {
            // Zeroed so that the total below counts only the other slots and the gaps.
            slot.size[_axis] = 0.0f;
            shares += slot.rect->Grow();
            growing.push_back(&slot);
        }
    }
    // Those whose minimum may exceed their share go first, so that the others make up for it.
    std::ranges::stable_sort(growing, std::greater{},
                             [this](const Slot* slot) { return slot->rect->MinLength(_axis) / slot->rect->Grow(); });
    float spare = room - TotalLength(slots);
    for (Slot* slot : growing) {
        // With 300 to share, equal grows and minimums of 200 and 0, the first takes 200 instead of
        // 150 and the second gets the remaining 100.
        slot->size[_axis] = std::max(spare * slot->rect->Grow() / shares, slot->rect->MinLength(_axis));
        spare -= slot->size[_axis];
        shares -= slot->rect->Grow();
    }
}

void LineLayout::Squeeze(std::vector<Slot>& slots, float room) const {
    const auto slackOf = [this](const Slot& slot) { return slot.size[_axis] - slot.rect->MinLength(_axis); };
    const float excess = TotalLength(slots) - room;
    float slack = 0.0f;
    for (const Slot& slot : slots) {
        slack += slackOf(slot);
    }
    if (excess > 0.0f && slack > 0.0f) {
        for (Slot& slot : slots) {
            // Each gives way in proportion to its slack. Sizes of 100 and 80 with minimums of 40
            // and 60 in a room of 140 have an excess of 40 and a slack of 80, so both become 70.
            // The cap at 1 stops them at their minimums, even if the line is still too long.
            slot.size[_axis] -= slackOf(slot) * std::min(excess / slack, 1.0f);
        }
    }
}

float LineLayout::TotalLength(const std::vector<Slot>& slots) const {
    // There is one gap fewer than there are slots, and an empty line must not come out negative.
    float length = slots.empty() ? 0.0f : -_spacing;
    for (const Slot& slot : slots) {
        length += slot.size[_axis] + _spacing;
    }
    return length;
}

} // namespace Fenwyr::Engine

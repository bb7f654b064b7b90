/*
 * Turns a count into a short badge label and applies it to a view's nodes and texts. The badge
 * asks again on each enabling, and the answer comes back through SetNotificationCount, which does
 * the drawing.
 */
#include "ui/social/count_badge.hpp"

#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace UI {

std::string CountBadgeText(int count) {
    if (count >= 99) {
        return "99+";
    }
    if (count >= 10) {
        // Integer division drops the units: 47 / 10 * 10 is 40, so 47 reads "40+", and so does 40
        // itself.
        return std::to_string(count / 10 * 10) + "+";
    }
    return std::to_string(count);
}

void SetCountBadge(int count, const NodeList& objects, const std::vector<TextRef>& texts) {
    SetActive(objects, count > 0);
    const std::string text = CountBadgeText(count);
    for (TextWrapper* label : texts) {
        SetTextIf(count > 0, label, text);
    }
}

} // namespace UI

void UINotificationBadge::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, notificationObjects, notificationCountTexts);
    fields.Action("Refresh", this, &UINotificationBadge::Refresh);
    fields.Action("SetNotificationCount", this, &UINotificationBadge::SetNotificationCount);
}

void UINotificationBadge::SetNotificationCount(int count) {
    UI::SetCountBadge(count, notificationObjects, notificationCountTexts);
}

void UINotificationBadge::OnEnable() {
    Refresh();
}

void UINotificationBadge::OnDestroy() {
    notificationObjects.clear();
    notificationCountTexts.clear();
}

} // namespace Fenwyr

/*
 * Builds list rows by copying a template and filling the copy's children by their position.
 */
#include "ui/guides/plain_rows.hpp"

#include "core/scene_utils.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

// Gives null for a place the row lacks, such as index 2 in a row of two children.
template <typename T>
T* PartOf(const Engine::Node& row, int childIndex) {
    return childIndex < row.ChildCount() ? row.Child(childIndex).FindComponent<T>() : nullptr;
}

} // namespace

void PlainRows::Clear() const {
    if (content) {
        GenericUtils::RemoveChildren(content);
    }
}

void PlainRows::Add(const PlainRow& row) const {
    if (!rowTemplate || !content) {
        return;
    }
    Engine::Node& node = Instantiate(*rowTemplate, {.parent = content});
    // The template itself may be kept inactive, and its copy must show all the same.
    node.SetActive(true);
    UI::SetIcon(PartOf<Engine::Image>(node, 0), row.icon);
    UI::SetText(PartOf<Engine::Label>(node, 1), row.text);
    UI::SetText(PartOf<Engine::Label>(node, 2), row.value);
    if (row.color) {
        UI::SetColor(PartOf<Engine::Label>(node, 1), *row.color);
    }
}

} // namespace Fenwyr

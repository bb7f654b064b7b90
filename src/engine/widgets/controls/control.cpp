/*
 * Lets a control use authored images and labels and add only what is absent. Creation and any
 * earlier request both go through EnsureParts, and the helpers look for a component or a named
 * child before they make one.
 */
#include "engine/widgets/controls/control.hpp"

#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/theme/theme.hpp"

namespace Fenwyr::Engine {

namespace {

Image& ImageOf(Node& node, std::string styleIfAdded) {
    if (Image* authored = node.FindComponent<Image>()) {
        return *authored;
    }
    Image& image = node.AddComponent<Image>();
    image.SetStyle(std::move(styleIfAdded));
    return image;
}

} // namespace

void Control::OnCreate() {
    StyledWidget::OnCreate();
    EnsureParts();
}

void Control::EnsureParts() {
    // The flag is set before BuildParts runs, so a call that comes back here from within it does
    // nothing.
    if (!std::exchange(_hasParts, true)) {
        BuildParts();
    }
}

Image& Control::Background() {
    return ImageOf(GetNode(), StyleName());
}

Label* Control::AdoptLabel(std::string_view text) {
    // An empty text only looks for a label, so the result can be null.
    Label* label = text.empty() ? FindComponent<Label>() : &GetNode().GetOrAddComponent<Label>();
    if (label && !label->HasOwnStyle()) {
        label->SetStyle(StyleName());
    }
    if (label && label->GetText().empty()) {
        label->SetText(text);
    }
    return label;
}

std::string Control::PartStyle(std::string_view part) const {
    const std::string own = Theme::Current().PartOf(StyleName(), part);
    return own.empty() ? Theme::Current().PartOf(DefaultStyle(), part) : own;
}

Node& Control::PartNode(Node& parent, const std::string& name, Anchor anchor) {
    // An authored child is returned as it stands; its anchor and layout settings are left alone.
    if (Node* authored = parent.FindChild(name)) {
        return *authored;
    }
    Node& node = Node::Create(name, &parent);
    RectTransform& rect = RectTransform::Of(node);
    rect.SetAnchor(anchor);
    rect.SetIgnoresLayout(true);
    return node;
}

Image& Control::PartImage(Node& parent, const std::string& name, Anchor anchor) const {
    return ImageOf(PartNode(parent, name, anchor), PartStyle(name));
}

} // namespace Fenwyr::Engine

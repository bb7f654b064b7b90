#pragma once

#include "engine/widgets/theme/styled_widget.hpp"

namespace Fenwyr::Engine {

class Image;
class Label;

/// A widget that is made of images and labels. It adds those that are not authored, in the styles of the theme.
class Control : public StyledWidget {
protected:
    void OnCreate() override;

    /// Runs once: at creation, or earlier when a part is asked for.
    virtual void BuildParts() {}
    void EnsureParts();

    /// The node's image; one that is added gets the control's style.
    Image& Background();
    /// The node's label, which takes the control's style unless it has one. It is added only for a text.
    Label* AdoptLabel(std::string_view text);
    /// The style for a part: that of the control's own style if it has the part, else that of its class.
    std::string PartStyle(std::string_view part) const;
    /// The child of this name. One that is added hangs at `anchor` and counts for nothing in the control's size.
    static Node& PartNode(Node& parent, const std::string& name, Anchor anchor);
    /// The image on such a child; one that is added gets the part's style.
    Image& PartImage(Node& parent, const std::string& name, Anchor anchor) const;

private:
    bool _hasParts = false;
};

} // namespace Fenwyr::Engine

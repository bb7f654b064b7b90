/*
 * Keeps the stored text and the caption label in step, and supplies the face and caption when the
 * parts are built.
 */
#include "engine/widgets/controls/button.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/graphics/label.hpp"

namespace Fenwyr::Engine {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("text", _text);
    fields.Add("onClick", onClick);
    fields.Action("Click", this, &Button::Click);
}

void Button::SetText(std::string_view text) {
    _text = text;
    if (Label* caption = AdoptLabel(text)) {
        // AdoptLabel fills only an empty label, so words already there are replaced here.
        caption->SetText(text);
    }
}

void Button::BuildParts() {
    if (!targetGraphic) {
        Background();
    }
    AdoptLabel(_text);
}

} // namespace Fenwyr::Engine

/*
 * Names the fields of styles for Fields and lays authored settings over a finished Style.
 * Theme::Get calls ApplyTo from the base towards the most specific settings, so the last one to
 * set a field wins.
 */
#include "engine/widgets/theme/style.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite.hpp"

namespace Fenwyr::Engine {

void StateTints::Describe(Fields& fields) {
    fields.Add("normal", normal);
    fields.Add("highlighted", highlighted);
    fields.Add("pressed", pressed);
    fields.Add("selected", selected);
    fields.Add("disabled", disabled);
}

void StyleSettings::Describe(Fields& fields) {
    fields.Add("base", base);
    fields.Add("sprite", sprite);
    fields.Add("color", color);
    fields.Add("font", font);
    fields.Add("fontSize", fontSize);
    fields.Add("textColor", textColor);
    fields.Add("alignment", alignment);
    fields.Add("padding", padding);
    fields.Add("outlineWidth", outlineWidth);
    fields.Add("outlineColor", outlineColor);
    fields.Add("size", size);
    fields.Add("tints", tints);
}

void StyleSettings::ApplyTo(Style& style) const {
    // A sprite that is set to null also counts as given, and takes the base's sprite away.
    style.sprite = sprite.value_or(style.sprite);
    // A new sprite without a colour resets the tint to white, since the base's colour was meant
    // for another sprite. With neither given, the base's colour stays.
    style.color = color.value_or(sprite ? Color::White() : style.color);
    style.font = font.value_or(style.font);
    style.fontSize = fontSize.value_or(style.fontSize);
    style.textColor = textColor.value_or(style.textColor);
    style.alignment = alignment.value_or(style.alignment);
    style.padding = padding.value_or(style.padding);
    style.outlineWidth = outlineWidth.value_or(style.outlineWidth);
    style.outlineColor = outlineColor.value_or(style.outlineColor);
    style.size = size.value_or(style.size);
    // Replaced whole: a state left out of the given tints does not fall back to the base's.
    style.tints = tints.value_or(style.tints);
}

} // namespace Fenwyr::Engine

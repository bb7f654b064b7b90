#pragma once

#include "engine/widgets/layout/alignment.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Fenwyr::Engine {

class Font;
struct Sprite;

/// What a control's colours are multiplied by in each state.
struct StateTints {
    Color normal{0.88f, 0.88f, 0.88f};
    Color highlighted{1.1f, 1.1f, 1.1f};
    Color pressed{0.7f, 0.7f, 0.7f};
    Color selected{1.1f, 1.1f, 1.1f};
    Color disabled{0.65f, 0.65f, 0.65f, 0.6f};

    void Describe(Fields& fields);
};

/// The look of a kind of widget. Images use its sprite and colour, and labels its text settings.
struct Style {
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    /// Null is the default font.
    std::shared_ptr<Font> font;
    float fontSize = 16.0f;
    Color textColor{0.94f, 0.94f, 0.92f};
    Alignment alignment = Alignment::Left;
    /// Round a label's text.
    Insets padding;
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
    /// The least size that the widget asks for.
    Vector2 size;
    StateTints tints;
};

/// A style as it is authored: what it leaves out comes from its base.
struct StyleSettings {
    /// Without one it builds on the built-in style of its own name, if there is one, and on "Default".
    std::string base;
    /// A style that gives a sprite but no colour shows the sprite untinted.
    std::optional<std::shared_ptr<Sprite>> sprite;
    std::optional<Color> color;
    std::optional<std::shared_ptr<Font>> font;
    std::optional<float> fontSize;
    std::optional<Color> textColor;
    std::optional<Alignment> alignment;
    std::optional<Insets> padding;
    std::optional<float> outlineWidth;
    std::optional<Color> outlineColor;
    std::optional<Vector2> size;
    std::optional<StateTints> tints;

    void Describe(Fields& fields);
    void ApplyTo(Style& style) const;
};

} // namespace Fenwyr::Engine

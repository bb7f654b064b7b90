/*
 * Builds the table of built-in styles once and hands out the same one from then on. An entry
 * states just what differs from its base, or from "Default" when it names none, and Theme::Get
 * joins the two through StyleSettings::ApplyTo. The dotted names are the ones that Theme::PartOf
 * puts together.
 */
#include "engine/widgets/theme/shapes.hpp"
#include "engine/widgets/theme/theme.hpp"

namespace Fenwyr::Engine {

namespace {

constexpr Color kPanel = Color::FromBytes(48, 62, 80, 245);
constexpr Color kWell = Color::FromBytes(30, 39, 52);
constexpr Color kRaised = Color::FromBytes(92, 128, 168);
constexpr Color kAccent = Color::FromBytes(240, 196, 96);
constexpr Color kFaint = Color::FromBytes(150, 160, 172);
constexpr Color kSelection = Color::FromBytes(90, 150, 230, 130);

StyleTable MakeStyles() {
    // One sprite is shared by the entries below, so the box is painted and added to the atlas
    // once.
    const std::shared_ptr<Sprite> box = Shapes::RoundedBox();
    StyleTable table;
    // Sets nothing, which leaves the defaults of Style as they are. The entry must exist, because
    // chains of bases end at this name and Theme::Get logs names that it cannot find.
    table["Default"] = {};
    table["Clear"] = {.color = Color::Clear()};
    table["Title"] = {.fontSize = 22.0f, .textColor = kAccent};
    table["Panel"] = {.sprite = box, .color = kPanel};
    table["Well"] = {.sprite = box, .color = kWell};

    table["Button"] = {.sprite = box,
                       .color = kRaised,
                       .alignment = Alignment::Center,
                       .padding = Insets{14.0f, 6.0f},
                       .size = Vector2(32.0f, 32.0f)};

    table["Toggle"] = {.color = Color::Clear(), .padding = Insets{30.0f, 2.0f, 0.0f}, .size = Vector2(24.0f, 28.0f)};
    table["Toggle.Box"] = {.sprite = box, .color = kRaised, .size = Vector2(22.0f, 22.0f)};
    table["Toggle.Tick"] = {.sprite = Shapes::Tick(), .color = kAccent, .size = Vector2(20.0f, 20.0f)};
    table["Tab"] = {.base = "Button", .color = kWell, .textColor = kFaint};
    // Builds on "Button" and not on "Tab", so it has the raised colour again, where "Tab" would
    // pass on the darker one.
    table["Tab.On"] = {.base = "Button", .textColor = kAccent};

    table["Slider"] = {.color = Color::Clear(), .size = Vector2(140.0f, 24.0f)};
    table["Slider.Track"] = {.base = "Well", .size = Vector2(0.0f, 8.0f)};
    table["Slider.Fill"] = {.sprite = box, .color = kAccent};
    // No colour is given, so ApplyTo shows the disc in plain white.
    table["Slider.Handle"] = {.sprite = Shapes::Disc(), .size = Vector2(20.0f, 20.0f)};

    table["Scrollbar"] = {.base = "Well", .size = Vector2(10.0f, 10.0f)};
    table["Scrollbar.Handle"] = {.sprite = box, .color = kRaised};
    table["ScrollView"] = {.color = Color::Clear(), .size = Vector2(100.0f, 100.0f)};

    table["Dropdown"] = {.base = "Button",
                         .alignment = Alignment::Left,
                         .padding = Insets{10.0f, 6.0f, 30.0f},
                         .size = Vector2(140.0f, 32.0f)};
    table["Dropdown.Arrow"] = {.sprite = Shapes::DownArrow(), .size = Vector2(14.0f, 14.0f)};
    table["Dropdown.List"] = {.base = "Well", .size = Vector2(0.0f, 240.0f)};
    table["Dropdown.Item"] = {.color = kWell, .padding = Insets{10.0f, 5.0f}, .size = Vector2(0.0f, 30.0f)};
    // Tints are replaced as a set: the three states not named here take the defaults of
    // StateTints, not those of a base. The row's own colour is dark, so factors close to 1 would
    // hardly show.
    table["Dropdown.Item"].tints = StateTints{.highlighted = {1.8f, 1.8f, 1.8f}, .selected = {2.2f, 2.2f, 2.2f}};

    table["InputField"] = {.base = "Well", .padding = Insets{8.0f, 6.0f}, .size = Vector2(140.0f, 32.0f)};
    table["InputField.Placeholder"] = {.base = "InputField", .textColor = kFaint};
    table["InputField.Selection"] = {.color = kSelection};
    return table;
}

} // namespace

const StyleTable& BuiltInStyles() {
    // Built on the first call, which also paints the sprites, so the atlas must be usable by then.
    static const StyleTable styles = MakeStyles();
    return styles;
}

} // namespace Fenwyr::Engine

#pragma once

#include "engine/base/math/math.hpp"
#include "ui/framework/wrappers.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Fenwyr {

namespace Engine {
struct Sprite;
} // namespace Engine

/// What one plain row shows.
struct PlainRow {
    std::shared_ptr<Engine::Sprite> icon;
    std::string text;
    /// Without one the text keeps the template's.
    std::optional<Color> color;
    std::string value;
};

/// A list whose rows have no class: a row's children are a picture, a text and perhaps a second text, in that order.
struct PlainRows {
    NodeRef rowTemplate;
    NodeRef content;

    void Clear() const;
    void Add(const PlainRow& row) const;
};

} // namespace Fenwyr

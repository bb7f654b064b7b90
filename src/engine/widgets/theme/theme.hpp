#pragma once

#include "engine/assets/asset.hpp"
#include "engine/widgets/theme/style.hpp"

#include <map>
#include <string_view>

namespace Fenwyr::Engine {

using StyleTable = std::map<std::string, StyleSettings>;

/// The named styles that all screens share, on top of a built-in set. A control's parts have styles of their own,
/// such as "Slider.Handle". docs/widgets.md lists them.
class Theme final : public Asset {
public:
    StyleTable styles;

    /// The content's asset named "Theme" or, without one, the built-in styles alone. Found on first use.
    static Theme& Current();

    void Describe(Fields& fields) override;

    bool Has(const std::string& style) const;
    /// An unknown name is logged once and gives "Default". The reference stays good.
    const Style& Get(const std::string& style);
    /// The name "STYLE.PART" for the nearest of a style and its bases that has the part; empty when none has.
    std::string PartOf(std::string style, std::string_view part) const;

private:
    /// Empty for "Default".
    std::string BaseOf(const std::string& style) const;

    std::map<std::string, Style> _resolved;
};

/// The styles that need no content.
const StyleTable& BuiltInStyles();

} // namespace Fenwyr::Engine

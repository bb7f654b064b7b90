/*
 * Turns the authored and built-in tables into finished styles. Get resolves a name by copying its
 * base's style and laying the settings of that name on top, and keeps the result in _resolved.
 * BaseOf decides which base that is, and both Get and PartOf follow it until they reach "Default".
 */
#include "engine/widgets/theme/theme.hpp"

#include "engine/assets/content.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"

#include <set>

namespace Fenwyr::Engine {

namespace {

constexpr std::string_view kDefaultStyle = "Default";

const StyleSettings* Find(const StyleTable& table, const std::string& style) {
    const auto found = table.find(style);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

Theme& Theme::Current() {
    static Ref<Theme> s_current;
    if (!s_current) {
        Theme* authored = Content::Find<Theme>("Theme");
        // The created theme has no styles of its own, so lookups fall through to the built-in
        // table.
        s_current = authored ? authored : &Content::Create<Theme>("Theme");
    }
    return *s_current;
}

void Theme::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("styles", styles);
}

bool Theme::Has(const std::string& style) const {
    return styles.contains(style) || BuiltInStyles().contains(style);
}

const Style& Theme::Get(const std::string& style) {
    // Entered before its base is asked for, which ends a ring of bases.
    const auto [entry, isNew] = _resolved.try_emplace(style);
    // The reference survives the nested Get below, because a std::map does not move its entries
    // when others are added.
    Style& resolved = entry->second;
    // Either finished or still being resolved further up. If A and B are each other's base, B gets
    // A as it stands, with nothing but the defaults of Style.
    if (!isNew) {
        return resolved;
    }
    if (!Has(style)) {
        Log::Error("Theme", "There is no style \"{}\"", style);
    }
    if (const std::string base = BaseOf(style); !base.empty()) {
        resolved = Get(base);
    }
    const StyleSettings* authored = Find(styles, style);
    const StyleSettings* builtIn = Find(BuiltInStyles(), style);
    // An authored entry without a base refines the built-in one of its name: a "Button" that sets
    // just a font size keeps its box. With a base it replaces the built-in entry.
    if (builtIn && (!authored || authored->base.empty())) {
        builtIn->ApplyTo(resolved);
    }
    if (authored) {
        authored->ApplyTo(resolved);
    }
    return resolved;
}

std::string Theme::PartOf(std::string style, std::string_view part) const {
    std::set<std::string> seen;
    // The set of seen names ends a ring of bases. For a style "Volume" based on "Slider", the part
    // "Handle" is tried as "Volume.Handle" and then found as "Slider.Handle".
    for (; !style.empty() && seen.insert(style).second; style = BaseOf(style)) {
        if (std::string partStyle = style + "." + std::string(part); Has(partStyle)) {
            return partStyle;
        }
    }
    return {};
}

std::string Theme::BaseOf(const std::string& style) const {
    // Authored settings come first, but one without a base leaves the choice to the built-in
    // entry, so an authored "Tab" can still build on "Button".
    for (const StyleTable* table : {&styles, &BuiltInStyles()}) {
        if (const StyleSettings* settings = Find(*table, style); settings && !settings->base.empty()) {
            return settings->base;
        }
    }
    return style == kDefaultStyle ? std::string() : std::string(kDefaultStyle);
}

} // namespace Fenwyr::Engine

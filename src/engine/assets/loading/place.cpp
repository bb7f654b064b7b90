/*
 * Words the faults found in authored data. A place is a chain of links to its parents, walked only
 * when its path is needed. Faults puts file, path and message together, and for an unknown name
 * adds the known one with the smallest edit distance.
 */
#include "engine/assets/loading/place.hpp"

#include "engine/base/log.hpp"

#include <algorithm>
#include <numeric>

namespace Fenwyr::Engine {
namespace {

/// The number of insertions, removals and replacements that turn one name into the other.
std::size_t EditDistance(std::string_view from, std::string_view to) {
    constexpr std::size_t kLongestCompared = 100;
    from = from.substr(0, kLongestCompared);
    to = to.substr(0, kLongestCompared);

    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        // One row serves the whole table. The diagonal keeps the value that the previous letter
        // left one column back, which the row has already overwritten. From "dor" to "door" the
        // last column ends at 1, for one insertion.
        std::size_t diagonal = row[0]++;
        for (std::size_t column = 1; column < row.size(); ++column) {
            const std::size_t replaced = diagonal + (letter == to[column - 1] ? 0 : 1);
            diagonal = row[column];
            row[column] = std::min({replaced, row[column] + 1, row[column - 1] + 1});
        }
    }
    return row.back();
}

} // namespace

std::string Place::Path() const {
    const std::string above = _parent ? _parent->Path() : std::string();
    // An index follows its parent without a dot, as in "sounds[1]", and a name gets a dot only if
    // something stands before it.
    if (_index >= 0) {
        return fmt::format("{}[{}]", above, _index);
    }
    return above.empty() ? std::string(_name) : fmt::format("{}.{}", above, _name);
}

void Faults::Add(const Place& place, std::string_view message) {
    const std::string path = place.Path();
    _last = fmt::format("{}: {}{}{}", place.File(), path, path.empty() ? "" : ": ", message);
    ++_count;
    // A repeat still updates the last fault and the count, but is neither stored nor logged again.
    if (std::ranges::find(_all, _last) == _all.end()) {
        _all.push_back(_last);
        Log::Error("Content", _last);
    }
}

void Faults::AddUnknown(const Place& place, std::string_view what, std::string_view name,
                        std::span<const std::string> known) {
    const auto nearest =
        std::ranges::min_element(known, {}, [name](const std::string& other) { return EditDistance(name, other); });
    const std::string advice = nearest == known.end() ? "" : fmt::format("; the nearest is \"{}\"", *nearest);
    Add(place, fmt::format("unknown {} \"{}\"{}", what, name, advice));
}

} // namespace Fenwyr::Engine

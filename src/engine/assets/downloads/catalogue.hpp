#pragma once

#include "engine/base/result.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

/// One file of a downloadable group.
struct GroupFile {
    /// Its place in the group, which is laid out like the content folder.
    std::string path;
    std::int64_t size = 0;
    std::string sha256;

    bool Matches(std::string_view bytes) const;
};

/// Files that are used all together or not at all, and the keys that need them.
struct AssetGroup {
    std::string name;
    std::vector<std::string> keys;
    std::vector<GroupFile> files;

    /// Whether its name and paths stay inside the folder that they are joined to.
    bool HasSafeNames() const;
};

/// The list of the groups that a server offers. A file is served at "<group>/<path>" beside the catalogue.
///
///     {"groups": [{"name": "winter", "keys": ["data/snow"],
///                  "files": [{"path": "data/snow.json", "size": 52, "sha256": "9f86..."}]}]}
struct Catalogue {
    std::vector<AssetGroup> groups;

    static Result<Catalogue> Parse(std::string_view text);
    /// Each key once, in the order of the groups.
    std::vector<std::string> Keys() const;
};

} // namespace Fenwyr::Engine

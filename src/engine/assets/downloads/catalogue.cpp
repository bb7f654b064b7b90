/*
 * Reads a catalogue of asset groups from JSON and checks bytes against its entries. Parse stops at
 * the first fault and gives its reason, so a caller gets either the whole catalogue or none.
 */
#include "engine/assets/downloads/catalogue.hpp"

#include "engine/base/digests.hpp"
#include "engine/base/files.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/base/text/json.hpp"
#include "engine/base/text/text.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

// A SHA-256 digest has 32 bytes, each written as two hexadecimal digits.
constexpr std::size_t kDigestLength = 64;

Result<AssetGroup> ReadGroup(const Json& json) {
    AssetGroup group{json["name"].String()};
    if (group.name.empty() || !json["keys"].IsArray() || !json["files"].IsArray()) {
        return Failure{"a group needs a name, keys and files"};
    }
    for (const Json& key : json["keys"].Items()) {
        if (!key.IsString()) {
            return Failure{"a key of " + group.name + " is not a text"};
        }
        group.keys.push_back(key.String());
    }
    for (const Json& entry : json["files"].Items()) {
        // A size that is missing or not a whole number becomes -1 and is refused below, while 0 is
        // allowed. The digest is put in lower case because Matches compares the text exactly.
        GroupFile file{entry["path"].String(), entry["size"].AsInt().value_or(-1),
                       Text::ToLower(entry["sha256"].String())};
        if (file.path.empty() || file.size < 0 || file.sha256.size() != kDigestLength) {
            return Failure{"a file of " + group.name + " needs a path, a size and a SHA-256 digest"};
        }
        if (std::ranges::find(group.files, file.path, &GroupFile::path) != group.files.end()) {
            return Failure{group.name + " lists " + file.path + " twice"};
        }
        group.files.push_back(std::move(file));
    }
    return group;
}

} // namespace

bool GroupFile::Matches(std::string_view bytes) const {
    // The size is compared first, which spares hashing bytes of the wrong length.
    return std::ssize(bytes) == size && Digests::Sha256Hex(bytes) == sha256;
}

// Parse does not check this, so it has to be asked before the names are used as paths.
bool AssetGroup::HasSafeNames() const {
    return Files::IsSafeName(name) && std::ranges::all_of(files, Files::IsSafeRelativePath, &GroupFile::path);
}

Result<Catalogue> Catalogue::Parse(std::string_view text) {
    const Result<Json> json = Json::Parse(text);
    if (!json) {
        return Failure{json.Reason()};
    }
    if (!(*json)["groups"].IsArray()) {
        return Failure{"there is no list of groups"};
    }
    Catalogue catalogue;
    for (const Json& entry : (*json)["groups"].Items()) {
        Result<AssetGroup> group = ReadGroup(entry);
        if (!group) {
            return Failure{group.Reason()};
        }
        if (std::ranges::find(catalogue.groups, group->name, &AssetGroup::name) != catalogue.groups.end()) {
            return Failure{"two groups are named " + group->name};
        }
        catalogue.groups.push_back(*std::move(group));
    }
    return catalogue;
}

std::vector<std::string> Catalogue::Keys() const {
    // Keeps the order of first sight and drops repeats: groups with a, b and b, c give a, b, c.
    OrderedSet<std::string> keys;
    for (const AssetGroup& group : groups) {
        keys.insert(group.keys.begin(), group.keys.end());
    }
    return keys.values_container();
}

} // namespace Fenwyr::Engine

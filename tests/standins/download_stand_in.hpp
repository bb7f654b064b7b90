#pragma once

#include "standins/web_stand_in.hpp"

namespace Fenwyr::Testing {

/// A downloadable group as a test writes it: each file is its path and its bytes.
struct ServedGroup {
    std::string name;
    std::vector<std::string> keys;
    std::vector<std::pair<std::string, std::string>> files;
};

/// Serves the groups at "/<group>/<path>" and their catalogue at "/catalogue.json", and gives the catalogue's address.
/// Calling it again publishes a newer version.
std::string ServeCatalogue(WebStandIn& web, const std::vector<ServedGroup>& groups);

} // namespace Fenwyr::Testing

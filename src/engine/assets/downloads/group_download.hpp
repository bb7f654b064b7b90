#pragma once

#include "engine/assets/downloads/downloads.hpp"

namespace Fenwyr::Engine {

/// A group, where it is served and where it is cached.
struct GroupPlace {
    AssetGroup group;
    std::string url;
    std::string folder;
};

/// Makes the cached groups match their catalogues, and adds those that then do as content roots, in order.
Task<> DownloadGroups(std::vector<GroupPlace> places, int maxConcurrentRequests,
                      std::shared_ptr<DownloadStatus> status);

} // namespace Fenwyr::Engine

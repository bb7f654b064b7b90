#pragma once

#include "engine/assets/downloads/catalogue.hpp"
#include "engine/base/tasks/task.hpp"

#include <memory>

namespace Fenwyr::Engine {

/// A catalogue that the program follows.
struct RemoteCatalogue {
    std::string name;
    std::string url;
    /// The version fetched last, in this run or an earlier one; without groups until there is one.
    Catalogue loaded;
};

/// Where a download stands. It is brought up to date once a frame.
struct DownloadStatus {
    bool isDone = false;
    bool hasSucceeded = false;
    /// Files that are already cached count for nothing in these two.
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
    /// The share of the missing files that have been dealt with; 1 when done.
    float fraction = 0.0f;
};

/// Content that comes from web servers and is cached in the data folder. Nothing is retried and nothing times out;
/// every failure is logged as a warning.
namespace Downloads {

/// Follows the catalogue at an address, starting from its cached version. The name is that of its cache folder.
Result<> AddCatalogue(std::string name, std::string url);
const std::vector<RemoteCatalogue>& Catalogues();

/// The names of the catalogues whose servers have another version. One that cannot be checked is left out.
Task<std::vector<std::string>> CheckForCatalogueUpdates();
/// Loads and caches the present versions. Gives whether all arrived; one that did not keeps its earlier version.
Task<bool> UpdateCatalogues(std::vector<std::string> names);

/// Fetches what is missing of every group that one of the keys needs. By the time it is done, each of those groups
/// whose files all match the catalogue's digests has become a content root, over the shipped content.
std::shared_ptr<const DownloadStatus> Download(const std::vector<std::string>& keys);
/// How many files a later download fetches at once.
void SetMaxConcurrentRequests(int count);

} // namespace Downloads
} // namespace Fenwyr::Engine

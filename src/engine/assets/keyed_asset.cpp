#include "engine/assets/keyed_asset.hpp"

#include "engine/base/digests.hpp"
#include "engine/base/log.hpp"

#include <unordered_map>

namespace Fenwyr::Engine {

int AssetKey::HashedAssetId() const {
    return Digests::StableHash(key);
}

namespace KeyedAssets {
namespace {

std::unordered_map<std::string, std::shared_ptr<const void>>& Cached() {
    // Never destroyed, because a resource may need its module, which is gone by the time that statics end.
    static auto* cached = new std::unordered_map<std::string, std::shared_ptr<const void>>;
    return *cached;
}

} // namespace

bool IsCached(const std::string& key) {
    return Cached().contains(key);
}
void Cache(const std::string& key, std::shared_ptr<const void> resource) {
    Cached()[key] = std::move(resource);
}
void Release(const std::string& key) {
    Cached().erase(key);
}
void ReleaseAll() {
    Cached().clear();
}

void ReportMissing(const std::string& key, std::string_view reason) {
    if (!key.empty()) {
        Log::Error("KeyedAssets", "Cannot load \"{}\": {}", key, reason);
    }
}

} // namespace KeyedAssets
} // namespace Fenwyr::Engine

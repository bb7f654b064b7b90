#include "core/module.hpp"

#include "core/assets/asset_components.hpp"
#include "core/grid/grid_manager.hpp"
#include "core/pool_descriptor.hpp"
#include "core/text/language_manager.hpp"
#include "engine/base/type_registry.hpp"

namespace Fenwyr {

void InstallCore() {
    Engine::RegisterTypes<AddressableAssetDownloadManager, AddressableAssetDownloadManagerSettings,
                          AssetReferenceReleaser, GridManager, GridVisibleChecker, LanguageManager, PoolDescriptor>();
}

} // namespace Fenwyr

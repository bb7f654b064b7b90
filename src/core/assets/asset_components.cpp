/*
 * Adds the settings' list to the described fields, and has a destroyed releaser give back its
 * reference if that is valid.
 */
#include "core/assets/asset_components.hpp"

#include "core/assets/addressable_assets_manager.hpp"

namespace Fenwyr {

void AddressableAssetDownloadManagerSettings::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("initialObjects", initialObjects);
}

void AssetReferenceReleaser::OnDestroy() {
    if (_assetRef.IsValid()) {
        AddressableAssetsManager::Release(_assetRef);
    }
}

} // namespace Fenwyr

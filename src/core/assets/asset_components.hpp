#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

#include <cstdint>
#include <vector>

namespace Fenwyr {

/// What the game starts with once its asset groups are downloaded.
class AddressableAssetDownloadManagerSettings : public Engine::Asset {
public:
    std::vector<AssetReference> initialObjects;

    /// The templates to instantiate, in order.
    virtual std::vector<AssetReference> InitialObjects() const { return initialObjects; }

    void Describe(Engine::Fields& fields) override;
};

/// Marks the node that runs the start-up download.
class AddressableAssetDownloadManager : public Engine::Component {};

/// Releases the keyed template of an instance when the instance is destroyed.
class AssetReferenceReleaser final : public Engine::Component {
public:
    void Setup(const AssetReference& assetRef) { _assetRef = assetRef; }

protected:
    void OnDestroy() override;

private:
    AssetReference _assetRef;
};

} // namespace Fenwyr

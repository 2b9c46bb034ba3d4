#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/Services/Bundles/AbstractBundleResourceProvider.h"
#include "game/Services/Bundles/AssetsBundlesLoader.h"
#include "game/Services/Bundles/Configuration/BundlesConfig.h"
#include "game/Services/Bundles/Configuration/BundlesManifest.h"

namespace engine {
class AssetRegistry;
}

namespace game {

// Resources from downloadable content bundles: it knows every bundle of the manifest and the resources
// each holds (by the file name of the asset without extension), which bundles are valid in the cache
// and which are loaded. A resource of a cached bundle loads synchronously; otherwise asynchronously,
// after its bundle is downloaded and loaded. Loaded bundles stay until Unload (every scene change).
// Asked first by the root's composite provider, before the shipped resources. Main thread.
//
// One download or load of a bundle runs at a time: others wait for it and end as it ends, with its
// failure when it fails. A bundle opened synchronously is kept like one opened asynchronously.
class BundlesResourceProvider final : public AbstractBundleResourceProvider {
public:
    static constexpr std::string_view BundlesManifestResName = "BundlesManifest";

    // The bundles of `manifest`, cached in the persistent data folder `dataFolder`. Cached files are
    // checked (invalid ones deleted) and files of bundles and versions the manifest does not list
    // removed. Throws FormatException for two listed assets of one resource name, and the loader's
    // errors for the configuration.
    BundlesResourceProvider(const BundlesConfig& config, const std::filesystem::path& dataFolder,
                            BundlesManifest manifest);

    // The shipped text asset "BundlesManifest". Throws FileNotFoundException without one and
    // FormatException for a malformed one.
    static BundlesManifest ShippedManifest(engine::AssetRegistry& assets);

    // --- Lookups.
    bool Exist(std::string_view resName) override;
    // Exists, and its bundle is valid in the cache.
    bool CanLoadSynchronously(std::string_view resourceName) override;
    // The empty string for an unknown resource.
    std::string GetBundleNameByResName(std::string_view resName) const;
    std::shared_ptr<BundleAssetInfo> GetBundleInfoByBundleName(std::string_view bundleName) const;
    std::shared_ptr<BundleAssetInfo> GetBundleInfoByResName(std::string_view resName) const;
    std::shared_ptr<BundleAssetInfo> GetBundleInfoForResource(std::string_view resourceName) override;
    // The cached file of the resource's bundle; throws KeyNotFoundException for an unknown resource.
    std::filesystem::path GetBundlePathByResName(std::string_view resName) const;
    bool IsBundleDownloaded(std::string_view bundleName) const;
    bool IsBundleLoaded(std::string_view bundleName) const;
    // The bundle's assets as the manifest lists them (empty for an unknown bundle).
    std::vector<BaseResourceInfo> GetBundleResources(std::string_view bundleName) const;
    const std::vector<BundlesManifest::Entry>& BundlesInConfig() const {
        return _manifest.BundlesInfoDictionary();
    }
    // The bundles the manifest marks to load on start, in manifest order.
    std::vector<std::shared_ptr<BundleAssetInfo>> GetBundlesToDownloadOnStart() const;

    // --- Loads.
    // The resource from its cached bundle (opened and kept when not loaded): a text asset, a data
    // asset of its manifest type, or an object template. Empty when the resource is unknown, its bundle
    // not downloaded, or its file broken (then deleted and no longer counted as downloaded).
    AssetHandle LoadAsset(std::string_view name, const TypeDescriptor* requested) override;
    // Empty for an unknown name; otherwise as LoadResourceAsync.
    engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* requested,
                                             engine::CancellationToken ct) override;
    // Downloads and loads the bundle when needed, then loads the asset over frames (its progress in
    // the bundle's LoadingResourceInfo). Throws Exception "Res <name> not found" for an unknown
    // resource, NotImplementedException for a scene bundle, and the download's errors.
    engine::Task<AssetHandle> LoadResourceAsync(std::string resName, const TypeDescriptor* requested,
                                                engine::CancellationToken ct);
    // Downloads and loads the resource's bundle; nothing for an unknown resource.
    engine::Task<void> Preload(std::string resName, engine::CancellationToken ct) override;
    engine::Task<std::shared_ptr<engine::AssetBundle>> LoadBundleByResourceName(
        std::string resourceName, engine::CancellationToken ct) override;
    // Throws Exception "bundle <name> not found" for an unknown bundle.
    engine::Task<std::shared_ptr<engine::AssetBundle>> GetOrLoadBundle(std::string bundleName,
                                                                       engine::CancellationToken ct);
    engine::Task<std::shared_ptr<engine::AssetBundle>> LoadBundleAsync(
        std::shared_ptr<BundleAssetInfo> bundleAssetInfo, engine::CancellationToken ct);
    // Throws OperationCanceledException when cancelled.
    engine::Task<void> DownloadBundle(std::shared_ptr<BundleAssetInfo> info,
                                      engine::CancellationToken ct) override;
    engine::Task<void> DownloadResourceBundle(std::string resourceName, engine::CancellationToken ct);
    // Downloads the bundles marked to load on start, one after the other.
    engine::Task<void> DownloadBundlesOnStart();

    void Unload(bool unloadAllLoadedObjects) override;
    // Unloads the bundle, when loaded, with everything loaded from it.
    void UnloadBundle(std::string_view bundleName);

    AssetsBundlesLoader& Loader() { return _bundlesLoader; }
    // The bundle most recently looked up by GetOrLoadBundle.
    const std::shared_ptr<BundleAssetInfo>& CurrentLoadingBundle() const { return _currentLoadingBundle; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct ResourceEntry {
        std::string bundle;
        const BaseResourceInfo* asset;
    };

    const ResourceEntry* FindResource(std::string_view resName) const;
    AssetHandle ToHandle(const engine::BundleAsset& asset, const ResourceEntry& entry,
                         std::string_view resName, const TypeDescriptor* requested) const;
    engine::Task<AssetHandle> LoadAssetFromBundle(std::string resName,
                                                  std::shared_ptr<BundleAssetInfo> assetBundleInfo,
                                                  const TypeDescriptor* requested,
                                                  engine::CancellationToken token);
    // Adopts a bundle of that name that the engine holds already (opened elsewhere).
    void AdoptLoadedBundle(BundleAssetInfo& info) const;
    void MarkDownloaded(const BundleAssetInfo& info);

    const BundlesConfig& _config;
    BundlesManifest _manifest;
    AssetsBundlesLoader _bundlesLoader;
    std::map<std::string, BundleInfo, std::less<>> _downloadedBundles;
    std::vector<std::shared_ptr<BundleAssetInfo>> _allAssetsInfo;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> _assetsInfoIndex;
    std::unordered_map<std::string, ResourceEntry, TextHash, std::equal_to<>> _resourcesMap;
    std::shared_ptr<BundleAssetInfo> _currentLoadingBundle;
};

}  // namespace game

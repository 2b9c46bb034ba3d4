/*
 * Finds resources by name inside content bundles and loads them, either at once from files already
 * downloaded or asynchronously with a download when needed. The constructor turns the manifest
 * into a map from resource to bundle and a list of shared info objects, which hold the open bundle
 * and its progress. Lookups go from resource name to bundle name to that shared info. A separate
 * record of downloaded bundles decides whether synchronous loading is possible. Both loading paths
 * end in the same conversion from an engine asset to a typed handle.
 */
#include "game/Services/Bundles/BundlesResourceProvider.h"

#include <utility>

#include "engine/async/Delay.h"
#include "engine/bundles/AssetBundleRequest.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace game {
namespace {

// The resource name of an asset: its file name without extension.
std::string ResourceNameOf(std::string_view assetName) {
    const std::size_t slash = assetName.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? assetName : assetName.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    // Only the last extension goes: "Parts/Wheel.01.prefab" gives "Wheel.01". A name whose only
    // dot comes first, such as ".data", is kept whole.
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

}  // namespace

BundlesManifest BundlesResourceProvider::ShippedManifest(engine::AssetRegistry& assets) {
    auto text = assets.TryLoadText(BundlesManifestResName);
    if (!text) {
        throw engine::FileNotFoundException("The content has no bundle manifest \"" +
                                            std::string(BundlesManifestResName) + "\"");
    }
    return BundlesManifest::Parse(text->text, text->path);
}

BundlesResourceProvider::BundlesResourceProvider(const BundlesConfig& config,
                                                 const std::filesystem::path& dataFolder,
                                                 BundlesManifest manifest)
    : _config(config), _manifest(std::move(manifest)), _bundlesLoader(config, dataFolder) {
    // Checks the cached files against the manifest, deleting those of the wrong size, so the
    // record starts out matching the disk.
    _downloadedBundles = _bundlesLoader.GetDownloadedBundles(_manifest);
    for (const auto& [name, info] : _manifest.BundlesInfoDictionary()) {
        auto assetInfo = std::make_shared<BundleAssetInfo>(name, info);
        // Taken before the info is appended, so the current size is the position the info will
        // get.
        _assetsInfoIndex.emplace(name, _allAssetsInfo.size());
        for (const BaseResourceInfo& asset : assetInfo->BundleInfo.AssetsInfo) {
            std::string resource = ResourceNameOf(asset.AssetName);
            // The entry points at an asset inside the heap-allocated info. Moving the shared
            // pointer into the list leaves that address unchanged, but the asset list must not be
            // changed while the map is in use.
            auto [it, added] = _resourcesMap.try_emplace(resource, ResourceEntry{name, &asset});
            // Folder and extension do not tell resources apart: "a/Wheel.prefab" and
            // "b/Wheel.json" both become "Wheel" and stop the construction, even within one
            // bundle.
            if (!added) {
                throw engine::FormatException("The bundle manifest lists the resource " + resource +
                                              " twice (in the bundles " + it->second.bundle + " and " + name +
                                              ")");
            }
        }
        _allAssetsInfo.push_back(std::move(assetInfo));
    }
    // Runs last, so a manifest with a duplicate resource throws before files it does not list are
    // cleared.
    _bundlesLoader.ClearCacheFromUnused(_manifest);
}

const BundlesResourceProvider::ResourceEntry* BundlesResourceProvider::FindResource(
    std::string_view resName) const {
    auto it = _resourcesMap.find(resName);
    return it == _resourcesMap.end() ? nullptr : &it->second;
}

bool BundlesResourceProvider::Exist(std::string_view resName) {
    return FindResource(resName) != nullptr;
}

// The bundle needs to be downloaded, not open, since the synchronous load can open it. That load
// may still come back empty, when the bundle is being loaded or its file turns out broken.
bool BundlesResourceProvider::CanLoadSynchronously(std::string_view resourceName) {
    const ResourceEntry* entry = FindResource(resourceName);
    return entry != nullptr && IsBundleDownloaded(entry->bundle);
}

std::string BundlesResourceProvider::GetBundleNameByResName(std::string_view resName) const {
    const ResourceEntry* entry = FindResource(resName);
    return entry ? entry->bundle : std::string();
}

std::shared_ptr<BundleAssetInfo> BundlesResourceProvider::GetBundleInfoByBundleName(
    std::string_view bundleName) const {
    auto it = _assetsInfoIndex.find(bundleName);
    // Callers get the provider's own shared object, so an open bundle or progress stored in it is
    // seen by everyone who holds it.
    return it == _assetsInfoIndex.end() ? nullptr : _allAssetsInfo[it->second];
}

std::shared_ptr<BundleAssetInfo> BundlesResourceProvider::GetBundleInfoByResName(
    std::string_view resName) const {
    const ResourceEntry* entry = FindResource(resName);
    return entry ? GetBundleInfoByBundleName(entry->bundle) : nullptr;
}

std::shared_ptr<BundleAssetInfo> BundlesResourceProvider::GetBundleInfoForResource(
    std::string_view resourceName) {
    return GetBundleInfoByResName(resourceName);
}

std::filesystem::path BundlesResourceProvider::GetBundlePathByResName(std::string_view resName) const {
    const std::shared_ptr<BundleAssetInfo> info = GetBundleInfoByResName(resName);
    // Unlike the info lookups, which return null, an unknown resource is an error here because
    // there is no path to give.
    if (!info) throw engine::KeyNotFoundException("No bundle holds the resource " + std::string(resName));
    return _bundlesLoader.GetBundlePath(info->BundleInfo.BundleName, info->BundleInfo.Version);
}

bool BundlesResourceProvider::IsBundleDownloaded(std::string_view bundleName) const {
    // Answers from the record in memory, not from the disk, so the record has to follow every
    // download and deletion.
    return _downloadedBundles.find(bundleName) != _downloadedBundles.end();
}

bool BundlesResourceProvider::IsBundleLoaded(std::string_view bundleName) const {
    const std::shared_ptr<BundleAssetInfo> info = GetBundleInfoByBundleName(bundleName);
    return info && info->IsLoaded();
}

std::vector<BaseResourceInfo> BundlesResourceProvider::GetBundleResources(std::string_view bundleName) const {
    const BundleInfo* info = _manifest.Find(bundleName);
    // Returns a copy of the manifest's list, empty for an unknown bundle.
    return info ? info->AssetsInfo : std::vector<BaseResourceInfo>{};
}

std::vector<std::shared_ptr<BundleAssetInfo>> BundlesResourceProvider::GetBundlesToDownloadOnStart() const {
    std::vector<std::shared_ptr<BundleAssetInfo>> bundles;
    for (const auto& info : _allAssetsInfo) {
        if (_manifest.IsLoadOnStart(info->BundleAssetName)) bundles.push_back(info);
    }
    return bundles;
}

// Takes over a bundle the engine already has open, matched by its engine name, so that it is not
// opened a second time. The info stays unchanged when there is no match.
void BundlesResourceProvider::AdoptLoadedBundle(BundleAssetInfo& info) const {
    if (info.IsLoaded()) return;
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
        if (bundle->Name() == info.BundleInfo.BundleName) {
            info.Bundle = bundle;
            return;
        }
    }
}

void BundlesResourceProvider::MarkDownloaded(const BundleAssetInfo& info) {
    // An entry that is already there is kept, so marking a bundle twice has no further effect.
    _downloadedBundles.try_emplace(info.BundleAssetName, info.BundleInfo);
}

AssetHandle BundlesResourceProvider::ToHandle(const engine::BundleAsset& asset, const ResourceEntry& entry,
                                              std::string_view resName,
                                              const TypeDescriptor* requested) const {
    if (!asset) return {};
    // A scene object is recognised by its template root and ignores the requested type; what
    // follows treats the asset as text.
    if (asset.templateRoot)
        return AssetHandle::Of(asset.templateRoot, TypeRegistry::Find(EngineAssetTypes::SceneObject));
    // The type in the manifest wins over the requested one, which is used only when the manifest
    // gives none.
    const TypeDescriptor* type = entry.asset->AssetType ? entry.asset->AssetType : requested;
    // The cast also yields null when there is no type at all, so such an asset falls through to a
    // plain text handle. Only definition types have their text parsed into a record.
    if (const auto* record = dynamic_cast<const DefinitionType*>(type)) {
        return AssetHandle::OfDefinition(
            record->ReadDataAsset(asset.text->text, resName, entry.bundle + "/" + asset.text->path), *record);
    }
    return AssetHandle::Of(asset.text, TypeRegistry::Find(EngineAssetTypes::TextAsset));
}

AssetHandle BundlesResourceProvider::LoadAsset(std::string_view name, const TypeDescriptor* requested) {
    const ResourceEntry* entry = FindResource(name);
    // The synchronous path does not download: an unknown resource or a bundle not yet downloaded
    // gives an empty handle.
    if (!entry || !IsBundleDownloaded(entry->bundle)) return {};
    const std::shared_ptr<BundleAssetInfo> info = GetBundleInfoByBundleName(entry->bundle);
    // Must come before the check for an open bundle, so that one the engine already holds is used
    // instead of opened again.
    AdoptLoadedBundle(*info);
    if (!info->IsLoaded()) {
        if (info->Running) {
            // Opening it here would collide with the open that is under way.
            engine::Log::Warning("The bundle " + info->BundleAssetName + " is being loaded; " +
                                 std::string(name) + " cannot load synchronously now");
            return {};
        }
        info->Bundle = _bundlesLoader.LoadBundleFromFile(info->BundleInfo.BundleName, info->BundleInfo);
        if (!info->Bundle) {
            // The broken file was deleted: the bundle has to be downloaded again.
            _downloadedBundles.erase(info->BundleAssetName);
            return {};
        }
    }
    return ToHandle(info->Bundle->LoadAsset(name), *entry, name, requested);
}

engine::Task<AssetHandle> BundlesResourceProvider::LoadAssetAsync(std::string name,
                                                                  const TypeDescriptor* requested,
                                                                  engine::CancellationToken ct) {
    // An unknown name gives an empty handle here, whereas calling LoadResourceAsync directly with
    // one throws.
    if (!Exist(name)) co_return AssetHandle();
    co_return co_await LoadResourceAsync(std::move(name), requested, std::move(ct));
}

engine::Task<AssetHandle> BundlesResourceProvider::LoadResourceAsync(std::string resName,
                                                                     const TypeDescriptor* requested,
                                                                     engine::CancellationToken ct) {
    std::shared_ptr<BundleAssetInfo> info = GetBundleInfoForResource(resName);
    if (!info) throw engine::Exception("Res " + resName + " not found");
    co_return co_await LoadAssetFromBundle(std::move(resName), std::move(info), requested, std::move(ct));
}

engine::Task<AssetHandle> BundlesResourceProvider::LoadAssetFromBundle(
    std::string resName, std::shared_ptr<BundleAssetInfo> assetBundleInfo, const TypeDescriptor* requested,
    engine::CancellationToken token) {
    if (!assetBundleInfo->IsLoaded()) {
        // Waits for a download or load under way (ending with its failure), else loads the bundle.
        co_await LoadBundleAsync(assetBundleInfo, token);
        // The load can end without a bundle after a cancellation. Checking the token first reports
        // that as a cancellation and not as a failed load.
        token.ThrowIfCancellationRequested();
        if (!assetBundleInfo->IsLoaded()) {
            throw engine::InvalidOperationException("The bundle " + assetBundleInfo->BundleAssetName +
                                                    " could not be loaded");
        }
    }
    auto element = std::make_shared<LoadingElement>();
    element->InLoading = true;
    assetBundleInfo->LoadingResourceInfo = element;
    // The local pointer keeps the bundle alive across the waits below, even if the info lets go of
    // it meanwhile.
    const std::shared_ptr<engine::AssetBundle> bundle = assetBundleInfo->Bundle;
    if (bundle->IsStreamedSceneAssetBundle()) {
        throw engine::NotImplementedException(
            "do not use this task for loading scenes! it does not need to be loaded from it");
    }
    engine::AssetBundleRequest request = bundle->LoadAssetAsync(resName);
    while (!request.IsDone()) {
        element->Progress = request.Progress();
        // Progress is refreshed between short waits; a cancellation during one leaves the method
        // by exception.
        co_await engine::Delay(0.033, token);
    }
    engine::BundleAsset asset = co_await request.Wait();
    element->Progress = 1;
    element->InLoading = false;
    // The lookup is dereferenced unchecked, so the caller must pass a resource name the manifest
    // lists. LoadResourceAsync meets this by resolving the name to its bundle first.
    co_return ToHandle(asset, *FindResource(resName), resName, requested);
}

// Loads the bundle that holds the resource but not the resource itself; an unknown name is
// ignored.
engine::Task<void> BundlesResourceProvider::Preload(std::string resName, engine::CancellationToken ct) {
    if (!Exist(resName)) co_return;
    co_await LoadBundleAsync(GetBundleInfoForResource(resName), std::move(ct));
}

engine::Task<std::shared_ptr<engine::AssetBundle>> BundlesResourceProvider::LoadBundleByResourceName(
    std::string resourceName, engine::CancellationToken ct) {
    co_return co_await GetOrLoadBundle(GetBundleNameByResName(resourceName), std::move(ct));
}

engine::Task<std::shared_ptr<engine::AssetBundle>> BundlesResourceProvider::GetOrLoadBundle(
    std::string bundleName, engine::CancellationToken ct) {
    // This member is shared by all calls and holds the bundle asked for last, or null after a
    // request for an unknown one.
    _currentLoadingBundle = GetBundleInfoByBundleName(bundleName);
    if (!_currentLoadingBundle) throw engine::Exception("bundle " + bundleName + " not found");
    // Both conditions must hold for the shortcut: an open bundle missing from the downloaded
    // record still goes through the full load.
    if (IsBundleDownloaded(bundleName) && _currentLoadingBundle->IsLoaded())
        co_return _currentLoadingBundle->Bundle;
    co_return co_await LoadBundleAsync(_currentLoadingBundle, std::move(ct));
}

}  // namespace game

/*
 * Builds asset bundles in memory, serves them from a loopback HTTP server and describes them in a
 * manifest, so that download code can run against real files. AddBundle stores each built bundle,
 * and Manifest, BytesOf and BuiltBundle read from that store. The configuration and UrlPath have
 * to describe the same address, or downloads would miss the served files.
 */
#include "tests/game/Services/Bundles/Support/BundleServer.h"

#include <stdexcept>

#include "engine/bundles/AssetBundleBuilder.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"

namespace bundles_test_support {

BundleServer::BundleServer() {
    game::EngineAssetTypes::Register();
    _config.cdnUrl = _server.BaseUrl() + "/cdn";
    _config.bundlesSubDir = "Bundles";
    _config.manifestSubDir = "Manifests";
    _config.localCacheDir = "GameData/Cache";
    _config.localGameConfigsCacheDirPath = "GameData/Manifests";
    _config.downloadStallTimeout = 1.0;
    _config.downloadAttempts = 3;
    _config.downloadRetryDelay = 0.01;
    _config.downloadRetryDelayMax = 0.04;
}

// Bundles are appended without a check for duplicates: for a name added twice, both entries reach
// the manifest and BuiltBundle finds the first.
game::BundleInfo BundleServer::AddBundle(const std::string& name, std::int32_t version,
                                         const std::vector<TestAsset>& assets, bool loadOnStart) {
    engine::AssetBundleBuilder builder(name);
    game::BundleInfo info;
    info.BundleName = name;
    info.Version = version;
    for (const TestAsset& asset : assets) {
        // The path prefix decides both the kind stored in the bundle and the type name in the
        // manifest, so the two agree.
        const bool isTemplate = asset.path.starts_with("Templates/");
        builder.Add(asset.path,
                    isTemplate ? engine::BundleAssetKind::Template : engine::BundleAssetKind::Text,
                    asset.text);
        info.AssetsInfo.emplace_back(asset.path, isTemplate ? "Engine.SceneObject" : "Engine.TextAsset",
                                     game::ExtraDataMap{});
    }
    const std::vector<std::uint8_t> file = builder.Build();
    std::string bytes(file.begin(), file.end());
    // Checksum and size come from the very bytes that are served, so a complete download matches
    // its manifest entry.
    info.Crc = engine::AssetBundleBuilder::ChecksumOf(file);
    info.Size = static_cast<std::int64_t>(bytes.size());
    _server.Serve(UrlPath(name, version), bytes);
    _bundles.push_back({name, info, std::move(bytes), loadOnStart});
    return info;
}

// Throws for an unknown name. The reference is good until the next AddBundle, which may move the
// stored bundles.
const BundleServer::Built& BundleServer::BuiltBundle(const std::string& name) const {
    for (const Built& built : _bundles) {
        if (built.name == name) return built;
    }
    throw std::invalid_argument("no test bundle " + name);
}

const std::string& BundleServer::BytesOf(const std::string& name) const {
    return BuiltBundle(name).bytes;
}

// Returns a copy of the present state; bundles added later need a new call.
game::BundlesManifest BundleServer::Manifest() const {
    std::vector<game::BundlesManifest::Entry> entries;
    std::vector<std::string> onStart;
    for (const Built& built : _bundles) {
        entries.emplace_back(built.name, built.info);
        if (built.loadOnStart) onStart.push_back(built.name);
    }
    return game::BundlesManifest(std::move(entries), std::move(onStart));
}

std::string BundleServer::UrlPath(const std::string& name, std::int32_t version) {
    // "env" with version 3 gives "/cdn/Bundles/Android/env.3.bundle".
    return "/cdn/Bundles/Android/" + name + "." + std::to_string(version) + ".bundle";
}

}  // namespace bundles_test_support

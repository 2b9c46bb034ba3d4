#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// Where content bundles come from and where they are kept: the content server's address and folders,
// and the cache folders in the data folder (a single data asset, content data). The download settings
// bound a bundle's download: a transfer that receives nothing for `downloadStallTimeout` seconds fails,
// and a failed attempt is repeated after `downloadRetryDelay` seconds, doubling up to
// `downloadRetryDelayMax`, until `downloadAttempts` attempts have failed.
//
// The upload to the content server is not part of the game: no login or password ships with it.
class BundlesConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Core.ResourceSystem.Bundles.Configuration.BundlesConfig";

    std::string cdnUrl;
    std::string ftpUrl;
    std::string bundlesSubDir;
    std::string manifestSubDir;
    std::string localCacheDir;
    std::string localGameConfigsCacheDirPath;
    bool UseInEditor = false;
    double downloadStallTimeout = 20;
    int downloadAttempts = 5;
    double downloadRetryDelay = 1;
    double downloadRetryDelayMax = 16;

    template <class V>
    void Visit(V& v) {
        v("cdnUrl", cdnUrl);
        v("ftpUrl", ftpUrl);
        v("bundlesSubDir", bundlesSubDir);
        v("manifestSubDir", manifestSubDir);
        v("localCacheDir", localCacheDir);
        v("localGameConfigsCacheDirPath", localGameConfigsCacheDirPath);
        v("UseInEditor", UseInEditor);
        v("downloadStallTimeout", downloadStallTimeout);
        v("downloadAttempts", downloadAttempts);
        v("downloadRetryDelay", downloadRetryDelay);
        v("downloadRetryDelayMax", downloadRetryDelayMax);
    }

    const std::string& CdnUrl() const { return cdnUrl; }
    // cdnUrl + "/" + bundlesSubDir.
    std::string BundlesCdnUrlFull() const { return cdnUrl + "/" + bundlesSubDir; }
    // cdnUrl + "/" + manifestSubDir.
    std::string ManifestsCdnFullDir() const { return cdnUrl + "/" + manifestSubDir; }
    // The persistent data folder joined with localCacheDir.
    std::filesystem::path LocalCacheDir(const std::filesystem::path& dataFolder) const;
    // The persistent data folder joined with localGameConfigsCacheDirPath.
    std::filesystem::path LocalGameConfigsCacheDirPath(const std::filesystem::path& dataFolder) const;
    const std::string& BundlesSubDir() const { return bundlesSubDir; }
    const std::string& ManifestsSubDir() const { return manifestSubDir; }
    const std::string& FtpUrl() const { return ftpUrl; }

    // Throws ArgumentException unless `url` is an https address, or an http one of this machine
    // (127.0.0.1, localhost, [::1]): content is fetched only over a checked connection.
    static void CheckContentServerAddress(std::string_view url);
    // Throws ArgumentException for download settings that would never end or never try.
    void CheckDownloadSettings() const;
};

}  // namespace game

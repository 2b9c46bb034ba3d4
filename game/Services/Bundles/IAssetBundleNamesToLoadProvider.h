#pragma once

#include <string>
#include <vector>

namespace game {

// Names resources (that the bundle provider may hold) whose bundles are wanted next.
class IAssetBundleNamesToLoadProvider {
public:
    virtual ~IAssetBundleNamesToLoadProvider() = default;
    // The names as they stand now, in order.
    virtual std::vector<std::string> GetAssetBundleNames() = 0;
};

// A name provider whose names are set by the code that is about to change the scene.
class IBundlesToDownloadHolder : public IAssetBundleNamesToLoadProvider {
public:
    virtual void SetBundlesToDownload(const std::vector<std::string>& bundles) = 0;
    virtual void ClearBundlesToDownload() = 0;
};

// A configuration record that needs resources which may live in bundles (a tier's environment, a
// part's model).
class IAssetBundleNamesHolder {
public:
    virtual ~IAssetBundleNamesHolder() = default;
    virtual std::vector<std::string> AssetBundleNames() const = 0;
};

}  // namespace game

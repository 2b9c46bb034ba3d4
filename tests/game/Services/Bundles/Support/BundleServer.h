#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Services/Bundles/Configuration/BundlesConfig.h"
#include "game/Services/Bundles/Configuration/BundlesManifest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace bundles_test_support {

// One asset of a test bundle: its path in the bundle and its text (a template document under
// "Templates/").
struct TestAsset {
    std::string path;
    std::string text;
};

// A loopback content server with a bundle configuration pointing at it (short time-outs and retry
// delays) and bundles built and served on demand. It needs no engine, so a test can serve the root
// scope of a headless world of its own.
class BundleServer {
public:
    BundleServer();
    BundleServer(const BundleServer&) = delete;
    BundleServer& operator=(const BundleServer&) = delete;

    testing_support::LoopbackHttpServer& Server() { return _server; }
    game::BundlesConfig& Config() { return _config; }

    // Builds the bundle, serves it at its download address, and adds it to Manifest().
    game::BundleInfo AddBundle(const std::string& name, std::int32_t version,
                               const std::vector<TestAsset>& assets, bool loadOnStart = false);
    // The built file of a bundle added before.
    const std::string& BytesOf(const std::string& name) const;
    game::BundlesManifest Manifest() const;

    // "/cdn/Bundles/Android/<name>.<version>.bundle".
    static std::string UrlPath(const std::string& name, std::int32_t version);

protected:
    struct Built {
        std::string name;
        game::BundleInfo info;
        std::string bytes;
        bool loadOnStart;
    };
    const Built& BuiltBundle(const std::string& name) const;

private:
    testing_support::LoopbackHttpServer _server;
    game::BundlesConfig _config;
    std::vector<Built> _bundles;
};

}  // namespace bundles_test_support

/*
 * Checks the rules of the bundle configuration: which server addresses are accepted, how folders
 * are joined to the address, and which download settings are refused.
 */
#include "game/Services/Bundles/Configuration/BundlesConfig.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

TEST(BundlesConfigTests, TheContentServerIsReachedOverHttpsOrOnThisMachineOnly) {
    // The scheme is matched without regard to case, and loopback covers all of 127.x.x.x, not just
    // 127.0.0.1.
    for (const char* url :
         {"https://cdn.example.com", "HTTPS://cdn.example.com/game", "http://127.0.0.1:8080/cdn",
          "http://localhost/cdn", "http://[::1]:99", "http://127.1.2.3"}) {
        EXPECT_NO_THROW(game::BundlesConfig::CheckContentServerAddress(url)) << url;
    }
    // "127.0.0.1.evil.com" only begins like a loopback address, so the whole host has to be
    // compared, not its start.
    for (const char* url :
         {"http://cdn.example.com", "ftp://127.0.0.1", "", "https://", "http://127.0.0.1.evil.com/",
          "http://localhost.evil.com", "file:///tmp", "http://user@cdn.example.com"}) {
        EXPECT_THROW(game::BundlesConfig::CheckContentServerAddress(url), engine::ArgumentException) << url;
    }
}

TEST(BundlesConfigTests, ServerPathsAppendTheFolders) {
    game::BundlesConfig config;
    config.cdnUrl = "https://cdn.example.com";
    config.bundlesSubDir = "Bundles";
    config.manifestSubDir = "Manifests";
    EXPECT_EQ(config.BundlesCdnUrlFull(), "https://cdn.example.com/Bundles");
    EXPECT_EQ(config.ManifestsCdnFullDir(), "https://cdn.example.com/Manifests");
}

TEST(BundlesConfigTests, DownloadSettingsThatCouldNeverEndOrNeverTryAreRefused) {
    game::BundlesConfig config;
    EXPECT_NO_THROW(config.CheckDownloadSettings());
    // Each case changes one setting of a fresh configuration. As the defaults passed above, that
    // one change must be what is refused.
    const auto refused = [](auto change) {
        game::BundlesConfig changed;
        change(changed);
        EXPECT_THROW(changed.CheckDownloadSettings(), engine::ArgumentException);
    };
    refused([](game::BundlesConfig& c) { c.downloadAttempts = 0; });
    refused([](game::BundlesConfig& c) { c.downloadStallTimeout = 0; });
    refused([](game::BundlesConfig& c) { c.downloadRetryDelay = -1; });
    refused([](game::BundlesConfig& c) { c.downloadRetryDelayMax = 0.5; });
}

/*
 * Checks when an asset reference asks its provider and when it reuses what it has. The provider
 * numbers each text it makes, so repeated reads of "Icon#1" mean one load shared by the
 * synchronous and asynchronous paths. An object set directly takes the place of the named asset,
 * and the load count stays at 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "tests/support/HeadlessWorld.h"

namespace asset_reference_tests {

// Makes a new text per load and counts the loads.
class CountingProvider final : public game::IResourceProvider {
public:
    bool Exist(std::string_view) override { return true; }
    bool CanLoadSynchronously(std::string_view) override { return true; }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    game::AssetHandle LoadAsset(std::string_view name, const game::TypeDescriptor*) override {
        ++loads;
        return game::AssetHandle::Of(
            std::make_shared<std::string>(std::string(name) + "#" + std::to_string(loads)), nullptr);
    }
    engine::Task<game::AssetHandle> LoadAssetAsync(std::string name, const game::TypeDescriptor* type,
                                                   engine::CancellationToken) override {
        // Goes through LoadAsset, so both kinds of load share one counter and one numbering.
        co_return LoadAsset(name, type);
    }
    int loads = 0;
};

}  // namespace asset_reference_tests

using asset_reference_tests::CountingProvider;

TEST(AssetReferenceTests, TheLoadedObjectIsKeptUntilClearAndThenLoadedAgain) {
    testing_support::HeadlessWorld world;
    CountingProvider provider;
    game::AssetReference<std::string> reference("Icon");
    EXPECT_EQ(*reference.Load(provider), "Icon#1");
    EXPECT_EQ(*reference.Load(provider), "Icon#1");
    EXPECT_EQ(*reference.LoadAsync(provider, {}).GetResult(), "Icon#1");
    // Clear drops the loaded object but keeps the name, so the next load can ask the provider for
    // "Icon" again.
    reference.Clear();
    EXPECT_EQ(*reference.LoadAsync(provider, {}).GetResult(), "Icon#2");
    EXPECT_EQ(*reference.Load(provider), "Icon#2");
    EXPECT_EQ(provider.loads, 2);
}

TEST(AssetReferenceTests, ADirectObjectIsUsedAsIsAndTheProviderNeverAsked) {
    testing_support::HeadlessWorld world;
    CountingProvider provider;
    game::AssetReference<std::string> reference("Icon");
    reference.SetObject(std::make_shared<std::string>("direct"));
    EXPECT_EQ(*reference.Load(provider), "direct");
    // An object given by SetObject outlives Clear; if it did not, the next load would give
    // "Icon#1".
    reference.Clear();
    EXPECT_EQ(*reference.LoadAsync(provider, {}).GetResult(), "direct");
    EXPECT_EQ(provider.loads, 0);
}

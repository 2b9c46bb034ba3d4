#include "game/Contexts/Installers/ResourceProvidersInstaller.h"

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Contexts/Installers/EngineServicesInstaller.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/Analytics/LazyAnalytics.h"
#include "game/Core/ResourceSystem/Bundles/BundlesResourceProvider.h"
#include "game/Core/ResourceSystem/Bundles/DownloadableContentManager.h"
#include "game/Core/ResourceSystem/ResourceProviders/CompositeResourceProvider.h"
#include "tests/game/Core/Meta/Support/MetaFakes.h"
#include "tests/game/Core/Support/ContentWorld.h"

namespace resource_providers_installer_tests {

constexpr std::string_view Map = R"({
  "BundlesConfig": {"AssetName": "BundlesConfig", "AssetType": "Core.ResourceSystem.Bundles.Configuration.BundlesConfig",
                    "ExtraInfo": {}, "Path": "Configs/AssetBundles/BundlesConfig"},
  "BundlesManifest": {"AssetName": "BundlesManifest", "AssetType": "Engine.TextAsset", "ExtraInfo": {}, "Path": "BundlesManifest"},
  "Greeting": {"AssetName": "Greeting", "AssetType": "Engine.TextAsset", "ExtraInfo": {}, "Path": "Texts/Greeting"}
})";

constexpr std::string_view Manifest =
    R"({"BundlesInfoDictionary": {"env": {"BundleName": "env", "Version": 1, "Crc": 5, "Size": 10,
  "AssetsInfo": [{"AssetName": "Templates/Env.json", "AssetType": "Engine.SceneObject", "ExtraInfo": {}}], "Dependencies": []}},
  "LoadOnStartBundlesList": []})";

}  // namespace resource_providers_installer_tests

using namespace resource_providers_installer_tests;

TEST(ResourceProvidersInstallerTests,
     TheRootGetsBundlesFirstThenShippedResourcesFromTheContentsConfiguration) {
    game::GameTypes::Register();
    content_test_support::ContentWorld content;
    content.Write("ResourcesMap.json", Map);
    content.Write(
        "Configs/AssetBundles/BundlesConfig.json",
        R"({"$type": "Core.ResourceSystem.Bundles.Configuration.BundlesConfig", "cdnUrl": "https://cdn.example.com",
                      "bundlesSubDir": "Bundles"})");
    content.Write("BundlesManifest.json", Manifest);
    content.Write("Texts/Greeting.txt", "shipped greeting");
    meta_test_support::FakeAnalyticsProvider analytics;
    engine::ContainerBuilder builder;
    game::EngineServicesInstaller::InstallEngineServices(builder, content.World().Engine());
    builder.RegisterInstance(analytics).As<game::IAnalyticsProvider>();
    builder.Register<game::LazyAnalytics>(engine::Lifespan::Singleton).AsSelf();
    game::ResourceProvidersInstaller::Install(builder);
    auto root = builder.Build();

    game::IResourceProvider& resources = root->Resolve<game::IResourceProvider>();
    EXPECT_NE(dynamic_cast<game::CompositeResourceProvider*>(&resources), nullptr);
    EXPECT_EQ(resources.Load<engine::TextAsset>("Greeting")->text, "shipped greeting");
    EXPECT_TRUE(resources.Exist("Env")) << "the shipped manifest's bundles are known";
    EXPECT_FALSE(resources.CanLoadSynchronously("Env"));
    EXPECT_EQ(root->Resolve<game::BundlesConfig>().BundlesCdnUrlFull(), "https://cdn.example.com/Bundles");
    EXPECT_FALSE(root->Resolve<game::DownloadableContentManager>().NeedToDownloadContent());
}

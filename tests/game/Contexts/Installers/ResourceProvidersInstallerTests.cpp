/*
 * Builds a root container with the resource providers over a small content folder and checks what
 * can be found and loaded through it. ProvidersRoot writes the folder, registers the engine
 * services and a fake analytics provider, then runs the installer and builds the container. The
 * tests reach shipped files and bundled assets through the one resource provider, and templates
 * through the prototype provider of the object pools.
 */
#include "game/Contexts/Installers/ResourceProvidersInstaller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Contexts/Installers/EngineServicesInstaller.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/Analytics/LazyAnalytics.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/CompositeResourceProvider.h"
#include "game/Services/Bundles/BundlesResourceProvider.h"
#include "game/Services/Bundles/DownloadableContentManager.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Core/App/Support/ContentWorld.h"

namespace resource_providers_installer_tests {

// The configuration and the manifest of the bundles are themselves shipped resources, listed here
// like any other. Env is left out on purpose of the lookup: it is named in the manifest alone.
constexpr std::string_view Map = R"({
  "BundlesConfig": {"AssetName": "BundlesConfig", "AssetType": "Core.ResourceSystem.Bundles.Configuration.BundlesConfig",
                    "ExtraInfo": {}, "Path": "Configs/AssetBundles/BundlesConfig"},
  "BundlesManifest": {"AssetName": "BundlesManifest", "AssetType": "Engine.TextAsset", "ExtraInfo": {}, "Path": "BundlesManifest"},
  "Greeting": {"AssetName": "Greeting", "AssetType": "Engine.TextAsset", "ExtraInfo": {}, "Path": "Texts/Greeting"},
  "Crate": {"AssetName": "Crate", "AssetType": "Engine.SceneObject", "ExtraInfo": {}, "Path": "Templates/Crate"}
})";

// One bundle with one asset, and no bundle in the list of those loaded on start.
constexpr std::string_view Manifest =
    R"({"BundlesInfoDictionary": {"env": {"BundleName": "env", "Version": 1, "Crc": 5, "Size": 10,
  "AssetsInfo": [{"AssetName": "Templates/Env.json", "AssetType": "Engine.SceneObject", "ExtraInfo": {}}], "Dependencies": []}},
  "LoadOnStartBundlesList": []})";

// A root scope with the resource providers over a small content folder.
class ProvidersRoot {
public:
    ProvidersRoot() {
        // The types come first, so that the type names in the content below are known by the time
        // it is read.
        game::GameTypes::Register();
        content.Write("ResourcesMap.json", Map);
        content.Write("Configs/AssetBundles/BundlesConfig.json",
                      R"({"$type": "Core.ResourceSystem.Bundles.Configuration.BundlesConfig",
                          "cdnUrl": "https://cdn.example.com", "bundlesSubDir": "Bundles"})");
        content.Write("BundlesManifest.json", Manifest);
        content.Write("Texts/Greeting.txt", "shipped greeting");
        content.Write("Templates/Crate.json", R"({"name": "Crate"})");
        engine::ContainerBuilder builder;
        game::EngineServicesInstaller::InstallEngineServices(builder, content.World().Engine());
        // The fake is registered as the interface, and it is a member of this class because the
        // container refers to it.
        builder.RegisterInstance(analytics).As<game::IAnalyticsProvider>();
        builder.Register<game::LazyAnalytics>(engine::Lifespan::Singleton).AsSelf();
        game::ResourceProvidersInstaller::Install(builder);
        root = builder.Build();
    }

    content_test_support::ContentWorld content;
    meta_test_support::FakeAnalyticsProvider analytics;
    // Declared last so that it is destroyed first: its services work on the engine in content and
    // on the fake analytics.
    std::unique_ptr<engine::Container> root;
};

}  // namespace resource_providers_installer_tests

using namespace resource_providers_installer_tests;

TEST(ResourceProvidersInstallerTests,
     TheRootGetsBundlesFirstThenShippedResourcesFromTheContentsConfiguration) {
    ProvidersRoot scope;
    auto& root = scope.root;

    game::IResourceProvider& resources = root->Resolve<game::IResourceProvider>();
    EXPECT_NE(dynamic_cast<game::CompositeResourceProvider*>(&resources), nullptr);
    EXPECT_EQ(resources.Load<engine::TextAsset>("Greeting")->text, "shipped greeting");
    // The asset is known by its short name, "Env" for "Templates/Env.json", although its bundle
    // was never loaded.
    EXPECT_TRUE(resources.Exist("Env")) << "the shipped manifest's bundles are known";
    // Knowing an asset is not having it: Env exists for the provider but cannot be loaded at once.
    EXPECT_FALSE(resources.CanLoadSynchronously("Env"));
    // The full address is the configured base, a slash and the subfolder, which shows that the
    // values come from the content's file.
    EXPECT_EQ(root->Resolve<game::BundlesConfig>().BundlesCdnUrlFull(), "https://cdn.example.com/Bundles");
    // The env bundle is not in the start list, and its absence alone does not call for a download.
    EXPECT_FALSE(root->Resolve<game::DownloadableContentManager>().NeedToDownloadContent());
}

TEST(ResourceProvidersInstallerTests, ObjectPoolsLoadTheirPrototypesThroughTheRootsProviders) {
    ProvidersRoot scope;
    game::IPrototypeProvider& prototypes = scope.root->Resolve<game::IPrototypeProvider>();
    // The second argument is the component type the pool asks for; the template is returned as its
    // SceneObject.
    engine::SceneObject* crate = prototypes.LoadPrototype("Crate", engine::TypeIdOf<engine::Transform>());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Name(), "Crate");
    // Since it is the shared template, a change made to the prototype would show in whatever uses
    // that template.
    EXPECT_EQ(crate, &scope.content.World().Engine().Assets().LoadTemplate("Crate"))
        << "the scene system's template itself, not a copy";
    // Greeting exists and loads as text, so this is a wrong kind of asset and not a missing one;
    // the answer is null and not an exception.
    EXPECT_EQ(prototypes.LoadPrototype("Greeting", engine::TypeIdOf<engine::Transform>()), nullptr)
        << "a text is no object template";
}

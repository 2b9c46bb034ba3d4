#include "game/Contexts/AppRoot.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Contexts/Installers/DefinitionsInstaller.h"
#include "game/Contexts/Installers/EventsInstaller.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Contexts/Installers/MessageBusInstaller.h"
#include "game/Contexts/Installers/MetaCoreInstaller.h"
#include "game/Contexts/Installers/ResourceProvidersInstaller.h"
#include "game/Contexts/Starters/IAfterAuthStartable.h"
#include "game/Core/Analytics/AnalyticsProviders/LocalAnalyticsProvider.h"
#include "game/Core/Analytics/LazyAnalytics.h"
#include "game/Core/Definitions/IDefinitionsProvider.h"
#include "game/Core/Localization/AvailableLanguagesConfig.h"
#include "game/Core/Localization/LocalizationManager.h"
#include "game/Core/Meta/Modules/MetaCore.h"
#include "game/Core/Preferences/PreferencesProvider.h"
#include "game/Core/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "game/Core/ResourceSystem/ResourceProviders/CompositeResourceProvider.h"
#include "game/Core/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/SaveLoad/LocalSaveProvider.h"
#include "game/Core/Server/ServerManager.h"
#include "game/KovraRender/KovraRenderInstaller.h"
#include "game/Meta/Saves/SavesManager.h"
#include "game/Meta/Saves/SavesTriggerHandler.h"
#include "game/Meta/Utils/Ticker.h"
#include "game/MobileNotifications/PauseListener.h"
#include "game/Settings/GameSettingsModule.h"
#include "game/Utils/ShaderTimeUpdater.h"

namespace game {

using engine::Lifespan;

void AppRoot::Init() {
    if (engine::Time::TimeScale() == 0) engine::Time::SetTimeScale(1);
    IStateWrapper::CreatedWrappers = 0;
    engine::SceneObject& root = engine::SceneObject::Create(std::string(TypeName));
    engine::DontDestroyOnLoad(root);
    root.AddComponent<AppRoot>();
    engine::Platform::Current().GetApplication().SetSleepTimeout(engine::Application::NeverSleep);
}

AppRoot* AppRoot::Current() {
    return dynamic_cast<AppRoot*>(engine::ContainerScope::Root());
}

ServerConfig AppRoot::ShippedServerConfig() {
    ServerConfig config;
    config.UseInEditor = false;
    config.UseInBuild = false;
    return config;
}

void AppRoot::Configure(engine::ContainerBuilder& builder) {
    engine::DontDestroyOnLoad(GetObject());
    SetRoot(true);
    engine::SceneObject& pauseManager = engine::SceneObject::Create("PauseManager");
    builder.RegisterInstance(pauseManager.AddComponent<PauseListener>());
    MessageBusInstaller::InstallMessageBus(builder);
    EventsInstaller::InstallEvents(builder);
    // The content's type names must resolve before the resources map is read.
    GameTypes::Register();
    auto shipped = ByResourcesResourceProvider::CreateFromGennedResMap();
    ByResourcesResourceProvider& byResources = *shipped;
    ResourceProvidersInstaller::Install(builder, std::move(shipped));
    builder.Register<PreferencesProvider>(Lifespan::Singleton).As<IPreferencesProvider>();
    builder.Register<LocalizationManager>(Lifespan::Singleton).As<ILocalizationManager>();
    // The player's settings, applied to the game's mixer, the frame rate, vibration and the language.
    builder
        .RegisterFactory(
            Lifespan::Singleton,
            [](engine::Container&) {
                return std::make_unique<AudioConfig>(engine::AudioSystem::Current().LoadMixer("Audio/Main"));
            })
        .AsSelf();
    builder
        .RegisterFactory(Lifespan::Singleton,
                         [](engine::Container& container) -> AvailableLanguagesConfig& {
                             return container.Resolve<IDefinitionsProvider>().Get<AvailableLanguagesConfig>();
                         })
        .AsSelf();
    builder.Register<GameSettingsModule>(Lifespan::Singleton).AsSelfAndInterfaces();
    builder.RegisterInstance(serverConfig);
    builder.Register<ServerManager>(Lifespan::Singleton).AsSelfAndInterfaces();
    builder.Register<Ticker>(Lifespan::Singleton).AsSelfAndInterfaces();
    builder.Register<LastSaveTimeProvider>(Lifespan::Singleton).AsSelfAndInterfaces();
    builder
        .RegisterFactory(Lifespan::Singleton,
                         [](engine::Container& container) {
                             return std::make_unique<LocalSaveProvider>(
                                 container.Resolve<LastSaveTimeProvider>(),
                                 engine::Platform::Current().GetDevice().UniqueIdentifier(),
                                 MetaCore::SaveDir(), container.ResolveAll<StateTypeName>());
                         })
        .AsSelfAndInterfaces();
    builder.Register<SavesManager>(Lifespan::Singleton).AsSelfAndInterfaces();
    builder.Register<SavesTriggerHandler>(Lifespan::Singleton).AsSelfAndInterfaces();
    // The shaders' clock in unscaled time.
    builder.Register<ShaderTimeUpdater>(Lifespan::Singleton).AsSelfAndInterfaces();
    DefinitionsInstaller::InstallDefinitions(builder, byResources,
                                             serializationConfig.UseBinarySerialization());
    // The analytics stand-in until the analytics installer exists.
    builder.Register<LocalAnalyticsProvider>(Lifespan::Singleton).AsSelfAndInterfaces();
    builder.Register<LazyAnalytics>(Lifespan::Singleton).AsSelf();
    MetaCoreInstaller::InstallMeta(builder);
    // The game's own render pipeline draws every frame, from the shipped pipeline asset.
    InstallKovraRender(
        builder,
        KovraRenderServices{&engine::RenderSystem::Current(), &engine::Platform::Current().GetScreen(),
                            &engine::SceneSystem::Current(), &engine::FrameLoop::Current(), &byResources});
    if (!serverConfig.UseServer()) {
        builder.RegisterBuildCallback([](engine::Container& container) {
            for (IAfterAuthStartable* startable : container.ResolveAll<IAfterAuthStartable>())
                startable->Start();
        });
    }
}

}  // namespace game

/*
 * Builds the container of app-wide services and keeps its object alive between scenes. Init copies
 * the root template; a hook that runs before the copy wakes fills in the server settings and calls
 * Build, which asks Configure for the registrations. Configure adds direct registrations and
 * installer calls in a fixed sequence, and the callbacks it leaves behind run once the container
 * exists. ServerAddress has to be set before Init, because the hook reads it and Configure then
 * branches on the resulting settings.
 */
#include "game/Contexts/AppRoot.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/ParamsModifiers/ParamsModifiersInstaller.h"
#include "game/Battle/Enemies/EnemiesInstaller.h"
#include "game/Battle/LevelSpace/LevelsInstaller.h"
#include "game/Battle/Units/EffectsProviders/EffectsProvidersInstaller.h"
#include "game/Battle/Units/UnitsInstaller.h"
#include "game/Cheats/CheatsInstaller.h"
#include "game/Contexts/Installers/CommonGameServicesInstaller.h"
#include "game/Contexts/Installers/DefinitionsInstaller.h"
#include "game/Contexts/Installers/EngineServicesInstaller.h"
#include "game/Contexts/Installers/EventsInstaller.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Contexts/Installers/MessageBusInstaller.h"
#include "game/Contexts/Installers/MetaCoreInstaller.h"
#include "game/Contexts/Installers/ResourceProvidersInstaller.h"
#include "game/Contexts/Starters/ServerSaveRetry.h"
#include "game/Contexts/TutorialGates.h"
#include "game/Contexts/UiTextLanguage.h"
#include "game/Core/App/Localization/LocalizationInstaller.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"
#include "game/Core/App/Preferences/PreferencesInstaller.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "game/Core/App/SaveLoad/SaveLoadInstaller.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Core/App/Time/MetaUtilsInstaller.h"
#include "game/Core/App/UI/CoreUiInstaller.h"
#include "game/Core/Audio/AudioInstaller.h"
#include "game/Core/KovraRender/KovraRenderInstaller.h"
#include "game/Core/Settings/SettingsInstaller.h"
#include "game/Core/Social/SocialInstaller.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperInstaller.h"
#include "game/Meta/Might/MightProvidersInstaller.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/Levels/SceneLoader.h"
#include "game/Progress/PlayerInfo/PlayerInfoInstaller.h"
#include "game/Services/Advertisement/AdvertisementInstaller.h"
#include "game/Services/Analytics/AnalyticsInstaller.h"
#include "game/Services/Notifications/PauseListener.h"
#include "game/Services/Notifications/PushNotificationsInstaller.h"
#include "game/Services/Saves/SavesInstaller.h"
#include "game/Services/Server/ServerInstaller.h"
#include "game/UI/Battle/InGamePause/InGamePauseUiInstaller.h"
#include "game/UI/EffectCards/EffectCardsInstaller.h"
#include "game/UI/Framework/SceneLoading/SceneLoadingUiInstaller.h"
#include "game/UI/Framework/UiInstaller.h"
#include "game/UI/Results/LoseScreen/LoseScreenInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/UtilsInstaller.h"

namespace game {

void AppRoot::Init() {
    // An exact 0 is reset; a slowed scale such as 0.5 is kept.
    if (engine::Time::TimeScale() == 0) engine::Time::SetTimeScale(1);
    IStateWrapper::CreatedWrappers = 0;
    engine::SceneObject* prefab = engine::AssetRegistry::Current().TryLoadTemplate(TypeName);
    // Checking the component on the template here lets the hook below dereference GetComponent
    // without a null test. Nothing has been copied yet, so this throw needs no cleanup.
    if (prefab == nullptr || prefab->GetComponent<AppRoot>() == nullptr)
        throw engine::InvalidOperationException(
            "No template \"AppRoot\" with the root scope among the game's resources");
    engine::SceneObject* made = nullptr;
    engine::InstantiateOptions options;
    // Built before the copy wakes, so that a failed build reaches the caller instead of the scene's log
    // of component errors.
    options.beforeActivation = [&made](engine::SceneObject& copy) {
        // Noted before the steps that can throw, so the catch block can find a half-built copy;
        // Instantiate returns nothing when it fails.
        made = &copy;
        copy.SetName(std::string(TypeName));
        AppRoot& scope = *copy.GetComponent<AppRoot>();
        // With an address, the whole settings object is replaced, not merged with the template's;
        // without one the template's values stay. This must precede Build, since Configure
        // registers serverConfig and asks it whether the server is in use.
        if (ServerAddress) scope.serverConfig = ShippedServerConfig();
        scope.Build();
    };
    try {
        engine::Instantiate(*prefab, nullptr, false, options);
    } catch (...) {
        // The pointer is still null if copying failed before the hook ran, and the copy may
        // already be dead, so both are tested. The half-built root is destroyed before the
        // exception goes on to the caller.
        if (made != nullptr && made->IsAlive()) engine::DestroyImmediate(*made);
        throw;
    }
    engine::DontDestroyOnLoad(*made);
    engine::Platform::Current().GetApplication().SetSleepTimeout(engine::Application::NeverSleep);
}

AppRoot* AppRoot::Current() {
    // The cast gives null both when there is no root scope and when the root is of another scope
    // class, so callers need a single null test.
    return dynamic_cast<AppRoot*>(engine::ContainerScope::Root());
}

ServerConfig AppRoot::ShippedServerConfig() {
    ServerConfig config;
    config.UseInEditor = false;
    config.UseInBuild = false;
    // Both flags follow the address together: with none they stay false and the URL keeps its
    // default, with one all three fields are set. The same function gives the serverConfig member
    // its initial value.
    if (ServerAddress) {
        config._productionUrl = *ServerAddress;
        config.UseInEditor = true;
        config.UseInBuild = true;
    }
    return config;
}

// The root's list: its own rows and one call per feature, in the order of registration. Each feature
// joins with one line here (FeatureRows.h).
void AppRoot::Configure(engine::ContainerBuilder& builder) {
    EngineServicesInstaller::InstallEngineServices(builder, engine::Engine::Current());
    engine::DontDestroyOnLoad(GetObject());
    SetRoot(true);
    // Installers take either this whole list or one place in it, picked with At. That lets a
    // feature join at several points of the order: LevelsInstaller is called at SceneLoader, again
    // at PauseManager and later with the plain list. Moving one of these calls changes the
    // registration order for that part alone.
    FeatureRows root(FeatureRows::List::Root, builder);
    builder.RegisterInstance(tutorData);
    builder.Register<TutorialGates>(engine::Lifespan::Singleton).AsInterfaces();
    // The listener is made by hand before the container exists, so its dependency is passed by a
    // direct Inject call and the finished component is registered as an instance.
    engine::SceneObject& pauseManager = engine::SceneObject::Create("PauseManager");
    PauseListener& pauseListener = pauseManager.AddComponent<PauseListener>();
    pauseListener.Inject(engine::Platform::Current().GetApplication());
    builder.RegisterInstance(pauseListener);
    MessageBusInstaller::InstallMessageBus(builder);
    EventsInstaller::InstallEvents(builder);
    AnalyticsInstaller::InstallAnalytics(root.At<AnalyticsInstaller::FirebaseStart>());
    CommonGameServicesInstaller::InstallCommonScopedGameServices(builder);
    // The content's type names must resolve before the resources map is read.
    GameTypes::Register();
    CoreUiInstaller::InstallCoreUi(builder, uiManager);
    auto shipped = ByResourcesResourceProvider::CreateFromGennedResMap(
        {engine::AssetRegistry::Current(), engine::AudioSystem::Current()});
    // The reference is taken before the pointer is moved away on the next line, because
    // InstallDefinitions further down still needs the provider. It stays valid as long as the new
    // owner keeps the provider alive.
    ByResourcesResourceProvider& byResources = *shipped;
    ResourceProvidersInstaller::Install(builder, std::move(shipped));
    PreferencesInstaller::InstallPreferences(root);
    LocalizationInstaller::InstallLocalization(root);
    // The lines of the UI's texts break by the current language's rules.
    builder.Register<UiTextLanguage>(engine::Lifespan::Singleton).AsSelf();
    // Resolving it when the container is built creates the object then, without waiting for
    // another service to ask for it.
    builder.RegisterBuildCallback([](engine::Container& container) { container.Resolve<UiTextLanguage>(); });
    LevelsInstaller::InstallLevels(root.At<SceneLoader>());
    SceneLoadingUiInstaller::InstallSceneLoadingUi(root);
    AudioInstaller::InstallAudio(root);
    LevelsInstaller::InstallLevels(root.At<PauseManager>());
    UnitsInstaller::InstallUnits(root);
    EnemiesInstaller::InstallEnemies(root);
    SettingsInstaller::InstallSettings(root);
    builder.RegisterInstance(serverConfig);
    ServerInstaller::InstallServer(root);
    // Retries a download of the server's save that failed at the start.
    builder.Register<ServerSaveRetry>(engine::Lifespan::Singleton).AsSelf();
    SocialInstaller::InstallSocial(root.At<SocialInstaller::ConnectionSource>());
    MetaUtilsInstaller::InstallMetaUtils(root);
    SocialInstaller::InstallSocial(root);
    SaveLoadInstaller::InstallSaveLoad(root);
    SavesInstaller::InstallSaves(root);
    InGamePauseUiInstaller::InstallInGamePauseUi(root);
    UiInstaller::InstallUi(root);
    LoseScreenInstaller::InstallLoseScreen(root);
    UtilsInstaller::InstallUtils(root);
    ParamsModifiersInstaller::InstallParamsModifiers(root);
    ServerInstaller::InstallServer(root.At<ServerInstaller::Helper>());
    EffectsProvidersInstaller::InstallEffectsProviders(root);
    DefinitionsInstaller::InstallDefinitions(builder, byResources,
                                             serializationConfig.UseBinarySerialization());
    AnalyticsInstaller::InstallAnalytics(root);
    AnalyticsInstaller::InstallCustomEvents(root);
    LevelsInstaller::InstallLevels(root);
    GameResourcesInstaller::InstallGameResources(root);
    PlayerInfoInstaller::InstallPlayerInfo(root);
    MetaCoreInstaller::InstallMeta(builder);
    MightProvidersInstaller::InstallMightProviders(root);
    EffectCardsInstaller::InstallEffectCards(root);
    EnhancementHelperInstaller::InstallEnhancementHelper(root);
    KovraRenderInstaller::InstallKovraRender(root);
    AdvertisementInstaller::InstallAdvertisement(root);
    PushNotificationsInstaller::InstallPushNotifications(root);
    CheatsInstaller::InstallCheats(root);
    // The choice is made while registering, from the settings Init put in place, not later when
    // the callback runs. With the server off, the callback starts the after-sign-in services as
    // soon as the container can resolve them; with it on, no callback is added and this code
    // starts none of them.
    if (!serverConfig.UseServer()) {
        builder.RegisterBuildCallback([](engine::Container& container) {
            for (IAfterAuthStartable* startable : container.ResolveAll<IAfterAuthStartable>())
                startable->Start();
        });
    }
}

}  // namespace game

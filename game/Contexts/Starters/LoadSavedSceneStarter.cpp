/*
 * Takes the player from the consent window to the meta game or the first battle. StartAsync asks
 * for consent, then either goes straight to ContinueLoadingAsync or, with a server, first waits
 * for a connection, signs in and runs OnAuthSuccessful, which repeats AuthAttempt until one
 * attempt gets through. An attempt syncs the time, reads the account and settles which save to
 * use; it may also end in a ban or in a conflict window that continues the loading itself. The
 * stored ban flag and the count of created state wrappers link the attempt with
 * ContinueLoadingAsync, which checks both before handing over.
 */
#include "game/Contexts/Starters/LoadSavedSceneStarter.h"

#include <cstdint>
#include <exception>
#include <string>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/Contexts/Starters/ServerSaveRetry.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Meta/Serialization/StatesSerializer.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/Time/SystemTimer.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Core/Social/ByDeviceIdProvider.h"
#include "game/Core/Social/IConnectionSourceProvider.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Progress/Levels/Loading/ILevelLoading.h"
#include "game/Progress/Levels/SceneLoader.h"
#include "game/Services/Saves/SavesCounterState.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/Services/Server/Data/ServerConfig.h"
#include "game/Services/Server/ServerManager.h"
#include "game/UI/Framework/License/LicenseAgreementWindow.h"
#include "game/UI/Framework/SceneLoading/LoaderAnimationConfig.h"
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"
#include "game/UI/Server/BanWindow.h"
#include "game/UI/Server/ConnectingToServerWindow.h"
#include "game/UI/Server/InternetErrorWindow.h"
#include "game/UI/Server/SavesConflictWindow.h"
#include "game/Utils/Monitoring/LogManager.h"

namespace game {

// The container is kept beside the injected services for what is wanted late or may be absent: the
// save retry, the after-sign-in starts and the level loading. Taking them as parameters would
// create them together with this object, before sign-in, and ContinueLoadingAsync refuses to go on
// if state wrappers were created too early.
LoadSavedSceneStarter::LoadSavedSceneStarter(
    engine::Container& resolver, UiWindowsManager& ui, IAnalyticsProvider& analyticsProvider,
    ServerManager& serverManager, IIdProvider& idProvider,
    IConnectionSourceProvider& connectionSourceProvider, LocalSaveProvider& localSaveProvider,
    ServerConfig& serverConfig, StatesSerializer& statesSerializer, ILocalizationManager& localizationManager,
    SceneLoaderScreen& screen, LoaderAnimationConfig& animationConfig, ITimeProvider& timeProvider,
    IPreferencesProvider& preferences, engine::Preferences& enginePreferences, engine::Device& device,
    SceneLoader& sceneLoader)
    : _resolver(resolver),
      _ui(ui),
      _analyticsProvider(analyticsProvider),
      _serverManager(serverManager),
      _idProvider(idProvider),
      _connectionSourceProvider(connectionSourceProvider),
      _localSaveProvider(localSaveProvider),
      _serverConfig(serverConfig),
      _statesSerializer(statesSerializer),
      _localizationManager(localizationManager),
      _screen(screen),
      _animationConfig(animationConfig),
      _timeProvider(timeProvider),
      _preferences(preferences),
      _enginePreferences(enginePreferences),
      _device(device),
      _sceneLoader(sceneLoader) {}

// Up to 15 characters pass unchanged, and a longer text is cut to its first 14. A text of 15
// therefore stays whole, while one of 16 loses two.
std::string LoadSavedSceneStarter::ShortenedMessage(std::string_view message) {
    // Counted in characters (code points), so that the cut never splits one: a UTF-8 byte of the form
    // 10xxxxxx continues the character before it.
    auto starts = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    std::size_t characters = 0;
    std::size_t cut = message.size();
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (!starts(message[i])) continue;
        // At the start of the fifteenth character 14 have been counted, so the cut falls right
        // behind the fourteenth. It is used only if a sixteenth turns up; otherwise the whole
        // message is returned.
        if (characters == 14) cut = i;
        if (++characters > 15) return std::string(message.substr(0, cut));
    }
    return std::string(message);
}

std::string LoadSavedSceneStarter::IdForLog(std::string_view id) {
    // FNV-1a: the same id gives the same text in every run, so log lines of one player still match.
    std::uint32_t hash = 2166136261u;
    for (char c : id) {
        hash ^= static_cast<std::uint8_t>(c);
        // The product wraps modulo 2 to the power of 32, which is well defined for an unsigned
        // type and is part of the hash.
        hash *= 16777619u;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(8, '0');
    // Fills the text from its right end, four bits a digit, so small values keep their leading
    // zeros: 0x2a becomes 0000002a.
    for (int i = 7; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = digits[hash & 0xF];
    return text;
}

// The consent comes before anything else, including the loader animation, which then runs beside
// the remaining steps without being awaited. Without a server, the connection and the sign-in are
// skipped altogether.
engine::Task<void> LoadSavedSceneStarter::StartAsync(engine::CancellationToken token) {
    co_await WaitForLicenseAgreementAccept(token);
    _screen.LoadingAnimation(_animationConfig, token).Forget();
    if (!_serverConfig.UseServer()) {
        ContinueLoadingAsync(token).Forget();
        co_return;
    }
    co_await TryEstablishConnection(token);
    co_await TryAuth();
    OnAuthSuccessful(token).Forget();
}

// The key is stored after the click and not when the window opens, so a start that is cancelled
// while the window is up asks again next time. Once the key exists, this returns without showing
// anything.
engine::Task<void> LoadSavedSceneStarter::WaitForLicenseAgreementAccept(engine::CancellationToken token) {
    if (_enginePreferences.HasKey(PlayerAcceptPrivacyPolicyPrefsKey)) co_return;
    engine::Log::Info("Start: consent asked");
    LicenseAgreementWindow& window = _ui.Show<LicenseAgreementWindow>();
    co_await window.AwaitPlayClick(token);
    window.GetObject().SetActive(false);
    _analyticsProvider.TrackEvent("LicenseButton", {}, AnalyticsNetworkType::Tenjin);
    _analyticsProvider.TrackEvent("licence_accepted", {}, AnalyticsNetworkType::Firebase);
    _enginePreferences.SetInt(PlayerAcceptPrivacyPolicyPrefsKey, 1);
    _enginePreferences.Save();
    engine::Log::Info("Start: consent given");
}

// Loops until the server answers, so the result is never false: a failed round waits for the
// player's retry and then shows the window in its loading state again. An analytics event goes out
// for each round, not just for the last one.
engine::Task<bool> LoadSavedSceneStarter::TryEstablishConnection(engine::CancellationToken token) {
    for (;;) {
        ConnectingToServerWindow& window = _ui.Show<ConnectingToServerWindow>();
        window.SetLoadingState();
        const bool reachable = co_await _serverManager.CanBeAccessed();
        _analyticsProvider.TrackEvent("ConnectToServer", AnalyticsParameters{{"Internet", reachable}},
                                      AnalyticsNetworkType::Tenjin);
        if (reachable) {
            window.SetConnectedState();
            engine::Log::Info("Start: server reachable");
            co_return true;
        }
        window.SetFailedState();
        co_await window.WaitForRetry(token);
    }
}

// When the identity provider fails, the start is not ended: the window offers a login by device,
// and this waits until the window reports that the sign-in is settled.
engine::Task<void> LoadSavedSceneStarter::TryAuth() {
    const bool ok = co_await _idProvider.Initialize();
    _analyticsProvider.TrackEvent("SocialClient_Auth", AnalyticsParameters{{"Result", ok}},
                                  AnalyticsNetworkType::Tenjin);
    if (ok) {
        TryAuthWithoutSocialClient(true);
        co_return;
    }
    const bool iPhone = engine::Application::Platform() == engine::RuntimePlatform::IPhone;
    InternetErrorWindow::ShowData data;
    // Runs later, from the window, and uses this object, which therefore has to outlive the open
    // window.
    data.LoginByDevice = [this] { TryAuthWithoutSocialClient(false); };
    data.Type =
        iPhone ? InternetErrorWindow::ErrorType::NotLoggedInIos : InternetErrorWindow::ErrorType::NotLoggedIn;
    InternetErrorWindow& window = _ui.Show<InternetErrorWindow>(std::move(data), true);
    co_await window.WaitForAuth();
}

// The flag tells whether the provider has just signed in. If so, the switch to the device id
// happens only for a ByDeviceIdProvider whose choice is not stored yet; with false, the player
// chose the device login, and the choice is stored and the switch made regardless. Outside Android
// and iPhone the function does nothing.
void LoadSavedSceneStarter::TryAuthWithoutSocialClient(bool auth) {
    constexpr engine::RuntimePlatform platform = engine::Application::Platform();
    if constexpr (platform != engine::RuntimePlatform::Android &&
                  platform != engine::RuntimePlatform::IPhone) {
        (void)auth;
        return;
    } else {
        if (auth && (_preferences.Read<bool>(NoSocialServicesChosen, false) ||
                     dynamic_cast<ByDeviceIdProvider*>(&_idProvider) == nullptr))
            return;
        _preferences.Write(NoSocialServicesChosen, true);
        _idProvider.SwitchToDeviceId();
    }
}

void LoadSavedSceneStarter::Ban() {
    // Saving is turned off before the files are cleared, so that a save coming in between cannot
    // bring them back.
    SavesManager::disableSave = true;
    _localSaveProvider.ClearSaves();
    engine::Log::Info("Start: the account is banned");
    _ui.Show<BanWindow>();
}

// True when this device's saves counter is lower than the server's: local 7 against 9 is behind,
// while 9 against 9 is not. A missing or unreadable counter gives false, which leaves the decision
// to the comparison of save sources in AuthAttempt.
bool LoadSavedSceneStarter::LocalCounterBehind(const AccountInfoResult& userInfo) {
    const std::string_view typeName = SavesCounterState::TypeName;
    std::optional<std::string> saved;
    try {
        saved = _localSaveProvider.Load(typeName);
        if (!saved) return false;
        return _statesSerializer.Deserialize<SavesCounterState>(*saved).SavesIterator <
               userInfo.LastSaveNumber;
    } catch (const engine::OperationCanceledException&) {
        // Caught ahead of the general handler, so that a cancelled start is not mistaken for a
        // damaged counter and does not set a good record aside.
        throw;
    } catch (const std::exception& e) {
        // A counter that cannot be read must not fail every attempt: it goes aside as a damaged save does.
        engine::Log::Warning(std::string("The saves counter cannot be read and is set aside: ") + e.what());
        _localSaveProvider.SetAsideDamaged(typeName);
        return false;
    }
}

// True tells the caller to continue the loading. False is not a failure: either the account is
// banned, or the conflict window has taken over and continues through its close callback. Failures
// leave as exceptions, which OnAuthSuccessful turns into a retry.
engine::Task<bool> LoadSavedSceneStarter::AuthAttempt(engine::CancellationToken token) {
    // Starts the count afresh for each attempt, so that the check in ContinueLoadingAsync sees
    // just the wrappers created from here on and a retry is not blamed for an earlier one.
    IStateWrapper::CreatedWrappers = 0;
    _ui.Show<ConnectingToServerWindow>().SetLoadingState();
    const auto [id, nickName] = _idProvider.GetIdAndNickName();
    engine::Log::Info("Player " + IdForLog(id.value_or("")) + " (" + nickName.value_or("") + ")");
    _analyticsProvider.SetParam("SocialId", id.value_or(""), AnalyticsNetworkType::Tenjin);
    // Taken before the request goes out, so the time provider gets the local moment of sending
    // together with the server's answer.
    const std::int64_t timeBefore = SystemTimer::GetTicks();
    const engine::DateTime serverTime = co_await _serverManager.SyncTime();
    _timeProvider.SyncTime(timeBefore, serverTime);
    std::optional<AccountInfoResult> userInfo = co_await _serverManager.Init();
    bool serverCopy = false;
    // Without account information the stored ban flag keeps its earlier value and the server is
    // treated as having no copy.
    if (userInfo) {
        _preferences.Write(IsBannedPreferencesKey, userInfo->IsBanned);
        _preferences.Save();
        if (userInfo->IsBanned) {
            Ban();
            co_return false;
        }
        // A server copy counts only with a successful result, an existing user and a named source.
        // If one of these is missing, the local save is used without asking.
        serverCopy = userInfo->Result && !userInfo->IsNewUser && userInfo->LastSaveSource &&
                     !userInfo->LastSaveSource->empty();
    }
    const bool localCopy = _localSaveProvider.SaveExist();
    engine::Log::Info(std::string("ServerSave ") + (serverCopy ? "True" : "False") + ". LocalSave " +
                      (localCopy ? "True" : "False"));
    if (serverCopy && localCopy) {
        const bool serverAhead = LocalCounterBehind(*userInfo);
        // Two copies alone are no conflict. The player is asked when the server's counter is ahead
        // or when the last save came from another source; with the same source and a local counter
        // that is level or higher, the local save simply stays.
        if (serverAhead || *userInfo->LastSaveSource != _connectionSourceProvider.ConnectionSource()) {
            // The source text is replaced after the comparison above and before the copies below,
            // so the window and a later retry both carry the replaced text.
            if (serverAhead)
                userInfo->LastSaveSource = _localizationManager.Localize(BrokenSaveLocalizationKey);
            _analyticsProvider.TrackEvent("SavesConflict", {}, AnalyticsNetworkType::Tenjin);
            engine::Log::Error("Saves conflict with server!");
            SavesConflictWindow::ShowData data;
            data.userInfo = *userInfo;
            data.closeCallback = [this, token] { ContinueLoadingAsync(token).Forget(); };
            // The account information is captured by value because this coroutine returns while
            // the window is still open. The captures live in the closure, not in the frame of the
            // coroutine it starts, so the closure must be kept until the returned task has
            // finished.
            data.load = [this, info = *userInfo](bool fromServer) -> engine::Task<void> {
                if (!fromServer) {
                    _serverManager.KeepDeviceSaves();
                    co_return;
                }
                const bool loaded = co_await _serverManager.Load();
                if (!loaded) _resolver.Resolve<ServerSaveRetry>().Start(info);
            };
            _ui.Show<SavesConflictWindow>(std::move(data), true);
            co_return false;
        }
    } else if (serverCopy) {
        _analyticsProvider.TrackEvent("LoadSaveFromServer",
                                      AnalyticsParameters{{"Status", std::string("Start")}},
                                      AnalyticsNetworkType::Tenjin);
        // Without it, what this device saves would replace the server's save at the first upload.
        const bool loaded = co_await _serverManager.Load();
        // A failed download does not stop the start: the retry takes over with the account
        // information, and the attempt still returns true.
        if (!loaded) _resolver.Resolve<ServerSaveRetry>().Start(*userInfo);
        _analyticsProvider.TrackEvent("LoadSaveFromServer",
                                      AnalyticsParameters{{"Status", std::string("Finished")}},
                                      AnalyticsNetworkType::Tenjin);
    }
    co_return true;
}

// Repeats the whole attempt, time sync and account included, each time the player asks for a
// retry. Cancellation passes straight through, without a window.
engine::Task<void> LoadSavedSceneStarter::OnAuthSuccessful(engine::CancellationToken token) {
    for (;;) {
        std::string failure;
        try {
            const bool signedIn = co_await AuthAttempt(token);
            // Started without being awaited, so this loop is finished once an attempt succeeds.
            if (signedIn) ContinueLoadingAsync(token).Forget();
            co_return;
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            // The text is carried out of the handler because C++ does not allow co_await inside a
            // catch block, and the wait for the retry follows below.
            failure = e.what();
        }
        // A call that fails because the game is closing has no one left to show its window to.
        if (token.IsCancellationRequested()) co_return;
        engine::Log::Error("The start with the server failed: " + failure);
        _analyticsProvider.TrackEvent("FailedConnectToServer",
                                      AnalyticsParameters{{"Message", ShortenedMessage(failure)}},
                                      AnalyticsNetworkType::Tenjin);
        ConnectingToServerWindow& window = _ui.Show<ConnectingToServerWindow>();
        window.SetFailedState();
        co_await window.WaitForRetry(token);
    }
}

// The common last stretch, reached without a server, after a successful attempt or when the
// conflict window closes. That is why the ban and the wrapper count are checked here and not by
// the callers.
engine::Task<void> LoadSavedSceneStarter::ContinueLoadingAsync(engine::CancellationToken token) {
    // A ban learned once holds offline too.
    if (_preferences.Read<bool>(IsBannedPreferencesKey, false)) {
        Ban();
        co_return;
    }
    // State created before the save was settled could hold data of the wrong copy, so the start
    // stops here. Without a server there is no sign-in to wait for, and the count is ignored.
    if (_serverConfig.UseServer() && IStateWrapper::CreatedWrappers > 0)
        throw engine::InvalidOperationException(std::string(StateCreatedBeforeAuth));
    co_await engine::NextFrame(token);
    if (_serverConfig.UseServer()) {
        // Resolved here and not earlier, so these services are first asked for after the wrapper
        // check. They are started in the order in which the container lists them.
        for (IAfterAuthStartable* startable : _resolver.ResolveAll<IAfterAuthStartable>()) startable->Start();
    }
    const int memory = _device.SystemMemorySize();
    _analyticsProvider.TrackEvent(
        "StartGame",
        AnalyticsParameters{{"RAM", memory}, {"Quality", GameSettingsModule::IsHighEndDevice(memory)}},
        AnalyticsNetworkType::Tenjin);
    if (!engine::Application::IsEditor()) LogManager::UpdateByParams();
    engine::Log::Info("Start: hand over to the meta scene");
    // The level loading of the meta game: the first battle while the tutorial asks for it (its lock is
    // open until the tutorial exists), else the meta scene; a root without it goes to the meta scene.
    if (ILevelLoading* levelLoading = _resolver.TryResolve<ILevelLoading>()) {
        levelLoading->LoadMetaOrCore();
    } else {
        _sceneLoader.LoadIdle();
    }
}

}  // namespace game

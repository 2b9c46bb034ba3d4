/*
 * Builds the application's services in the order they depend on each other and ties them to the
 * frame loop with hooks. One hook pumps the window and then delivers application events; with a
 * window, a second one presents at the end of the Render stage. The newest Platform is the one
 * Current and TryCurrent return, and its destruction brings back the one before it.
 */
#include "engine/platform/Platform.h"

#include <limits>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"

namespace engine {
namespace {

// Not owned. With A made before B, it points to B, and to A again once B is destroyed.
Platform* g_platform = nullptr;

// After every renderer of the Render stage.
constexpr int kPresentOrder = std::numeric_limits<int>::max();

}  // namespace

Platform::Platform(FrameLoop& loop, PlatformOptions options)
    : _loop(loop),
      _dataFolder(options.dataFolder.empty() ? Application::DefaultPersistentDataPath(options.applicationName)
                                             : options.dataFolder),
      _screen(options.screenWidth, options.screenHeight, options.screenDpi) {
    Directory::CreateDirectory(_dataFolder);
    Log::Info("Data folder " + _dataFolder.string());
    ApplicationOptions application{_dataFolder, options.version};
    application.productName = options.applicationName;
    _application = std::make_unique<Application>(std::move(application));
    // Writes that a killed process left half done; nothing else is writing here yet.
    Directory::DeleteTemporaryFiles(_dataFolder);
    _preferences = std::make_unique<Preferences>(_dataFolder / PreferencesFileName);
    // Takes the preferences by dereferencing the pointer, so they have to be built first.
    _device = std::make_unique<Device>(_dataFolder, *_preferences, options.identifierCheck);
    // Stays null when headless, which is why later uses test it.
    if (!options.headless) _window = std::make_unique<Window>(options.window, _loop, *_application, _screen);

    _pumpHook = _loop.AddHook(FrameStage::PlatformEvents, HookOrder::PlatformPump, [this] {
        if (_window) _window->PumpEvents();
        _application->DeliverEvents();
    });
    if (_window)
        _presentHook = _loop.AddHook(FrameStage::Render, kPresentOrder, [this] { _window->Present(); });
    // Done last, so a constructor that throws leaves the former platform current.
    _previous = g_platform;
    g_platform = this;
}

Platform::~Platform() {
    // Skipped when a newer platform has taken over as current.
    if (g_platform == this) g_platform = _previous;
    // The hooks capture this and use the window, so they go before it does.
    _loop.RemoveHook(_pumpHook);
    if (_presentHook != 0) _loop.RemoveHook(_presentHook);
    // Closed before the wait below, so that it also covers writes started while closing.
    _window.reset();
    _preferences.reset();
    // Writes that were started must reach the disk even though nobody will see their tasks end, so this
    // wait has no limit; a slow disk is logged every File::SlowWaitNotice.
    File::WaitForAsyncOperations();
}

// Null is refused before the assignment, so the present vibrator stays; a valid one destroys its
// predecessor, ending references to it.
void Platform::SetVibrator(std::unique_ptr<Vibrator> vibrator) {
    if (!vibrator) throw ArgumentNullException("Value cannot be null. (Parameter 'vibrator')");
    _vibrator = std::move(vibrator);
}

void Platform::SetAdvertisingIdProvider(std::unique_ptr<AdvertisingIdProvider> provider) {
    if (!provider) throw ArgumentNullException("Value cannot be null. (Parameter 'provider')");
    _advertisingId = std::move(provider);
}

void Platform::SetLocalNotifications(std::unique_ptr<LocalNotifications> notifications) {
    if (!notifications) throw ArgumentNullException("Value cannot be null. (Parameter 'notifications')");
    _localNotifications = std::move(notifications);
}

Platform& Platform::Current() {
    // Code that may run without a platform uses TryCurrent and tests for null.
    ENGINE_ASSERT(g_platform != nullptr, "no platform exists");
    return *g_platform;
}

Platform* Platform::TryCurrent() {
    return g_platform;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/platform/AdvertisingId.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/platform/Window.h"

namespace engine {

struct PlatformOptions {
    // Created when missing. Empty: Application::DefaultPersistentDataPath(applicationName).
    std::filesystem::path dataFolder;
    std::string applicationName = "game";
    std::string version = "0.1.0";
    // Headless: no window; the screen keeps the size below.
    bool headless = true;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float screenDpi = 320;
    WindowOptions window;
    // Settles a disagreement of the device identifier's file and its copy (see Device).
    IdentifierCheck identifierCheck;
};

// The platform layer of one engine: the data folder, application facts and notifications, stored
// preferences, device facts, the screen and, unless headless, the window. It pumps the window and
// delivers the application's notifications at FrameStage::PlatformEvents (HookOrder::PlatformPump) and
// presents the frame at the end of FrameStage::Render.
class Platform {
public:
    // Name of the preferences file in the data folder.
    static constexpr const char* PreferencesFileName = "Preferences.json";

    // Throws IOException when the data folder cannot be created, InvalidOperationException when a window
    // was asked for and none can be opened.
    Platform(FrameLoop& loop, PlatformOptions options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The platform created last and still alive; asserts that one exists.
    static Platform& Current();
    static Platform* TryCurrent();

    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    Application& GetApplication() { return *_application; }
    Preferences& GetPreferences() { return *_preferences; }
    Device& GetDevice() { return *_device; }
    Screen& GetScreen() { return _screen; }
    // Null when headless.
    Window* GetWindow() { return _window.get(); }
    // A RecordingVibrator unless replaced.
    Vibrator& GetVibrator() { return *_vibrator; }
    void SetVibrator(std::unique_ptr<Vibrator> vibrator);
    // A StandInAdvertisingIdProvider unless replaced.
    AdvertisingIdProvider& GetAdvertisingIdProvider() { return *_advertisingId; }
    void SetAdvertisingIdProvider(std::unique_ptr<AdvertisingIdProvider> provider);
    // A StandInLocalNotifications unless replaced.
    LocalNotifications& GetLocalNotifications() { return *_localNotifications; }
    void SetLocalNotifications(std::unique_ptr<LocalNotifications> notifications);

private:
    FrameLoop& _loop;
    std::filesystem::path _dataFolder;
    std::unique_ptr<Application> _application;
    std::unique_ptr<Device> _device;
    std::unique_ptr<Preferences> _preferences;
    Screen _screen;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Vibrator> _vibrator = std::make_unique<RecordingVibrator>();
    std::unique_ptr<AdvertisingIdProvider> _advertisingId = std::make_unique<StandInAdvertisingIdProvider>();
    std::unique_ptr<LocalNotifications> _localNotifications = std::make_unique<StandInLocalNotifications>();
    FrameLoop::HookId _pumpHook = 0;
    FrameLoop::HookId _presentHook = 0;
    Platform* _previous = nullptr;
};

}  // namespace engine

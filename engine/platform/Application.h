#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform : std::uint8_t { Linux, Android, IPhone };

struct ApplicationOptions {
    std::filesystem::path persistentDataPath;
    std::string version = "0.1.0";
#ifdef ENGINE_DEVELOPMENT_BUILD
    bool developmentBuild = true;
#else
    bool developmentBuild = false;
#endif
    // The product's name as the platform shows it (notification channels, for one).
    std::string productName = "game";
};

// Facts about the running application and its life-cycle notifications: pause and resume (the app going
// to and coming back from the background) and low memory. Notifications are raised from any thread
// (the window backend, a headless script, tests) and delivered on the main thread at
// FrameStage::PlatformEvents, in the order raised. A handler's exception is logged; the others still run.
class Application {
public:
    using SubscriptionId = std::uint64_t;

    // Values of SetSleepTimeout.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // $XDG_DATA_HOME/<applicationName>, or ~/.local/share/<applicationName>.
    static std::filesystem::path DefaultPersistentDataPath(std::string_view applicationName);

    const std::filesystem::path& PersistentDataPath() const { return _options.persistentDataPath; }
    const std::string& Version() const { return _options.version; }
    const std::string& ProductName() const { return _options.productName; }
    // From the ENGINE_DEVELOPMENT_BUILD compile definition unless set otherwise (tests).
    bool IsDevelopmentBuild() const { return _options.developmentBuild; }
    void SetDevelopmentBuild(bool value) { _options.developmentBuild = value; }
    // Never true: there is no development editor.
    static constexpr bool IsEditor() { return false; }
    static constexpr RuntimePlatform Platform() { return RuntimePlatform::Linux; }

    // Frames per second the window paces to; -1 (the default) lets the platform decide (display sync).
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) {
        _targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
    }
    // Seconds of inactivity before the screen dims: NeverSleep, SystemSetting or a count.
    int SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(int value) { _sleepTimeout = value; }

    // Whether the frames go on while the window is out of focus (true by default); when false the
    // window holds the frame loop until it has the focus again.
    bool RunInBackground() const { return _runInBackground; }
    void SetRunInBackground(bool value) { _runInBackground = value; }

    // The last pause state delivered.
    bool IsPaused() const { return _paused; }

    SubscriptionId SubscribePause(std::function<void(bool paused)> handler);
    void UnsubscribePause(SubscriptionId id);
    SubscriptionId SubscribeLowMemory(std::function<void()> handler);
    void UnsubscribeLowMemory(SubscriptionId id);

    // Thread-safe; delivered at the next PlatformEvents stage.
    void RaisePause(bool paused);
    void RaiseLowMemory();

    // Delivers what was raised so far. Main thread; called by the platform at PlatformEvents. After a
    // pause has reached every handler, waits (at most PauseWriteWait) for the file writes in progress,
    // those the handlers started included: a system may end a paused app at any moment.
    void DeliverEvents();
    static constexpr std::chrono::milliseconds PauseWriteWait{10000};

private:
    enum class EventKind : std::uint8_t { Pause, Resume, LowMemory };
    template <class Handler>
    struct Subscriber {
        SubscriptionId id;
        Handler handler;
    };

    ApplicationOptions _options;
    int _targetFrameRate = -1;
    int _sleepTimeout = SystemSetting;
    bool _paused = false;
    bool _runInBackground = true;
    SubscriptionId _nextId = 1;
    std::vector<Subscriber<std::function<void(bool)>>> _pauseHandlers;
    std::vector<Subscriber<std::function<void()>>> _lowMemoryHandlers;
    std::mutex _queueMutex;
    std::vector<EventKind> _queue;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The points of one frame, in the order they run. The three Fixed* stages run once per fixed step
// (zero or more times per frame); every other stage runs once per frame.
enum class FrameStage : std::uint8_t {
    PlatformEvents,  // window, pointer and touch, pause and resume, low memory; posted main-thread work
    EarlyUpdate,     // early-frame awaiters
    FixedUpdate,     // fixed-step callbacks of components, fixed tickables
    FixedTriggers,   // trigger enter and exit events
    FixedAwaiters,   // awaiters of the fixed step
    Start,           // start callbacks of components enabled since the last frame
    Update,          // per-frame callbacks of components
    Tick,            // container tickables
    Animation,       // animators
    Tweens,          // tweens, scaled and unscaled
    UpdateAwaiters,  // next frame, delays, wait-until
    LateUpdate,      // late callbacks of components, late tickables
    EndOfFrame,      // end-of-frame awaiters
    Destruction,     // objects destroyed this frame
    UiLayout,        // UI layout
    Render,          // drawing (the null renderer headless)
    Count
};

// Orders of the facilities that share a stage (FrameLoop::AddHook). Lower runs first.
namespace HookOrder {
constexpr int InputFrame = -100;      // PlatformEvents: the input state moves on to the new frame
constexpr int PlatformPump = 0;       // PlatformEvents: window and input events
constexpr int InputScript = 50;       // PlatformEvents: input of the headless script
constexpr int MainThreadQueue = 100;  // PlatformEvents: work posted from other threads
constexpr int Components = 0;         // FixedUpdate, Start, Update, LateUpdate: scene components
constexpr int Tickables = 100;        // FixedUpdate, LateUpdate: container fixed and late tickables
constexpr int Navigation = 150;       // FixedUpdate: path requests, then agents move
constexpr int Physics = 200;          // FixedUpdate: rigid bodies move by their velocities
constexpr int Triggers = 0;           // FixedTriggers: trigger enter and exit events
constexpr int Awaiters = 0;           // EarlyUpdate, FixedAwaiters, UpdateAwaiters, EndOfFrame: tasks
constexpr int SceneDestruction = 0;   // Destruction: objects destroyed this frame
constexpr int SceneLoading = 100;     // Destruction: scene loads requested this frame
constexpr int Tweens = 0;             // Tweens: tweens, scaled and unscaled
constexpr int Audio = 100;            // EndOfFrame: audio sources advance, the output follows
constexpr int UiEvents = 200;   // PlatformEvents: queued pointer input routed to the UI, after input state
constexpr int UiLayout = 0;     // UiLayout: canvas sizes, layout rebuilds
constexpr int UiRender = 1000;  // Render: the UI draw list, over the scene's drawing
constexpr int ScreenPresent = 2000;  // Render: the drawn frame scaled into the window, before it is shown
constexpr int Animators = 0;         // Animation: animators
constexpr int SceneRender = 0;       // Render: the cameras' drawing through the render pipeline
}  // namespace HookOrder

// Frame time, read through engine::Time. All values are in seconds.
struct FrameTime {
    double deltaTime = 0;  // scaled; fixedDeltaTime inside a fixed step
    double unscaledDeltaTime = 0;
    double time = 0;  // scaled time since start; the fixed time inside a fixed step
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double timeSinceLevelLoad = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;  // scaled time of the last fixed step
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1;
    std::int64_t frameCount = 0;  // 1 in the first frame
    bool inFixedStep = false;
};

struct FrameLoopOptions {
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    // Headless runs use a fixed frame time so that they are deterministic and faster than real time;
    // real time then follows the frame time too.
    bool fixedFrameTime = false;
    double frameTime = 1.0 / 60.0;
};

// Runs the stages of a frame. One loop is current per process; facilities add their work as hooks.
// Single-threaded: every method is called on the main thread.
class FrameLoop {
public:
    using HookId = std::uint64_t;

    explicit FrameLoop(FrameLoopOptions options = {});
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The loop created last and still alive; asserts that one exists.
    static FrameLoop& Current();
    static FrameLoop* TryCurrent();

    // Calls `hook` at `stage` of every frame (of every fixed step for the fixed stages), in increasing
    // `order`, hooks of equal order in the order they were added. A hook added while its stage runs
    // first runs the next time that stage runs.
    HookId AddHook(FrameStage stage, int order, std::function<void()> hook);
    void RemoveHook(HookId id);

    // Runs one frame. The frame time is the fixed frame time in headless mode, otherwise the real time
    // since the previous frame.
    void RunFrame();
    // Runs one frame that lasted `unscaledDeltaTime` seconds.
    void RunFrame(double unscaledDeltaTime);

    const FrameTime& Time() const { return _time; }
    void SetTimeScale(double scale);
    void SetFixedDeltaTime(double seconds);
    void ResetTimeSinceLevelLoad() { _time.timeSinceLevelLoad = 0; }
    // Drops the part of a fixed step already accumulated: the next fixed step runs once a whole fixed
    // step of scaled time has passed from now. A scene loaded alone starts so, whatever the loading of it
    // cost in frames, and what it does in fixed steps keeps its phase to its own frames.
    void RestartFixedSteps() { _fixedAccumulator = 0; }
    const FrameLoopOptions& Options() const { return _options; }

    // The stage running now, or Count between frames.
    FrameStage CurrentStage() const { return _stage; }
    bool InFrame() const { return _stage != FrameStage::Count; }

    // Asks the application to end after the current frame with `exitCode`; `reason` says why a failing
    // run ends (the first reason given is kept).
    void RequestQuit(int exitCode = 0, std::string reason = {});
    bool QuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _exitCode; }
    const std::string& QuitReason() const { return _quitReason; }

private:
    struct Hook {
        HookId id;
        int order;
        std::function<void()> call;
        bool removed = false;
    };
    struct StageHooks {
        std::vector<Hook> hooks;
        std::vector<Hook> pending;
        bool running = false;
        bool hasRemoved = false;
    };

    void RunStage(FrameStage stage);
    void MergePending(StageHooks& stage);

    FrameLoopOptions _options;
    FrameTime _time;
    StageHooks _stages[static_cast<int>(FrameStage::Count)];
    HookId _nextId = 1;
    FrameStage _stage = FrameStage::Count;
    double _fixedAccumulator = 0;
    std::int64_t _lastRealTicks = 0;
    std::int64_t _startRealTicks = 0;
    bool _quitRequested = false;
    int _exitCode = 0;
    std::string _quitReason;
    FrameLoop* _previous = nullptr;
};

}  // namespace engine

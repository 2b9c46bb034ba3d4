#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/input/InputScript.h"
#include "engine/platform/PlatformInput.h"

namespace engine {

class InputSystem;
class Screen;

// Plays an input script, a step at a time, at FrameStage::PlatformEvents (HookOrder::InputScript:
// after the window's events, before the UI routes pointer input). Taps and drags are fed to the input
// system as touches, so they reach both the touch state and the UI. A tap presses in one frame and
// releases in the next; the step after it starts one frame later, once the UI has handled the release.
// A step that fails (no such object, an object not shown, not interactable or covered, a point off
// the screen, an assertion that does not hold, a picture not written) logs "<script>:<line>: <command>:
// <reason>" as an error and asks the loop to quit with the failure exit code. When every step is done it logs
// so and, unless told otherwise, asks the loop to quit with 0. Main thread only.
class InputScriptRunner {
public:
    // Plays a console step: runs the action `name` (no value) or sets the variable `name` to `*value`.
    // Throws an exception saying what is wrong (no such action or variable, a value it cannot take).
    using ConsoleCommand = std::function<void(const std::string& name, const std::string* value)>;

    // Writes the last frame drawn as the picture of a screenshot step, `fileName` being NAME.png; throws
    // an exception saying why it could not.
    using Screenshot = std::function<void(const std::string& fileName)>;

    struct Options {
        bool quitWhenDone = true;
        int failureExitCode = 1;
        // The host's developer console; a console step fails without one.
        ConsoleCommand console;
        // The host's pictures; a screenshot step fails without it.
        Screenshot screenshot;
    };

    InputScriptRunner(FrameLoop& loop, InputSystem& input, Screen& screen, InputScript script,
                      Options options);
    InputScriptRunner(FrameLoop& loop, InputSystem& input, Screen& screen, InputScript script)
        : InputScriptRunner(loop, input, screen, std::move(script), Options{}) {}
    ~InputScriptRunner();
    InputScriptRunner(const InputScriptRunner&) = delete;
    InputScriptRunner& operator=(const InputScriptRunner&) = delete;

    // Every step done, or one failed.
    bool Finished() const { return _finished; }
    bool Failed() const { return !_failure.empty(); }
    // The failure's message, empty when none failed.
    const std::string& Failure() const { return _failure; }
    // The line of the step being played (0 once finished).
    int CurrentLine() const;

private:
    enum class Progress : std::uint8_t { Done, Waiting, Failed };

    void RunFrame();
    Progress Play(const InputScriptStep& step);
    Progress Fail(const InputScriptStep& step, const std::string& reason);
    bool OnScreen(const Vector2& point) const;
    void Touch(PlatformInputType type, const Vector2& point);

    FrameLoop& _loop;
    InputSystem& _input;
    Screen& _screen;
    InputScript _script;
    Options _options;
    FrameLoop::HookId _hook = 0;
    std::size_t _next = 0;
    int _stage = 0;
    std::int64_t _startFrame = 0;
    double _startTime = 0;
    Vector2 _point{0.0f};
    bool _finished = false;
    std::string _failure;
};

}  // namespace engine

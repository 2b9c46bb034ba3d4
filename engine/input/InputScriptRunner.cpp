/*
 * Plays a parsed script against the running game, from a hook that the frame loop calls at its
 * platform events stage. RunFrame plays steps one after another until one has to wait, fails, or
 * the script ends; Play does the work of a single step and answers done, waiting or failed.
 * `_next` is the current step and `_stage` how far it has come, so a step that spans frames picks
 * up where it stopped. Touches, keys and text go in through the input system, while checks ask
 * UiQuery about the scene's objects.
 */
#include "engine/input/InputScriptRunner.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformInput.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiQuery.h"

namespace engine {
namespace input_script_runner_detail {

// The platform finger id of scripted touches; far from the small ids touch screens hand out.
constexpr std::int64_t kScriptFinger = 0x5C12'1970;

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// A number without trailing zeros: 2, 0.5.
std::string Number(double v) {
    // to_string writes six decimals: 0.5 comes as 0.500000 and is cut to 0.5, and 20 comes as
    // 20.000000 and is cut to "20." and then 20. The decimal point stops the trimming, so the
    // zeros of whole numbers stay.
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string PointText(const Vector2& p) {
    return "(" + Number(p.x) + ", " + Number(p.y) + ")";
}

// Why a player does not see the object named `name`, or empty when one does.
std::string Unseen(const std::string& name, const UiVisibilityInfo& info, const Screen& screen) {
    using State = UiVisibilityInfo::State;
    // The other object may be absent, so the messages fall back to general words instead of a
    // path.
    const SceneObject* other = info.other.Get();
    const std::string otherPath = other ? Quoted(UiQuery::PathOf(*other)) : std::string("another object");
    switch (info.state) {
        case State::Visible:
            return {};
        case State::NotShown:
            return Quoted(name) + " is not shown";
        case State::OffScreen:
            return Quoted(name) + " is off the screen (its centre " + PointText(info.center) +
                   ", the screen " + std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) +
                   ")";
        case State::Clipped:
            return Quoted(name) + " is outside the mask of " + otherPath + " at its centre " +
                   PointText(info.center);
        case State::Covered:
            return Quoted(name) + " is covered by " + otherPath + " at its centre " + PointText(info.center);
    }
    // Reached only for a state without a case above; the empty text then counts as visible.
    return {};
}

}  // namespace input_script_runner_detail

using namespace input_script_runner_detail;

// Takes over the script and the options and registers the hook at once, so the script starts with
// the next run of that stage. The hook holds `this`, so the runner has to stay at its address
// while it is registered.
InputScriptRunner::InputScriptRunner(FrameLoop& loop, InputSystem& input, Screen& screen, InputScript script,
                                     Options options)
    : _loop(loop), _input(input), _screen(screen), _script(std::move(script)), _options(std::move(options)) {
    _hook = _loop.AddHook(FrameStage::PlatformEvents, HookOrder::InputScript, [this] { RunFrame(); });
}

// Without this the loop would go on calling RunFrame on a destroyed runner. The loop must
// therefore still exist at this point.
InputScriptRunner::~InputScriptRunner() {
    _loop.RemoveHook(_hook);
}

// The line of the current step, or 0 once the script has finished or failed; 0 is free for this
// because script lines count from 1. For an included step the number counts within its own file.
int InputScriptRunner::CurrentLine() const {
    return _finished || _next >= _script.Steps().size() ? 0 : _script.Steps()[_next].line;
}

// Steps that finish at once follow each other within one frame: a check, a key press and a console
// call can all run in the same call. A waiting step ends the call and is played again in the next
// frame.
void InputScriptRunner::RunFrame() {
    while (!_finished) {
        // Tested before a step is fetched, so a script without steps finishes on the first call.
        if (_next >= _script.Steps().size()) {
            _finished = true;
            Log::Info("Script " + _script.Name() + " finished (" + std::to_string(_script.Steps().size()) +
                      " steps).");
            // A finished script ends the run only when asked to, whereas a failed step below
            // always requests it.
            if (_options.quitWhenDone) _loop.RequestQuit(0);
            return;
        }
        const Progress progress = Play(_script.Steps()[_next]);
        if (progress == Progress::Waiting) return;
        if (progress == Progress::Failed) {
            // `_next` stays on the failed step, and this flag keeps later frames from playing it
            // again.
            _finished = true;
            _loop.RequestQuit(_options.failureExitCode);
            return;
        }
        ++_next;
        // Stage 0 tells Play that a step is new. Without the reset the next step would skip its
        // start and use the times of the one before.
        _stage = 0;
    }
}

// Stores and logs the reason, and returns Failed so that Play can leave with one statement. An
// included step is reported under its own file, since its line number belongs there, for example:
// menu.txt:12: tap: no such object "Play".
InputScriptRunner::Progress InputScriptRunner::Fail(const InputScriptStep& step, const std::string& reason) {
    _failure = (step.file.empty() ? _script.Name() : step.file) + ":" + std::to_string(step.line) + ": " +
               step.command + ": " + reason;
    Log::Error(_failure);
    return Progress::Failed;
}

// The left and bottom edges belong to the screen, the right and top ones do not: at a width of
// 1080, x = 1079.5 is on it and x = 1080 is off.
bool InputScriptRunner::OnScreen(const Vector2& point) const {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(_screen.Width()) &&
           point.y < static_cast<float>(_screen.Height());
}

// Feeds one touch event at a point given from the bottom-left corner. The finger id is the same
// for press, move and release, which ties them into one touch.
void InputScriptRunner::Touch(PlatformInputType type, const Vector2& point) {
    PlatformInputEvent event;
    event.type = type;
    event.fingerId = kScriptFinger;
    event.pressure = 1;
    // Platform events count from the top-left corner.
    event.x = point.x;
    // Flips the height: on a screen 1920 high, a script's y of 100 becomes 1820.
    event.y = static_cast<float>(_screen.Height()) - point.y;
    _input.Feed(event);
}

// Advances one step by one frame. Stage 0 is the first call for a step; a step that returns
// Waiting must have left stage 0, or the next call would start it over.
InputScriptRunner::Progress InputScriptRunner::Play(const InputScriptStep& step) {
    using Kind = InputScriptStep::Kind;
    const FrameTime& time = _loop.Time();
    const bool first = _stage == 0;
    if (first) {
        // Both starts are taken on the first call only, and waits and drags measure from them.
        _startFrame = time.frameCount;
        _startTime = time.unscaledTime;
    }
    switch (step.kind) {
        case Kind::WaitFrames:
            // Leaving stage 0 keeps the start frame fixed; otherwise it would move along with each
            // frame and the count would not grow.
            if (first) _stage = 1;
            // With wait 1 frame the difference is 0 on the first call and 1 in the next frame,
            // which ends the wait. With 0 frames it ends at once.
            return time.frameCount - _startFrame >= step.frames ? Progress::Done : Progress::Waiting;
        case Kind::WaitSeconds:
            if (first) _stage = 1;
            // The small allowance keeps rounding in the subtraction from costing another frame
            // when the time is just reached.
            return time.unscaledTime - _startTime + 1e-9 >= step.seconds ? Progress::Done : Progress::Waiting;
        // Decides in the current frame: a missing object fails just as a hidden one does, with a
        // message of its own.
        case Kind::AssertShown: {
            SceneObject* object = UiQuery::Find(step.object);
            if (!object) return Fail(step, "no such object " + Quoted(step.object));
            if (!UiQuery::IsShown(*object)) return Fail(step, Quoted(step.object) + " is not shown");
            return Progress::Done;
        }
        case Kind::WaitShown: {
            if (first) _stage = 1;
            // Looked up anew in each frame, so the object may appear, or be replaced by another of
            // that name, during the wait.
            SceneObject* object = UiQuery::Find(step.object);
            if (object && UiQuery::IsShown(*object)) return Progress::Done;
            // The object is tested before the time, so one that shows up in the very frame the
            // limit runs out still passes.
            if (time.unscaledTime - _startTime + 1e-9 < step.seconds) return Progress::Waiting;
            return Fail(step, Quoted(step.object) + " was not shown within " + Number(step.seconds) + " s");
        }
        case Kind::AssertVisible: {
            SceneObject* object = UiQuery::Find(step.object);
            if (!object) return Fail(step, "no such object " + Quoted(step.object));
            const std::string unseen = Unseen(step.object, UiQuery::InspectVisibility(*object), _screen);
            return unseen.empty() ? Progress::Done : Fail(step, unseen);
        }
        case Kind::WaitVisible: {
            if (first) _stage = 1;
            SceneObject* object = UiQuery::Find(step.object);
            // A missing object is one more reason for not being seen, so the wait goes on until it
            // exists. If the time runs out, the reason found in that last frame goes into the
            // message.
            const std::string unseen = object
                                           ? Unseen(step.object, UiQuery::InspectVisibility(*object), _screen)
                                           : "there is no object " + Quoted(step.object);
            if (unseen.empty()) return Progress::Done;
            if (time.unscaledTime - _startTime + 1e-9 < step.seconds) return Progress::Waiting;
            return Fail(step, Quoted(step.object) + " was not visible within " + Number(step.seconds) +
                                  " s: " + unseen);
        }
        case Kind::Screenshot:
            // The callback is optional; a script that asks for a picture without one fails here
            // rather than skipping the step.
            if (!_options.screenshot) return Fail(step, "this run takes no pictures");
            // An exception from the callback becomes a failure of this step, with its file and
            // line, instead of leaving through the frame loop.
            try {
                _options.screenshot(step.object);
            } catch (const std::exception& e) {
                return Fail(step, e.what());
            }
            return Progress::Done;
        case Kind::Type:
        case Kind::Key: {
            // A key press also reaches the game's own keys (escape is the back key); typing needs a field.
            EventSystem* events = EventSystem::TryCurrent();
            SceneObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
            // Only typing needs a selected object that handles the keyboard; a key step goes ahead
            // with nothing selected.
            if (step.kind == Kind::Type &&
                (!selected || !ExecuteEvents::CanHandle<IKeyboardHandler>(*selected))) {
                return Fail(step, "no text field is selected (tap one first)");
            }
            if (step.kind == Kind::Type) {
                _input.FeedText(step.text);
            } else {
                PlatformInputEvent press;
                press.type = PlatformInputType::KeyDown;
                press.key = step.key;
                _input.Feed(press);
                // Press and release are fed in the same call, so a key step takes no extra frame.
                PlatformInputEvent release = press;
                release.type = PlatformInputType::KeyUp;
                _input.Feed(release);
            }
            return Progress::Done;
        }
        case Kind::TapObject:
        case Kind::TapPoint:
            // A tap takes three calls: the press goes out in frame 1, the release in frame 2, and
            // frame 3 reports it done and goes on to the next step. The frames between let the
            // game handle the press before the release.
            if (first) {
                if (step.kind == Kind::TapObject) {
                    SceneObject* object = UiQuery::Find(step.object);
                    if (!object) return Fail(step, "no such object " + Quoted(step.object));
                    const UiTargetInfo target = UiQuery::Inspect(*object);
                    // Only a tappable object gets past this switch; the other states fail before
                    // any touch is sent.
                    switch (target.state) {
                        case UiTargetInfo::State::Tappable:
                            break;
                        case UiTargetInfo::State::NotShown:
                            return Fail(step, Quoted(step.object) + " is not shown");
                        case UiTargetInfo::State::NotInteractable:
                            return Fail(step, Quoted(step.object) + " is not interactable");
                        case UiTargetInfo::State::Covered: {
                            SceneObject* top = target.topObject.Get();
                            return Fail(step, Quoted(step.object) + " is covered: a tap at its centre " +
                                                  PointText(target.center) + " would reach " +
                                                  (top ? Quoted(UiQuery::PathOf(*top))
                                                       : std::string("another object")));
                        }
                    }
                    // Kept in a member so that the release lands where the press did, even if the
                    // object moves in between.
                    _point = target.center;
                } else {
                    _point = step.from;
                }
                if (!OnScreen(_point))
                    return Fail(step, "the point " + PointText(_point) + " is off the screen");
                Touch(PlatformInputType::TouchDown, _point);
                _stage = 1;
                return Progress::Waiting;
            }
            if (_stage == 1) {
                Touch(PlatformInputType::TouchUp, _point);
                _stage = 2;
                return Progress::Waiting;
            }
            return Progress::Done;
        case Kind::Drag:
            if (first) {
                // Both ends are checked before the press, so a drag with a bad end leaves no
                // finger down.
                if (!OnScreen(step.from))
                    return Fail(step, "the point " + PointText(step.from) + " is off the screen");
                if (!OnScreen(step.to))
                    return Fail(step, "the point " + PointText(step.to) + " is off the screen");
                Touch(PlatformInputType::TouchDown, step.from);
                _stage = 1;
                return Progress::Waiting;
            }
            if (_stage == 1) {
                // The share of the way covered so far, at most 1. For a drag of 0.5 s from x = 100
                // to x = 900, 0.25 s after the start gives t = 0.5 and a move to x = 500. A frame
                // longer than the whole drag goes straight to the end.
                const double t = std::min(1.0, (time.unscaledTime - _startTime) / step.seconds);
                Touch(PlatformInputType::TouchMove,
                      step.from + (step.to - step.from) * static_cast<float>(t));
                // The release waits for the frame after the last move, so the end point is fed as
                // a move first.
                if (t + 1e-9 >= 1.0) _stage = 2;
                return Progress::Waiting;
            }
            if (_stage == 2) {
                Touch(PlatformInputType::TouchUp, step.to);
                _stage = 3;
                return Progress::Waiting;
            }
            return Progress::Done;
        case Kind::Console:
            if (!_options.console) return Fail(step, "this run has no developer console");
            try {
                // A null value asks for an action and a non-null one sets a variable, even when
                // the text is empty.
                _options.console(step.object, step.hasValue ? &step.text : nullptr);
            } catch (const std::exception& e) {
                return Fail(step, e.what());
            }
            return Progress::Done;
    }
    return Progress::Done;
}

}  // namespace engine

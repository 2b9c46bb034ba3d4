/*
 * Drives one tutorial step's switching on and off. Inject subscribes to the controller's step
 * event and runs a first check; Check drops events that do not concern this step and starts the
 * CheckStep coroutine. A frame later that coroutine either calls Disable, or waits for the lock
 * and calls Activate, and it sets or clears the pop-up block along with it.
 */
#include "game/UI/Tutorial/TutorialStep.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"

namespace game {

void TutorialStep::Inject(TutorialController* controller, UiWindowsManager* windows, ILocksResolver* locks,
                          UiWindowPopUpsHelper* popUps) {
    _controller = controller;
    _windows = windows;
    _locks = locks;
    _popUps = popUps;
    if (!_controller) return;
    // Injected again, the step keeps one subscription.
    _stepChanged.reset();
    // The callback captures this, so the subscription must not outlive the step; OnDestroy resets
    // it.
    _stepChanged.emplace(_controller->OnStepChanged.Subscribe(
        [this](std::int32_t tutorNumber, std::int32_t nextStep) { Check(tutorNumber, nextStep); }));
    // The event reports changes only, so a step that is already the current one when the scene
    // loads needs this first look.
    Check(TutorialNumber(), _controller->GetStep(TutorialNumber()));
}

void TutorialStep::OnDestroy() {
    _stepChanged.reset();
}

std::int32_t TutorialStep::TutorialNumber() const {
    const TutorialGroup* group = Group.TryGet();
    // Without a group both this number and LastStepNumber are 0, so a step numbered 1 or higher
    // fails the range check in CheckStep and stays off.
    return group ? group->TutorialNumber : 0;
}

std::int32_t TutorialStep::LastStepNumber() const {
    const TutorialGroup* group = Group.TryGet();
    return group ? group->StepsCount : 0;
}

bool TutorialStep::IsCompleted() const {
    return _controller && _controller->IsCompleted(TutorialNumber(), StepNumber());
}

void TutorialStep::Check(std::int32_t tutorNumber, std::int32_t nextStep) {
    if (!_controller) return;
    if (tutorNumber != TutorialNumber()) {
        // Another tutorial moved on: the first step of a tutorial not yet started looks again.
        if (_controller->GetStep(TutorialNumber()) != 1 || StepNumber() != 1) return;
        // The incoming number belongs to the other tutorial. For example, event (2, 3) reaching
        // step 1 of tutorial 5, while GetStep(5) is still 1, becomes CheckStep(1); passing on the
        // 3 would disable the step.
        nextStep = 1;
    }
    CheckStep(nextStep, DestroyCancellationToken()).Forget();
}

engine::Task<void> TutorialStep::CheckStep(std::int32_t nextStep, engine::CancellationToken token) {
    try {
        // Waiting a frame keeps Activate and Disable from running inside Inject or in the middle
        // of the event's delivery.
        co_await engine::NextFrame(token);
        // This branch also runs for steps that were not active, so an implementation of Disable
        // must tolerate being called without a preceding Activate.
        if (nextStep != StepNumber()) {
            _active = false;
            Disable();
            if (_popUps) _popUps->SetTutorialBlockForPopUps(false);
            co_return;
        }
        // Both ends are included: with a StepsCount of 3, step 3 may activate and step 4 may not.
        if (StepNumber() < 0 || StepNumber() > LastStepNumber()) co_return;
        // With no locks resolver the step counts as unlocked; otherwise the lock is asked again at
        // each end of frame until it opens or the token is cancelled.
        co_await engine::WaitUntil([this] { return !_locks || _locks->IsUnlocked(lock.get()); },
                                   engine::FrameStage::EndOfFrame, token);
        _active = true;
        Activate();
        if (_popUps) _popUps->SetTutorialBlockForPopUps(true);
    } catch (const engine::OperationCanceledException&) {
        // The step's scene ended.
    }
}

void TutorialStep::SetCompleteAndDisable() {
    if (_controller) _controller->SetCompleted(TutorialNumber(), StepNumber(), false);
    // The check that the announcement sets off waits a frame, so the step is disabled here
    // directly to disappear at once.
    _active = false;
    Disable();
}

void TutorialStep::SetCompleteSilent() {
    // Disable is not called and _active keeps its value, so a step that is shown stays shown.
    if (_controller) _controller->SetCompleted(TutorialNumber(), StepNumber(), true);
}

}  // namespace game

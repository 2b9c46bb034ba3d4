/*
 * Sits between a scene's tutorial steps and the tutorial module, which holds the stored steps.
 * Reads go straight to the module, so no step is cached here. A completion is stored first, then,
 * unless silent, announced to scene listeners and analytics.
 */
#include "game/Progress/Tutorial/TutorialController.h"

#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Progress/Tutorial/TutorialModule.h"

namespace game {

namespace {
// The last steps of the scripted tutorials 1, 2 and 3.
constexpr std::int32_t kLastSteps[] = {6, 3, 3};
}  // namespace

TutorialController::TutorialController(TutorialModule& tutorialModule, IAnalyticsProvider& analytics)
    : _tutorialModule(tutorialModule), _analytics(analytics) {}

// With step 2 stored this gives 3; with nothing stored the module answers 0 and this gives 1.
std::int32_t TutorialController::GetStep(std::int32_t tutorNumber) const {
    return _tutorialModule.GetStep(tutorNumber) + 1;
}

bool TutorialController::IsCompleted(std::int32_t tutorNumber, std::int32_t stepNumber) const {
    return _tutorialModule.GetStep(tutorNumber) >= stepNumber;
}

void TutorialController::SetCompleted(std::int32_t tutorNumber, std::int32_t step, bool silent) {
    _tutorialModule.SetStep(tutorNumber, step);
    if (silent) return;
    // Comes after the store, so listeners that read the step back see the new one. Storing step 4
    // of tutorial 1 raises (1, 5), while analytics below reports 4.
    OnStepChanged.Invoke(tutorNumber, GetStep(tutorNumber));
    const std::int32_t stored = _tutorialModule.GetStep(tutorNumber);
    _analytics.TrackEvent("TutorialSteps",
                          AnalyticsParameters{{"TutorialNumber", tutorNumber}, {"StepNumber", stored}},
                          AnalyticsNetworkType::Tenjin);
    _analytics.TrackEvent("tutorial_step",
                          AnalyticsParameters{{"tutorial_number", tutorNumber}, {"step_number", stored}},
                          AnalyticsNetworkType::Firebase);
}

// Silent skips only this class's event and analytics: the module still publishes its own message
// for each of the three stores.
void TutorialController::SetFullyCompleted() {
    std::int32_t tutorNumber = 1;
    for (const std::int32_t lastStep : kLastSteps) SetCompleted(tutorNumber++, lastStep, true);
}

}  // namespace game

/*
 * Keeps the tutorial steps and watches for the moment the tutorial condition opens. Both
 * constructors share the same code paths: State() picks the record, and null checks skip an absent
 * publisher or gates.
 */
#include "game/Progress/Tutorial/TutorialModule.h"

#include "engine/core/Log.h"
#include "engine/messaging/IPublisher.h"
#include "game/Progress/Tutorial/ITutorialGates.h"

namespace game {

TutorialModule::TutorialModule() : _ownState(std::make_unique<TutorialState>()) {}

TutorialModule::TutorialModule(LazyState<TutorialState>& state,
                               engine::IPublisher<TutorialStepUpdated>& stepUpdated, ITutorialGates* gates)
    : _state(&state), _stepUpdated(&stepUpdated), _gates(gates) {
    engine::Log::Debug("Create module: game::TutorialModule");
}

TutorialState& TutorialModule::State() {
    return _state ? _state->Value() : *_ownState;
}

// Uses find rather than operator[], so reading an unknown tutorial adds no entry to the record.
std::int32_t TutorialModule::GetStep(std::int32_t tutorNumber) {
    const auto& steps = State().tutorSteps;
    const auto found = steps.find(tutorNumber);
    return found == steps.end() ? 0 : found->second;
}

void TutorialModule::SetStep(std::int32_t tutorNumber, std::int32_t tutorStep) {
    TutorialState& state = State();
    state.tutorSteps[tutorNumber] = tutorStep;
    state.SetChanged();
    if (_stepUpdated) _stepUpdated->Publish(TutorialStepUpdated{});
    // Checked after the store, because the new step may be what opens the condition. The flag
    // keeps later steps from resuming saving again.
    if (_isTutorComplete || ShouldRestartGame()) return;
    _isTutorComplete = true;
    if (_gates) _gates->ResumeSaving();
}

bool TutorialModule::ShouldRestartGame() const {
    return _gates && !_gates->IsConditionOpen();
}

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Progress/Tutorial/ITutorialRestartCheck.h"
#include "game/Progress/Tutorial/TutorialEvents.h"
#include "game/Progress/Tutorial/TutorialState.h"

namespace engine {
template <class T>
class IPublisher;
}

namespace game {

class ITutorialGates;

// The tutorials' saved steps and the gate of the first plays: until the root's tutorial condition is
// unlocked the tutorial is unfinished, the game restarts in the first battle and nothing is saved; the
// step that unlocks it switches saving on again with one local save. Main thread only.
class TutorialModule : public IModule, public ITutorialRestartCheck {
public:
    using Interfaces = engine::TypeList<IModule, ITutorialRestartCheck>;
    using Dependencies = engine::TypeList<LazyState<TutorialState>&, engine::IPublisher<TutorialStepUpdated>&,
                                          ITutorialGates*>;

    // Over a record of its own that nothing saves, without gates (its condition is open) and without
    // publishing: for views and rules that only read steps.
    TutorialModule();
    // Over the saved record, read on first use; logs "Create module: game::TutorialModule". Without
    // gates the condition counts as open.
    TutorialModule(LazyState<TutorialState>& state, engine::IPublisher<TutorialStepUpdated>& stepUpdated,
                   ITutorialGates* gates);

    TutorialState& State() override;

    // The saved step of tutorial `tutorNumber`; 0 when none is stored.
    virtual std::int32_t GetStep(std::int32_t tutorNumber);
    // Stores the step (a lower one overwrites a higher one), marks the record changed and publishes
    // TutorialStepUpdated; when this opens the tutorial condition for the first time in this run, the
    // tutorial is complete and saving resumes with one local save.
    void SetStep(std::int32_t tutorNumber, std::int32_t tutorStep);
    // Whether the game restarts straight into the first battle: the tutorial condition is still locked.
    bool ShouldRestartGame() const override;

    // Whether the tutorial was finished; not saved: set after each sign-in from the tutorial lock, and
    // once the lock opens.
    bool IsTutorComplete() const { return _isTutorComplete; }
    void SetIsTutorComplete(bool value) { _isTutorComplete = value; }

    // Whether the custom events' tutorial gate is open, asked anew each time; closed until the root hands
    // the gate over after sign-in.
    bool IsTutorCompleteForCustomEvent() const { return _customEventGate && _customEventGate(); }
    void SetCustomEventGate(std::function<bool()> gate) { _customEventGate = std::move(gate); }

private:
    std::unique_ptr<TutorialState> _ownState;
    LazyState<TutorialState>* _state = nullptr;
    engine::IPublisher<TutorialStepUpdated>* _stepUpdated = nullptr;
    ITutorialGates* _gates = nullptr;
    bool _isTutorComplete = false;
    std::function<bool()> _customEventGate;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Locks/Lock.h"
#include "game/Progress/Tutorial/TutorialController.h"
#include "game/Progress/Tutorial/TutorialGroup.h"
#include "game/Utils/Event.h"

namespace game {

class ILocksResolver;
class UiWindowPopUpsHelper;
class UiWindowsManager;

// The base of every scripted tutorial step in a scene: it activates by itself when it is the next step of
// its tutorial and its lock is open, and disables itself when the tutorial moves on past it. A completed
// step is announced, which makes every step of the scene check again.
class TutorialStep : public engine::Component, public engine::Injectable<TutorialStep> {
public:
    DefinitionRef<TutorialGroup> Group;
    std::shared_ptr<Lock> lock;

    void Inject(TutorialController* controller = nullptr, UiWindowsManager* windows = nullptr,
                ILocksResolver* locks = nullptr, UiWindowPopUpsHelper* popUps = nullptr);
    void OnDestroy() override;

    virtual std::int32_t StepNumber() const = 0;
    virtual void Activate() = 0;
    virtual void Disable() = 0;

    std::int32_t TutorialNumber() const;
    std::int32_t LastStepNumber() const;
    bool IsCompleted() const;
    // Whether the step is shown now.
    bool IsActive() const { return _active; }

    // The completion the step's kind binds to the player's action: stored, announced, then disabled.
    void SetCompleteAndDisable();
    // Stored without an announcement: no other step reacts.
    void SetCompleteSilent();
    // What a step does when a tutorial moves on to `nextStep`.
    void Check(std::int32_t tutorNumber, std::int32_t nextStep);

    template <class V>
    void Visit(V& v) {
        v("Group", Group);
        v("lock", lock);
    }

protected:
    TutorialController* Controller() const { return _controller; }
    UiWindowsManager* Windows() const { return _windows; }

private:
    engine::Task<void> CheckStep(std::int32_t nextStep, engine::CancellationToken token);

    TutorialController* _controller = nullptr;
    UiWindowsManager* _windows = nullptr;
    ILocksResolver* _locks = nullptr;
    UiWindowPopUpsHelper* _popUps = nullptr;
    std::optional<Event<std::int32_t, std::int32_t>::Subscription> _stepChanged;
    bool _active = false;
};

// The steps of tutorials 1, 2 and 3, with their tutorial's last step.
class TutorialOneStep : public TutorialStep {
public:
    static constexpr std::int32_t LastStep = 6;
};
class TutorialTwoStep : public TutorialStep {
public:
    static constexpr std::int32_t LastStep = 3;
};
class TutorialThirdStep : public TutorialStep {
public:
    static constexpr std::int32_t LastStep = 3;
};

}  // namespace game

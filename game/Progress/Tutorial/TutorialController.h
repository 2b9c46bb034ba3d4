#pragma once

#include <cstdint>

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Utils/Event.h"

namespace game {

class IAnalyticsProvider;
class TutorialModule;

// The scene service that tutorial steps talk to, one per meta and battle scene: it reads and stores the
// tutorials' steps and announces each completed one to the scene's steps and to analytics.
class TutorialController final : public engine::IStartEntry {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry>;
    using Dependencies = engine::TypeList<TutorialModule&, IAnalyticsProvider&>;

    TutorialController(TutorialModule& tutorialModule, IAnalyticsProvider& analytics);

    // Raised by an announced completion with the tutorial's number and its next step to show.
    Event<std::int32_t, std::int32_t> OnStepChanged;

    void Start() override {}

    // The step to show next: the stored step + 1.
    std::int32_t GetStep(std::int32_t tutorNumber) const;
    // Whether the stored step of the tutorial is at least `stepNumber`.
    bool IsCompleted(std::int32_t tutorNumber, std::int32_t stepNumber) const;
    // Stores the step; unless silent, raises OnStepChanged and reports "TutorialSteps" to the attribution
    // network, then "tutorial_step" to Firebase.
    void SetCompleted(std::int32_t tutorNumber, std::int32_t step, bool silent);
    // Stores the last steps of tutorials 1, 2 and 3 (6, 3 and 3), in that order, silently.
    void SetFullyCompleted();

private:
    TutorialModule& _tutorialModule;
    IAnalyticsProvider& _analytics;
};

}  // namespace game

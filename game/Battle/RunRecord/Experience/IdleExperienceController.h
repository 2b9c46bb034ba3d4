#pragma once

#include <cstdint>
#include <limits>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Battle/RunRecord/Experience/ExperienceEvents.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"

namespace game {

// The experience of one run: no levels, only a balance to spend on in-run upgrades and the total
// received. Every change is announced with ExperienceCountChanged. Nothing of it is saved.
class IdleExperienceController final : public IExperienceController {
public:
    using Interfaces = engine::TypeList<IExperienceController>;
    using Dependencies = engine::TypeList<engine::IPublisher<ExperienceCountChanged>&>;

    explicit IdleExperienceController(engine::IPublisher<ExperienceCountChanged>& changed)
        : _changed(changed) {}

    float ExperienceCount() const { return _experienceCount; }
    // Everything received in the run; spending does not lower it.
    float TotalExp() const { return _totalExp; }

    std::int32_t CurrentLevel() const override { return 1; }
    std::int32_t ExpToNextLevelLeft() const override { return std::numeric_limits<std::int32_t>::max(); }
    float NormalizedProgressToNextLevel() const override { return 0.0f; }
    bool CheckLevel() override { return false; }
    void AddExp(float count, UnitParameters& unitParameters) override;
    void AddExpDirectly(float count, bool showPopup) override;

    // Callers ask Has first: the balance is not checked here and may go below 0. Refuses (logged) a
    // count of 0 or less.
    bool TrySpend(float count);
    bool Has(float count) const { return count <= _experienceCount; }

private:
    void Change(float amount, bool showPopup);

    engine::IPublisher<ExperienceCountChanged>& _changed;
    float _experienceCount = 0.0f;
    float _totalExp = 0.0f;
};

}  // namespace game

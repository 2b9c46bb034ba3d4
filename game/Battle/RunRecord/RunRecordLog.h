#pragma once

#include <string>

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Session/BattleRunEvents.h"

namespace game {

class BattleRunData;
class IdleExperienceController;

// Writes the run record as one JSON line in the log when the run ends ("RunRecord {...}"): its
// counters, times, the experience the run gained (drops' included: they go to the run's levels, not to
// the collected resources), collected resources and the damage and skill tables. With the same seed a
// headless battle writes the same line, which is how replays are compared. One per run.
class RunRecordLog final : public engine::IInitializeEntry {
public:
    static constexpr std::string_view Prefix = "RunRecord ";

    using Interfaces = engine::TypeList<engine::IInitializeEntry>;
    using Dependencies =
        engine::TypeList<BattleRunData&, IdleExperienceController&, engine::ISubscriber<RunEndedEvent>&>;
    RunRecordLog(BattleRunData& battleRunData, IdleExperienceController& experience,
                 engine::ISubscriber<RunEndedEvent>& runEnded)
        : _battleRunData(battleRunData), _experience(experience), _runEnded(runEnded) {}

    void Initialize() override;
    // The record's JSON object, keys in a fixed order and numbers in their shortest round-trip form.
    static std::string Format(const BattleRunData& data, float experienceGained, RunEndType endType);

private:
    BattleRunData& _battleRunData;
    IdleExperienceController& _experience;
    engine::ISubscriber<RunEndedEvent>& _runEnded;
    engine::Subscription _subscription;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Meta/Tasks/ITaskWrapper.h"

namespace game {

class KillMonstersTask;
struct EnemyKilledEvent;

// Counts the kills a KillMonstersTask names, one per kill; completes when the progress lands exactly on
// the task's needed count (a count passed over stays claimable for the owner, who tests "at least").
class KillEnemyTaskWrapper final : public ITaskWrapper {
public:
    KillEnemyTaskWrapper(const KillMonstersTask& task, ProgressGetter getter, ProgressSetter setter,
                         CompleteAction complete, engine::ISubscriber<EnemyKilledEvent>& killed);

    const std::string& TaskId() const override;
    void Dispose() override { _subscription.Dispose(); }

private:
    void Handle(const EnemyKilledEvent& e);
    bool Counts(const EnemyKilledEvent& e) const;
    void CheckComplete();

    const KillMonstersTask& _task;
    ProgressGetter _getter;
    ProgressSetter _setter;
    CompleteAction _complete;
    engine::Subscription _subscription;
};

}  // namespace game

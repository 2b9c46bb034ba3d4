/*
 * Counts enemy kills into the owner's stored progress: an EnemyKilledEvent goes to Handle, which
 * asks Counts whether it fits the task, stores the count plus one and lets CheckComplete compare
 * it with the target.
 */
#include "game/Meta/Tasks/KillEnemyTaskWrapper.h"

#include <algorithm>
#include <utility>

#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"

namespace game {

KillEnemyTaskWrapper::KillEnemyTaskWrapper(const KillMonstersTask& task, ProgressGetter getter,
                                           ProgressSetter setter, CompleteAction complete,
                                           engine::ISubscriber<EnemyKilledEvent>& killed)
    : _task(task), _getter(std::move(getter)), _setter(std::move(setter)), _complete(std::move(complete)) {
    _subscription = killed.Subscribe([this](const EnemyKilledEvent& e) { Handle(e); });
    // The stored progress may already equal the target, in which case the task completes inside
    // the constructor.
    CheckComplete();
}

const std::string& KillEnemyTaskWrapper::TaskId() const {
    return _task.Id();
}

bool KillEnemyTaskWrapper::Counts(const EnemyKilledEvent& e) const {
    if (_task.ByRevive && !e.KilledByRevive) return false;
    const std::vector<EnemyTag>& tags = _task.EnemyTags;
    if (tags.empty() || std::find(tags.begin(), tags.end(), EnemyTag::All) != tags.end()) return true;
    // A kill without a unit has no tag to compare, so it counts only for a task open to any tag.
    return e.EnemyUnit != nullptr && std::find(tags.begin(), tags.end(), e.EnemyUnit->Tag()) != tags.end();
}

void KillEnemyTaskWrapper::Handle(const EnemyKilledEvent& e) {
    if (!Counts(e)) return;
    _setter(_getter() + 1);
    CheckComplete();
}

void KillEnemyTaskWrapper::CheckComplete() {
    if (_task.NeededCount() < 0 || _getter() != _task.NeededCount()) return;
    Dispose();
    if (_complete) _complete();
}

}  // namespace game

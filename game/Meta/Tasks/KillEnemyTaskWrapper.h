#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"

namespace game {

// Counts the kills a KillMonstersTask names: of its tags (any when empty or holding All), and only
// the kills of a revive when ByRevive is set.
class KillEnemyTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<KillMonstersTask, EnemyKilledEvent> {
public:
    KillEnemyTaskWrapper(const KillMonstersTask& data, ProgressGetter getter, ProgressSetter setter,
                         CompleteAction complete, engine::ISubscriber<EnemyKilledEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const EnemyKilledEvent& message) override {
        if (this->Data.ByRevive && !message.KilledByRevive) return;
        const std::vector<EnemyTag>& tags = this->Data.EnemyTags;
        const bool any = tags.empty() || std::find(tags.begin(), tags.end(), EnemyTag::All) != tags.end();
        if (!any && (!message.EnemyUnit ||
                     std::find(tags.begin(), tags.end(), message.EnemyUnit->Tag()) == tags.end()))
            return;
        this->Add(1);
    }
};

}  // namespace game

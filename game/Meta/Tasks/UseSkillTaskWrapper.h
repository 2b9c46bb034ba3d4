/*
 * Feeds skill-use events into a quest task's progress, where a matching event adds one and the
 * others are ignored.
 */
#pragma once

#include <utility>

#include "game/Battle/Units/IPartActiveSkill.h"
#include "game/Battle/Units/SkillEvents.h"
#include "game/Data/Quests/Tasks/UseSkillTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"

namespace game {

// Counts active skill uses, of the task's skill or of any when it names none.
class UseSkillTaskWrapper final : public BaseWithSubscriptionTaskWrapper<UseSkillTask, SkillUsedEvent> {
public:
    UseSkillTaskWrapper(const UseSkillTask& data, ProgressGetter getter, ProgressSetter setter,
                        CompleteAction complete, engine::ISubscriber<SkillUsedEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}

protected:
    void Handle(const SkillUsedEvent& message) override {
        const PartActiveSkillData* wanted = this->Data.CurrentSkill.Get();
        // Skills match by the address of their data object, so an equal copy of the data would not
        // count. An event without a skill counts only for a task that names none.
        if (wanted && (!message.ActiveSkill || &message.ActiveSkill->Data() != wanted)) return;
        this->Add(1);
    }
};

}  // namespace game

#include "game/Meta/Tasks/TaskWrapperFactory.h"

#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/Tasks/KillEnemyTaskWrapper.h"
#include "game/Meta/Tasks/TaskEvents.h"

namespace game {

TaskWrapperFactory::TaskWrapperFactory(engine::Container& resolver,
                                       engine::IPublisher<QuestOrAchievementCompletedEvent>& completed)
    : _resolver(resolver), _completed(completed) {}

std::unique_ptr<ITaskWrapper> TaskWrapperFactory::Create(const TaskBase& data,
                                                         ITaskWrapper::ProgressGetter progressGetter,
                                                         ITaskWrapper::ProgressSetter progressSetter,
                                                         ITaskWrapper::CompleteAction complete,
                                                         bool fireEventOnComplete) {
    if (fireEventOnComplete) {
        complete = [inner = std::move(complete), publisher = &_completed] {
            if (inner) inner();
            publisher->Publish(QuestOrAchievementCompletedEvent{});
        };
    }
    if (const auto* kill = dynamic_cast<const KillMonstersTask*>(&data)) {
        return std::make_unique<KillEnemyTaskWrapper>(
            *kill, std::move(progressGetter), std::move(progressSetter), std::move(complete),
            _resolver.Resolve<engine::ISubscriber<EnemyKilledEvent>>());
    }
    throw engine::NotImplementedException(data.Type().FullName());
}

}  // namespace game

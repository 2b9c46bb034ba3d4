#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Data/ReceivedItemType.h"
#include "game/Meta/Tasks/ITaskWrapper.h"

namespace engine {
class Container;
}

namespace game {

class TaskBase;
struct QuestOrAchievementCompletedEvent;

// Builds the tracker that fits a task's kind, with its collaborators from the root container, so
// trackers hear the messages of battle scenes and the meta scene alike. A root singleton.
class TaskWrapperFactory {
public:
    using Dependencies =
        engine::TypeList<engine::Container&, engine::IPublisher<QuestOrAchievementCompletedEvent>&>;

    TaskWrapperFactory(engine::Container& resolver,
                       engine::IPublisher<QuestOrAchievementCompletedEvent>& completed);

    // A live tracker: subscribed, its creation checks already run. With fireEventOnComplete the completion
    // also publishes QuestOrAchievementCompletedEvent. Throws NotImplementedException naming the kind
    // for a kind no tracker counts, and for a
    // unique-item task checked upon creation whose kind is outside the known ones.
    std::unique_ptr<ITaskWrapper> Create(const TaskBase& data, ITaskWrapper::ProgressGetter progressGetter,
                                         ITaskWrapper::ProgressSetter progressSetter,
                                         ITaskWrapper::CompleteAction complete, bool fireEventOnComplete);

private:
    template <class E>
    engine::ISubscriber<E>& Subscriber();
    template <class TWrapper, class TTask, class... Extra>
    std::unique_ptr<ITaskWrapper> Make(const TTask& task, ITaskWrapper::ProgressGetter getter,
                                       ITaskWrapper::ProgressSetter setter,
                                       ITaskWrapper::CompleteAction complete, Extra&&... extra);
    // The count of unique items of a kind the player holds; NotImplementedException outside the kinds.
    std::int64_t UniqueItemCount(ReceivedItemType type);

    engine::Container& _resolver;
    engine::IPublisher<QuestOrAchievementCompletedEvent>& _completed;
};

}  // namespace game

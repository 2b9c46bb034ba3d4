#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "game/Meta/SocialAchievements/SocialAchievementEvents.h"
#include "game/Meta/Tasks/TaskEvents.h"

namespace game {

class ISocialAchievementEntity;
class StreamHighlightsCategory;
class StreamHighlightsModuleState;
class StreamHighlightsTask;

// The achievements' steps over the module's record: each step's target counts from the start of its
// task, so a step completes when the task's count reaches the sum of its own and all earlier targets.
class StreamHighlightsTaskController {
public:
    // Throws InvalidOperationException when two categories share an id.
    StreamHighlightsTaskController(StreamHighlightsModuleState& state, std::string analyticsSource,
                                   const std::vector<StreamHighlightsCategory*>& categories,
                                   engine::IPublisher<SocialAchievementTriggered>& achievementTriggered,
                                   engine::IPublisher<QuestOrAchievementCompletedEvent>& completed);

    // Every task of every category, categories in ascending priority.
    const std::vector<const StreamHighlightsTask*>& Tasks() const { return _tasks; }
    const std::vector<const StreamHighlightsCategory*>& Categories() const { return _tasksCategories; }
    const std::string& AnalyticsSource() const { return _analyticsSource; }

    // The sum of the needed counts of steps 0 to stepIndex.
    std::int64_t GetNeededCountForTask(const StreamHighlightsTask& task, std::int32_t stepIndex) const;
    std::int64_t Read(const StreamHighlightsTask& task, std::int32_t stepIndex) const;
    bool IsClaimed(const StreamHighlightsTask& task, std::int32_t stepIndex) const;
    bool IsCompleted(const StreamHighlightsTask& task, std::int32_t stepIndex) const;
    // The first step not both completed and claimed; the step count when all are.
    std::int32_t GetCurrentStepIndex(const StreamHighlightsTask& task) const;

    // Stores the step's count; once it reaches the target, the step is marked completed and its
    // platform achievement triggered (on every write that finds it completed).
    void Write(const StreamHighlightsTask& task, std::int32_t stepIndex, std::int64_t value);
    void ForceComplete(const StreamHighlightsTask& task, std::int32_t stepIndex);

    // Every completed step of every task, tasks in order and steps in order.
    std::vector<const ISocialAchievementEntity*> GetCompletedAchievements() const;

private:
    StreamHighlightsModuleState& _state;
    std::string _analyticsSource;
    std::vector<const StreamHighlightsCategory*> _tasksCategories;
    std::vector<const StreamHighlightsTask*> _tasks;
    engine::IPublisher<SocialAchievementTriggered>& _achievementTriggered;
    engine::IPublisher<QuestOrAchievementCompletedEvent>& _completedPublisher;
};

}  // namespace game

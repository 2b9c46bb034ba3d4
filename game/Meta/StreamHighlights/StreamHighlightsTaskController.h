#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "game/Data/Quests/Tasks/ProgressiveTaskState.h"
#include "game/Meta/MiniEvents/ProgressiveTasksController.h"
#include "game/Meta/SocialAchievements/SocialAchievementEvents.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"
#include "game/Meta/StreamHighlights/StreamHighlightsRankType.h"
#include "game/Meta/StreamHighlights/StreamHighlightsTask.h"
#include "game/Meta/StreamHighlights/StreamHighlightsTaskData.h"
#include "game/Utils/Event.h"

namespace game {

class ISocialAchievementEntity;
class StreamHighlightsCategory;

// A category's header and its rows.
struct StreamHighlightsCategoryData {
    std::string Id;
    std::int32_t CompletedSteps = 0;
    std::int32_t MaxSteps = 0;
    std::vector<std::shared_ptr<IProgressableData>> Tasks;
};

// The achievements' steps over the module's record: each step's target counts from the start of its
// task, so a step completes when the task's count reaches the sum of its own and all earlier targets.
// Steps are claimed one at a time, in order, for points and their rewards.
class StreamHighlightsTaskController final
    : public ProgressiveTasksController<StreamHighlightsModuleState, StreamHighlightsTask,
                                        ProgressiveTaskState> {
public:
    // Throws InvalidOperationException when two categories share an id.
    StreamHighlightsTaskController(StreamHighlightsModuleState& state, std::string analyticsSource,
                                   engine::Container& resolver,
                                   const std::vector<StreamHighlightsCategory*>& categories);
    ~StreamHighlightsTaskController() override;

    // Every task of every category, categories in ascending priority.
    const std::vector<const StreamHighlightsTask*>& Tasks() const override { return _tasks; }
    const std::vector<const StreamHighlightsCategory*>& Categories() const { return _tasksCategories; }

    // The sum of the needed counts of steps 0 to stepIndex.
    std::int64_t GetNeededCountForTask(const StreamHighlightsTask& task,
                                       std::int32_t stepIndex) const override;
    // Stores the step's count and marks the record changed; the write that completes a step triggers its
    // platform achievement.
    void Write(const StreamHighlightsTask& task, std::int32_t stepIndex, std::int64_t value) override;
    void CollectUnclaimedRewards(std::vector<ResourceRewardData>& rewards,
                                 const std::vector<const StreamHighlightsTask*>& tasks) override;
    Rows GetQuests(const std::vector<const StreamHighlightsTask*>& tasks) override;

    // The first step not both completed and claimed; the step count when all are.
    std::int32_t GetCurrentStepIndex(const StreamHighlightsTask& task) const;
    // The tier badge and stars of a task with `stepIndex` steps claimed out of `totalStepsCount`.
    // NotImplementedException for a task of other than 1, 5 or 20 steps once it has a claimed step.
    static std::pair<StreamHighlightsRankType, std::int32_t> GetTaskInfo(std::int32_t stepIndex,
                                                                         std::int32_t totalStepsCount);
    // The clip time shown on the task, drawn once and kept in the record.
    std::string GetTimePerTask(const std::string& taskId);
    static std::string GenerateTime();
    std::shared_ptr<StreamHighlightsTaskData> CreateTaskData(const StreamHighlightsTask& task);
    // Claims the step: its points, its rewards, the messages and the analytics.
    void OnTaskClaim(const StreamHighlightsTask& task, std::int32_t stepIndex);
    // (claimed steps, steps) of the category.
    std::pair<std::int32_t, std::int32_t> GetCategoryProgress(const StreamHighlightsCategory& category) const;
    std::vector<StreamHighlightsCategoryData> GetTasksCategories();
    // Every completed step of every task, tasks in order and steps in order.
    std::vector<const ISocialAchievementEntity*> GetCompletedAchievements() const;

    std::int32_t Points() const { return _points; }
    // Sets the points and tells the listeners (also of an equal value).
    void SetPoints(std::int32_t points);
    // Called with the points at once and at every assignment.
    Event<std::int32_t>::Subscription ListenPoints(Event<std::int32_t>::Handler handler);

    Event<const std::shared_ptr<StreamHighlightsTaskData>&> OnTaskStepUpdated;

private:
    void TrackStepCompleted(const StreamHighlightsTask& task, std::int32_t stepIndex);

    std::vector<const StreamHighlightsCategory*> _tasksCategories;
    std::vector<const StreamHighlightsTask*> _tasks;
    std::int32_t _points = 0;
    Event<std::int32_t> _pointsChanged;
    engine::IPublisher<SocialAchievementTriggered>& _achievementTriggered;
};

}  // namespace game

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/SocialAchievements/ICompletedAchievementsProvider.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"
#include "game/Meta/StreamHighlights/StreamHighlightsTaskController.h"

namespace game {

class IDefinitionsProvider;

// The achievements: the saved steps of every configured category, kept by the task controller.
class StreamHighlightsModule final : public MetaModuleBase<StreamHighlightsModuleState>,
                                     public ICompletedAchievementsProvider {
public:
    static constexpr std::string_view AnalyticsSource = "StreamHighlights";

    using Interfaces = engine::TypeList<IModule, ICompletedAchievementsProvider>;
    using Dependencies = engine::TypeList<LazyState<StreamHighlightsModuleState>&, IDefinitionsProvider&,
                                          engine::IPublisher<SocialAchievementTriggered>&,
                                          engine::IPublisher<QuestOrAchievementCompletedEvent>&>;

    StreamHighlightsModule(LazyState<StreamHighlightsModuleState>& state, IDefinitionsProvider& definitions,
                           engine::IPublisher<SocialAchievementTriggered>& achievementTriggered,
                           engine::IPublisher<QuestOrAchievementCompletedEvent>& completed);

    StreamHighlightsTaskController& TaskController() { return *_taskController; }

    std::vector<const ISocialAchievementEntity*> GetCompletedAchievements() const override {
        return _taskController->GetCompletedAchievements();
    }

private:
    std::unique_ptr<StreamHighlightsTaskController> _taskController;
};

}  // namespace game

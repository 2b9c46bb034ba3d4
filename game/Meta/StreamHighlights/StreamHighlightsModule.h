#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/SocialAchievements/ICompletedAchievementsProvider.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"
#include "game/Meta/StreamHighlights/StreamHighlightsTaskController.h"

namespace engine {
class Container;
}

namespace game {

class IDefinitionsProvider;

// The achievements: the saved steps of every configured category, counted and claimed by the task
// controller. A root singleton.
class StreamHighlightsModule final : public MetaModuleBase<StreamHighlightsModuleState>,
                                     public ICompletedAchievementsProvider {
public:
    static constexpr std::string_view AnalyticsSource = "StreamHighlights";

    using Interfaces = engine::TypeList<IModule, ICompletedAchievementsProvider>;
    using Dependencies =
        engine::TypeList<LazyState<StreamHighlightsModuleState>&, engine::Container&, IDefinitionsProvider&>;

    StreamHighlightsModule(LazyState<StreamHighlightsModuleState>& state, engine::Container& resolver,
                           IDefinitionsProvider& definitions);

    StreamHighlightsTaskController& TaskController() { return *_taskController; }

    std::vector<const ISocialAchievementEntity*> GetCompletedAchievements() const override {
        return _taskController->GetCompletedAchievements();
    }

private:
    std::unique_ptr<StreamHighlightsTaskController> _taskController;
};

}  // namespace game

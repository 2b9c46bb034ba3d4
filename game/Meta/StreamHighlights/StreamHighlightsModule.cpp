#include "game/Meta/StreamHighlights/StreamHighlightsModule.h"

#include <string>

#include "engine/di/TypeId.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Meta/StreamHighlights/StreamHighlightsCategory.h"

namespace game {

StreamHighlightsModule::StreamHighlightsModule(
    LazyState<StreamHighlightsModuleState>& state, IDefinitionsProvider& definitions,
    engine::IPublisher<SocialAchievementTriggered>& achievementTriggered,
    engine::IPublisher<QuestOrAchievementCompletedEvent>& completed)
    : MetaModuleBase(state, engine::TypeNameOf<StreamHighlightsModule>()),
      _taskController(std::make_unique<StreamHighlightsTaskController>(
          State(), std::string(AnalyticsSource), definitions.GetAllOf<StreamHighlightsCategory>(),
          achievementTriggered, completed)) {}

}  // namespace game

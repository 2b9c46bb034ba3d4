#include "game/Meta/StreamHighlights/StreamHighlightsModule.h"

#include <string>

#include "engine/di/TypeId.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Meta/StreamHighlights/StreamHighlightsCategory.h"

namespace game {

StreamHighlightsModule::StreamHighlightsModule(LazyState<StreamHighlightsModuleState>& state,
                                               engine::Container& resolver, IDefinitionsProvider& definitions)
    : MetaModuleBase(state, engine::TypeNameOf<StreamHighlightsModule>()),
      _taskController(std::make_unique<StreamHighlightsTaskController>(
          State(), std::string(AnalyticsSource), resolver,
          definitions.GetAllOf<StreamHighlightsCategory>())) {}

}  // namespace game

#pragma once

#include <string_view>

#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestListCore.h"

namespace game {

// A quest list over its saved record T and its configuration TConfig (none: an empty list).
template <class T, class TConfig>
class DailyWeeklyQuestModuleBase : public MetaModuleBase<T>, public DailyWeeklyQuestListCore {
protected:
    DailyWeeklyQuestModuleBase(LazyState<T>& state, std::string_view moduleName, const TConfig* config,
                               Services services)
        : MetaModuleBase<T>(state, moduleName), DailyWeeklyQuestListCore(config, services) {}

    DailyWeeklyQuestModuleBaseState& ListState() override { return this->State(); }
    const DailyWeeklyQuestModuleBaseState& ListState() const override { return this->_state.Value(); }
};

}  // namespace game

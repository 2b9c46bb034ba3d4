/*
 * Passes itself to the window base as the first argument, so the base knows the concrete type at
 * compile time, and the limited events' module as the second; only a type name is added.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestWindowBase.h"

namespace game {

// The limited events' seven-days quest's window.
class LimitedEventSevenDaysEventQuestWindow final
    : public SevenDaysEventQuestWindowBase<LimitedEventSevenDaysEventQuestWindow,
                                           LimitedEventSevenDaysEventQuestModule>,
      public engine::Injectable<LimitedEventSevenDaysEventQuestWindow> {
public:
    static constexpr std::string_view TypeName = "LimitedEventSevenDaysEventQuestWindow";
};

}  // namespace game

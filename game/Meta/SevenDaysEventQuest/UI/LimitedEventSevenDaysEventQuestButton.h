/*
 * Binds the shared button base to the limited events' module and window. Those two template
 * arguments are what set this icon apart; its behaviour comes from the bases, and the class itself
 * adds only a type name.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/UI/LimitedEventSevenDaysEventQuestWindow.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestButtonBase.h"

namespace game {

// The limited events' seven-days quest's home-screen icon.
class LimitedEventSevenDaysEventQuestButton final
    : public SevenDaysEventQuestButtonBase<LimitedEventSevenDaysEventQuestModule,
                                           LimitedEventSevenDaysEventQuestWindow>,
      public engine::Injectable<LimitedEventSevenDaysEventQuestButton> {
public:
    static constexpr std::string_view TypeName = "LimitedEventSevenDaysEventQuestButton";
};

}  // namespace game

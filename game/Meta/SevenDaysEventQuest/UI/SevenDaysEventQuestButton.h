/*
 * Binds the shared icon logic to the ordinary quest's module and window, adding only a type name
 * and injection support. Starting, timing, the red dot and hiding all come from the base template.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestButtonBase.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestWindow.h"

namespace game {

// The ordinary seven-days quest's home-screen icon.
class SevenDaysEventQuestButton final
    : public SevenDaysEventQuestButtonBase<SevenDaysEventQuestModule, SevenDaysEventQuestWindow>,
      public engine::Injectable<SevenDaysEventQuestButton> {
public:
    static constexpr std::string_view TypeName = "SevenDaysEventQuestButton";
};

}  // namespace game

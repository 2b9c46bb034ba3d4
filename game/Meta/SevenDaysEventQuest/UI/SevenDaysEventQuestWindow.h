/*
 * Binds the shared window logic to the ordinary quest's module. The class passes itself to the
 * base as TWindow, which gives it its own IUiWindow type for showing and lookup.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestWindowBase.h"

namespace game {

// The ordinary seven-days quest's window.
class SevenDaysEventQuestWindow final
    : public SevenDaysEventQuestWindowBase<SevenDaysEventQuestWindow, SevenDaysEventQuestModule>,
      public engine::Injectable<SevenDaysEventQuestWindow> {
public:
    static constexpr std::string_view TypeName = "SevenDaysEventQuestWindow";
};

}  // namespace game

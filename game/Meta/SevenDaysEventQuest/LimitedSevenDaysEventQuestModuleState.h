#pragma once

#include <string_view>

#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModuleStateBase.h"

namespace game {

// The limited events' seven-days quest's record.
class LimitedSevenDaysEventQuestModuleState final : public SevenDaysEventQuestModuleStateBase {
public:
    static constexpr std::string_view TypeName =
        "Meta.SevenDaysEventQuest.LimitedSevenDaysEventQuestModuleState";

    template <class V>
    void Visit(V& v) {
        SevenDaysEventQuestModuleStateBase::Visit(v);
    }
};

}  // namespace game

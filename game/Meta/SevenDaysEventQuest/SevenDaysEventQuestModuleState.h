/*
 * Adds only a type name to the base record and no fields, so visiting it yields the base's entries
 * in the base's order.
 */
#pragma once

#include <string_view>

#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModuleStateBase.h"

namespace game {

// The ordinary seven-days quest's record.
class SevenDaysEventQuestModuleState final : public SevenDaysEventQuestModuleStateBase {
public:
    static constexpr std::string_view TypeName = "Meta.SevenDaysEventQuest.SevenDaysEventQuestModuleState";

    template <class V>
    void Visit(V& v) {
        SevenDaysEventQuestModuleStateBase::Visit(v);
    }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestConfigBase.h"

namespace game {

// The limited events' seven-days quest: it runs from StartDate to EndDate, whenever the player comes.
class LimitedEventSevenDaysEventQuestConfig final : public SevenDaysEventQuestConfigBase {
public:
    static constexpr std::string_view TypeName =
        "Meta.SevenDaysEventQuest.LimitedEventSevenDaysEventQuestConfig";

    engine::DateTime StartDate;
    engine::DateTime EndDate;

    // The whole days from StartDate to EndDate.
    std::int32_t DaysCount() const override { return (EndDate - StartDate).Days(); }
    // The base checks, and EndDate after StartDate.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        SevenDaysEventQuestConfigBase::Visit(v);
        v("StartDate", StartDate);
        v("EndDate", EndDate);
    }
};

}  // namespace game

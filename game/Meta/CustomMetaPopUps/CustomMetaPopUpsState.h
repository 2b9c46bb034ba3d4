#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The event reminder's record: the running period's variant and end, the day's rolled reward and whether
// the reminder showed since the last day reset.
struct EventRemindPopUpControllerState {
    bool DontShowToday = false;
    bool DayResetChecked = false;
    // Index in the variant's RewardsSets; -1 once the roll was granted.
    std::int32_t RewardSetIndex = -1;
    // Indexes in that set's Rewards; emptied once the roll was granted.
    std::vector<std::int32_t> RewardsIndexList;
    engine::DateTime EndDate = engine::DateTime::MinValue;
    // Empty before the first period.
    std::string CurrentDataId;

    void DailyReset() { DayResetChecked = false; }

    template <class V>
    void Visit(V& v) {
        v("DontShowToday", DontShowToday);
        v("DayResetChecked", DayResetChecked);
        v("RewardSetIndex", RewardSetIndex);
        v("RewardsIndexList", RewardsIndexList);
        v("EndDate", EndDate);
        v("CurrentDataId", CurrentDataId);
    }
};

// The hub's configurable pop-ups: so far the event reminder.
class CustomMetaPopUpsState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.CustomMetaPopUps.CustomMetaPopUpsState";

    game::EventRemindPopUpControllerState EventRemindPopUpControllerState;

    template <class V>
    void Visit(V& v) {
        v("EventRemindPopUpControllerState", EventRemindPopUpControllerState);
    }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

#include "game/Data/SerializedTime.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestConfigBase.h"

namespace game {

// The ordinary seven-days quest: it runs for Duration from the moment it starts.
class SevenDaysEventQuestConfig final : public SevenDaysEventQuestConfigBase {
public:
    static constexpr std::string_view TypeName = "Meta.SevenDaysEventQuest.SevenDaysEventQuestConfig";

    SerializedTime Duration;

    // The whole days of Duration.
    std::int32_t DaysCount() const override { return Duration.ToTimeSpan().Days(); }

    template <class V>
    void Visit(V& v) {
        SevenDaysEventQuestConfigBase::Visit(v);
        v("Duration", Duration);
    }
};

}  // namespace game

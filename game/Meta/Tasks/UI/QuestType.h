#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The kinds of quest lists.
enum class QuestType : std::int32_t {
    Daily = 0,
    Weekly = 1,
    MainQuest = 2,
    LimitedEvent = 3,
    SevenDayEvent = 4,
    MiniEvent = 5,
};
ENGINE_ENUM_NAMES(QuestType, Daily, Weekly, MainQuest, LimitedEvent, SevenDayEvent, MiniEvent)

}  // namespace game

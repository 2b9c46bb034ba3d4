#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void LimitedEventSevenDaysEventQuestConfig::Validate() const {
    if (!(StartDate < EndDate))
        throw engine::InvalidOperationException(std::string(TypeName) + ".EndDate: must be after StartDate");
    SevenDaysEventQuestConfigBase::Validate(TypeName);
}

}  // namespace game

#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestsInstaller.h"

#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void DailyWeeklyQuestsInstaller::RegisterDailyWeeklyQuestsTypes(FeatureTypes& types) {
    types.Message<GetMaxRewardEvent>();
}

}  // namespace game

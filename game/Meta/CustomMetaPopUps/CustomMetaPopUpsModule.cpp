/*
 * Keeps the shown pop-up ids in memory only, while the daily reset clears the reminder's handled
 * flag in the saved state and marks that state changed.
 */
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsModule.h"

namespace game {

void CustomMetaPopUpsModule::MarkPopUpShownThisSession(const std::string& popUpId, bool status) {
    if (status)
        _shownPopUps.insert(popUpId);
    else
        _shownPopUps.erase(popUpId);
}

void CustomMetaPopUpsModule::Reset() {
    State().EventRemindPopUpControllerState.DailyReset();
    State().SetChanged();
}

}  // namespace game

/*
 * Receiving experience raises both the total and the balance, while spending lowers only the
 * balance; all three paths end in Change, which publishes the result.
 */
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"

#include "engine/core/Log.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {

void IdleExperienceController::AddExp(float count, UnitParameters& unitParameters) {
    const float amount = count * unitParameters.ExpModifier();
    _totalExp += amount;
    Change(amount, false);
}

void IdleExperienceController::AddExpDirectly(float count, bool showPopup) {
    _totalExp += count;
    Change(count, showPopup);
}

bool IdleExperienceController::TrySpend(float count) {
    if (count <= 0.0f) {
        engine::Log::Error("Try spend less then zero");
        return false;
    }
    Change(-count, false);
    return true;
}

void IdleExperienceController::Change(float amount, bool showPopup) {
    // Updated before publishing, so handlers that read ExperienceCount see the announced balance:
    // spending 4 of 10 publishes -4 and 6.
    _experienceCount += amount;
    _changed.Publish(ExperienceCountChanged(amount, _experienceCount, showPopup));
}

}  // namespace game

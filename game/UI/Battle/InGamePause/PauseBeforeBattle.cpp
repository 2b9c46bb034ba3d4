/*
 * Makes the player insist on closing while every offered stat can still be bought. OnShow resets
 * the press count, and Close raises it and decides with HasAnythingToUpgrade whether to refuse.
 * StatUpgradedEvent runs the same test again, so the hint follows what is affordable. Inject must
 * come before Start, or no subscription is made.
 */
#include "game/UI/Battle/InGamePause/PauseBeforeBattle.h"

#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Data/Prices/IPriceData.h"
#include "game/Data/Prices/IPriceElement.h"

namespace game {

void PauseBeforeBattle::Inject(PauseManager& pauseManager, UiWindowsManager& windowsManager,
                               ParamAvailabilityResolver& paramAvailabilityResolver,
                               IdleProgressionController& progressionController,
                               IdleExperienceController& idleExperienceController,
                               engine::ISubscriber<StatUpgradedEvent>& expCountChanged) {
    PauseWindowBase::Inject(pauseManager, windowsManager);
    _paramAvailabilityResolver = &paramAvailabilityResolver;
    _progressionController = &progressionController;
    _idleExperienceController = &idleExperienceController;
    _expCountChanged = &expCountChanged;
}

void PauseBeforeBattle::InjectFrom(engine::Container& resolver) {
    engine::detail::InjectMethod(*this, resolver);
}

void PauseBeforeBattle::Start() {
    PauseWindowBase::Start();
    if (_expCountChanged) {
        _upgradedSub.emplace(_expCountChanged->Subscribe(
            [this](const StatUpgradedEvent&) { UpdateState(HasAnythingToUpgrade()); }));
    }
}

void PauseBeforeBattle::OnShow() {
    PauseWindowBase::OnShow();
    _pressedCount = 0;
    UpdateState(HasAnythingToUpgrade());
}

void PauseBeforeBattle::Close() {
    ++_pressedCount;
    // With a limit of 4, presses 1 to 3 are refused while the test passes and press 4 closes. When
    // the test fails, the first press already closes.
    if (!HasAnythingToUpgrade() || _pressedCount >= MaxPressCount) {
        // The handler captures this window, so it is dropped before the base destroys the object.
        _upgradedSub.reset();
        PauseWindowBase::Close();
        return;
    }
    if (PopUpTextPanel* popUp = _popUp.Get()) popUp->ShowPopUp();
    // The hint goes at press 4 - 1 = 3, the last refusal.
    if (_pressedCount == MaxPressCount - 1) UpdateState(false);
}

bool PauseBeforeBattle::HasAnythingToUpgrade() {
    if (!_paramAvailabilityResolver || !_progressionController || !_idleExperienceController) return false;
    // The list is fetched once and kept for the window's life; prices and experience are read
    // again on each call.
    if (!_parameters) _parameters = _paramAvailabilityResolver->GetParameters();
    return CanAffordEvery(*_parameters, *_progressionController, *_idleExperienceController);
}

bool PauseBeforeBattle::CanAffordEvery(const std::vector<const ParamModificatorBoosterData*>& parameters,
                                       const IdleProgressionController& progression,
                                       const IdleExperienceController& experience) {
    if (parameters.empty()) return false;
    for (const ParamModificatorBoosterData* parameter : parameters) {
        const IPriceData* price = progression.GetNextPrice(parameter);
        // One stat without a next price makes the whole test false, so the window no longer
        // resists closing.
        if (!price) return false;
        const std::vector<const IPriceElement*> elements = price->Price();
        if (elements.empty() || !elements.front()) return false;
        // Each price is checked alone against the full experience, not against the sum: with 10
        // experience, prices of 8 and 9 both pass. Only the first price element counts.
        if (!experience.Has(static_cast<float>(elements.front()->Count()))) return false;
    }
    return true;
}

void PauseBeforeBattle::UpdateState(bool state) {
    if (engine::SceneObject* hint = _tryEnterVisual.Get()) hint->SetActive(state);
}

}  // namespace game

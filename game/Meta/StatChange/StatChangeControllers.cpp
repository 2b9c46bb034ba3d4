/*
 * Turns a pair of messages, one before and one after a stat change, into rows of the change
 * window. On the first message a controller stores a baseline; on the second it measures again and
 * shows the difference. One controller does this for a fixed list of stats in whole numbers, the
 * other for the might as a float. Neither moves its baseline after showing, so the before message
 * has to precede each change that is to be measured on its own.
 */
#include "game/Meta/StatChange/StatChangeControllers.h"

#include <limits>
#include <string>

#include "engine/serialization/EnumNames.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Might/MightService.h"
#include "game/Meta/StatChange/StatChangeWindow.h"

namespace game {

StatChangeController::StatChangeController(UiWindowsManager* uiWindowsManager,
                                           engine::ISubscriber<BeforeStatChanged>& before,
                                           engine::ISubscriber<AfterStatChanged>& after,
                                           IdleStatUtil* idleStatUtil)
    : _uiWindowsManager(uiWindowsManager),
      _beforeStatChangedSub(before),
      _afterStatChangedSub(after),
      _idleStatUtil(idleStatUtil) {
    // Zero baselines mean that an after message with no earlier before message shows the full
    // value as the change.
    for (ParamType stat : TrackedStats) _savedStats[stat] = 0;
}

void StatChangeController::Start() {
    _beforeSub = _beforeStatChangedSub.Subscribe([this](const BeforeStatChanged&) { Save(); });
    _afterSub = _afterStatChangedSub.Subscribe([this](const AfterStatChanged&) { Display(); });
}

void StatChangeController::Dispose() {
    _beforeSub.Dispose();
    _afterSub.Dispose();
}

std::int64_t StatChangeController::Measure(ParamType stat) const {
    // Truncated toward zero; the conversion is defined only within the 64-bit range.
    const double value = _idleStatUtil ? static_cast<double>(_idleStatUtil->GetStatValue(stat)) : 0.0;
    // The literal rounds to 2^63 - 1024, the largest double below 2^63, so whatever passes both
    // range checks converts without overflow.
    constexpr double limit = 9.2233720368547748e18;
    // NaN has to be caught first: it fails every ordered comparison, so the next check would turn
    // it into the lowest integer.
    if (value != value) return 0;
    if (!(value > -limit)) return std::numeric_limits<std::int64_t>::min();
    if (!(value < limit)) return std::numeric_limits<std::int64_t>::max();
    // 12.2 and 12.9 both become 12, so a change between them gives a delta of 0 and no row.
    return static_cast<std::int64_t>(value);
}

void StatChangeController::Save() {
    for (ParamType stat : TrackedStats) _savedStats[stat] = Measure(stat);
}

// Compares with the last Save and leaves it in place: with 100 saved, after messages at 120 and
// then 130 show +20 and +30.
void StatChangeController::Display() {
    StatChangeWindow* window = nullptr;
    for (ParamType stat : TrackedStats) {
        const std::int64_t value = Measure(stat);
        const std::int64_t delta = value - _savedStats[stat];
        if (delta == 0) continue;
        // The window is opened at the first stat that differs and reused for the rest, so an
        // unchanged set of stats opens nothing.
        if (!window) {
            if (!_uiWindowsManager) return;
            window = &_uiWindowsManager->Show<StatChangeWindow>();
        }
        window->DisplayStatChange(std::string(engine::EnumName(stat)), value, delta);
    }
}

MightChangeController::MightChangeController(UiWindowsManager* uiWindowsManager,
                                             engine::ISubscriber<BeforeStatChanged>& before,
                                             engine::ISubscriber<AfterStatChanged>& after,
                                             MightService* mightService)
    : _uiWindowsManager(uiWindowsManager),
      _beforeStatChangedSub(before),
      _afterStatChangedSub(after),
      _mightService(mightService) {}

void MightChangeController::Start() {
    // Checked once, here: the handlers below use the service without a null check, and a might
    // that becomes available later is not picked up.
    if (!_mightService || !_mightService->IsAvailable()) return;
    _beforeSub = _beforeStatChangedSub.Subscribe(
        [this](const BeforeStatChanged&) { _savedMight = _mightService->GetMight(); });
    _afterSub = _afterStatChangedSub.Subscribe([this](const AfterStatChanged&) {
        const float might = _mightService->GetMight();
        // Subtracted before truncation, unlike the stats above: 99.6 to 101.2 shows 101 with +1,
        // though the whole parts differ by 2.
        const float delta = might - _savedMight;
        if (delta == 0 || !_uiWindowsManager) return;
        _uiWindowsManager->Show<StatChangeWindow>().DisplayStatChange(std::string(StatChangeView::MightStat),
                                                                      static_cast<std::int64_t>(might),
                                                                      static_cast<std::int64_t>(delta));
    });
}

void MightChangeController::Dispose() {
    _beforeSub.Dispose();
    _afterSub.Dispose();
}

}  // namespace game

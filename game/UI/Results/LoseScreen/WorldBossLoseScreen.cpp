/*
 * Turns the base's wave counter into a damage counter by overriding Wave, so the counting tween
 * needs no change.
 */
#include "game/UI/Results/LoseScreen/WorldBossLoseScreen.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void WorldBossLoseScreen::OnShow() {
    BattleLoseScreen::OnShow();
    engine::Log::Info("WorldBossLoseScreen shown");
}

std::int32_t WorldBossLoseScreen::Wave() {
    if (BattleRunData_ == nullptr) return 0;
    const double damage = std::floor(static_cast<double>(BattleRunData_->DamageDealt.Value()));
    // Written as a negated comparison so that NaN also gives 0.
    if (!(damage > 0)) return 0;
    // Checked before the cast, because converting a double beyond the integer's range is
    // undefined. Damage of 1234.9 gives 1234.
    if (damage >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(damage);
}

void WorldBossLoseScreen::SetFinalState() {
    BattleLoseScreen::SetFinalState();
    // Must follow the base call, which writes the plain number into the same label.
    if (engine::Text* counter = _maxWaveTraveledText.Get())
        counter->SetText(FormatExtensions::Prettify(Wave()));
}

engine::Task<void> WorldBossLoseScreen::AnimTap(engine::CancellationToken token) {
    co_await AnimateLastElements().AsTask(token);
}

}  // namespace game

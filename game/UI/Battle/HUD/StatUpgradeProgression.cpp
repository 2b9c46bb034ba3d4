/*
 * Answers the stat buttons' questions by forwarding them to the run's controller and the stat
 * texts, after one shared check that the booster is a stat of the run.
 */
#include "game/UI/Battle/HUD/StatUpgradeProgression.h"

#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Prices/PriceData.h"

namespace game {

// Each public method passes through here first, which is why they can use _controller without a
// null check of their own.
bool StatUpgradeProgression::IsStat(const ParamModificatorBoosterData* booster) const {
    return booster && _controller && _controller->IsStatBooster(booster);
}

const IPriceData* StatUpgradeProgression::GetNextPrice(const ParamModificatorBoosterData* booster) const {
    return IsStat(booster) ? _controller->GetNextPrice(booster) : nullptr;
}

std::int32_t StatUpgradeProgression::GetLevel(const ParamModificatorBoosterData* booster) const {
    return IsStat(booster) ? _controller->GetLevel(booster) : 0;
}

// The player is looked up at the moment of purchase, not kept. Without a PlayerCore the controller
// is not asked and the purchase is refused.
bool StatUpgradeProgression::TryUpgrade(const ParamModificatorBoosterData* booster) {
    if (!IsStat(booster)) return false;
    PlayerCore* player = _player.GetValue<PlayerCore>();
    return player && _controller->TryUpgrade(*player, booster);
}

// The text source is a separate dependency that may be null even when the controller is there; the
// value is then empty.
std::string StatUpgradeProgression::GetCurrentValue(const ParamModificatorBoosterData* booster) const {
    return IsStat(booster) && _statUtil ? _statUtil->GetCurrentValue(*booster) : std::string();
}

}  // namespace game

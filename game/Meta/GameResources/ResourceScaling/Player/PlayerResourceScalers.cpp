/*
 * Multiplies an amount in place by the player's coin or experience modifier, read afresh at each
 * call; without a player the amount stays unchanged.
 */
#include "game/Meta/GameResources/ResourceScaling/Player/PlayerResourceScalers.h"

#include "game/Units/Players/LazyPlayer.h"
#include "game/Units/Players/UnitParameters.h"

namespace game {

void CoinsResourceScaler::Scale(double& count) {
    if (_player) count *= _player->Value().Parameters().CoinModifier();
}

void ExpResourceScaler::Scale(double& count) {
    if (_player) count *= _player->Value().Parameters().ExpModifier();
}

}  // namespace game

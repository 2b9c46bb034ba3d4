/*
 * Multiplies an amount in place by the player's modifier, read anew on each call: 100 at 1.5
 * becomes 150.
 */
#include "game/Battle/ResourceScaling/PlayerResourceScalers.h"

#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {

void CoinsResourceScaler::Scale(double& count) {
    if (_player) count *= _player->Value().Parameters().CoinModifier();
}

void ExpResourceScaler::Scale(double& count) {
    if (_player) count *= _player->Value().Parameters().ExpModifier();
}

}  // namespace game

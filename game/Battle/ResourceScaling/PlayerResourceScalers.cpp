#include "game/Battle/ResourceScaling/PlayerResourceScalers.h"

#include "game/Battle/Player/LazyPlayer.h"
#include "game/Battle/Player/UnitParameters.h"

namespace game {

void CoinsResourceScaler::Scale(double& count) {
    if (_player) count *= _player->Value().Parameters().CoinModifier();
}

void ExpResourceScaler::Scale(double& count) {
    if (_player) count *= _player->Value().Parameters().ExpModifier();
}

}  // namespace game

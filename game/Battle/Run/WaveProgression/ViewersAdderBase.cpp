/*
 * Passes an amount through the player's viewers modifiers, working on a copy so the caller's share
 * stays unchanged.
 */
#include "game/Battle/Run/WaveProgression/ViewersAdderBase.h"

#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"

namespace game {

float ViewersAdderBase::Modified(float amount) const {
    PlayerBase.ParamsModifier().ProcessParam(ParamType::Viewers, amount, true, nullptr, EquipType::None);
    return amount;
}

}  // namespace game

/*
 * Runs a viewer amount through the player's parameter modifiers, which adjust the local copy that
 * is then returned.
 */
#include "game/Levels/WaveProgression/ViewersAdderBase.h"

#include "game/Units/ParamsModifiers/IParamsModifier.h"
#include "game/Units/Players/IPlayer.h"

namespace game {

float ViewersAdderBase::Modified(float amount) const {
    PlayerBase.ParamsModifier().ProcessParam(ParamType::Viewers, amount, true, nullptr, EquipType::None);
    return amount;
}

}  // namespace game

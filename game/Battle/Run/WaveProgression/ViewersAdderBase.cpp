#include "game/Battle/Run/WaveProgression/ViewersAdderBase.h"

#include "game/Battle/Boosters/ParamsModifiers/IParamsModifier.h"
#include "game/Battle/Player/IPlayer.h"

namespace game {

float ViewersAdderBase::Modified(float amount) const {
    PlayerBase.ParamsModifier().ProcessParam(ParamType::Viewers, amount, true, nullptr, EquipType::None);
    return amount;
}

}  // namespace game

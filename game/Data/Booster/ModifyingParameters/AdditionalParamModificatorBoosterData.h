#pragma once

#include <string_view>

#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"

namespace game {

// A modifier of the holder's second pass, applied after the regular folding of a parameter.
class AdditionalParamModificatorBoosterData final : public ModifyingParametersBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.AdditionalParamModificatorBoosterData";
};

}  // namespace game

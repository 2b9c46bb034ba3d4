#pragma once

#include <string_view>

namespace game {

// A definition whose own parameters effects may modify (a skill, a trajectory, a booster that declares
// modifiable parameters). Parameter modifiers name the entities they also apply to; the units'
// parameter sources fold the modifiers aimed at one entity (IParamsModifier).
class IEntityWithModifiableParameters {
public:
    static constexpr std::string_view TypeName = "IEntityWithModifiableParameters";

    virtual ~IEntityWithModifiableParameters() = default;
};

}  // namespace game

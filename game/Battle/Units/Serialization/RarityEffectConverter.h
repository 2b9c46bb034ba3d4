#pragma once

#include <optional>
#include <string>

#include "engine/serialization/JsonValue.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

class IDefinitionsProvider;

// The JSON form of an effect with its stacks: {"Stacks": 3, "Effect": "<definition id>"}, null for none.
class RarityEffectConverter {
public:
    static std::string Write(const std::optional<EffectToApply>& value);
    // None for a JSON null. Throws JsonMappingException for another shape, and KeyNotFoundException naming
    // the id when no booster definition has it.
    static std::optional<EffectToApply> Read(engine::JsonValue json, IDefinitionsProvider& definitions);
};

}  // namespace game

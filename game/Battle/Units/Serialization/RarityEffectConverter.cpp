/*
 * Turns an optional effect into JSON and back, where reading also swaps the effect reference
 * parsed from the JSON for the definition that the provider holds under the same id.
 */
#include "game/Battle/Units/Serialization/RarityEffectConverter.h"

#include "engine/core/Exceptions.h"
#include "engine/serialization/Json.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

std::string RarityEffectConverter::Write(const std::optional<EffectToApply>& value) {
    return engine::ToJson(value);
}

std::optional<EffectToApply> RarityEffectConverter::Read(engine::JsonValue json,
                                                         IDefinitionsProvider& definitions) {
    // JSON null means no effect, so the provider is not asked.
    if (json.IsNull()) return std::nullopt;
    EffectToApply effect;
    engine::ReadJson(json, effect);
    const std::string id = effect.Effect.Id();
    BoosterEffectData* definition = nullptr;
    // An unknown id throws with its JSON path, so no effect is returned without its definition.
    if (!definitions.TryGet(id, definition))
        throw engine::KeyNotFoundException("No booster effect definition \"" + id + "\" at " + json.Path());
    effect.Effect = definition;
    return effect;
}

}  // namespace game

/*
 * Registers the engine's asset kinds, the test record types and the one tagged subtype of Effect,
 * so that content naming these types can be read.
 */
#include "tests/game/Core/App/Support/TestDefinitions.h"

#include "engine/serialization/Subtypes.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"

namespace definitions_test {

void RegisterTestTypes() {
    game::EngineAssetTypes::Register();
    game::RegisterDefinitionType<SingleConfig>();
    game::RegisterDefinitionType<Item>();
    game::RegisterDefinitionType<TaggedItem>();
    game::RegisterDefinitionType<EffectRow>();
    game::RegisterDefinitionType<TaggedAsset>();
    game::RegisterDefinitionType<SingleAsset>();
    game::RegisterDefinitionType<RefRow>();
    // Tag 0 selects BurnEffect where an Effect is held by base pointer, as in EffectRow.
    engine::RegisterUnionTag<Effect, BurnEffect>(0);
}

}  // namespace definitions_test

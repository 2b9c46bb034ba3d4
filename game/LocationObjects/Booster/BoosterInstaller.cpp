/*
 * Files the booster feature's messages and its booster data records with the type registry. The
 * messages are plain event structs from BoosterEvents.h, while the records are the data classes
 * that describe individual boosters.
 */
#include "game/LocationObjects/Booster/BoosterInstaller.h"
#include "game/Data/Booster/ConfigurableBoosters/DotConfigurableBoosterData.h"
#include "game/Data/Booster/ConfigurableBoosters/ParamModificatorConfigurableBoosterData.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/Booster/Abstractions/WithCooldownBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/AdditionalParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/BySlotParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/MultipliedParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/PlayerMirroringParametersBoosterData.h"
#include "game/LocationObjects/Booster/BoosterEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BoosterInstaller::RegisterBoosterTypes(FeatureTypes& types) {
    types.Message<ResourceDropEvent>();
    types.Message<ApplyBoosterEffectEvent>();
    types.Message<ForceFinishBattle>();
    types.Message<RemoveBoosterEffectEvent>();
    types.Message<MultiSpawnDamageAreaEvent>();
    // Several records in this list, such as the per-slot, per-pushed-enemy and warm-up ones, have
    // no include that bears their name. They arrive through the other booster data headers above,
    // so check this list before dropping an include that looks unused. A new booster data class of
    // this feature is added here as one more Record line.
    types.Record<ParamModificatorBoosterData>();
    types.Record<BySlotParamModificatorBoosterData>();
    types.Record<PerPushedEnemyParamModificatorBoosterData>();
    types.Record<PerSlotParamModificatorBoosterData>();
    types.Record<PerUnusedEnergyParamModificatorBoosterData>();
    types.Record<AdditionalParamModificatorBoosterData>();
    types.Record<OverrideParameterBoosterData>();
    types.Record<PlayerMirroringParametersBoosterData>();
    types.Record<IntervalBoosterData>();
    types.Record<CooldownWrapperBoosterData>();
    types.Record<DotConfigurableBoosterData>();
    types.Record<ParamModificatorConfigurableBoosterData>();
    types.Record<WarmUpBoosterData>();
}

}  // namespace game

/*
 * Hands the booster feature's types to a FeatureTypes registry, one template call per type. Event
 * types go in as messages, booster definitions as records, and the radial applying area as a
 * component. The installer keeps no state and has no branches, so each call registers the same
 * full list. The types are template arguments, so each one's header has to be reachable from the
 * includes above, and a new definition needs both its header and its own line.
 */
#include "game/Battle/Boosters/BoosterInstaller.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/DotConfigurableBoosterData.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/ParamModificatorConfigurableBoosterData.h"

#include "game/Battle/Boosters/BoosterApplyingArea/BoosterApplyingAreaRadial.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/BoosterApplyingBoosterData.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/BuffApplyingBoosterData.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/DebuffApplyingBoosterData.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/OnEffectAppliedBoosterData.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBoosterData.h"
#include "game/Battle/Boosters/Data/CrowdControl/PushbackBoosterData.h"
#include "game/Battle/Boosters/Data/CrowdControl/ReflectDamageBoosterData.h"
#include "game/Battle/Boosters/Data/CrowdControl/StunStateBoosterData.h"
#include "game/Battle/Boosters/Data/Drop/DropBoosterData.h"
#include "game/Battle/Boosters/Data/EventBoosters/EventBoosterData.h"
#include "game/Battle/Boosters/Data/EventBoosters/OnHitBoosterData.h"
#include "game/Battle/Boosters/Data/EventBoosters/TriggeredBoosterData.h"
#include "game/Battle/Boosters/Data/HealthBoosters/DotHealthChangeBoosterData.h"
#include "game/Battle/Boosters/Data/HealthBoosters/HealOverTimeBoosterData.h"
#include "game/Battle/Boosters/Data/HealthBoosters/HealthDependentBoosterData.h"
#include "game/Battle/Boosters/Data/HealthBoosters/InstantHealthBoosterData.h"
#include "game/Battle/Boosters/Data/HealthBoosters/ShieldsBoosterData.h"
#include "game/Battle/Boosters/Data/Spawning/SpawnBoosterData.h"
#include "game/Battle/Boosters/Data/WorldBoss/IncreaseWorldBossScoreBoosterData.h"
#include "game/Battle/Boosters/Data/WorldBoss/WorldBossEarlyFinishBoosterData.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Booster/Abstractions/WithCooldownBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/AdditionalParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/BySlotParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/MultipliedParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/PlayerMirroringParametersBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/ExplosionOnHitBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponMarkerBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponProjectileBoosterData.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BoosterInstaller::RegisterBoosterTypes(FeatureTypes& types) {
    types.Message<ResourceDropEvent>();
    types.Message<ApplyBoosterEffectEvent>();
    // WorldBossEarlyFinishBooster publishes this between multiplying the score and ending the run.
    // It holds the publisher as a pointer and skips the message when that is null.
    types.Message<ForceFinishBattle>();
    types.Message<RemoveBoosterEffectEvent>();
    // MultiSpawnDamageAreaBooster subscribes to this message and lays a ring of damage areas for
    // its owner's requests, so its definition further down depends on this line as well as on its
    // own.
    types.Message<MultiSpawnDamageAreaEvent>();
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
    // ConfigurableBoosterData, which holds the shared visual's name, has no line in this list: it
    // declares no TypeName of its own and serves as a base for definitions.
    types.Record<DotConfigurableBoosterData>();
    types.Record<ParamModificatorConfigurableBoosterData>();
    types.Record<WarmUpBoosterData>();
    types.Record<BoosterApplyingBoosterData>();
    // Two auras with different sizing: this one takes its radius from the wave's buffer
    // parameters, while the debuff aura below scales the player's longest base attack distance.
    types.Record<BuffApplyingBoosterData>();
    types.Record<DebuffApplyingBoosterData>();
    types.Record<OnEffectAppliedBoosterData>();
    types.Record<StunStateBoosterData>();
    types.Record<ReflectDamageBoosterData>();
    types.Record<DotHealthChangeBoosterData>();
    types.Record<HealOverTimeBoosterData>();
    types.Record<InstantDamageHealthChangeBoosterData>();
    types.Record<InstantHealthChangeBoosterData>();
    types.Record<InstantHealthChangePctBoosterData>();
    types.Record<ShieldsBoosterData>();
    types.Record<RestoreShieldsBoosterData>();
    types.Record<HealthDependentBoosterData>();
    types.Record<AfterReviveBoosterData>();
    types.Record<EnemyKilledBoosterData>();
    types.Record<MobDeathBoosterData>();
    types.Record<FreeReRollBoosterData>();
    types.Record<OnHitBoosterData>();
    // Works over time, through repeated ticks. The other world-boss definition, at the end of the
    // list, does all its work at activation.
    types.Record<IncreaseWorldBossScoreBoosterData>();
    types.Record<AfterWavePassedBoosterData>();
    types.Record<LevelUpBoosterData>();
    types.Record<WeaponBoosterData>();
    types.Record<PierceBoosterData>();
    types.Record<CriticalBoosterData>();
    types.Record<WeaponProjectileOnHitBoosterData>();
    types.Record<WeaponProjectileWithChanceBoosterData>();
    types.Record<BallisticProjectileWithChanceBoosterData>();
    types.Record<ExplosionOnHitBoosterData>();
    types.Record<SpawnBoosterApplyingAreaOnHitBoosterData>();
    // The one component here. The definition registered just above names its area template by
    // string, and that template is expected to carry this component, so the two lines belong
    // together. AreaData needs no line, since it is a plain struct visited as a field of that
    // definition.
    types.Component<BoosterApplyingAreaRadial>();
    // The effects of this definition and of EnemyDamageAreaHubBoosterData return false from Tick
    // and so leave at the next tick. The effect of MultiSpawnDamageAreaBoosterData asks for no
    // ticks and stays to listen for its event.
    types.Record<SpawnBoosterData>();
    types.Record<MultiSpawnDamageAreaBoosterData>();
    types.Record<EnemyDamageAreaHubBoosterData>();
    types.Record<HealthDependentDropBoosterData>();
    types.Record<ResourceDropBoosterData>();
    types.Record<PushbackBoosterData>();
    types.Record<AutoReviveBoosterData>();
    types.Record<OnHitWithCooldownBoosterData>();
    types.Record<OnSkillUsedBoosterData>();
    types.Record<WorldBossEarlyFinishBoosterData>();
}

}  // namespace game

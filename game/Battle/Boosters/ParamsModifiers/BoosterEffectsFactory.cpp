/*
 * Fills four tables that pair kinds of booster data with a rule and a function building the
 * matching effect: one for the player, one for allies, one for every unit and one for configurable
 * boosters. A build function works from its two arguments alone, the BoosterBuild (container,
 * caster, owner, slot, stacks and so on) and the data. Services are therefore looked up when an
 * effect is built, not when the factory is constructed. The builds for the toxic area and the buff
 * aura may return null in place of an effect.
 */
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsFactory.h"

#include <memory>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/Battle/Boosters/BoosterEffects/Abstractions/CooldownWrapperBooster.h"
#include "game/Battle/Boosters/BoosterEffects/Abstractions/IntervalBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/BoosterApplyingBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/BuffApplyingBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/DebuffApplyingBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/OnEffectAppliedBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/DotConfigurableBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/WarmUpBooster.h"
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/PushbackBooster.h"
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/ReflectDamageBooster.h"
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/StunStateBooster.h"
#include "game/Battle/Boosters/BoosterEffects/Drop/DropBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/DeathAndReviveBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/OnHitBooster.h"
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/ProgressBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/TriggeredBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/DotHealthChangeBooster.h"
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/HealOverTimeBooster.h"
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/HealthDependentBooster.h"
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/InstantHealthBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/ShieldsBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/AdditionalParamModificatorBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/BySlotParamModificatorBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/MultipliedParamModificatorBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/OverrideParameterBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/PlayerMirroringParametersBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/BallisticProjectileWithChanceBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ExplosionOnHitBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/WeaponMarkerBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/WeaponProjectileBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/Spawning/SpawnBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/WorldBoss/IncreaseWorldBossScoreBooster.h"
#include "game/Battle/Boosters/BoosterEffects/WorldBoss/WorldBossEarlyFinishBooster.h"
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
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsHolder.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/IReviveController.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Booster/Abstractions/WithCooldownBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/AdditionalParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/BySlotParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/MultipliedParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/PlayerMirroringParametersBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/ExplosionOnHitBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponMarkerBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponProjectileBoosterData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

using Rule = HeldEffectRule;

namespace {

// Without the meta's part levels every part counts as level 0.
PartsUpgradeModule& UpgradeModuleOf(engine::Container& container) {
    // Built at the first call, even if the container has a module of its own, and kept until the
    // program ends. All fallback calls share this one object through a non-const reference, so a
    // level written to it would show up in every later fallback.
    static PartsUpgradeModule levelZero;
    PartsUpgradeModule* module = container.TryResolve<PartsUpgradeModule>();
    // A null result is an expected case and selects the fallback, so the caller gets a usable
    // reference either way and needs no test of its own.
    return module ? *module : levelZero;
}

}  // namespace

// No battle state is touched here: the lambdas capture nothing, and a container reaches them only
// inside a BoosterBuild. A new kind needs its data type, effect type, rule and build lambda in the
// table of the units that carry it, plus both includes above. The argument lists differ in order
// from effect to effect, so check the constructor before copying a neighbour's.
BoosterEffectsFactory::BoosterEffectsFactory() {
    // The player's kinds, in this order.
    _playerKinds
        .Add<LevelUpBoosterData, LevelUpBooster>(Rule::FirstOfKind,
                                                 [](const BoosterBuild& b, const LevelUpBoosterData& d) {
                                                     // The only entry under Rule::FirstOfKind. Resolve is
                                                     // the lookup for a service taken for granted;
                                                     // TryResolve, used by many entries below, gives a
                                                     // pointer that is null when the container has none,
                                                     // the case UpgradeModuleOf handles.
                                                     return std::make_unique<LevelUpBooster>(
                                                         d, b.container.Resolve<IExperienceController>(),
                                                         b.locksResolver);
                                                 })
        .Add<AfterReviveBoosterData, AfterReviveBooster>(
            Rule::New,
            [](const BoosterBuild& b, const AfterReviveBoosterData& d) {
                // The applier may be missing from the container. Its pointer is handed on as it
                // comes, so the effect is built in both cases and receives null in the second.
                return std::make_unique<AfterReviveBooster>(
                    d, b.container.TryResolve<BoosterEffectsApplier>(), b.locksResolver);
            })
        .Add<FreeReRollBoosterData, FreeReRollBooster>(
            Rule::New,
            [](const BoosterBuild& b, const FreeReRollBoosterData& d) {
                return std::make_unique<FreeReRollBooster>(d, b.locksResolver);
            })
        .Add<IncreaseWorldBossScoreBoosterData, IncreaseWorldBossScoreBooster>(
            Rule::New,
            [](const BoosterBuild& b, const IncreaseWorldBossScoreBoosterData& d) {
                // The run data is taken for granted, while the level data holder is optional and
                // may arrive as null.
                return std::make_unique<IncreaseWorldBossScoreBooster>(
                    d, b.locksResolver, b.container.Resolve<BattleRunData>(),
                    b.container.TryResolve<IdleLevelDataHolder>(), b.casterSlot);
            })
        .Add<WorldBossEarlyFinishBoosterData, WorldBossEarlyFinishBooster>(
            Rule::New,
            [](const BoosterBuild& b, const WorldBossEarlyFinishBoosterData& d) {
                // Of the container lookups, just the run data uses Resolve. The publisher that
                // ends the battle, the level data holder and the windows manager can each be null
                // when the effect is built.
                return std::make_unique<WorldBossEarlyFinishBooster>(
                    d, b.locksResolver, b.container.Resolve<BattleRunData>(),
                    b.container.TryResolve<engine::IPublisher<ForceFinishBattle>>(),
                    b.container.TryResolve<IdleLevelDataHolder>(), b.container.TryResolve<UiWindowsManager>(),
                    b.casterSlot);
            })
        .Add<AfterWavePassedBoosterData, AfterWavePassedBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const AfterWavePassedBoosterData& d) {
                // The one entry of the player's table under Rule::Stack. Each build function
                // registered with that rule, here and below, passes b.stacks on, so a new stacking
                // kind has to take the count as well. The subscriber comes before the data here,
                // unlike in the other builds.
                return std::make_unique<AfterWavePassedBooster>(
                    b.container.Resolve<engine::ISubscriber<WaveFinishedEvent>>(), d, b.locksResolver,
                    b.stacks, b.casterSlot);
            })
        .Add<AutoReviveBoosterData, AutoReviveBooster>(
            Rule::New,
            [](const BoosterBuild& b, const AutoReviveBoosterData& d) {
                return std::make_unique<AutoReviveBooster>(
                    d, b.locksResolver, b.container.TryResolve<IReviveController>(), b.casterSlot);
            })
        .Add<PushbackBoosterData, PushbackBooster>(
            Rule::New, [](const BoosterBuild& b, const PushbackBoosterData& d) {
                // Part levels come through UpgradeModuleOf, so a container without a
                // PartsUpgradeModule does not stop the build: every part then counts as level 0.
                // Definitions and equipment have no such fallback. The container itself goes along
                // too, which lets the effect look up further services.
                return std::make_unique<PushbackBooster>(
                    d, b.locksResolver, b.container.Resolve<IDefinitionsProvider>(),
                    b.container.Resolve<EquipmentModule>(), UpgradeModuleOf(b.container), b.container,
                    b.casterSlot);
            });

    // The allies' kinds: the player's mirrored parameters, then the ring of damage areas.
    _allyKinds
        .Add<PlayerMirroringParametersBoosterData, PlayerMirroringParametersBooster>(
            Rule::Reactivate,
            [](const BoosterBuild& b, const PlayerMirroringParametersBoosterData& d) {
                // This takes b.owner, where the health effects below take b.caster. The two are
                // separate fields of the build and are not interchangeable.
                return std::make_unique<PlayerMirroringParametersBooster>(d, b.locksResolver, b.casterSlot,
                                                                          b.owner, b.container);
            })
        .Add<MultiSpawnDamageAreaBoosterData, MultiSpawnDamageAreaBooster>(
            Rule::Reactivate, [](const BoosterBuild& b, const MultiSpawnDamageAreaBoosterData& d) {
                // The data of this kind answers IsForSummonedAlly with true, in keeping with its
                // place in the allies' table. Both the event subscriber and the chapter pass
                // module are optional, so either pointer may be null.
                return std::make_unique<MultiSpawnDamageAreaBooster>(
                    d, b.locksResolver,
                    b.container.TryResolve<engine::ISubscriber<MultiSpawnDamageAreaEvent>>(),
                    b.container.TryResolve<ChapterPassModule>(), b.casterSlot);
            });

    // Every unit's kinds: the weapon booster, then the parameter definitions, stacked, by subtype.
    _kinds
        .Add<WeaponBoosterData, WeaponBooster>(Rule::Reactivate,
                                               [](const BoosterBuild& b, const WeaponBoosterData& d) {
                                                   return std::make_unique<WeaponBooster>(d, b.locksResolver);
                                               })
        .Add<BySlotParamModificatorBoosterData, BySlotParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const BySlotParamModificatorBoosterData& d) {
                // Each parameter data type is entered with its own effect class, and the base-like
                // ModifyingParametersBoosterData closes the chain. Since every Add is called on
                // the result of the one before, entries are added in the order written; keep a new
                // specific type ahead of that last entry.
                return std::make_unique<BySlotParamModificatorBooster>(d, b.locksResolver, b.stacks,
                                                                       b.casterSlot);
            })
        .Add<PerSlotParamModificatorBoosterData, PerSlotParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const PerSlotParamModificatorBoosterData& d) {
                // Easily confused with the BySlot entry above, but a different data type and
                // effect: this one also needs the EquipmentModule, fetched with Resolve.
                return std::make_unique<PerSlotParamModificatorBooster>(
                    d, b.locksResolver, b.stacks, b.casterSlot, b.container.Resolve<EquipmentModule>());
            })
        .Add<PerPushedEnemyParamModificatorBoosterData, PerPushedEnemyParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const PerPushedEnemyParamModificatorBoosterData& d) {
                // The only build that passes b.holder on. Its subscriber is fetched with Resolve,
                // as for the wave event, whereas the subscribers for the damage areas and for used
                // skills are optional.
                return std::make_unique<PerPushedEnemyParamModificatorBooster>(
                    d, b.locksResolver, b.stacks, b.casterSlot,
                    b.container.Resolve<engine::ISubscriber<PushbackUsedEvent>>(), b.holder);
            })
        .Add<PerUnusedEnergyParamModificatorBoosterData, PerUnusedEnergyParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const PerUnusedEnergyParamModificatorBoosterData& d) {
                // Takes the same four arguments as the plain ParamModificatorBooster below, so
                // whatever it needs to know about energy reaches it through neither the container
                // nor the holder.
                return std::make_unique<PerUnusedEnergyParamModificatorBooster>(d, b.locksResolver, b.stacks,
                                                                                b.casterSlot);
            })
        .Add<ParamModificatorBoosterData, ParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const ParamModificatorBoosterData& d) {
                return std::make_unique<ParamModificatorBooster>(d, b.locksResolver, b.stacks, b.casterSlot);
            })
        .AddExact<AdditionalParamModificatorBoosterData, AdditionalParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const AdditionalParamModificatorBoosterData& d) {
                // This entry and the next are registered with AddExact instead of Add. No caster
                // slot is passed here, while OverrideParameterBooster does receive it.
                return std::make_unique<AdditionalParamModificatorBooster>(d, b.locksResolver, b.stacks);
            })
        .AddExact<OverrideParameterBoosterData, OverrideParameterBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const OverrideParameterBoosterData& d) {
                // The entry after this one, ModifyingParametersBoosterData, comes with a rule but
                // no build function: such data is registered as stacking although no effect class
                // belongs to it.
                return std::make_unique<OverrideParameterBooster>(d, b.locksResolver, b.stacks, b.casterSlot);
            })
        .AddWithoutEffect<ModifyingParametersBoosterData>(Rule::Stack);
    // Continues the same table. Splitting the chain into several statements does not change the
    // order of the entries, so moving one of these statements moves its kinds relative to all the
    // others.
    _kinds
        .Add<PierceBoosterData, PierceBooster>(Rule::Reactivate,
                                               [](const BoosterBuild& b, const PierceBoosterData& d) {
                                                   return std::make_unique<PierceBooster>(d, b.locksResolver);
                                               })
        .Add<DotHealthChangeBoosterData, DotHealthChangeBooster>(
            Rule::Reactivate,
            [](const BoosterBuild& b, const DotHealthChangeBoosterData& d) {
                // Passing b.stacks is not confined to Rule::Stack: this kind is reactivated and
                // still gets the count, as do the hit, interval and cooldown effects further down.
                // The rule and the constructor arguments are chosen separately.
                return std::make_unique<DotHealthChangeBooster>(d, b.caster, b.stacks, b.locksResolver);
            })
        .Add<HealOverTimeBoosterData, HealOverTimeBooster>(
            Rule::Reactivate,
            [](const BoosterBuild& b, const HealOverTimeBoosterData& d) {
                return std::make_unique<HealOverTimeBooster>(d, b.locksResolver);
            })
        .Add<InstantDamageHealthChangeBoosterData, InstantDamageHealthChangeBooster>(
            Rule::New, [](const BoosterBuild& b, const InstantDamageHealthChangeBoosterData& d) {
                // The caster stands between the data and the locks resolver in the instant health
                // effects, where most other effects take the resolver second. Rule::New goes with
                // data that describes one-off damage and has no stack limit.
                return std::make_unique<InstantDamageHealthChangeBooster>(d, b.caster, b.locksResolver);
            });
    _kinds.Add<SpawnBoosterData, SpawnBooster>(
        Rule::New, [](const BoosterBuild& b, const SpawnBoosterData& d) {
            // The data holds only names of enemy and scene object templates, so the effect gets
            // the whole container to work with and not single services. Under Rule::New the entry
            // fits the data's "once per add".
            return std::make_unique<SpawnBooster>(d, b.container, b.locksResolver);
        });
    _kinds
        .Add<ShieldsBoosterData, ShieldsBooster>(Rule::OneAtATime,
                                                 [](const BoosterBuild& b, const ShieldsBoosterData& d) {
                                                     // The only entry under Rule::OneAtATime. The data
                                                     // carries the boosters to apply on a break, and the
                                                     // applier handed over with it is optional: without
                                                     // one in the container the shield is still built,
                                                     // with a null pointer.
                                                     return std::make_unique<ShieldsBooster>(
                                                         d, b.container.TryResolve<BoosterEffectsApplier>(),
                                                         b.locksResolver);
                                                 })
        .Add<RestoreShieldsBoosterData, RestoreShieldsBooster>(
            Rule::Reactivate,
            [](const BoosterBuild& b, const RestoreShieldsBoosterData& d) {
                // The refill is an effect of its own and is handed neither the shield effect nor
                // the unit here, just its data and the locks resolver.
                return std::make_unique<RestoreShieldsBooster>(d, b.locksResolver);
            })
        .Add<InstantHealthChangePctBoosterData, InstantHealthChangePctBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const InstantHealthChangePctBoosterData& d) {
                // Unlike the flat heal below, this data implements IStackableBoosterData, so it is
                // registered with Rule::Stack and gets the count. As the data describes the heal
                // per stack, the default instantCount of 0.5 at 2 stacks stands for 2 x 0.5 = 1,
                // the whole maximum health.
                return std::make_unique<InstantHealthChangePctBooster>(d, b.caster, b.locksResolver,
                                                                       b.stacks);
            })
        .Add<InstantHealthChangeBoosterData, InstantHealthChangeBooster>(
            Rule::New, [](const BoosterBuild& b, const InstantHealthChangeBoosterData& d) {
                // The flat counterpart: its data has no stack limit, so the rule is New and no
                // count is passed.
                return std::make_unique<InstantHealthChangeBooster>(d, b.caster, b.locksResolver);
            });
    _kinds.Add<OnHitBoosterData, OnHitBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const OnHitBoosterData& d) {
            // The container goes in by address here and in several builds below, while
            // SpawnBooster, EnemyKilledBooster and others take it directly. The form has to match
            // the constructor's parameter.
            return std::make_unique<OnHitBooster>(d, b.locksResolver, &b.container, b.stacks, b.casterSlot);
        });
    _kinds.Add<CriticalBoosterData, CriticalBooster>(
        Rule::SameId, [](const BoosterBuild& b, const CriticalBoosterData& d) {
            // Rule::SameId is used for this kind and for ResourceDropBooster further down.
            return std::make_unique<CriticalBooster>(d, b.locksResolver);
        });
    _kinds.Add<HealthDependentBoosterData, HealthDependentBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const HealthDependentBoosterData& d) {
            // The same ingredients as for OnHitBooster, but with the stacks ahead of the
            // container.
            return std::make_unique<HealthDependentBooster>(d, b.locksResolver, b.stacks, &b.container,
                                                            b.casterSlot);
        });
    _kinds.Add<HealthDependentDropBoosterData, HealthDependentDropBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const HealthDependentDropBoosterData& d) {
            // The drop publisher is optional. In a container without one the effect is still
            // built, with a null pointer, and the same holds for ResourceDropBooster below.
            return std::make_unique<HealthDependentDropBooster>(
                d, b.container.TryResolve<engine::IPublisher<ResourceDropEvent>>(), b.locksResolver);
        });
    _kinds.Add<EnemyKilledBoosterData, EnemyKilledBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const EnemyKilledBoosterData& d) {
            return std::make_unique<EnemyKilledBooster>(d, b.container, b.locksResolver);
        });
    _kinds.Add<ResourceDropBoosterData, ResourceDropBooster>(
        Rule::SameId, [](const BoosterBuild& b, const ResourceDropBoosterData& d) {
            return std::make_unique<ResourceDropBooster>(
                d, b.container.TryResolve<engine::IPublisher<ResourceDropEvent>>(), b.locksResolver);
        });
    _kinds.Add<MobDeathBoosterData, MobDeathBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const MobDeathBoosterData& d) {
            // Built from the same three arguments and under the same rule as EnemyKilledBooster
            // above; the data type alone decides which of the two is made.
            return std::make_unique<MobDeathBooster>(d, b.container, b.locksResolver);
        });
    // The lambda spells out its return type because its two returns differ: a unique_ptr to the
    // concrete effect and nullptr. Without it the return type could not be deduced and the code
    // would not compile.
    _kinds.Add<EnemyDamageAreaHubBoosterData, EnemyDamageAreaHubBooster>(
        Rule::New,
        [](const BoosterBuild& b, const EnemyDamageAreaHubBoosterData& d) -> std::unique_ptr<BoosterEffect> {
            // An enemy without a progression table spawns without the area.
            try {
                // The constructor can throw when it finds no progression table for b.owner.
                // Catching that here confines the failure to this one booster, so the rest of the
                // unit's spawning goes on. Only NullReferenceException is caught; any other
                // exception leaves the factory.
                return std::make_unique<EnemyDamageAreaHubBooster>(d, b.owner, b.container, b.locksResolver);
            } catch (const engine::NullReferenceException& e) {
                engine::Log::Error(std::string(e.what()) + "; " + d.Id() + " is not added");
                // Null tells the caller that there is no effect to hold, so code that uses a
                // build's result has to allow for it.
                return nullptr;
            }
        });
    _kinds.Add<BuffApplyingBoosterData, BuffApplyingBooster>(
        Rule::Reactivate,
        [](const BoosterBuild& b, const BuffApplyingBoosterData& d) -> std::unique_ptr<BoosterEffect> {
            // An enemy without a progression table spawns without the aura.
            try {
                // The same guard as for the toxic area: construction either succeeds or ends in a
                // logged error and null, and the explicit return type above is needed for the same
                // reason.
                return std::make_unique<BuffApplyingBooster>(d, b.owner, b.container, b.locksResolver);
            } catch (const engine::NullReferenceException& e) {
                // The conversion to std::string makes the + signs join text, as two character
                // pointers cannot be added. For an id "aura_1" the entry ends in "; aura_1 is not
                // added", which names the data to look at.
                engine::Log::Error(std::string(e.what()) + "; " + d.Id() + " is not added");
                return nullptr;
            }
        });
    _kinds.Add<BoosterApplyingBoosterData, BoosterApplyingBooster>(
        Rule::Stack, [](const BoosterBuild& b, const BoosterApplyingBoosterData& d) {
            // The slot comes before the stacks here; CooldownWrapperBooster and
            // OnEffectAppliedBooster take them the other way round.
            return std::make_unique<BoosterApplyingBooster>(d, b.locksResolver, b.casterSlot, b.stacks);
        });
    _kinds
        .Add<WeaponProjectileWithChanceBoosterData, WeaponProjectileWithChanceBooster>(
            Rule::Reactivate,
            [](const BoosterBuild& b, const WeaponProjectileWithChanceBoosterData& d) {
                return std::make_unique<WeaponProjectileWithChanceBooster>(d, b.locksResolver, &b.container,
                                                                           b.casterSlot);
            })
        .Add<WeaponProjectileOnHitBoosterData, WeaponProjectileOnHitBooster>(
            Rule::New,
            [](const BoosterBuild& b, const WeaponProjectileOnHitBoosterData& d) {
                // Same arguments as the chance-based projectile above, but a different rule: New
                // here, Reactivate there.
                return std::make_unique<WeaponProjectileOnHitBooster>(d, b.locksResolver, &b.container,
                                                                      b.casterSlot);
            })
        .Add<BallisticProjectileWithChanceBoosterData, BallisticProjectileWithChanceBooster>(
            Rule::Reactivate, [](const BoosterBuild& b, const BallisticProjectileWithChanceBoosterData& d) {
                // Unlike the two weapon projectile effects, this one is given no container, so it
                // can take no services from the build.
                return std::make_unique<BallisticProjectileWithChanceBooster>(d, b.locksResolver,
                                                                              b.casterSlot);
            });
    _kinds.Add<DebuffApplyingBoosterData, DebuffApplyingBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const DebuffApplyingBoosterData& d) {
            // Player and enemies are both fetched with Resolve, so this effect counts on a
            // container that has them. ExplosionOnHitBooster below treats the same
            // EnemiesContainer as optional.
            return std::make_unique<DebuffApplyingBooster>(d, b.locksResolver, b.container.Resolve<IPlayer>(),
                                                           b.container.Resolve<EnemiesContainer>(),
                                                           b.casterSlot);
        });
    _kinds.Add<IntervalBoosterData, IntervalBooster>(Rule::New, [](const BoosterBuild& b,
                                                                   const IntervalBoosterData& d) {
        return std::make_unique<IntervalBooster>(d, b.locksResolver, b.stacks, b.casterSlot, &b.container);
    });
    _kinds.Add<OnHitWithCooldownBoosterData, OnHitWithCooldownBooster>(
        Rule::New, [](const BoosterBuild& b, const OnHitWithCooldownBoosterData& d) {
            // Takes the container before stacks and slot, whereas IntervalBooster above takes it
            // last.
            return std::make_unique<OnHitWithCooldownBooster>(d, b.locksResolver, &b.container, b.stacks,
                                                              b.casterSlot);
        });
    _kinds.Add<StunStateBoosterData, StunStateBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const StunStateBoosterData& d) {
            return std::make_unique<StunStateBooster>(d, b.locksResolver, b.casterSlot);
        });
    _kinds.Add<ExplosionOnHitBoosterData, ExplosionOnHitBooster>(
        Rule::New, [](const BoosterBuild& b, const ExplosionOnHitBoosterData& d) {
            // The enemies container may be null here, and the effect is built all the same.
            return std::make_unique<ExplosionOnHitBooster>(
                d, b.locksResolver, b.container.TryResolve<EnemiesContainer>(), b.casterSlot);
        });
    _kinds.Add<OnEffectAppliedBoosterData, OnEffectAppliedBooster>(
        Rule::New, [](const BoosterBuild& b, const OnEffectAppliedBoosterData& d) {
            return std::make_unique<OnEffectAppliedBooster>(d, b.locksResolver, b.stacks, b.casterSlot);
        });
    _kinds.Add<SpawnBoosterApplyingAreaOnHitBoosterData, SpawnBoosterApplyingAreaOnHitBooster>(
        Rule::New, [](const BoosterBuild& b, const SpawnBoosterApplyingAreaOnHitBoosterData& d) {
            return std::make_unique<SpawnBoosterApplyingAreaOnHitBooster>(d, b.locksResolver, b.casterSlot);
        });
    _kinds.Add<CooldownWrapperBoosterData, CooldownWrapperBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const CooldownWrapperBoosterData& d) {
            // The wrapper gets its stacks and slot but no container, unlike
            // OnHitWithCooldownBooster, which is a separate kind with its own data and the rule
            // New.
            return std::make_unique<CooldownWrapperBooster>(d, b.locksResolver, b.stacks, b.casterSlot);
        });
    _kinds.Add<OnSkillUsedBoosterData, OnSkillUsedBooster>(
        Rule::Stack, [](const BoosterBuild& b, const OnSkillUsedBoosterData& d) {
            // Without a subscriber for used skills in the container the effect is still created,
            // with a null pointer in its place.
            return std::make_unique<OnSkillUsedBooster>(
                d, b.locksResolver, b.container.TryResolve<engine::ISubscriber<SkillUsedEvent>>(), b.stacks,
                b.casterSlot);
        });
    _kinds.Add<ReflectDamageBoosterData, ReflectDamageBooster>(
        Rule::Stack, [](const BoosterBuild& b, const ReflectDamageBoosterData& d) {
            return std::make_unique<ReflectDamageBooster>(d, b.locksResolver, b.stacks, b.casterSlot);
        });

    // The configurable kinds.
    _configurableKinds
        .Add<DotConfigurableBoosterData, DotConfigurableBooster>(
            Rule::New,
            [](const BoosterBuild& b, const DotConfigurableBoosterData& d) {
                // The kinds of this last table are all registered with Rule::New, and none of them
                // is passed b.stacks. The slot precedes the caster here, while
                // DotHealthChangeBooster takes the caster and no slot.
                return std::make_unique<DotConfigurableBooster>(d, b.locksResolver, b.casterSlot, b.caster);
            })
        .Add<WarmUpBoosterData, WarmUpBooster>(Rule::New,
                                               [](const BoosterBuild& b, const WarmUpBoosterData& d) {
                                                   // The only build that passes b.stackLimit, and it
                                                   // does so in place of b.stacks. WeaponTransform is
                                                   // evaluated at this point, from the owner and slot
                                                   // of this build, so the effect receives the
                                                   // transform found at its creation.
                                                   return std::make_unique<WarmUpBooster>(
                                                       d, b.locksResolver, b.casterSlot, b.stackLimit,
                                                       WarmUpBooster::WeaponTransform(b.owner, b.casterSlot));
                                               })
        .Add<ParamModificatorConfigurableBoosterData, ParamModificatorConfigurableBooster>(
            Rule::New, [](const BoosterBuild& b, const ParamModificatorConfigurableBoosterData& d) {
                return std::make_unique<ParamModificatorConfigurableBooster>(d, b.locksResolver,
                                                                             b.casterSlot);
            });
}

}  // namespace game

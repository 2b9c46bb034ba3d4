/*
 * Fills three tables that pair a booster definition type with a holding rule and a maker of its
 * runtime effect: one for allies, one for every unit and one for the configurable kinds. The
 * constructor does all the registration. A maker runs later, when an effect is built, and receives
 * the definition with a BoosterBuild that carries the stacks, caster slot, owner and services.
 * Makers capture nothing, so whatever an effect needs must come through those two arguments.
 */
#include "game/Units/ParamsModifiers/BoosterEffectsFactory.h"

#include <memory>

#include "engine/di/Container.h"
#include "game/Data/Booster/Abstractions/WithCooldownBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/AdditionalParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/BySlotParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/MultipliedParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/PlayerMirroringParametersBoosterData.h"
#include "game/LocationObjects/Booster/BoosterEffects/Abstractions/CooldownWrapperBooster.h"
#include "game/LocationObjects/Booster/BoosterEffects/Abstractions/IntervalBooster.h"
#include "game/LocationObjects/Booster/BoosterEffects/ConfigurableBoosters/DotConfigurableBooster.h"
#include "game/LocationObjects/Booster/BoosterEffects/ConfigurableBoosters/WarmUpBooster.h"
#include "game/LocationObjects/Booster/BoosterEffects/ModifyingParametersBoosters/AdditionalParamModificatorBooster.h"
#include "game/LocationObjects/Booster/BoosterEffects/ModifyingParametersBoosters/BySlotParamModificatorBooster.h"
#include "game/LocationObjects/Booster/BoosterEffects/ModifyingParametersBoosters/MultipliedParamModificatorBooster.h"
#include "game/LocationObjects/Booster/BoosterEffects/ModifyingParametersBoosters/OverrideParameterBooster.h"
#include "game/LocationObjects/Booster/BoosterEffects/ModifyingParametersBoosters/PlayerMirroringParametersBooster.h"
#include "game/Meta/EquipmentSystem/EquipmentModule.h"
#include "game/Units/ParamsModifiers/BoosterEffectsHolder.h"
#include "game/Units/Players/Events/PlayerEvents.h"

namespace game {

using Rule = HeldEffectRule;

// A new kind needs its definition type, effect type, rule and maker, put at its place in the
// order; the notes between the entries mark the places of further kinds. Among the parameter
// definitions the more specific ones stand ahead of ParamModificatorBoosterData, and
// ModifyingParametersBoosterData closes the group. That last entry has a stacking rule but no
// maker, so it contributes a rule and no effect.
BoosterEffectsFactory::BoosterEffectsFactory() {
    // The player's kinds, in this order: LevelUpBoosterData, AfterReviveBoosterData, FreeReRollBoosterData,
    // IncreaseWorldBossScoreBoosterData, WorldBossEarlyFinishBoosterData, AfterWavePassedBoosterData,
    // AutoReviveBoosterData, PushbackBoosterData join here with their families.

    // The allies' kinds: the player's mirrored parameters, then MultiSpawnDamageAreaBoosterData.
    _allyKinds.Add<PlayerMirroringParametersBoosterData, PlayerMirroringParametersBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const PlayerMirroringParametersBoosterData& d) {
            // No stack count is passed, so the effect is constructed the same way whether the
            // build asked for 1 stack or 5. It gets the owner and the container instead.
            return std::make_unique<PlayerMirroringParametersBooster>(d, b.locksResolver, b.casterSlot,
                                                                      b.owner, b.container);
        });

    // Every unit's kinds. WeaponBoosterData (Reactivate) joins first; then the parameter definitions,
    // stacked, by subtype.
    _kinds
        .Add<BySlotParamModificatorBoosterData, BySlotParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const BySlotParamModificatorBoosterData& d) {
                // b.stacks is the count the effect is constructed with: a build for 3 stacks
                // passes 3 here.
                return std::make_unique<BySlotParamModificatorBooster>(d, b.locksResolver, b.stacks,
                                                                       b.casterSlot);
            })
        .Add<PerSlotParamModificatorBoosterData, PerSlotParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const PerSlotParamModificatorBoosterData& d) {
                // The equipment module is resolved when the effect is built, not when the factory
                // is constructed, so the factory may exist first. This table serves every unit, so
                // the build's container must be able to supply the module whoever the owner is.
                return std::make_unique<PerSlotParamModificatorBooster>(
                    d, b.locksResolver, b.stacks, b.casterSlot, b.container.Resolve<EquipmentModule>());
            })
        .Add<PerPushedEnemyParamModificatorBoosterData, PerPushedEnemyParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const PerPushedEnemyParamModificatorBoosterData& d) {
                // Needs two things the other stacked kinds do without: the subscriber for
                // PushbackUsedEvent and the holder the build belongs to. The subscriber is looked
                // up at build time, like the equipment module above.
                return std::make_unique<PerPushedEnemyParamModificatorBooster>(
                    d, b.locksResolver, b.stacks, b.casterSlot,
                    b.container.Resolve<engine::ISubscriber<PushbackUsedEvent>>(), b.holder);
            })
        .Add<PerUnusedEnergyParamModificatorBoosterData, PerUnusedEnergyParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const PerUnusedEnergyParamModificatorBoosterData& d) {
                // Takes the same arguments as the by-slot kind, so the difference in behaviour
                // lies in the effect class and its definition, not in the wiring.
                return std::make_unique<PerUnusedEnergyParamModificatorBooster>(d, b.locksResolver, b.stacks,
                                                                                b.casterSlot);
            })
        .Add<ParamModificatorBoosterData, ParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const ParamModificatorBoosterData& d) {
                // The general parameter kind, which is why the special ones are registered before
                // it.
                return std::make_unique<ParamModificatorBooster>(d, b.locksResolver, b.stacks, b.casterSlot);
            })
        .AddExact<AdditionalParamModificatorBoosterData, AdditionalParamModificatorBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const AdditionalParamModificatorBoosterData& d) {
                // The caster slot is left out here, unlike in the neighbouring makers, so the
                // constructor is not told which equipment slot the effect came from.
                return std::make_unique<AdditionalParamModificatorBooster>(d, b.locksResolver, b.stacks);
            })
        .AddExact<OverrideParameterBoosterData, OverrideParameterBooster>(
            Rule::Stack,
            [](const BoosterBuild& b, const OverrideParameterBoosterData& d) {
                // Shares the AddExact form with the entry above but does receive the caster slot;
                // the two constructors are not interchangeable.
                return std::make_unique<OverrideParameterBooster>(d, b.locksResolver, b.stacks, b.casterSlot);
            })
        .AddWithoutEffect<ModifyingParametersBoosterData>(Rule::Stack);
    // In their places between: PierceBoosterData, DotHealthChangeBoosterData, HealOverTimeBoosterData,
    // InstantDamageHealthChangeBoosterData, SpawnBoosterData, ShieldsBoosterData (OneAtATime),
    // RestoreShieldsBoosterData, InstantHealthChangePctBoosterData, InstantHealthChangeBoosterData,
    // OnHitBoosterData, CriticalBoosterData (SameId), HealthDependentBoosterData,
    // HealthDependentDropBoosterData, EnemyKilledBoosterData, ResourceDropBoosterData,
    // MobDeathBoosterData, EnemyDamageAreaHubBoosterData, BuffApplyingBoosterData,
    // BoosterApplyingBoosterData, WeaponProjectileWithChanceBoosterData, WeaponProjectileOnHitBoosterData,
    // BallisticProjectileWithChanceBoosterData, DebuffApplyingBoosterData.
    _kinds.Add<IntervalBoosterData, IntervalBooster>(Rule::New, [](const BoosterBuild& b,
                                                                   const IntervalBoosterData& d) {
        // The container goes in by address rather than as a service resolved here, so this maker
        // does not show what the effect will look up.
        return std::make_unique<IntervalBooster>(d, b.locksResolver, b.stacks, b.casterSlot, &b.container);
    });
    // OnHitWithCooldownBoosterData, StunStateBoosterData, ExplosionOnHitBoosterData,
    // OnEffectAppliedBoosterData, SpawnBoosterApplyingAreaOnHitBoosterData.
    _kinds.Add<CooldownWrapperBoosterData, CooldownWrapperBooster>(
        Rule::Reactivate, [](const BoosterBuild& b, const CooldownWrapperBoosterData& d) {
            // Held under Reactivate like the mirroring kind, yet it does take a stack count. The
            // rule alone therefore does not tell which arguments a maker has to pass.
            return std::make_unique<CooldownWrapperBooster>(d, b.locksResolver, b.stacks, b.casterSlot);
        });
    // OnSkillUsedBoosterData, ReflectDamageBoosterData.

    // The configurable kinds.
    _configurableKinds
        .Add<DotConfigurableBoosterData, DotConfigurableBooster>(
            Rule::New,
            [](const BoosterBuild& b, const DotConfigurableBoosterData& d) {
                // Receives the caster, which no other maker here passes on, and no stack count.
                return std::make_unique<DotConfigurableBooster>(d, b.locksResolver, b.casterSlot, b.caster);
            })
        .Add<WarmUpBoosterData, WarmUpBooster>(Rule::New,
                                               [](const BoosterBuild& b, const WarmUpBoosterData& d) {
                                                   // Passes the stack limit, not the current count: a
                                                   // build with 2 stacks and a limit of 10 hands over
                                                   // the 10. The weapon transform is looked up once,
                                                   // from the owner and the caster slot, while the
                                                   // effect is being built, so the owner must be valid
                                                   // at that moment.
                                                   return std::make_unique<WarmUpBooster>(
                                                       d, b.locksResolver, b.casterSlot, b.stackLimit,
                                                       WarmUpBooster::WeaponTransform(b.owner, b.casterSlot));
                                               })
        .Add<ParamModificatorConfigurableBoosterData, ParamModificatorConfigurableBooster>(
            Rule::New, [](const BoosterBuild& b, const ParamModificatorConfigurableBoosterData& d) {
                // Neither a count nor a limit is passed, unlike for ParamModificatorBooster above,
                // so a requested stack count does not reach this constructor.
                return std::make_unique<ParamModificatorConfigurableBooster>(d, b.locksResolver,
                                                                             b.casterSlot);
            });
}

}  // namespace game

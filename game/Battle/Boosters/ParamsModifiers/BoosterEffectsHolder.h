#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterKindTable.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Data/Booster/ModifyingParameters/ModificatorType.h"

namespace engine {
class Container;
}

namespace game {

class AdditionalParamModificatorBooster;
class BoosterEffectsFactory;
class OverrideParameterBooster;
class ParamModificatorBooster;

// The booster effects of one unit, oldest first: it builds them from their definitions (the kind table of
// BoosterEffectsFactory), decides whether an added definition reactivates, stacks or runs beside a held
// effect, ticks them, removes them, and folds their modifiers for the unit's parameters.
//
// Every removal stops an effect at most once, then takes it out of the list by identity and reports it;
// an effect removed while the holder is at work (inside a tick, an activation, a stop) stays alive until
// that work is over, so effects that remove others, or the owner's death clearing the holder, never
// touch freed or shifted entries. Main thread only.
class BoosterEffectsHolder : public IParamsModifier, public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<engine::Container&>;

    // Resolves the unlock evaluator and the kind table from `container`, its first scope.
    explicit BoosterEffectsHolder(engine::Container& container);
    ~BoosterEffectsHolder() override;
    BoosterEffectsHolder(const BoosterEffectsHolder&) = delete;
    BoosterEffectsHolder& operator=(const BoosterEffectsHolder&) = delete;

    // The owner; null until bound (and once its scene object is gone).
    Unit* GetUnit() const { return _unit.Get(); }
    engine::Container& Container() const { return *_container; }
    const BoosterEffectList& Effects() const override { return _effects; }

    // Binds the holder to a (new) owner and scope; every effect is told, in order.
    virtual void ResetOwner(Unit* unit, engine::Container& container);
    // The effect that now carries the definition (new or held), or null. A missing definition logs an
    // error and gives null; a definition of no kind throws ArgumentOutOfRangeException naming its type.
    virtual BoosterEffect* AddEffect(const BoosterEffectData* definition, IParamsModifier* caster,
                                     float stacks, EquipType casterSlot);
    // The stack-timed add for configurable definitions; any other definition takes the first form.
    virtual BoosterEffect* AddEffect(const BoosterEffectData* definition, IParamsModifier* caster,
                                     float stacks, float stackLimit, float stackDuration,
                                     EquipType casterSlot);
    // Removing what is not held does nothing.
    void Remove(BoosterEffect* effect);
    void Remove(const BoosterEffectData* definition);
    void Remove(EquipType sourceSlot);
    // Every effect that came from equipment.
    void RemoveEffectsWithSource();
    // Takes stacks from the effect of that definition and slot: all of them remove it; fewer only report
    // its parameter type.
    void RemoveStacks(const BoosterEffectData* definition, float stacks, EquipType sourceSlot);
    // Stops, removes and reports every effect.
    void Clear();
    // Back to the state of a new holder for the same owner and scope, for the owner's next life: every
    // effect removed as Clear removes it, no handler on OnParamAffected, the order of addition begun
    // anew. Its storage serves on, so that a warm holder allocates nothing.
    virtual void Restart();
    void Dispose() override;
    // Ticks every effect, the newest first; an effect added meanwhile ticks from the next frame.
    virtual void Tick(float deltaTime);
    // Reports every effect as added again, so the owner's visuals are rebuilt.
    void ResetVisualEffects();
    bool HasEffectsThatModify(ParamType type) const;
    // Whether this is a unit kind's own holder (the player's, an enemy's or an ally's), whose hit-spawned
    // projectiles take its modifiers; a bare holder is not.
    virtual bool IsUnitKindHolder() const { return false; }
    void InvokeOnParamAffected(ParamType type) { _onParamAffected.Invoke(type); }
    EffectsOfType<AdditionalParamModificatorBooster> AdditionalEffects() const {
        return EffectsOfType<AdditionalParamModificatorBooster>(_effects);
    }

    // IParamsModifier.
    Event<ParamType>& OnParamAffected() override { return _onParamAffected; }
    // While a pierce effect for the weapon's tags is held.
    bool PierceEnabled(const BaseWeaponCharacteristics* weapon, EquipType source) override;
    EffectsOfType<WeaponBooster> WeaponBoosters() const override {
        return EffectsOfType<WeaponBooster>(_effects);
    }
    void ProcessHeldWeaponBoosters(const BaseWeaponCharacteristics* weapon, BoosterEffectsApplier& applier,
                                   const engine::Vector3& position, Unit* target, bool isMain,
                                   bool isCritical, engine::RandomGenerator& random) const override;
    void ProcessBoosterTriggeredOnBulletHit(
        Unit& owner, const BaseWeaponCharacteristics* weapon, EquipType slot, IWeaponBullet& bullet,
        const engine::Vector3& targetPosition, float damage, bool isCritical, bool isMain, Unit* target,
        const std::optional<engine::Ray>& ray, const BulletDamageCheck* hitCheck,
        const WeaponParameters& weaponParameters, float critMultiplier) const override;
    EffectsOfType<CriticalBooster> CriticalBoosters() const override {
        return EffectsOfType<CriticalBooster>(_effects);
    }
    float GetAbsModifier(ParamType type, const WeaponTagSet& weaponTags, EquipType sourceSlot,
                         WeaponType weaponType) override;
    float GetPctStackModifier(ParamType type, const WeaponTagSet& weaponTags, EquipType sourceSlot,
                              WeaponType weaponType) override;
    void ProcessPct(ParamType type, const WeaponTagSet& weaponTags, EquipType sourceSlot, float& value,
                    WeaponType weaponType) override;
    void ProcessInversePlus(ParamType type, const WeaponTagSet& weaponTags, EquipType sourceSlot,
                            float& value, WeaponType weaponType) override;
    void ProcessParam(ParamType type, float& value, bool isMain, const BaseWeaponCharacteristics* weapon,
                      EquipType source) override;
    void ProcessAdditionalEffects(ParamType type, float& value, EquipType slot,
                                  const BaseWeaponCharacteristics* weapon) override;
    bool ProcessOverrideParameterBoosters(ParamType type, float& value, EquipType slot,
                                          const BaseWeaponCharacteristics* weapon) override;
    bool ProcessOverrideParameterBoosters(ParamType type, bool& value, EquipType slot,
                                          const BaseWeaponCharacteristics* weapon) override;
    bool ProcessOverrideParameterBoosters(ParamType type, ProjectileRicochetType& value, EquipType slot,
                                          const BaseWeaponCharacteristics* weapon) override;
    bool ProcessOverrideParameterBoosters(ParamType type, RangeWeaponAttackType& value, EquipType slot,
                                          const BaseWeaponCharacteristics* weapon) override;
    void ProcessParamForEntityWithModifiableParams(const IEntityWithModifiableParameters* entity,
                                                   ParamType type, float& value, EquipType slot) override;

    // The shared empty tag set of values without a weapon.
    static const WeaponTagSet& EmptyTags();

protected:
    // What the shared test of the folding is given besides the parameter and the kind.
    struct FoldTarget {
        const WeaponTagSet* weaponTags;
        EquipType slot;
        WeaponType weaponType;
        std::string_view enemyTag;
        // Definitions left out; null for none.
        const std::vector<const BoosterEffectData*>* excluded;
    };

    // The rows of `table` for `definition`, when one takes it; null when none does.
    BoosterEffect* AddByTable(const BoosterKindTable& table, const BoosterEffectData& definition,
                              IParamsModifier* caster, float stacks, EquipType casterSlot, bool& handled);
    // Appends `effect`, activates it and reports it; null when it left the holder meanwhile.
    BoosterEffect* AppendAndActivate(std::unique_ptr<BoosterEffect> effect, float stacks);
    // Called for every built effect before it is appended.
    virtual void OnBuilt(BoosterEffect& effect) { (void)effect; }
    virtual void OnAdd(BoosterEffect& effect, float stacks, bool reactivated);
    virtual void OnRemove(BoosterEffect& effect);
    // The four stages over the held parameter effects.
    void FoldStages(ParamType type, float& value, const FoldTarget& target) const;
    BoosterEffectsFactory& Factory() const { return _factory; }
    ILocksResolver& LocksResolver() const { return _locksResolver; }
    // The owner's name, for logs.
    std::string OwnerName() const;

private:
    struct ParamEntry {
        ParamModificatorBooster* effect;
        ParamType type;
        ModificatorType kind;
    };
    struct AdditionalEntry {
        AdditionalParamModificatorBooster* effect;
        ParamType type;
        ModificatorType kind;
    };
    // Keeps removed effects alive while the holder is at work, and frees them when it is done.
    class WorkScope {
    public:
        explicit WorkScope(BoosterEffectsHolder& holder) : _holder(holder) { ++_holder._work; }
        ~WorkScope();
        WorkScope(const WorkScope&) = delete;
        WorkScope& operator=(const WorkScope&) = delete;

    private:
        BoosterEffectsHolder& _holder;
    };

    BoosterEffect* ApplyHeldRule(const BoosterKind& kind, const BoosterEffectData& definition, float stacks,
                                 EquipType casterSlot, bool& found);
    // Stops the effect once, takes it out and reports it.
    void RemoveHeld(BoosterEffect& effect);
    // RemoveHeld on every effect held at the call that `match` takes, oldest first.
    template <class Match>
    void RemoveHeldWhere(Match match);
    void Detach(BoosterEffect& effect);
    void Index(BoosterEffect& effect);
    void Unindex(const BoosterEffect& effect);
    bool Applies(const ParamEntry& entry, ParamType type, ModificatorType kind, const FoldTarget& target,
                 const IEntityWithModifiableParameters* entity) const;
    template <class T>
    bool Override(ParamType type, T& value, EquipType slot, const BaseWeaponCharacteristics* weapon);

    // What every frame's tick reads comes first, next to the object's start: a battle ticks hundreds of
    // holders a frame, and each line of one that the tick touches is a likely cache miss.
    BoosterEffectList _effects;
    engine::Ref<Unit> _unit;
    int _work = 0;
    // How many held effects need their tick; none, and the tick has nothing to do.
    int _ticked = 0;
    std::vector<std::unique_ptr<BoosterEffect>> _retired;
    std::vector<ParamEntry> _paramEffects;
    std::vector<AdditionalEntry> _additionalEffects;
    std::vector<OverrideParameterBooster*> _overrideEffects;
    engine::Container* _container;
    ILocksResolver& _locksResolver;
    BoosterEffectsFactory& _factory;
    Event<ParamType> _onParamAffected;
    std::uint64_t _nextSequence = 1;
};

}  // namespace game

/*
 * Keeps the booster effects acting on one unit and folds their modifiers into parameter values. An
 * add looks its definition up in a kind table, lets the kind's rule reuse a held effect, and
 * otherwise builds, indexes and activates a new one. Held effects stay in order of addition, with
 * side lists of the parameter effects for the folding methods to read. Activating, ticking or
 * stopping an effect may call back into the holder and change the list, so a removed effect is
 * first retired and is freed when the outermost WorkScope ends. Adding, reactivating or removing a
 * parameter effect announces its parameter.
 */
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsHolder.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/WeaponMarkerBoosters.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/AdditionalParamModificatorBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/OverrideParameterBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/ConfigurableBoosterData.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsFactory.h"
#include "game/Battle/Boosters/ParamsModifiers/ParamFolding.h"
#include "game/Battle/Boosters/ParamsModifiers/WeaponHitBoosters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {
namespace {

// The typeid of a reference gives the dynamic type, so the message names the concrete definition
// class that has no entry in the table.
[[noreturn]] void ThrowUnknownKind(const BoosterEffectData& definition) {
    const std::string type = LocalizationExtensions::ShortTypeName(typeid(definition));
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter '" + type + "')");
}

// Definitions are compared by address, so an equal copy of an excluded definition still counts. A
// null list excludes nothing.
bool IsExcluded(const BoosterEffectData& definition, const std::vector<const BoosterEffectData*>* excluded) {
    return excluded && std::find(excluded->begin(), excluded->end(), &definition) != excluded->end();
}

}  // namespace

// Scopes nest when a callback enters the holder again, and just the outermost one frees the
// retired effects. Until then references further up the call stack stay valid, and the _held flag
// of a removed effect can still be read.
BoosterEffectsHolder::WorkScope::~WorkScope() {
    if (--_holder._work == 0) _holder._retired.clear();
}

// The locks resolver and the factory are resolved once, here. ResetOwner later replaces the
// container but not these two.
BoosterEffectsHolder::BoosterEffectsHolder(engine::Container& container)
    : _container(&container),
      _locksResolver(container.Resolve<ILocksResolver>()),
      _factory(container.Resolve<BoosterEffectsFactory>()) {}

// Destruction does not call Stop on the effects still held; Clear or Dispose does that and must
// run before it where the stop matters.
BoosterEffectsHolder::~BoosterEffectsHolder() = default;

// One shared set that lives until the program ends, so a FoldTarget can keep its address when
// there is no weapon.
const WeaponTagSet& BoosterEffectsHolder::EmptyTags() {
    static const WeaponTagSet empty;
    return empty;
}

// The unit may be gone or not yet set, so log messages need a text for that case too.
std::string BoosterEffectsHolder::OwnerName() const {
    Unit* unit = _unit.Get();
    return unit ? unit->Name() : std::string("(no owner)");
}

// Moves the held effects to another unit and container without stopping or reactivating them; each
// is told through OnScopeChanged. Both members are set first, so that an effect calling back
// already finds the new owner.
void BoosterEffectsHolder::ResetOwner(Unit* unit, engine::Container& container) {
    WorkScope work(*this);
    _unit = unit;
    _container = &container;
    // The loop goes by index because a callback may append to the list, which would invalidate
    // iterators. An effect appended meanwhile is visited as well.
    for (std::size_t i = 0; i < _effects.size(); ++i) _effects[i]->OnScopeChanged(unit, container);
}

// Null means that no effect was added or reused: a null definition, a kind that does not build, or
// an effect that was removed while being added. A definition without a kind in the table is a
// setup error and throws instead.
BoosterEffect* BoosterEffectsHolder::AddEffect(const BoosterEffectData* definition, IParamsModifier* caster,
                                               float stacks, EquipType casterSlot) {
    if (!definition) {
        engine::Log::Error("Try to add null effect for " + OwnerName());
        return nullptr;
    }
    // A null effect alone cannot tell an unknown kind from a known one that added nothing, hence
    // the separate flag.
    bool handled = false;
    BoosterEffect* effect = AddByTable(_factory.Kinds(), *definition, caster, stacks, casterSlot, handled);
    if (!handled) ThrowUnknownKind(*definition);
    return effect;
}

// Adds stacks with a limit and a duration. One definition is held once per caster slot: a second
// add from the same slot puts its stacks on the held effect, while an add from another slot builds
// its own.
BoosterEffect* BoosterEffectsHolder::AddEffect(const BoosterEffectData* definition, IParamsModifier* caster,
                                               float stacks, float stackLimit, float stackDuration,
                                               EquipType casterSlot) {
    // The cast of a null definition is null too, so that case also goes to the other overload,
    // which logs it. For definitions that are not configurable the limit and the duration have no
    // effect.
    if (!dynamic_cast<const ConfigurableBoosterData*>(definition))
        return AddEffect(definition, caster, stacks, casterSlot);
    WorkScope work(*this);
    for (const auto& held : _effects) {
        auto* configurable = dynamic_cast<IConfigurableBooster*>(held.get());
        if (configurable && &held->Data() == definition && held->SourceSlot() == casterSlot) {
            // The held effect just receives the stacks: it is not reactivated, and OnAdd is not
            // called for it.
            configurable->AddStacks(stackLimit, stacks, stackDuration);
            return held.get();
        }
    }
    const BoosterKind* kind = _factory.ConfigurableKinds().Find(*definition);
    if (!kind || !kind->build) ThrowUnknownKind(*definition);
    std::unique_ptr<BoosterEffect> built = kind->build(
        BoosterBuild{*this, *_container, _locksResolver, _unit.Get(), caster, stacks, casterSlot, stackLimit},
        *definition);
    // The hook sees the effect before it has a sequence number, is in the list or has been
    // activated.
    OnBuilt(*built);
    BoosterEffect* effect = AppendAndActivate(std::move(built), stacks);
    // The stacks come after activation, so a new effect and a held one receive them through the
    // same call. If activation removed the effect, the pointer is null and the cast gives null.
    if (auto* configurable = dynamic_cast<IConfigurableBooster*>(effect))
        configurable->AddStacks(stackLimit, stacks, stackDuration);
    // AddStacks may itself have led to the removal. The work scope above keeps the object alive,
    // which is what makes reading _held valid here.
    return effect && effect->_held ? effect : nullptr;
}

// Sets handled as soon as the table knows the definition, even if nothing gets added. The caller
// can then try another table or throw only for a kind that is really unknown.
BoosterEffect* BoosterEffectsHolder::AddByTable(const BoosterKindTable& table,
                                                const BoosterEffectData& definition, IParamsModifier* caster,
                                                float stacks, EquipType casterSlot, bool& handled) {
    const BoosterKind* kind = table.Find(definition);
    handled = kind != nullptr;
    if (!kind) return nullptr;
    WorkScope work(*this);
    bool found = false;
    BoosterEffect* held = ApplyHeldRule(*kind, definition, stacks, casterSlot, found);
    // A found effect ends the add even when the result is null: one that its reactivation removed
    // must not be replaced by a fresh build in the same call.
    if (found) return held;
    // A kind without a build function can still act on a held effect through its rule, but it adds
    // nothing new.
    if (!kind->build) return nullptr;
    std::unique_ptr<BoosterEffect> built =
        kind->build(BoosterBuild{*this, *_container, _locksResolver, _unit.Get(), caster, stacks, casterSlot},
                    definition);
    // A kind may refuse to build for this unit (it logged why).
    if (!built) return nullptr;
    OnBuilt(*built);
    return AppendAndActivate(std::move(built), stacks);
}

// Looks for the first held effect, in order of addition, that the kind's rule lets stand in for a
// new one. The out flag found says whether there was one; the result is null if that effect did
// not survive its reactivation.
BoosterEffect* BoosterEffectsHolder::ApplyHeldRule(const BoosterKind& kind,
                                                   const BoosterEffectData& definition, float stacks,
                                                   EquipType casterSlot, bool& found) {
    BoosterEffect* held = nullptr;
    // The cheap tests first: the kind test is a cast and the id test a string comparison.
    const auto sameId = [&definition](const BoosterEffect& effect) {
        // The same address settles it without comparing the id strings; separate definitions with
        // equal ids match too.
        return &effect.Data() == &definition || effect.Data().Id() == definition.Id();
    };
    for (const auto& effect : _effects) {
        const bool sameSlot = effect->SourceSlot() == casterSlot;
        bool match = false;
        switch (kind.rule) {
            // The slot is part of the match, so the same booster from two slots is held twice.
            case HeldEffectRule::Reactivate:
                match = sameSlot && sameId(*effect) && kind.isEffect(*effect);
                break;
            // Needs the very same definition object, not just an equal id, as well as the same
            // slot.
            case HeldEffectRule::Stack:
                match = &effect->Data() == &definition && sameSlot;
                break;
            // Ignores the slot: the same id from a second slot reactivates the effect of the
            // first.
            case HeldEffectRule::SameId:
                match = sameId(*effect) && kind.isEffect(*effect);
                break;
            // Both rules match any effect of the kind. They differ below: with another id,
            // OneAtATime keeps the held effect as it is, while FirstOfKind reactivates it.
            case HeldEffectRule::OneAtATime:
            case HeldEffectRule::FirstOfKind:
                match = kind.isEffect(*effect);
                break;
            // Matches nothing, so each add builds another effect.
            case HeldEffectRule::New:
                break;
        }
        if (match) {
            held = effect.get();
            break;
        }
    }
    found = held != nullptr;
    if (!held) return nullptr;
    Unit* owner = _unit.Get();
    if (kind.rule == HeldEffectRule::Stack) {
        // The held effect carries this very definition.
        if (held->_dontReactivate) return held;
        // Reactivation comes before the stack change and may remove the effect, so _held is tested
        // again before the count is touched. With 2 stacks held and 3 added, ChangeStackCount
        // receives 3, the difference and not the total.
        held->Reactivate(owner, false);
        if (held->_asStackable && held->_held) held->_asStackable->ChangeStackCount(stacks);
    } else if (kind.rule == HeldEffectRule::OneAtATime && held->Data().Id() != definition.Id()) {
        // The new definition is dropped: the held effect is neither reactivated nor announced, and
        // the caller gets it as the result.
        return held;
    } else {
        held->Reactivate(owner, false);
    }
    // An effect its own reactivation removed is not reported as added again.
    if (!held->_held) return nullptr;
    OnAdd(*held, stacks, true);
    return held->_held ? held : nullptr;
}

// Numbers grow with each append and removals keep the order, so _effects is sorted by _sequence.
// Tick and RemoveHeldWhere rely on that numbering to tell older effects from ones added meanwhile.
BoosterEffect* BoosterEffectsHolder::AppendAndActivate(std::unique_ptr<BoosterEffect> effect, float stacks) {
    WorkScope work(*this);
    BoosterEffect* added = effect.get();
    added->_sequence = _nextSequence++;
    added->_held = true;
    _effects.push_back(std::move(effect));
    // Room to retire everything held, so that removing it (a death clears the holder) never allocates.
    if (_retired.capacity() < _effects.capacity()) _retired.reserve(_effects.capacity());
    // Indexing precedes activation, so parameters read during Activate already include this
    // effect, and a removal from within it finds entries to take out.
    Index(*added);
    added->Activate(_unit.Get());
    // An effect removed during its own activation (its unit died of it) is not reported as added.
    if (!added->_held) return nullptr;
    OnAdd(*added, stacks, false);
    return added->_held ? added : nullptr;
}

// Does the casts once and keeps the results, so ticks and folds need none. The parameter type,
// modification type and need to tick are read here only; an effect that changed them while held
// would go unnoticed.
void BoosterEffectsHolder::Index(BoosterEffect& effect) {
    effect._asParameters = dynamic_cast<const IModifyParametersBooster*>(&effect);
    effect._asStackable = dynamic_cast<IStackableBooster*>(&effect);
    const auto* parameterData = dynamic_cast<const ModifyingParametersBoosterData*>(&effect.Data());
    effect._dontReactivate = parameterData && parameterData->dontReactivate;
    effect._needsTick = effect.NeedsTick();
    if (effect._needsTick) ++_ticked;
    // The branches exclude each other, so an effect enters at most one side list and its modifier
    // is not folded twice.
    if (auto* parameter = dynamic_cast<ParamModificatorBooster*>(&effect)) {
        _paramEffects.push_back({parameter, parameter->ParameterType(), parameter->ModificationType()});
    } else if (auto* additional = dynamic_cast<AdditionalParamModificatorBooster*>(&effect)) {
        _additionalEffects.push_back(
            {additional, additional->ParameterType(), additional->ModificationType()});
    } else if (auto* override = dynamic_cast<OverrideParameterBooster*>(&effect)) {
        _overrideEffects.push_back(override);
    }
}

// Uses the cached _needsTick rather than asking again, so that _ticked drops by exactly what Index
// added. The erasures keep the remaining order, on which the choice of override depends.
void BoosterEffectsHolder::Unindex(const BoosterEffect& effect) {
    if (effect._needsTick) --_ticked;
    std::erase_if(_paramEffects, [&effect](const ParamEntry& e) { return e.effect == &effect; });
    std::erase_if(_additionalEffects, [&effect](const AdditionalEntry& e) { return e.effect == &effect; });
    std::erase_if(_overrideEffects, [&effect](const OverrideParameterBooster* e) { return e == &effect; });
}

// Takes the effect out of the list and the index but keeps the object alive in _retired. It must
// run inside a WorkScope, as in RemoveHeld, since the end of the outermost scope is what frees it.
void BoosterEffectsHolder::Detach(BoosterEffect& effect) {
    const auto found = std::find_if(_effects.begin(), _effects.end(),
                                    [&effect](const auto& held) { return held.get() == &effect; });
    if (found == _effects.end()) return;
    _retired.push_back(std::move(*found));
    _effects.erase(found);
    Unindex(effect);
    effect._held = false;
}

// The effect is stopped while still held and indexed, then detached, then announced. Announcing
// last means that a listener recomputing the parameter no longer counts it.
void BoosterEffectsHolder::RemoveHeld(BoosterEffect& effect) {
    WorkScope work(*this);
    if (!effect._stopped) {
        // Set before the call, so that a Stop which leads back here does not stop the effect
        // twice. The inner call then detaches and announces it, and the outer one ends at the
        // _held test.
        effect._stopped = true;
        effect.Stop(_unit.Get());
    }
    // Its own stop may have removed it already.
    if (!effect._held) return;
    Detach(effect);
    OnRemove(effect);
}

// The pointer is only compared with the held ones until it is found, so null or an effect of
// another holder is ignored.
void BoosterEffectsHolder::Remove(BoosterEffect* effect) {
    if (!effect) return;
    const bool ours = std::any_of(_effects.begin(), _effects.end(),
                                  [effect](const auto& held) { return held.get() == effect; });
    if (ours) RemoveHeld(*effect);
}

// Removes just the oldest effect with this definition, whatever its slot. The loop must end right
// after the removal, which has changed the list it walks.
void BoosterEffectsHolder::Remove(const BoosterEffectData* definition) {
    for (const auto& held : _effects) {
        if (&held->Data() == definition) {
            RemoveHeld(*held);
            return;
        }
    }
}

template <class Match>
void BoosterEffectsHolder::RemoveHeldWhere(Match match) {
    WorkScope work(*this);
    // The matching effects held at the call, in order, without a copy of the list (a death clears the
    // holder, and should not allocate): each pass removes the first of them still held, which always
    // leaves the list; one added meanwhile has a later sequence and stays.
    const std::uint64_t end = _nextSequence;
    for (;;) {
        const auto next = std::find_if(_effects.begin(), _effects.end(), [&](const auto& held) {
            return held->_sequence < end && match(*held);
        });
        if (next == _effects.end()) return;
        RemoveHeld(**next);
    }
}

void BoosterEffectsHolder::Remove(EquipType sourceSlot) {
    RemoveHeldWhere([sourceSlot](const BoosterEffect& held) { return held.SourceSlot() == sourceSlot; });
}

// Effects that came without an equipment slot stay.
void BoosterEffectsHolder::RemoveEffectsWithSource() {
    RemoveHeldWhere([](const BoosterEffect& held) { return held.SourceSlot() != EquipType::None; });
}

// Touches the first effect with this definition and slot, and does nothing if it is not stackable.
// With 3 stacks held, taking 3 or more removes the effect, while taking 2 calls ChangeStackCount
// with -2.
void BoosterEffectsHolder::RemoveStacks(const BoosterEffectData* definition, float stacks,
                                        EquipType sourceSlot) {
    for (const auto& held : _effects) {
        if (&held->Data() != definition || held->SourceSlot() != sourceSlot) continue;
        auto* stackable = dynamic_cast<IStackableBooster*>(held.get());
        if (!stackable) return;
        if (stacks >= stackable->StackCount()) {
            RemoveHeld(*held);
            return;
        }
        // The count changes before the announcement, so listeners read the new modifier. The full
        // removal above needs no announcement of its own, because RemoveHeld makes it.
        stackable->ChangeStackCount(-stacks);
        if (const auto* parameters = dynamic_cast<const IModifyParametersBooster*>(held.get()))
            InvokeOnParamAffected(parameters->ParameterType());
        return;
    }
}

void BoosterEffectsHolder::Clear() {
    RemoveHeldWhere([](const BoosterEffect&) { return true; });
}

void BoosterEffectsHolder::Dispose() {
    Clear();
}

// The effects go first, so listeners still hear of the removals before they are dropped.
void BoosterEffectsHolder::Restart() {
    Clear();
    _onParamAffected.Clear();
    // Within the holder's own work a removed effect may still be looked at by its order.
    if (_work == 0 && _effects.empty()) _nextSequence = 1;
}

// Ticks the effects that need it and removes those whose Tick answers false. The owner is looked
// up once, so the whole pass uses the same unit.
void BoosterEffectsHolder::Tick(float deltaTime) {
    // Nothing that ticks, nothing retired (only work retires, and its end frees them): no work to do.
    if (_ticked == 0) return;
    // Each effect is an allocation of its own: ask for them all at once rather than one miss at a time.
    for (const auto& held : _effects) __builtin_prefetch(held.get());
    WorkScope work(*this);
    Unit* owner = _unit.Get();
    // Newest first, by the order of addition rather than by index: effects that others remove or add
    // meanwhile are neither ticked twice nor skipped, and a new one waits for the next frame.
    std::uint64_t cursor = std::numeric_limits<std::uint64_t>::max();
    std::size_t index = _effects.size();
    for (;;) {
        // The index only has to go down, since removals shift older effects towards the front.
        // With 1, 4 and 6 held, 6 ticks first; if it removes 4 and adds 7, the list is 1, 6, 7.
        // The index starts at 3, passes over 7 and 6, which are not below the cursor 6, and stops
        // at 1.
        index = std::min(index, _effects.size());
        while (index > 0 && _effects[index - 1]->_sequence >= cursor) --index;
        if (index == 0) break;
        BoosterEffect& effect = *_effects[index - 1];
        cursor = effect._sequence;
        // An effect may have removed itself during its own Tick, so _held is tested before
        // removing it. Those that need no tick just move the cursor on.
        if (effect._needsTick && !effect.Tick(owner, deltaTime) && effect._held) RemoveHeld(effect);
    }
}

// Sends each held effect through OnAdd again without activating it; the zero says that no stacks
// are added. The loop goes by index because OnAdd may lead to an append.
void BoosterEffectsHolder::ResetVisualEffects() {
    WorkScope work(*this);
    for (std::size_t i = 0; i < _effects.size(); ++i) OnAdd(*_effects[i], 0, false);
}

// Looks at the parameter type alone. A true result does not mean that a value changes, as slot,
// tags or weapon type may still rule the effect out.
bool BoosterEffectsHolder::HasEffectsThatModify(ParamType type) const {
    return std::any_of(_paramEffects.begin(), _paramEffects.end(),
                       [type](const auto& e) { return e.type == type; }) ||
           std::any_of(_additionalEffects.begin(), _additionalEffects.end(),
                       [type](const auto& e) { return e.type == type; }) ||
           std::any_of(_overrideEffects.begin(), _overrideEffects.end(),
                       [type](const OverrideParameterBooster* e) { return e->ParameterType() == type; });
}

// Effects that modify no parameter announce nothing. The stack count and the reactivation flag are
// not used here.
void BoosterEffectsHolder::OnAdd(BoosterEffect& effect, float, bool) {
    if (effect._asParameters) InvokeOnParamAffected(effect._asParameters->ParameterType());
}

void BoosterEffectsHolder::OnRemove(BoosterEffect& effect) {
    if (effect._asParameters) InvokeOnParamAffected(effect._asParameters->ParameterType());
}

// The cached type and kind are compared first, so most entries of other parameters cost no call
// into the effect. The target's weaponTags must not be null, as they are dereferenced here.
bool BoosterEffectsHolder::Applies(const ParamEntry& entry, ParamType type, ModificatorType kind,
                                   const FoldTarget& target,
                                   const IEntityWithModifiableParameters* entity) const {
    if (entry.type != type || entry.kind != kind) return false;
    if (IsExcluded(entry.effect->Data(), target.excluded)) return false;
    return entry.effect->ShouldApply(type, kind, target.enemyTag, *target.weaponTags, target.slot,
                                     target.weaponType, entity);
}

// Folds in a fixed order: Abs, PctStack, Pct, InversePlus. The first two are summed and applied
// once, the others one effect at a time. PctStack modifiers of 10 and 20 give one Process call
// with 30, while the same two as Pct give two calls, each working on the result of the one before.
void BoosterEffectsHolder::FoldStages(ParamType type, float& value, const FoldTarget& target) const {
    float abs = 0;
    float pctStack = 0;
    for (const ParamEntry& entry : _paramEffects) {
        if (Applies(entry, type, ModificatorType::Abs, target, nullptr)) abs += entry.effect->GetModifier();
        if (Applies(entry, type, ModificatorType::PctStack, target, nullptr))
            pctStack += entry.effect->GetModifier();
    }
    ParamFolding::Process(abs, ModificatorType::Abs, value);
    ParamFolding::Process(pctStack, ModificatorType::PctStack, value);
    // A separate pass, because each Pct must see the value after the full Abs and PctStack sums,
    // wherever its effect stands in the list.
    for (const ParamEntry& entry : _paramEffects) {
        if (Applies(entry, type, ModificatorType::Pct, target, nullptr))
            ParamFolding::Process(entry.effect->GetModifier(), ModificatorType::Pct, value);
    }
    for (const ParamEntry& entry : _paramEffects) {
        if (Applies(entry, type, ModificatorType::InversePlus, target, nullptr))
            ParamFolding::Process(entry.effect->GetModifier(), ModificatorType::InversePlus, value);
    }
}

// Without a weapon the effects are tested against empty tags and WeaponType::None. Overrides are
// not applied here.
void BoosterEffectsHolder::ProcessParam(ParamType type, float& value, bool,
                                        const BaseWeaponCharacteristics* weapon, EquipType source) {
    const FoldTarget target{weapon ? &weapon->WeaponTags() : &EmptyTags(),
                            source,
                            weapon ? weapon->_weaponType : WeaponType::None,
                            {},
                            nullptr};
    FoldStages(type, value, target);
}

// Gives the bare sum, zero if nothing applies, and folds it into nothing: that is left to the
// caller. Together with the next three methods it offers the stages of FoldStages one by one, and
// their order is then the caller's to keep.
float BoosterEffectsHolder::GetAbsModifier(ParamType type, const WeaponTagSet& weaponTags,
                                           EquipType sourceSlot, WeaponType weaponType) {
    const FoldTarget target{&weaponTags, sourceSlot, weaponType, {}, nullptr};
    float sum = 0;
    for (const ParamEntry& entry : _paramEffects) {
        if (Applies(entry, type, ModificatorType::Abs, target, nullptr)) sum += entry.effect->GetModifier();
    }
    return sum;
}

float BoosterEffectsHolder::GetPctStackModifier(ParamType type, const WeaponTagSet& weaponTags,
                                                EquipType sourceSlot, WeaponType weaponType) {
    const FoldTarget target{&weaponTags, sourceSlot, weaponType, {}, nullptr};
    float sum = 0;
    for (const ParamEntry& entry : _paramEffects) {
        if (Applies(entry, type, ModificatorType::PctStack, target, nullptr))
            sum += entry.effect->GetModifier();
    }
    return sum;
}

// Expects a value that already has the Abs and PctStack sums in it if the result is to match
// FoldStages.
void BoosterEffectsHolder::ProcessPct(ParamType type, const WeaponTagSet& weaponTags, EquipType sourceSlot,
                                      float& value, WeaponType weaponType) {
    const FoldTarget target{&weaponTags, sourceSlot, weaponType, {}, nullptr};
    for (const ParamEntry& entry : _paramEffects) {
        if (Applies(entry, type, ModificatorType::Pct, target, nullptr))
            ParamFolding::Process(entry.effect->GetModifier(), ModificatorType::Pct, value);
    }
}

void BoosterEffectsHolder::ProcessInversePlus(ParamType type, const WeaponTagSet& weaponTags,
                                              EquipType sourceSlot, float& value, WeaponType weaponType) {
    const FoldTarget target{&weaponTags, sourceSlot, weaponType, {}, nullptr};
    for (const ParamEntry& entry : _paramEffects) {
        if (Applies(entry, type, ModificatorType::InversePlus, target, nullptr))
            ParamFolding::Process(entry.effect->GetModifier(), ModificatorType::InversePlus, value);
    }
}

// Folds the additional effects in the same four stages. They are tested without weapon tags or
// type even when a weapon is given; the weapon serves the overrides alone.
void BoosterEffectsHolder::ProcessAdditionalEffects(ParamType type, float& value, EquipType slot,
                                                    const BaseWeaponCharacteristics* weapon) {
    const auto applies = [&](const AdditionalEntry& entry, ModificatorType kind) {
        return entry.type == type && entry.kind == kind &&
               entry.effect->ShouldApply(type, kind, {}, EmptyTags(), slot, WeaponType::None, nullptr);
    };
    float abs = 0;
    float pctStack = 0;
    for (const AdditionalEntry& entry : _additionalEffects) {
        if (applies(entry, ModificatorType::Abs)) abs += entry.effect->GetModifier();
        if (applies(entry, ModificatorType::PctStack)) pctStack += entry.effect->GetModifier();
    }
    ParamFolding::Process(abs, ModificatorType::Abs, value);
    ParamFolding::Process(pctStack, ModificatorType::PctStack, value);
    for (const AdditionalEntry& entry : _additionalEffects) {
        if (applies(entry, ModificatorType::Pct))
            ParamFolding::Process(entry.effect->GetModifier(), ModificatorType::Pct, value);
    }
    for (const AdditionalEntry& entry : _additionalEffects) {
        if (applies(entry, ModificatorType::InversePlus))
            ParamFolding::Process(entry.effect->GetModifier(), ModificatorType::InversePlus, value);
    }
    // Overrides come last, so that one which applies replaces the folded value instead of being
    // modified by it.
    ProcessOverrideParameterBoosters(type, value, slot, weapon);
}

// Folds like FoldStages, but an effect must also accept the entity through ShouldApplyTo, and the
// entity is passed on to its ShouldApply test. Overrides are not applied.
void BoosterEffectsHolder::ProcessParamForEntityWithModifiableParams(
    const IEntityWithModifiableParameters* entity, ParamType type, float& value, EquipType slot) {
    const FoldTarget target{&EmptyTags(), slot, WeaponType::None, {}, nullptr};
    const auto applies = [&](const ParamEntry& entry, ModificatorType kind) {
        return entry.effect->EffectData().ShouldApplyTo(entity, slot) &&
               Applies(entry, type, kind, target, entity);
    };
    float abs = 0;
    float pctStack = 0;
    for (const ParamEntry& entry : _paramEffects) {
        if (applies(entry, ModificatorType::Abs)) abs += entry.effect->GetModifier();
        if (applies(entry, ModificatorType::PctStack)) pctStack += entry.effect->GetModifier();
    }
    ParamFolding::Process(abs, ModificatorType::Abs, value);
    ParamFolding::Process(pctStack, ModificatorType::PctStack, value);
    for (const ParamEntry& entry : _paramEffects) {
        if (applies(entry, ModificatorType::Pct))
            ParamFolding::Process(entry.effect->GetModifier(), ModificatorType::Pct, value);
    }
    for (const ParamEntry& entry : _paramEffects) {
        if (applies(entry, ModificatorType::InversePlus))
            ParamFolding::Process(entry.effect->GetModifier(), ModificatorType::InversePlus, value);
    }
}

// The first override that accepts wins, in order of addition, and later ones are not asked. With
// none, the result is false.
template <class T>
bool BoosterEffectsHolder::Override(ParamType type, T& value, EquipType slot,
                                    const BaseWeaponCharacteristics* weapon) {
    for (const OverrideParameterBooster* effect : _overrideEffects) {
        if (effect->TryOverride(type, weapon, value, slot)) return true;
    }
    return false;
}

bool BoosterEffectsHolder::ProcessOverrideParameterBoosters(ParamType type, float& value, EquipType slot,
                                                            const BaseWeaponCharacteristics* weapon) {
    return Override(type, value, slot, weapon);
}

bool BoosterEffectsHolder::ProcessOverrideParameterBoosters(ParamType type, bool& value, EquipType slot,
                                                            const BaseWeaponCharacteristics* weapon) {
    return Override(type, value, slot, weapon);
}

bool BoosterEffectsHolder::ProcessOverrideParameterBoosters(ParamType type, ProjectileRicochetType& value,
                                                            EquipType slot,
                                                            const BaseWeaponCharacteristics* weapon) {
    return Override(type, value, slot, weapon);
}

bool BoosterEffectsHolder::ProcessOverrideParameterBoosters(ParamType type, RangeWeaponAttackType& value,
                                                            EquipType slot,
                                                            const BaseWeaponCharacteristics* weapon) {
    return Override(type, value, slot, weapon);
}

// One applicable booster is enough, whichever slot the shot comes from: the slot parameter is not
// used.
bool BoosterEffectsHolder::PierceEnabled(const BaseWeaponCharacteristics* weapon, EquipType) {
    for (PierceBooster* booster : EffectsOfType<PierceBooster>(_effects))
        if (booster->AppliesTo(weapon)) return true;
    return false;
}

void BoosterEffectsHolder::ProcessHeldWeaponBoosters(const BaseWeaponCharacteristics* weapon,
                                                     BoosterEffectsApplier& applier,
                                                     const engine::Vector3& position, Unit* target,
                                                     bool isMain, bool isCritical,
                                                     engine::RandomGenerator& random) const {
    WeaponHitBoosters::ProcessHeldWeaponBoosters(*this, weapon, applier, position, target, isMain, isCritical,
                                                 random);
}

void BoosterEffectsHolder::ProcessBoosterTriggeredOnBulletHit(
    Unit& owner, const BaseWeaponCharacteristics* weapon, EquipType slot, IWeaponBullet& bullet,
    const engine::Vector3& targetPosition, float damage, bool isCritical, bool isMain, Unit* target,
    const std::optional<engine::Ray>& ray, const BulletDamageCheck* hitCheck,
    const WeaponParameters& weaponParameters, float critMultiplier) const {
    WeaponHitBoosters::ProcessBoosterTriggeredOnBulletHit(*this, owner, weapon, slot, bullet, targetPosition,
                                                          damage, isCritical, isMain, target, ray, hitCheck,
                                                          weaponParameters, critMultiplier);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/async/detail/FramePool.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace engine {
class Container;
}

namespace game {

class IModifyParametersBooster;
class IStackableBooster;

class BoosterEffectData;
class ILocksResolver;
class Unit;

// Marks every runtime booster effect.
class IBoosterEffect {
public:
    virtual ~IBoosterEffect() = default;
};

// A running buff, debuff or status effect, made by a unit's holder from its definition and owned by that
// holder. The holder activates it once, reactivates it when the definition is added again, ticks it
// every frame, stops it once when it ends, and rebinds it when its owner changes. `unit` is the holder's
// owner, null while it has none. Main thread only. Effects take their storage from the frame pool's free
// lists: a pooled unit's holder builds its effects anew every life, and a warm life takes nothing from
// the heap.
class BoosterEffect : public IBoosterEffect, public engine::detail::FramePooled {
public:
    BoosterEffect(const BoosterEffectData& data, ILocksResolver& locksResolver, EquipType sourceSlot);
    BoosterEffect(const BoosterEffect&) = delete;
    BoosterEffect& operator=(const BoosterEffect&) = delete;

    const BoosterEffectData& Data() const { return *_data; }
    // The equipment slot the effect comes from; None when it does not come from equipment.
    EquipType SourceSlot() const { return _sourceSlot; }

    // The runtime class's name, " : " and the definition's id.
    virtual std::string ToString() const;
    // Whole seconds left; -1 where a family has no limit.
    virtual int TimeLeft() const = 0;
    // The fraction of the duration left; 1 without a duration.
    virtual float NormalizedTime() const = 0;
    virtual float RealTimeLeft() const { return static_cast<float>(TimeLeft()); }
    virtual void Activate(Unit* unit) = 0;
    virtual void Reactivate(Unit* unit, bool wasScopeChanged) = 0;
    virtual void Stop(Unit* unit) = 0;
    // Whether the effect is still alive.
    virtual bool Tick(Unit* unit, float deltaTime) = 0;
    // False for a kind whose Tick does nothing and always keeps it alive: its holder then skips it. Fixed
    // for the effect's life (the holder asks once, when it takes the effect).
    virtual bool NeedsTick() const { return true; }
    virtual void OnScopeChanged(Unit* unit, engine::Container& resolver);

    // True without apply conditions, else whether every condition is unlocked now.
    bool CanApply() const;
    // Whether its holder still holds it (false once it was removed).
    bool IsHeld() const { return _held; }

protected:
    ILocksResolver& LocksResolver() const { return _locksResolver; }

private:
    friend class BoosterEffectsHolder;

    const BoosterEffectData* _data;
    ILocksResolver& _locksResolver;
    EquipType _sourceSlot;
    // The holder's bookkeeping: the order of addition, and the once-only stop. The interfaces the holder
    // asks for on every re-add and report are looked up once, when it takes the effect.
    std::uint64_t _sequence = 0;
    const IModifyParametersBooster* _asParameters = nullptr;
    IStackableBooster* _asStackable = nullptr;
    bool _dontReactivate = false;
    bool _needsTick = true;
    bool _held = false;
    bool _stopped = false;
};

// An effect whose definition is a T.
template <class T>
class TypedBoosterEffect : public BoosterEffect {
public:
    TypedBoosterEffect(const T& data, ILocksResolver& locksResolver, EquipType sourceSlot)
        : BoosterEffect(data, locksResolver, sourceSlot), _effectData(&data) {}

    const T& EffectData() const { return *_effectData; }

private:
    const T* _effectData;
};

}  // namespace game

#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/di/TypeId.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace engine {
class Container;
}

namespace game {

class BoosterEffect;
class BoosterEffectsHolder;
class ILocksResolver;
class IParamsModifier;
class Unit;

// What a holder does when a definition of a kind is added while it holds an effect of it.
enum class HeldEffectRule {
    // The first held effect of the kind with the same id and slot is reactivated; no stacks are added.
    Reactivate,
    // The first held effect of the same definition and slot is reactivated and gets the stacks.
    Stack,
    // The first held effect of the kind with the same id, whatever its slot, is reactivated.
    SameId,
    // The first held effect of the kind decides, whatever its slot: reactivated when its id is the same,
    // left alone otherwise; nothing new is added while one is held.
    OneAtATime,
    // The first held effect of the kind, whatever its definition or slot, is reactivated.
    FirstOfKind,
    // Every addition builds a new effect.
    New,
};

// What a kind's builder gets: the holder, its scope and unlock evaluator, and the addition.
struct BoosterBuild {
    BoosterEffectsHolder& holder;
    engine::Container& container;
    ILocksResolver& locksResolver;
    Unit* owner;
    IParamsModifier* caster;
    float stacks;
    EquipType casterSlot;
    // The stack limit of the first add of a configurable kind; 0 for the others.
    float stackLimit = 0;
};

// One row of the kind table: the definitions it takes (a class and its subclasses, or exactly one class),
// the effects it builds and the rule for a definition already held.
struct BoosterKind {
    std::string_view name;
    HeldEffectRule rule = HeldEffectRule::New;
    std::function<bool(const BoosterEffectData&)> matches;
    // Whether a held effect is of the kind's effect class.
    std::function<bool(const BoosterEffect&)> isEffect;
    // Empty: definitions of the kind build nothing.
    std::function<std::unique_ptr<BoosterEffect>(const BoosterBuild&, const BoosterEffectData&)> build;
};

// The ordered kinds a holder turns definitions into effects by: the first row a definition belongs to
// decides. One line registers a row:
//
//     table.Add<IntervalBoosterData, IntervalBooster>(HeldEffectRule::New, [](const BoosterBuild& b,
//         const IntervalBoosterData& d) { return std::make_unique<IntervalBooster>(...); });
//
// The row found for each definition class is remembered. Main thread only.
class BoosterKindTable {
public:
    // Definitions that are a TData (or derive from it) build TEffect.
    template <class TData, class TEffect, class F>
    BoosterKindTable& Add(HeldEffectRule rule, F build) {
        return AddRow<TData, TEffect>(rule, std::move(build), false);
    }
    // Definitions of exactly TData build TEffect.
    template <class TData, class TEffect, class F>
    BoosterKindTable& AddExact(HeldEffectRule rule, F build) {
        return AddRow<TData, TEffect>(rule, std::move(build), true);
    }
    // Definitions that are a TData build nothing and give none.
    template <class TData>
    BoosterKindTable& AddWithoutEffect(HeldEffectRule rule) {
        BoosterKind kind;
        kind.name = engine::TypeNameOf<TData>();
        kind.rule = rule;
        kind.matches = [](const BoosterEffectData& d) { return dynamic_cast<const TData*>(&d) != nullptr; };
        kind.isEffect = [](const BoosterEffect&) { return false; };
        return Append(std::move(kind));
    }

    // The first row `definition` belongs to, or null.
    const BoosterKind* Find(const BoosterEffectData& definition) const;
    bool IsEmpty() const { return _kinds.empty(); }

private:
    template <class TData, class TEffect, class F>
    BoosterKindTable& AddRow(HeldEffectRule rule, F build, bool exact) {
        BoosterKind kind;
        kind.name = engine::TypeNameOf<TData>();
        kind.rule = rule;
        if (exact) {
            kind.matches = [](const BoosterEffectData& d) { return typeid(d) == typeid(TData); };
        } else {
            kind.matches = [](const BoosterEffectData& d) {
                return dynamic_cast<const TData*>(&d) != nullptr;
            };
        }
        kind.isEffect = [](const BoosterEffect& e) { return dynamic_cast<const TEffect*>(&e) != nullptr; };
        kind.build = [build = std::move(build)](const BoosterBuild& b, const BoosterEffectData& d)
            -> std::unique_ptr<BoosterEffect> { return build(b, static_cast<const TData&>(d)); };
        return Append(std::move(kind));
    }
    BoosterKindTable& Append(BoosterKind kind);

    std::vector<BoosterKind> _kinds;
    // Definition class -> row index, -1 for none.
    mutable std::unordered_map<std::type_index, int> _found;
    // The last class asked and its row index.
    mutable const std::type_info* _lastType = nullptr;
    mutable int _lastIndex = -1;
};

}  // namespace game

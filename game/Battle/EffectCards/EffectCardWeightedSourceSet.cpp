/*
 * Draws pools at random in proportion to their weights and lets pools be added or removed between
 * draws. Next leaves the pool in the set and returns a plain pointer to it, which holds until that
 * pool is removed or the set is cleared or destroyed.
 */
#include "game/Battle/EffectCards/EffectCardWeightedSourceSet.h"

#include <algorithm>
#include <utility>

#include "game/Battle/EffectCards/IEffectCardSource.h"
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {

// Delegates with a default-constructed generator, so both constructors initialise the members in
// one place.
EffectCardWeightedSourceSet::EffectCardWeightedSourceSet(
    std::vector<std::unique_ptr<IEffectCardSource>> pools, EffectCardSelectionType selectionType)
    : EffectCardWeightedSourceSet(std::move(pools), selectionType, engine::RandomGenerator()) {}

EffectCardWeightedSourceSet::EffectCardWeightedSourceSet(
    std::vector<std::unique_ptr<IEffectCardSource>> pools, EffectCardSelectionType selectionType,
    engine::RandomGenerator random)
    : _pools(std::move(pools)), _random(std::move(random)), _selectionType(selectionType) {}

EffectCardWeightedSourceSet::~EffectCardWeightedSourceSet() = default;

IEffectCardSource* EffectCardWeightedSourceSet::Next() {
    const std::unique_ptr<IEffectCardSource>* pick = ByWeightRandom::RandomElementByWeight(_pools, _random);
    // The pick points at the owning element inside the vector; null means nothing was picked.
    return pick ? pick->get() : nullptr;
}

// Compares addresses, so another pool over the same cards does not match.
bool EffectCardWeightedSourceSet::Contains(const IEffectCardSource* source) const {
    return std::any_of(_pools.begin(), _pools.end(), [&](const auto& pool) { return pool.get() == source; });
}

void EffectCardWeightedSourceSet::Add(std::unique_ptr<IEffectCardSource> source) {
    if (source) _pools.push_back(std::move(source));
}

bool EffectCardWeightedSourceSet::Remove(const IEffectCardSource* source) {
    auto found =
        std::find_if(_pools.begin(), _pools.end(), [&](const auto& pool) { return pool.get() == source; });
    if (found == _pools.end()) return false;
    // Destroys the pool, so the caller's pointer is dangling once this returns true.
    _pools.erase(found);
    return true;
}

}  // namespace game

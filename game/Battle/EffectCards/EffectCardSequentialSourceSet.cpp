/*
 * Hands out its pools in turn, starting over after the last.
 */
#include "game/Battle/EffectCards/EffectCardSequentialSourceSet.h"

#include <utility>

#include "game/Battle/EffectCards/IEffectCardSource.h"

namespace game {

EffectCardSequentialSourceSet::EffectCardSequentialSourceSet(
    std::vector<std::unique_ptr<IEffectCardSource>> pools, EffectCardSelectionType selectionType)
    : _pools(std::move(pools)), _selectionType(selectionType) {}

// Deleting the pools needs the complete IEffectCardSource type, which is included here.
EffectCardSequentialSourceSet::~EffectCardSequentialSourceSet() = default;

IEffectCardSource* EffectCardSequentialSourceSet::Next() {
    if (_pools.empty()) return nullptr;
    IEffectCardSource* pool = _pools[_index].get();
    // With three pools the index runs 0, 1, 2, 0.
    _index = (_index + 1) % _pools.size();
    return pool;
}

}  // namespace game

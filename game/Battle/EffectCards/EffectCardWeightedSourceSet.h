#pragma once

#include <memory>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "game/Battle/EffectCards/IEffectCardSource.h"
#include "game/Battle/EffectCards/IEffectCardSourceSet.h"

namespace game {

// Pools picked by their weights with a generator of the set's own, so a pool may come twice in a row.
// The set owns its pools.
class EffectCardWeightedSourceSet final : public IEffectCardSourceSet {
public:
    explicit EffectCardWeightedSourceSet(
        std::vector<std::unique_ptr<IEffectCardSource>> pools = {},
        EffectCardSelectionType selectionType = EffectCardSelectionType::None);
    // With a given generator (seeded runs and tests).
    EffectCardWeightedSourceSet(std::vector<std::unique_ptr<IEffectCardSource>> pools,
                                EffectCardSelectionType selectionType, engine::RandomGenerator random);
    ~EffectCardWeightedSourceSet() override;

    std::int32_t Count() const override { return static_cast<std::int32_t>(_pools.size()); }
    IEffectCardSource* Next() override;
    EffectCardSelectionType SelectionType() const override { return _selectionType; }
    void SetSelectionType(EffectCardSelectionType type) { _selectionType = type; }

    bool Contains(const IEffectCardSource* source) const;
    void Add(std::unique_ptr<IEffectCardSource> source);
    // Removes and destroys the pool; false when it is not in the set.
    bool Remove(const IEffectCardSource* source);
    void Clear() { _pools.clear(); }

private:
    std::vector<std::unique_ptr<IEffectCardSource>> _pools;
    engine::RandomGenerator _random;
    EffectCardSelectionType _selectionType;
};

}  // namespace game

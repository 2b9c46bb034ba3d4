#pragma once

#include <memory>
#include <vector>

#include "game/Battle/EffectCards/IEffectCardSource.h"
#include "game/Battle/EffectCards/IEffectCardSourceSet.h"

namespace game {

// Pools in turn: the first, the second, … and round again. The set owns its pools.
class EffectCardSequentialSourceSet final : public IEffectCardSourceSet {
public:
    EffectCardSequentialSourceSet(std::vector<std::unique_ptr<IEffectCardSource>> pools,
                                  EffectCardSelectionType selectionType);
    ~EffectCardSequentialSourceSet() override;

    std::int32_t Count() const override { return static_cast<std::int32_t>(_pools.size()); }
    IEffectCardSource* Next() override;
    EffectCardSelectionType SelectionType() const override { return _selectionType; }

private:
    std::vector<std::unique_ptr<IEffectCardSource>> _pools;
    EffectCardSelectionType _selectionType;
    std::size_t _index = 0;
};

}  // namespace game

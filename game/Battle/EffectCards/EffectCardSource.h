#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Battle/EffectCards/IEffectCardSource.h"

namespace game {

class EffectCardData;
class EffectCardSourceScriptableObject;
class ILocksResolver;

// A pool at run time, over its asset's card list (shared, not copied). Which cards are unlocked is
// decided on the first listing and kept for the pool object's life.
class EffectCardSource : public IEffectCardSource {
public:
    explicit EffectCardSource(const EffectCardSourceScriptableObject& config);

    const std::vector<DefinitionRef<EffectCardData>>& Cards() const override { return *_cards; }
    std::int32_t Weight() const override { return _weight; }

    // The cards without a lock or whose lock is open, in pool order; computed on the first call and
    // kept, unless `forceRecheck`.
    const std::vector<const EffectCardData*>& GetUnlockedCards(ILocksResolver& locksResolver,
                                                               bool forceRecheck = false);

protected:
    static void Filter(const std::vector<DefinitionRef<EffectCardData>>& cards, ILocksResolver& locksResolver,
                       std::vector<const EffectCardData*>& unlocked);

private:
    const std::vector<DefinitionRef<EffectCardData>>* _cards;
    std::int32_t _weight;
    std::optional<std::vector<const EffectCardData*>> _unlockedCards;
};

}  // namespace game

#pragma once

#include <optional>
#include <vector>

#include "game/Battle/EffectCards/EffectCardSource.h"
#include "game/Battle/EffectCards/EffectCardTypes.h"

namespace game {

class DualEffectCardSourceScriptableObject;

// A dual pool at run time: the good cards with the related pool's bad cards, both shared with the
// assets, and the pool's rarity.
class DualEffectCardSource final : public EffectCardSource {
public:
    // Throws InvalidOperationException naming the pool when it has no related pool.
    explicit DualEffectCardSource(const DualEffectCardSourceScriptableObject& config);

    const std::vector<DefinitionRef<EffectCardData>>& RelatedCards() const { return *_relatedCards; }
    DualEffectSourceType SourceType() const { return _sourceType; }

    // As GetUnlockedCards, over the related cards.
    const std::vector<const EffectCardData*>& GetUnlockedRelatedCards(ILocksResolver& locksResolver,
                                                                      bool forceRecheck = false);

private:
    const std::vector<DefinitionRef<EffectCardData>>* _relatedCards;
    DualEffectSourceType _sourceType;
    std::optional<std::vector<const EffectCardData*>> _unlockedRelatedCards;
};

struct DualEffectCardSourceExtensions {
    // The rarity of a dual pool: 1, 2 or 3; -1 with an error in the log for any other type.
    static int GetRarity(const DualEffectCardSource& dualCardSource);
};

}  // namespace game

/*
 * Gives a pool's cards filtered by their locks, with the filtered list cached in an optional. An
 * empty optional means not yet computed, which differs from a computed list with no cards in it.
 */
#include "game/Battle/EffectCards/EffectCardSource.h"

#include "game/Battle/EffectCards/EffectCardData.h"
#include "game/Battle/EffectCards/EffectCardSourceScriptableObject.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

// Keeps a pointer into the asset's list, so the asset must outlive this pool.
EffectCardSource::EffectCardSource(const EffectCardSourceScriptableObject& config)
    : _cards(&config.Cards()), _weight(config.Weight()) {}

const std::vector<const EffectCardData*>& EffectCardSource::GetUnlockedCards(ILocksResolver& locksResolver,
                                                                             bool forceRecheck) {
    if (!_unlockedCards || forceRecheck) {
        // Replaces the earlier list, so iterators taken from it end with a forced recheck.
        _unlockedCards.emplace();
        Filter(*_cards, locksResolver, *_unlockedCards);
    }
    return *_unlockedCards;
}

void EffectCardSource::Filter(const std::vector<DefinitionRef<EffectCardData>>& cards,
                              ILocksResolver& locksResolver, std::vector<const EffectCardData*>& unlocked) {
    unlocked.clear();
    for (const DefinitionRef<EffectCardData>& reference : cards) {
        const EffectCardData* card = reference.Get();
        // A reference that resolves to nothing is skipped, so the result holds no null.
        if (!card) continue;
        if (card->AvailabilityLock() == nullptr || locksResolver.IsUnlocked(card->AvailabilityLock()))
            unlocked.push_back(card);
    }
}

}  // namespace game

/*
 * Adds a second, related card list to a card source and filters it by lock on demand. The list
 * stays in the related asset and is only pointed to, while the filtered result is cached in the
 * object.
 */
#include "game/Battle/EffectCards/DualEffectCardSource.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/EffectCards/EffectCardSourceScriptableObject.h"

namespace game {
namespace {

// Runs in the constructor's initializer list, so a pool without a related source never becomes an
// object.
const std::vector<DefinitionRef<EffectCardData>>& RelatedCardsOf(
    const DualEffectCardSourceScriptableObject& config) {
    const EffectCardSourceScriptableObject* related = config.RelatedSource();
    if (!related) {
        throw engine::InvalidOperationException("The dual card pool " + config.Id() +
                                                " names no related pool (_relatedSource)");
    }
    return related->Cards();
}

}  // namespace

DualEffectCardSource::DualEffectCardSource(const DualEffectCardSourceScriptableObject& config)
    : EffectCardSource(config), _relatedCards(&RelatedCardsOf(config)), _sourceType(config.SourceType()) {}

const std::vector<const EffectCardData*>& DualEffectCardSource::GetUnlockedRelatedCards(
    ILocksResolver& locksResolver, bool forceRecheck) {
    // A lock that opens after the first call goes unnoticed until a caller passes forceRecheck.
    if (!_unlockedRelatedCards || forceRecheck) {
        // The list is rebuilt in place, so a recheck invalidates iterators into the list returned
        // earlier.
        _unlockedRelatedCards.emplace();
        Filter(*_relatedCards, locksResolver, *_unlockedRelatedCards);
    }
    return *_unlockedRelatedCards;
}

int DualEffectCardSourceExtensions::GetRarity(const DualEffectCardSource& dualCardSource) {
    switch (dualCardSource.SourceType()) {
        case DualEffectSourceType::Common:
            return 1;
        case DualEffectSourceType::Uncommon:
            return 2;
        case DualEffectSourceType::Rare:
            return 3;
        // Callers must handle -1 before using the result as an index.
        default:
            engine::Log::Error("Can't get rarity for source type " +
                               std::string(engine::EnumName(dualCardSource.SourceType())));
            return -1;
    }
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Battle/EffectCards/EffectCardData.h"
#include "game/Battle/EffectCards/EffectCardTypes.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"

namespace game {

// A pool of cards (a data asset): its weight when a weighted source set picks a pool, and its cards.
class EffectCardSourceScriptableObject : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Meta.EffectCards.EffectCardSourceScriptableObject";

    std::int32_t Weight() const { return _poolSelectionChance; }
    const std::vector<DefinitionRef<EffectCardData>>& Cards() const { return _cards; }

    template <class V>
    void Visit(V& v) {
        v("_poolSelectionChance", _poolSelectionChance);
        v("_cards", _cards);
    }

    // Read from the asset (or set by code that builds pools).
    std::int32_t _poolSelectionChance = 1;
    std::vector<DefinitionRef<EffectCardData>> _cards;
};

// A pool of good cards of one rarity with the related pool its bad cards come from.
class DualEffectCardSourceScriptableObject final : public EffectCardSourceScriptableObject {
public:
    static constexpr std::string_view TypeName = "Meta.EffectCards.DualEffectCardSourceScriptableObject";

    DualEffectSourceType SourceType() const { return _sourceType; }
    // Null when the asset names none (a configuration error the hard-mode configuration refuses).
    const EffectCardSourceScriptableObject* RelatedSource() const { return _relatedSource.Get(); }
    const DefinitionRef<EffectCardSourceScriptableObject>& RelatedSourceRef() const { return _relatedSource; }

    template <class V>
    void Visit(V& v) {
        EffectCardSourceScriptableObject::Visit(v);
        v("_sourceType", _sourceType);
        v("_relatedSource", _relatedSource);
    }

    DualEffectSourceType _sourceType = DualEffectSourceType::Random;
    DefinitionRef<EffectCardSourceScriptableObject> _relatedSource;
};

}  // namespace game

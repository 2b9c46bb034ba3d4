/*
 * Carries the settings of one choice from the caller to the window, read-only through its
 * accessors. It owns the prefab name and the token but only points at the source set and the
 * excluded cards, so both must live on in the caller: the window copies the excluded cards in
 * SetParameters but goes on drawing from the source set until the choice ends.
 */
#pragma once

#include <string>
#include <unordered_set>

#include "engine/core/CancellationToken.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"

namespace game {

class EffectCardData;
class IEffectCardSourceSet;

// What one dual-card choice shows: where its cards come from, which template (wave or boss), which
// unique cards the run already applied, the reroll rule and whether the window picks by itself.
class UIDualEffectCardSelectionWindowParameters final : public IUIOverridePrefabName {
public:
    // The excluded cards are kept by address, so a temporary set passed here would dangle once the
    // calling expression ends.
    UIDualEffectCardSelectionWindowParameters(IEffectCardSourceSet& effectCardSourceSet,
                                              std::string overridePrefabName,
                                              const std::unordered_set<const EffectCardData*>& excludedCards,
                                              bool isEndlessRollAllowed, bool isAuto,
                                              engine::CancellationToken token)
        : _effectCardSourceSet(&effectCardSourceSet),
          _overridePrefabName(std::move(overridePrefabName)),
          _excludedCards(&excludedCards),
          _isEndlessRollAllowed(isEndlessRollAllowed),
          _isAuto(isAuto),
          _token(std::move(token)) {}

    IEffectCardSourceSet& EffectCardSourceSet() const { return *_effectCardSourceSet; }
    const std::string& OverridePrefabName() const override { return _overridePrefabName; }
    const std::unordered_set<const EffectCardData*>& ExcludedCards() const { return *_excludedCards; }
    bool IsEndlessRollAllowed() const { return _isEndlessRollAllowed; }
    bool IsAuto() const { return _isAuto; }
    const engine::CancellationToken& Token() const { return _token; }

private:
    // Set from a reference in the constructor, so the accessor dereferences it without a null
    // check.
    IEffectCardSourceSet* _effectCardSourceSet;
    std::string _overridePrefabName;
    const std::unordered_set<const EffectCardData*>* _excludedCards;
    bool _isEndlessRollAllowed;
    bool _isAuto;
    engine::CancellationToken _token;
};

}  // namespace game

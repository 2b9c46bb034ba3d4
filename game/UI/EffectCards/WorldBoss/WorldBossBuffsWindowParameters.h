#pragma once

#include <utility>
#include <vector>

#include "engine/core/CancellationToken.h"

namespace game {

class EffectCardData;

// The card sets of one world-boss choice, one card to pick from each, and the choice's cancellation.
struct WorldBossBuffsWindowParameters {
    WorldBossBuffsWindowParameters(std::vector<std::vector<const EffectCardData*>> cardSets,
                                   engine::CancellationToken token)
        : CardSets(std::move(cardSets)), Token(std::move(token)) {}

    std::vector<std::vector<const EffectCardData*>> CardSets;
    engine::CancellationToken Token;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/random/RandomGenerator.h"
#include "game/Battle/EffectCards/IEffectCardService.h"

namespace engine {
class Preferences;
}

namespace game {

class EffectCardData;
class IAnalyticsProvider;
class LazyPlayer;
class UiWindowsManager;

// The world boss's card applier: three different cards drawn by weight from each pool (unique cards
// chosen in this battle left out), shown in the buff window, and each chosen card's effect added to
// the player, reported as "QuickBuff".
class WorldBossEffectCardApplier final : public IEffectCardApplier {
public:
    static constexpr int CARDS_COUNT = 3;

    using Interfaces = engine::TypeList<IEffectCardApplier>;
    using Dependencies =
        engine::TypeList<LazyPlayer&, UiWindowsManager&, IAnalyticsProvider&, engine::Preferences&>;
    WorldBossEffectCardApplier(LazyPlayer& player, UiWindowsManager& uiWindowsManager,
                               IAnalyticsProvider& analytics, engine::Preferences& preferences);

    // `isAuto` is not used. A pool with fewer than three cards left gives no set (logged).
    engine::Task<void> ProcessEffectCardSelection(IEffectCardSourceSet& cardSourceSet, std::int32_t numOfSets,
                                                  bool isAuto, engine::CancellationToken token) override;
    engine::Task<std::vector<const EffectCardData*>> GetSelectedCards(
        std::vector<std::vector<const EffectCardData*>> buffSets, engine::CancellationToken token);
    void AnalyticsTrackCardBuffSelection(const std::vector<const EffectCardData*>& buffSet,
                                         const EffectCardData& selectedBuff);

    engine::RandomGenerator& Random() { return _random; }

private:
    engine::RandomGenerator _random;
    std::unordered_set<const EffectCardData*> _appliedSpecialEffects;
    LazyPlayer& _player;
    UiWindowsManager& _uiWindowsManager;
    IAnalyticsProvider& _analytics;
    engine::Preferences& _preferences;
};

}  // namespace game

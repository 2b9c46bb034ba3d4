/*
 * Walks the golden levels from 0 to the current one, adding stat upgrades and level-ups at a
 * weight that grows with the level.
 */
#include "game/Meta/Might/GoldenUpgradeMightProvider.h"

#include <cstdint>

#include "game/Progress/GoldenUpgrade/Core/IGoldenUpgradeModule.h"

namespace game {

GoldenUpgradeMightProvider::GoldenUpgradeMightProvider(
    engine::ISubscriber<FeatureChangeEvent>& featureChanged, const GoldenUpgradeMightConfig& config,
    const IGoldenUpgradeModule* goldenUpgrade)
    : MightProviderBase(featureChanged, config), _goldenUpgrade(goldenUpgrade) {}

float GoldenUpgradeMightProvider::CalculateMight() {
    float might = 0.0f;
    if (!_goldenUpgrade) return might;
    const std::int32_t total = _goldenUpgrade->GetCurrentTotalLevel();
    // The current level counts too: its stats are upgraded as far as they are.
    for (std::int32_t level = 0; level <= total; ++level) {
        const float weight = Config.StatUpgradeModifier * static_cast<float>(level + 1);
        might += weight * static_cast<float>(_goldenUpgrade->GetStatUpgradeCountForLevel(level));
        // Level 0 is the start and was not levelled up to. With StatUpgradeModifier 2,
        // LevelUpModifier 5 and upgrade counts 4 and 3, level 0 adds 8 and level 1 adds 12 + 20,
        // 40 in all.
        if (level >= 1) might += weight * Config.LevelUpModifier;
    }
    return might;
}

}  // namespace game

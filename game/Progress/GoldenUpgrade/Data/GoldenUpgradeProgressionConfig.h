#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// One golden level: what one level of each of the four stats adds, the price of a stat level, the cap
// of every stat, and the price, wave and multiplier rise of the level-up out of it. A row of the
// golden levels' table, in level order; read-only after its constructor. In the compact binary form a
// row is its member count (9) and the nine members in this order.
class GoldenUpgradeProgressionConfig final : public IDefinition {
public:
    static constexpr std::string_view TypeName = "Meta.GoldenUpgrade.Data.GoldenUpgradeProgressionConfig";

    GoldenUpgradeProgressionConfig() = default;
    GoldenUpgradeProgressionConfig(float statValue1, float statValue2, float statValue3, float statValue4,
                                   std::int32_t statUpgradePrice, std::int32_t maxLevelForEachStat,
                                   std::int32_t levelUpPrice, std::int32_t waveToUnlockLevelUp,
                                   float multiplierIncrease)
        : StatValue1(statValue1),
          StatValue2(statValue2),
          StatValue3(statValue3),
          StatValue4(statValue4),
          StatUpgradePrice(statUpgradePrice),
          MaxLevelForEachStat(maxLevelForEachStat),
          LevelUpPrice(levelUpPrice),
          WaveToUnlockLevelUp(waveToUnlockLevelUp),
          MultiplierIncrease(multiplierIncrease) {}

    float StatValue1 = 0.0f;
    float StatValue2 = 0.0f;
    float StatValue3 = 0.0f;
    float StatValue4 = 0.0f;
    std::int32_t StatUpgradePrice = 0;
    std::int32_t MaxLevelForEachStat = 0;
    std::int32_t LevelUpPrice = 0;
    std::int32_t WaveToUnlockLevelUp = 0;
    float MultiplierIncrease = 0.0f;

    // StatValue1 to StatValue4 for 0 to 3. Throws ArgumentOutOfRangeException ("index") otherwise.
    float GetStatValue(std::int32_t index) const;

    template <class V>
    void Visit(V& v) {
        v("StatValue1", StatValue1);
        v("StatValue2", StatValue2);
        v("StatValue3", StatValue3);
        v("StatValue4", StatValue4);
        v("StatUpgradePrice", StatUpgradePrice);
        v("MaxLevelForEachStat", MaxLevelForEachStat);
        v("LevelUpPrice", LevelUpPrice);
        v("WaveToUnlockLevelUp", WaveToUnlockLevelUp);
        v("MultiplierIncrease", MultiplierIncrease);
    }
};

}  // namespace game

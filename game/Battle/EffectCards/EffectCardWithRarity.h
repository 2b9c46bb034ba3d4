#pragma once

#include <cstdint>
#include <utility>

namespace game {

class EffectCardData;

// One drawn card as offered: its rarity (1 common, 2 uncommon, 3 rare; -1 for a pool without one) and
// how many rerolls the window had made when it was drawn.
struct EffectCardWithRarity {
    const EffectCardData* CardData = nullptr;
    std::int32_t Rarity = -1;
    std::int32_t RerollNumber = 0;

    bool operator==(const EffectCardWithRarity&) const = default;
};

// A hard-mode offer: the good card and the bad card, of equal rarity and reroll number.
using DualEffectCard = std::pair<EffectCardWithRarity, EffectCardWithRarity>;

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// Damage over time: `count` per stack every `tickDelay` seconds, `tickCount` times.
class DotHealthChangeBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.HealthBoosters.DotHealthChangeBoosterData";

    // Carried for the content; no booster reads it.
    std::string effectTag;
    std::int32_t count = 10;
    std::int32_t tickCount = 10;
    float tickDelay = 0.3f;
    // Shown on the unit while it lasts; none when empty.
    std::string activateEffectTemplate;
    bool affectedByBuffs = true;

    float TotalTime() const { return tickDelay * static_cast<float>(tickCount); }

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("effectTag", effectTag);
        v("count", count);
        v("tickCount", tickCount);
        v("tickDelay", tickDelay);
        v("activateEffectTemplate", activateEffectTemplate);
        v("affectedByBuffs", affectedByBuffs);
    }
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"

namespace game {

// One-off damage of `amount` at each activation.
class InstantDamageHealthChangeBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.HealthBoosters.InstantDamageHealthChangeBoosterData";

    std::string effectTag;
    float amount = 0;
    std::string activateEffectTemplate;
    bool affectedByBuffs = true;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("effectTag", effectTag);
        v("amount", amount);
        v("activateEffectTemplate", activateEffectTemplate);
        v("affectedByBuffs", affectedByBuffs);
    }
};

// One-off heal of `instantCount` at each activation.
class InstantHealthChangeBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.HealthBoosters.InstantHealthChangeBoosterData";

    std::string effectTag;
    float instantCount = 0.5f;
    std::string activateEffectTemplate;
    bool affectedByBuffs = true;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("effectTag", effectTag);
        v("instantCount", instantCount);
        v("activateEffectTemplate", activateEffectTemplate);
        v("affectedByBuffs", affectedByBuffs);
    }
};

// A heal of `instantCount` of the maximum health per stack, at the first tick after it was added.
class InstantHealthChangePctBoosterData final : public BoosterEffectData, public IStackableBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.HealthBoosters.InstantHealthChangePctBoosterData";

    std::string effectTag;
    float instantCount = 0.5f;
    std::string activateEffectTemplate;
    bool affectedByBuffs = true;
    // Passed to the heal.
    bool Force = false;
    // Seconds the look stays after the heal.
    float EffectDuration = 0;
    float _maxStackCount = -1;

    float MaxStackCount() const override { return _maxStackCount; }
    // The "_FormatDesc" text with instantCount x level x 100.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("effectTag", effectTag);
        v("instantCount", instantCount);
        v("activateEffectTemplate", activateEffectTemplate);
        v("affectedByBuffs", affectedByBuffs);
        v("Force", Force);
        v("EffectDuration", EffectDuration);
        v("MaxStackCount", _maxStackCount);
    }
};

}  // namespace game

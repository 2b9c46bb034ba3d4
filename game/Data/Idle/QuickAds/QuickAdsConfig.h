#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Idle/QuickAds/QuickAdVariant.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// One quick-ad offer: on which global waves it may appear (1-based), how likely, for how long, how
// often per run, what it may grant and under which conditions.
struct QuickAdEntry {
    std::string Id;
    float Probability = 0;
    std::int32_t FirstAppearanceWave = 1;
    // Inclusive; below 1: no upper bound.
    std::int32_t LastPossibleWave = 0;
    // 0: only on FirstAppearanceWave; otherwise every that many waves after it.
    std::int32_t WaveInterval = 0;
    // Seconds the offer stays in the HUD.
    float Duration = 10;
    std::int32_t LimitPerRun = 1;
    std::vector<DefinitionRef<QuickAdVariant>> Variants;
    std::vector<std::shared_ptr<Lock>> Locks;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Probability", Probability);
        v("FirstAppearanceWave", FirstAppearanceWave);
        v("LastPossibleWave", LastPossibleWave);
        v("WaveInterval", WaveInterval);
        v("Duration", Duration);
        v("LimitPerRun", LimitPerRun);
        v("Variants", Variants);
        v("Locks", Locks);
    }
};

// The quick-ad offers of a run, in the order they are tried at each wave.
class QuickAdsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.QuickAds.QuickAdsConfig";

    // Seconds between claiming a pet offer and the request to spawn the pet.
    float PetAwardDelay = 1;
    std::vector<QuickAdEntry> QuickAds;

    // Throws InvalidOperationException naming the table, the entry and the field for an entry without
    // variants, a variant that is not found, or one whose kind and type disagree.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("PetAwardDelay", PetAwardDelay);
        v("QuickAds", QuickAds);
    }
};

}  // namespace game

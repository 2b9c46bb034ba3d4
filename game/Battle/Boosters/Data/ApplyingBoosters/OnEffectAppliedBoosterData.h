#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/Abstractions/ApplicatorBoosterData.h"

namespace game {

// Adds its boosters to its unit when one of the trigger effects arrives there, and takes them back when
// that trigger effect leaves.
class OnEffectAppliedBoosterData final : public ApplicatorBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.ApplyingBoosters.OnEffectAppliedBoosterData";

    std::vector<DefinitionReference<BoosterEffectData>> TriggerBoosters;
    bool _isForEnemies = false;

    bool IsForEnemies() const override { return _isForEnemies; }
    // Whether `definition` is one of the trigger effects.
    bool IsTrigger(const BoosterEffectData& definition) const;
    // Each applied booster's description at level x its stacks, joined by ", ".
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        ApplicatorBoosterData::Visit(v);
        v("TriggerBoosters", TriggerBoosters);
        v("_isForEnemies", _isForEnemies);
    }
};

}  // namespace game

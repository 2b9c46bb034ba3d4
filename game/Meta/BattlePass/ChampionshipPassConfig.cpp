/*
 * Answers questions about the loaded championship records: whether a step pays a gamepad part,
 * which steps and league configs exist, and whether a pass config is well formed.
 */
#include "game/Meta/BattlePass/ChampionshipPassConfig.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Parts/GamepadPartTiersGroup.h"

namespace game {

bool ProgressBattlePassStep::HasGamepadAsReward() const {
    // Another reward type or an unset part ends here, so the part is dereferenced below only when
    // present.
    if (_battlePass.Type != RewardContentsType::Part || !_battlePass.Part) return false;
    return dynamic_cast<const GamepadPartTiersGroup*>(_battlePass.Part->PartGroup.TryGet()) != nullptr;
}

const std::vector<const IBattlePassStep*>& ProgressBattlePassConfig::Steps() const {
    // The cached pointers aim into `steps`. A copied config brings along pointers into its source,
    // so sizes match but the first address differs and the view is rebuilt. With equal sizes and a
    // non-empty `steps`, front() has an element on both sides.
    if (_steps.size() != steps.size() || (!steps.empty() && _steps.front() != &steps.front())) {
        _steps.clear();
        for (const ProgressBattlePassStep& step : steps) _steps.push_back(&step);
    }
    return _steps;
}

void MainChampionshipBattlePassConfig::Validate() const {
    if (!Tier)
        throw engine::InvalidOperationException("Championship pass config " + AssetName() + ": no Tier");
    // Starts at 1 so that there is a previous step; an empty or single-step list passes. Waves 1,
    // 3, 3 throw at index 2.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (steps[i]._wave <= steps[i - 1]._wave) {
            throw engine::InvalidOperationException(
                "Championship pass config " + AssetName() + ": steps[" + std::to_string(i) + "]._wave " +
                std::to_string(steps[i]._wave) + " does not follow wave " +
                std::to_string(steps[i - 1]._wave));
        }
    }
}

std::vector<const MainChampionshipBattlePassConfig*> ChampionshipPassConfig::PassConfigs() const {
    std::vector<const MainChampionshipBattlePassConfig*> configs;
    configs.reserve(_configs.size());
    // References that give null are skipped, so the result can be shorter than `_configs` and its
    // indexes need not match.
    for (const auto& config : _configs)
        if (const MainChampionshipBattlePassConfig* found = config.Get()) configs.push_back(found);
    return configs;
}

std::vector<const MainChampionshipGrowthFundConfig*> ChampionshipPassConfig::FundConfigs() const {
    std::vector<const MainChampionshipGrowthFundConfig*> configs;
    configs.reserve(_funds.size());
    for (const auto& config : _funds)
        if (const MainChampionshipGrowthFundConfig* found = config.Get()) configs.push_back(found);
    return configs;
}

}  // namespace game

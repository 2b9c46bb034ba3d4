/*
 * Draws a reward list from a pool of cells cloned from one template under the template's parent.
 * SetUp hides everything, then takes cells in order through NextCell; ordinary rewards get a cell
 * each, while chests are only added up for a separate parts cell. The cells live on between calls,
 * so a later list reuses them and the pool grows only when a list needs more.
 */
#include "game/UI/ChallengeModes/ChallengeRewardsHolder.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/LevelMode.h"
#include "game/Data/LootBox/WaveLootBoxConfig.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void ChallengeRewardsHolder::Awake() {
    // The template serves only as a pattern for cloning, so it must not show as a reward itself.
    if (ChallengeReward* cell = _template.Get()) cell->GetObject().SetActive(false);
}

// `used` counts the cells handed out in this pass and goes up by one per call. The template must
// be alive, which SetUp checks first.
ChallengeReward& ChallengeRewardsHolder::NextCell(std::size_t& used) {
    // Drops cells whose object is gone, so that `used` lands on a live cell or one past the end.
    // With cells A, dead, C and `used` at 1, the dead one is erased and C is returned.
    while (used < _cells.size() && !_cells[used].Get())
        _cells.erase(_cells.begin() + static_cast<std::ptrdiff_t>(used));
    if (used == _cells.size()) {
        ChallengeReward& made =
            engine::Instantiate(*_template.Get(), _template.Get()->GetTransform().Parent(), false);
        _cells.emplace_back(made);
    }
    ChallengeReward& cell = *_cells[used++].Get();
    cell.GetObject().SetActive(true);
    return cell;
}

void ChallengeRewardsHolder::SetUp(const std::vector<ResourceRewardData>* rewards, bool showCount) {
    for (const auto& cell : _cells)
        if (ChallengeReward* shown = cell.Get()) shown->GetObject().SetActive(false);
    if (ChallengeReward* parts = _partsCell.Get()) parts->GetObject().SetActive(false);
    // Comes after the hiding, so that an absent list still clears the rewards of the one before.
    if (!rewards || !_template.Get()) return;
    std::size_t used = 0;
    std::int64_t partsMin = 0;
    std::int64_t partsMax = 0;
    const std::int32_t wave = _levelPass ? _levelPass->WavesCount(LevelMode::Main) : 0;
    for (const ResourceRewardData& reward : *rewards) {
        std::int64_t count = reward.resCount;
        // Runs before the chest check, so a scaled number of chests also multiplies the parts
        // below.
        if (_scaling) _scaling->ApplyScaling(reward, count, true);
        if (const auto* chest = dynamic_cast<const ChestResourceData*>(reward.resource.Get())) {
            const auto* loot = dynamic_cast<const WaveLootBoxConfig*>(chest->ContentsConfig.Get());
            if (!loot)
                throw engine::NotImplementedException("The parts of chest " + chest->Id() +
                                                      " come from contents that are no wave loot");
            const auto [min, max] = loot->GetDropPartsCountByWave(wave);
            // Two chests of 3 to 5 parts each add 6 to the minimum and 10 to the maximum.
            partsMin += std::int64_t{min} * count;
            partsMax += std::int64_t{max} * count;
            continue;
        }
        NextCell(used).SetUp(showCount ? FormatExtensions::Prettify(count) : std::string("--"),
                             reward.Icon());
    }
    // Without chests both sums stay 0 and the parts cell stays hidden.
    if (partsMin <= 0) return;
    if (!_partsCell.Get()) {
        ChallengeReward& made =
            engine::Instantiate(*_template.Get(), _template.Get()->GetTransform().Parent(), false);
        _partsCell = made;
    }
    ChallengeReward& parts = *_partsCell.Get();
    parts.GetObject().SetActive(true);
    // Cells cloned in this pass were added under the same parent after an older parts cell, so it
    // is moved to the end each time.
    parts.GetTransform().SetAsLastSibling();
    parts.SetUp(showCount ? std::to_string(partsMin) + "-" + std::to_string(partsMax) : std::string("--"),
                nullptr);
}

std::vector<ChallengeReward*> ChallengeRewardsHolder::ShownCells() const {
    std::vector<ChallengeReward*> shown;
    for (const auto& cell : _cells)
        if (ChallengeReward* c = cell.Get(); c && c->GetObject().ActiveSelf()) shown.push_back(c);
    if (ChallengeReward* parts = _partsCell.Get(); parts && parts->GetObject().ActiveSelf())
        shown.push_back(parts);
    return shown;
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/UI/ChallengeModes/ChallengeReward.h"

namespace game {

class LevelPassStatisticModule;
class ResourceScalingModule;

// A challenge reward list: one cell per reward, scaled for display, and the chests summed into one
// cell of the parts they may drop, last.
class ChallengeRewardsHolder : public engine::Component, public engine::Injectable<ChallengeRewardsHolder> {
public:
    static constexpr std::string_view TypeName = "ChallengeRewardsHolder";

    engine::Ref<ChallengeReward> _template;

    void Inject(ResourceScalingModule* scaling = nullptr, LevelPassStatisticModule* levelPass = nullptr) {
        _scaling = scaling;
        _levelPass = levelPass;
    }
    void Awake() override;
    // Hides every cell, then shows the rewards (none for an absent list); with `showCount` false the
    // counts read "--". Throws NotImplementedException for a chest whose contents are not wave loot.
    void SetUp(const std::vector<ResourceRewardData>* rewards, bool showCount);
    // The cells shown now, in order.
    std::vector<ChallengeReward*> ShownCells() const;

    template <class V>
    void Visit(V& v) {
        v("_template", _template);
    }

private:
    ChallengeReward& NextCell(std::size_t& used);

    ResourceScalingModule* _scaling = nullptr;
    LevelPassStatisticModule* _levelPass = nullptr;
    std::vector<engine::Ref<ChallengeReward>> _cells;
    engine::Ref<ChallengeReward> _partsCell;
};

}  // namespace game

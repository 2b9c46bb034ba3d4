#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestRewardPoint.h"

namespace engine {
class Container;
}

namespace game {

class IQuestModuleWithPoints;

// A quest's points bar: the fill of the points earned and one marker per reward by points at its
// threshold, alternately above and below the bar, the last one centred past the bar's end. A long bar
// scrolls to the first collectable reward (or else the last collected one).
class ProgressBarWithDynamicRewards : public engine::Component,
                                      public engine::Injectable<ProgressBarWithDynamicRewards> {
public:
    static constexpr std::string_view TypeName = "ProgressBarWithDynamicRewards";

    engine::Ref<SevenDaysEventQuestRewardPoint> _progressResourceReward;
    engine::Ref<SevenDaysEventQuestRewardPoint> _progressChestReward;
    engine::Ref<SevenDaysEventQuestRewardPoint> _progressPartReward;
    engine::Ref<SevenDaysEventQuestRewardPoint> _cosmeticsFrameReward;
    engine::Ref<SevenDaysEventQuestRewardPoint> _cosmeticsAvatarReward;
    engine::Ref<engine::Transform> _progressRewardRoot;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::ScrollRect> _progressBarScrollRect;
    float _scrollDuration = 0.5f;
    std::vector<engine::Ref<SevenDaysEventQuestRewardPoint>> _rewardCells;

    void Inject(engine::Container& resolver) { _resolver = &resolver; }
    void Awake() override;

    void Setup(IQuestModuleWithPoints& module);
    // Center for the last reward, else Top for even indices and Bottom for odd ones.
    static RewardAlignment GetRewardAlignment(std::int32_t index, bool isLast);
    // The scroller's target for k, the first collectable index (or else the last collected one, or -1).
    static float ScrollTarget(std::int32_t k, std::size_t rewardCount);

    template <class V>
    void Visit(V& v) {
        v("_progressResourceReward", _progressResourceReward);
        v("_progressChestReward", _progressChestReward);
        v("_progressPartReward", _progressPartReward);
        v("_cosmeticsFrameReward", _cosmeticsFrameReward);
        v("_cosmeticsAvatarReward", _cosmeticsAvatarReward);
        v("_progressRewardRoot", _progressRewardRoot);
        v("_progressBar", _progressBar);
        v("_progressBarScrollRect", _progressBarScrollRect);
        v("_scrollDuration", _scrollDuration);
    }

private:
    SevenDaysEventQuestRewardPoint* TemplateFor(const RewardWrapper& reward) const;

    engine::Container* _resolver = nullptr;
    engine::Tween _scroll;
};

}  // namespace game

/*
 * Redraws the bar from the module on each Setup: first the fill, then one marker per reward, then
 * the scroll. Markers live in _rewardCells and are reused between calls, with surplus ones hidden
 * rather than destroyed. While placing markers, the loop also notes the reward that the scroll
 * should end on.
 */
#include "game/Meta/SevenDaysEventQuest/UI/ProgressBarWithDynamicRewards.h"

#include <algorithm>
#include <string>

#include "engine/tween/Tweens.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Meta/SevenDaysEventQuest/IQuestModuleWithPoints.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void ProgressBarWithDynamicRewards::Awake() {
    for (auto* proto : {&_progressResourceReward, &_progressChestReward, &_progressPartReward,
                        &_cosmeticsFrameReward, &_cosmeticsAvatarReward}) {
        if (SevenDaysEventQuestRewardPoint* point = proto->Get()) point->GetObject().SetActive(false);
    }
}

RewardAlignment ProgressBarWithDynamicRewards::GetRewardAlignment(std::int32_t index, bool isLast) {
    // The last place wins over parity: five rewards give Top, Bottom, Top, Bottom, Center, and a
    // single reward is Center.
    if (isLast) return RewardAlignment::Center;
    return index % 2 == 0 ? RewardAlignment::Top : RewardAlignment::Bottom;
}

float ProgressBarWithDynamicRewards::ScrollTarget(std::int32_t k, std::size_t rewardCount) {
    // The +1 turns an index into a share of the list: k = 2 of 5 rewards gives 0.6, and the last
    // index gives 1. With nothing collectable or collected, k is -1 and the bar goes to its start.
    if (k < 0 || rewardCount == 0) return 0.0f;
    return static_cast<float>(k + 1) / static_cast<float>(rewardCount);
}

SevenDaysEventQuestRewardPoint* ProgressBarWithDynamicRewards::TemplateFor(
    const RewardWrapper& reward) const {
    SevenDaysEventQuestRewardPoint* resource = _progressResourceReward.Get();
    switch (reward.Type) {
        case RewardContentsType::Part:
            return _progressPartReward.Get() ? _progressPartReward.Get() : resource;
        case RewardContentsType::Resource:
            // A chest is told apart by the class of its resource data, not by the reward type.
            // Without a chest template it uses the plain resource one.
            if (dynamic_cast<const ChestResourceData*>(reward.Resource.TryGet()) &&
                _progressChestReward.Get())
                return _progressChestReward.Get();
            return resource;
        default:
            return resource;
    }
}

void ProgressBarWithDynamicRewards::Setup(IQuestModuleWithPoints& module) {
    const auto [current, maximum] = module.TotalProgress();
    if (engine::Image* fill = _progressBar.Get())
        fill->SetFillAmount(
            maximum > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f, 1.0f)
                        : 0.0f);
    const std::vector<QuestReward>& rewards = module.Rewards();
    std::int32_t firstCollectable = -1;
    std::int32_t lastCollected = -1;
    std::int32_t index = 0;
    engine::Transform* root = _progressRewardRoot.Get();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const QuestReward& reward = rewards[i];
        SevenDaysEventQuestRewardPoint* proto = TemplateFor(reward.Reward);
        // Without a template or a root the loop stops here, and the cells from index onwards are
        // hidden below.
        if (!proto || !root) break;
        SevenDaysEventQuestRewardPoint& point =
            TransformUtils::GetOrCreateViewInChildren(*root, *proto, _rewardCells, index, _resolver);
        point.GetObject().SetName("Reward" + std::to_string(reward.Points));
        // A reused cell may have been hidden by an earlier Setup that had fewer rewards.
        point.GetObject().SetActive(true);
        const auto n = static_cast<std::int32_t>(i);
        point.Setup(reward, module, GetRewardAlignment(n, i + 1 == rewards.size()));
        // Only the first collectable reward is kept, while lastCollected is overwritten on each
        // hit and so ends at the furthest one in the list.
        if (firstCollectable < 0 && module.CanGetRewards(reward.Points))
            firstCollectable = module.GetIndexOfCurrentProgressReward(reward.Points);
        if (module.IsCollected(reward.Points)) lastCollected = n;
    }
    for (std::size_t i = static_cast<std::size_t>(index); i < _rewardCells.size(); ++i) {
        if (SevenDaysEventQuestRewardPoint* extra = _rewardCells[i].Get())
            extra->GetObject().SetActive(false);
    }
    if (engine::ScrollRect* scroll = _progressBarScrollRect.Get()) {
        const float target =
            ScrollTarget(firstCollectable >= 0 ? firstCollectable : lastCollected, rewards.size());
        // Ends a scroll left from an earlier Setup, so that two tweens don't drive the same
        // position.
        _scroll.Kill();
        // The callbacks hold a Ref and look it up on every call, so a scroller that goes away
        // mid-tween is skipped.
        engine::Ref<engine::ScrollRect> ref(scroll);
        _scroll = engine::TweenTo(
            [ref] {
                engine::ScrollRect* live = ref.Get();
                return live ? live->HorizontalNormalizedPosition() : 0.0f;
            },
            [ref](float value) {
                if (engine::ScrollRect* live = ref.Get()) live->SetHorizontalNormalizedPosition(value);
            },
            target, _scrollDuration);
        _scroll.SetLink(GetObject());
    }
}

}  // namespace game

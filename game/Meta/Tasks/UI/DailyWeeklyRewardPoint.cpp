/*
 * Places one reward milestone along a points bar and claims it on a tap. Setup stores the points
 * and the module, and the look and the claim both ask that module about those points, so no
 * claimed state is kept here. A successful claim runs Setup again with the stored values to
 * redraw, then hands the rewards to the reward window if there is one.
 */
#include "game/Meta/Tasks/UI/DailyWeeklyRewardPoint.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/Meta/DailyWeeklyQuests/IDailyWeeklyQuestModule.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

void DailyWeeklyRewardPoint::Start() {
    if (engine::Button* button = _collectButton.Get())
        _click = button->OnClick().AddListener([this] { TryCollectRewards(); });
}

void DailyWeeklyRewardPoint::Setup(std::int32_t points, std::int32_t maxPoints,
                                   IDailyWeeklyQuestModule& module) {
    _points = points;
    _maxPoints = maxPoints;
    _module = &module;
    if (engine::Text* text = _pointsText.Get()) text->SetText(std::to_string(points));
    if (engine::Text* text = _maxPointText.Get()) text->SetText(std::to_string(maxPoints));
    UpdateLook();
    if (auto* rect = GetObject().GetRectTransform()) {
        // With 30 points of 120 the ratio is 0.25, so x becomes 150 on a 600 bar; a maximum of
        // zero or less gives x 0 rather than a division by zero.
        const float ratio = maxPoints > 0 ? static_cast<float>(points) / static_cast<float>(maxPoints) : 0.0f;
        rect->SetAnchoredPosition(engine::Vector2(ratio * _barWidth, rect->AnchoredPosition().y));
    }
    GetObject().SetActive(true);
}

bool DailyWeeklyRewardPoint::CanCollect() const {
    return _module && _module->CanGetRewards(_points);
}

bool DailyWeeklyRewardPoint::IsCollected() const {
    return _module && _module->IsCollected(_points);
}

void DailyWeeklyRewardPoint::UpdateLook() {
    const bool collected = IsCollected();
    // Collected takes precedence, so the two looks are never on together; neither is on while the
    // milestone is closed.
    const bool open = !collected && CanCollect();
    if (engine::SceneObject* look = _canCollect.Get()) look->SetActive(open);
    if (engine::SceneObject* look = _collected.Get()) look->SetActive(collected);
    if (engine::Image* chest = _chest.Get())
        chest->SetColor(collected ? engine::Color(0.55f, 0.55f, 0.6f, 1.0f) : engine::Color(1, 1, 1, 1));
}

void DailyWeeklyRewardPoint::TryCollectRewards() {
    if (!_module) return;
    std::vector<AppliedRewardData> rewards;
    if (!_module->TryGetRewards(_points, rewards)) {
        engine::Log::Info("failed to get rewards");
        return;
    }
    Setup(_points, _maxPoints, *_module);
    if (_rewardWindowHelper)
        _rewardWindowHelper->DisplayRewards(std::move(rewards), DestroyCancellationToken()).Forget();
}

}  // namespace game

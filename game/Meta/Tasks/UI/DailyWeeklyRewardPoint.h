#pragma once

#include <cstdint>
#include <string_view>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class IDailyWeeklyQuestModule;
class RewardWindowHelper;

// A milestone on a quest list's points bar: its points, placed at its share of the top milestone, with
// its can-collect, collected and closed looks; tapping it when open takes its rewards.
class DailyWeeklyRewardPoint : public engine::Component, public engine::Injectable<DailyWeeklyRewardPoint> {
public:
    static constexpr std::string_view TypeName = "DailyWeeklyRewardPoint";

    engine::Ref<engine::Text> _pointsText;
    engine::Ref<engine::Text> _maxPointText;
    engine::Ref<engine::RectTransform> _rewardRect;
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<engine::Image> _chest;
    engine::Ref<engine::SceneObject> _canCollect;
    engine::Ref<engine::SceneObject> _collected;
    // The length of the bar the point sits on.
    float _barWidth = 600.0f;

    void Inject(RewardWindowHelper* rewardWindowHelper = nullptr) {
        _rewardWindowHelper = rewardWindowHelper;
    }
    void Start() override;

    void Setup(std::int32_t points, std::int32_t maxPoints, IDailyWeeklyQuestModule& module);
    engine::RectTransform* RewardRect() { return _rewardRect.Get(); }
    bool CanCollect() const;
    bool IsCollected() const;
    // Takes the milestone's rewards and shows them; logs "failed to get rewards" when it cannot.
    void TryCollectRewards();

    template <class V>
    void Visit(V& v) {
        v("_pointsText", _pointsText);
        v("_maxPointText", _maxPointText);
        v("_rewardRect", _rewardRect);
        v("_collectButton", _collectButton);
        v("_chest", _chest);
        v("_canCollect", _canCollect);
        v("_collected", _collected);
        v("_barWidth", _barWidth);
    }

private:
    void UpdateLook();

    RewardWindowHelper* _rewardWindowHelper = nullptr;
    IDailyWeeklyQuestModule* _module = nullptr;
    std::int32_t _points = 0;
    std::int32_t _maxPoints = 0;
    engine::ReactiveSubscription _click;
};

}  // namespace game

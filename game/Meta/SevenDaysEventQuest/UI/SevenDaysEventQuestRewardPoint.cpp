/*
 * Binds one points threshold of a quest to its marker on the bar. Setup stores the module and
 * threshold, fills the reward view and picks a layout; the collect button then asks the module to
 * grant the reward. Whether a reward can be or has been collected is asked of the module each
 * time, so the marker holds no copy of that state. Until Setup runs there is no module, and a tap
 * does nothing.
 */
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestRewardPoint.h"

#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/SevenDaysEventQuest/IQuestModuleWithPoints.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void SevenDaysEventQuestRewardPoint::Awake() {
    if (engine::Button* button = _collectButton.Get())
        button->OnClick().AddListener([this] { TryCollectRewards(); }).AddTo(DestroyCancellationToken());
}

void SevenDaysEventQuestRewardPoint::Setup(const QuestReward& reward, IQuestModuleWithPoints& module,
                                           RewardAlignment alignment) {
    _module = &module;
    _points = reward.Points;
    const auto [current, maximum] = module.TotalProgress();
    // The threshold itself counts as reached: for a reward at 50 points, 50 turns the look on and
    // 49 leaves it off.
    if (engine::SceneObject* reached = _pointReached.Get()) reached->SetActive(current >= _points);
    // Both the type and the resource reference are checked before the reference is read below.
    if (reward.Reward.Type != RewardContentsType::Resource || !reward.Reward.Resource.TryGet())
        throw engine::NotImplementedException("A points bar shows only resource rewards (the reward at " +
                                              std::to_string(_points) + " points is of another kind)");
    ResourceData data;
    data.resource = reward.Reward.Resource.Get();
    data.count = reward.Reward.Count;
    SetUp(data, static_cast<float>(_points), static_cast<float>(maximum));
    Place(alignment);
    // Reported only for a reward that can be collected at the moment of setup.
    if (CanCollect()) module.OnRewardSetup(_points);
}

void SevenDaysEventQuestRewardPoint::Place(RewardAlignment alignment) {
    if (_placementSettings.empty()) return;
    // The first setting is the fallback when none matches the alignment; among several matches the
    // earliest wins.
    const RewardPlacementSetting* chosen = &_placementSettings.front();
    for (const RewardPlacementSetting& setting : _placementSettings) {
        if (setting.Alignment == alignment) {
            chosen = &setting;
            break;
        }
    }
    // All parents are switched off before the chosen one is switched on, so a layout left from an
    // earlier Setup disappears, and a parent shared by several settings still ends up on.
    for (const RewardPlacementSetting& setting : _placementSettings) {
        if (engine::RectTransform* parent = setting.PositionParent.Get())
            parent->GetObject().SetActive(false);
    }
    engine::RectTransform* parent = chosen->PositionParent.Get();
    if (parent) parent->GetObject().SetActive(true);
    if (engine::Text* text = chosen->PointsText.Get()) {
        text->GetObject().SetActive(!chosen->HidePointObject);
        text->SetText(FormatExtensions::Prettify(_points));
    }
    if (engine::SceneObject* dot = _pointBase.Get()) dot->SetActive(!chosen->HidePointObject);
    if (engine::RectTransform* states = _statesObject.Get(); states && parent)
        states->SetPosition(parent->Position());
    // Sets one factor on all three axes: 0.8 gives (0.8, 0.8, 0.8). Without an override the view's
    // scale is left as it is.
    if (chosen->OverrideScale) {
        if (BundleRewardView* view = _view.Get()) {
            const float s = *chosen->OverrideScale;
            view->GetObject().GetTransform().SetLocalScale(engine::Vector3(s, s, s));
        }
    }
}

bool SevenDaysEventQuestRewardPoint::CanCollect() const {
    return _module && _module->CanGetRewards(_points);
}

bool SevenDaysEventQuestRewardPoint::IsCollected() const {
    return _module && _module->IsCollected(_points);
}

// The module has the final say: if it refuses, the marker stays as it was and no window opens.
// After a grant the marker is refreshed first, and the reward window is shown only if there is
// something in the list. The display isn't awaited; it is bound to this object's destruction
// token.
void SevenDaysEventQuestRewardPoint::TryCollectRewards() {
    if (!_module) return;
    std::vector<AppliedRewardData> rewards;
    if (!_module->TryGetRewards(_points, rewards)) return;
    SetVisible();
    if (_rewardWindowHelper && !rewards.empty())
        _rewardWindowHelper->DisplayRewards(std::move(rewards), DestroyCancellationToken()).Forget();
}

}  // namespace game

/*
 * Builds a row of views from the roulette's fixed rewards and keeps it in step with the total
 * spins. Inject has to come before Init, because without the resolver no views are created. From
 * then on UpdateCurrentFixedReward moves the fills forward from _currentIndex, the reward in
 * progress or -1 when there is none, and a click goes through TryCollectFixedReward to the
 * roulette, which decides whether it pays. The roulette is kept as a plain pointer, so it has to
 * outlive its use here.
 */
#include "game/Meta/Roulette/UI/FixedRewardsProgressView.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/async/Task.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Roulette/IRoulette.h"
#include "game/Meta/Roulette/RouletteConfig.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

namespace {

// Shows the rewards one after another; a closed scene or a destroyed track ends it quietly.
engine::Task<void> ShowRewards(RewardWindowHelper& helper, std::vector<AppliedRewardData> rewards,
                               engine::CancellationToken token) {
    try {
        // The rewards were taken by value, so the suspended coroutine owns them after the caller
        // has returned.
        co_await helper.DisplayRewards(std::move(rewards), token, false, false);
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace

void FixedRewardsProgressView::Start() {
    if (engine::ScrollRect* scroll = _scroll.Get()) {
        _scrollChanged = scroll->OnValueChanged().AddListener([this](engine::Vector2 position) {
            // The 0.95 margin hides the arrow slightly before the right end, without needing an
            // exact 1.
            if (engine::SceneObject* arrow = _moreArrow.Get()) arrow->SetActive(position.x < 0.95f);
        });
    }
}

void FixedRewardsProgressView::OnEnable() {
    // Before Init there are no views and nothing to scroll to; later, each enabling jumps to the
    // right place without animation.
    if (!_views.empty()) ScrollToFixedReward(false);
}

// The listeners capture this, so their subscriptions are released here; the cancelled token ends a
// reward display still running.
void FixedRewardsProgressView::OnDestroy() {
    _scrollChanged.Dispose();
    _clicks.clear();
    _lifetime.Cancel();
}

// The widths are measured before CreateRewards, which ends by scrolling and needs them.
void FixedRewardsProgressView::Init(IRoulette& roulette) {
    _roulette = &roulette;
    UpdateSpinsText();
    if (engine::ScrollRect* scroll = _scroll.Get()) {
        if (engine::RectTransform* area = scroll->GetObject().GetRectTransform())
            _areaWidth = area->GetRect().width;
    }
    if (FixedRewardView* view = _template.Get()) {
        _rewardWidth = 0.0f;
        if (engine::RectTransform* rect = view->GetObject().GetRectTransform())
            _rewardWidth = rect->GetRect().width;
        // With the spacing added, _rewardWidth is the step from one reward to the next.
        if (engine::HorizontalLayoutGroup* container = _container.Get()) _rewardWidth += container->Spacing();
    }
    CreateRewards();
}

void FixedRewardsProgressView::UpdateSpinsText() {
    if (engine::Text* text = _spinsCountText.Get(); text && _roulette)
        text->SetText(std::to_string(_roulette->TotalRolls()));
}

// The threshold where this reward's fill starts: with thresholds 10 and 30, index 1 gives 10 and
// index 0 gives 0.
std::int32_t FixedRewardsProgressView::PreviousPoints(std::int32_t index) const {
    if (index <= 0 || !_roulette) return 0;
    return _roulette->BaseConfig().FixedRewards[static_cast<std::size_t>(index - 1)].RequiredPoints;
}

// An index outside the row, such as -1, gives null.
FixedRewardView* FixedRewardsProgressView::View(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _views.size()) return nullptr;
    return _views[static_cast<std::size_t>(index)].Get();
}

// Rebuilds the whole row, so it can be called again: old views, click subscriptions and the
// current index are dropped first.
void FixedRewardsProgressView::CreateRewards() {
    for (const engine::Ref<FixedRewardView>& ref : _views)
        if (FixedRewardView* view = ref.Get()) engine::Destroy(view->GetObject());
    _views.clear();
    _clicks.clear();
    _currentIndex = -1;
    FixedRewardView* prototype = _template.Get();
    if (!_roulette || !prototype || !_resolver) return;
    // The template is switched on while it is copied, so that the copies start active, and hidden
    // again after the loop.
    prototype->GetObject().SetActive(true);
    const std::vector<RewardByPoint>& fixed = _roulette->BaseConfig().FixedRewards;
    const std::int32_t total = _roulette->TotalRolls();
    const std::vector<bool>& collected = _roulette->CollectedFixedRewards();
    engine::Transform* parent = _container ? &_container->GetObject().GetTransform() : nullptr;
    // Sized up front because the loop fills the slots from the last to the first.
    _views.resize(fixed.size());
    for (auto index = static_cast<std::int32_t>(fixed.size()) - 1; index >= 0; --index) {
        const RewardByPoint& reward = fixed[static_cast<std::size_t>(index)];
        FixedRewardView& view = engine::Instantiate(*_resolver, *prototype, parent, false);
        // Created last to first, each placed first: the first reward ends up at the left.
        view.GetObject().GetTransform().SetSiblingIndex(0);
        const std::int32_t points = reward.RequiredPoints;
        // The collected list may be shorter than the rewards; a missing entry counts as not
        // collected.
        const bool isCollected =
            static_cast<std::size_t>(index) < collected.size() && collected[static_cast<std::size_t>(index)];
        view.Init(_roulette->GetActualReward(reward), points, total >= points, isCollected);
        // With thresholds 10, 30, 60 and 20 spins, the first fill is 1, the second (20 - 10) / (30
        // - 10) = 0.5 and becomes current, the third 0. The middle case holds only when prev <=
        // total < points, so its divisor is never zero.
        if (total >= points) {
            view.SetProgress(1.0f);
        } else if (const std::int32_t prev = PreviousPoints(index); total >= prev) {
            _currentIndex = index;
            view.SetProgress(static_cast<float>(total - prev) / static_cast<float>(points - prev));
        } else {
            view.SetProgress(0.0f);
        }
        if (engine::Button* button = view.Button())
            _clicks.push_back(button->OnClick().AddListener([this, index] { TryCollectFixedReward(index); }));
        _views[static_cast<std::size_t>(index)] = engine::Ref<FixedRewardView>(&view);
    }
    prototype->GetObject().SetActive(false);
    // The layout is rebuilt at once because the scroll below reads the content's width.
    if (engine::HorizontalLayoutGroup* container = _container.Get()) {
        if (engine::RectTransform* rect = container->GetObject().GetRectTransform())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    ScrollToFixedReward(false);
}

// Centres the right edge of the first unclaimed or locked reward in the visible area, clamped to
// the ends of the track. With a step of 200, an area of 600, content of 2000 and index 4, right is
// 1000 and the target (1000 - 300) / (2000 - 600) = 0.5.
void FixedRewardsProgressView::ScrollToFixedReward(bool animate) {
    engine::ScrollRect* scroll = _scroll.Get();
    if (!scroll || !_roulette) return;
    const std::int32_t index = _roulette->GetFirstUnclaimedOrLockedRewardIndex();
    const float right = _rewardWidth * static_cast<float>(index + 1);
    float content = 0.0f;
    if (engine::RectTransform* rect = scroll->Content()) content = rect->GetRect().width;
    const float area = _areaWidth;
    float target = 0.0f;
    // Content no wider than the area stays at 0, which also keeps the divisor below positive.
    if (right < area / 2.0f || content <= area)
        target = 0.0f;
    else if (right > content - area / 2.0f)
        target = 1.0f;
    else
        target = (right - area / 2.0f) / (content - area);
    // A running animation is stopped first, or it would go on moving the track away from the new
    // target.
    scroll->StopScrollAnimation();
    if (animate) {
        // Copied so that the easing callback does not depend on this component.
        const engine::Ease ease = _scrollEase;
        scroll->ScrollToNormalizedPosition(target, 0, _scrollDuration, {},
                                           [ease](float t) { return engine::EvaluateEase(ease, t); });
    } else {
        scroll->SetHorizontalNormalizedPosition(target);
    }
}

void FixedRewardsProgressView::TryCollectFixedReward(std::int32_t index) {
    if (!_roulette) return;
    std::vector<AppliedRewardData> rewards;
    // The roulette makes the decision and fills the rewards; a refusal shows the locked pop-up and
    // leaves the row unchanged.
    if (!_roulette->TryCollectFixedReward(index, rewards)) {
        if (_windows)
            _windows->Show<PopUpWithParams>(PopUpWithParamsShowData(_lockedKey, std::string()), true);
        return;
    }
    if (FixedRewardView* view = View(index)) view->SetState(true, true);
    // Not awaited: the check mark and the scroll do not wait for the reward windows, and the
    // lifetime token ends the display.
    if (_rewardWindowHelper)
        ShowRewards(*_rewardWindowHelper, std::move(rewards), _lifetime.Token()).Forget();
    ScrollToFixedReward(true);
}

void FixedRewardsProgressView::UpdateCurrentFixedReward() {
    UpdateSpinsText();
    if (_currentIndex < 0 || !_roulette) return;
    const std::vector<RewardByPoint>& fixed = _roulette->BaseConfig().FixedRewards;
    const std::int32_t total = _roulette->TotalRolls();
    // One batch of spins can pass several thresholds. With 10, 30, 60, current index 1 and a new
    // total of 45, the second reward fills and unlocks, then the third becomes current at (45 -
    // 30) / (60 - 30) = 0.5.
    while (_currentIndex >= 0) {
        const std::int32_t points = fixed[static_cast<std::size_t>(_currentIndex)].RequiredPoints;
        const std::int32_t prev = PreviousPoints(_currentIndex);
        FixedRewardView* view = View(_currentIndex);
        if (total < points) {
            if (view) view->SetProgress(static_cast<float>(total - prev) / static_cast<float>(points - prev));
            return;
        }
        if (view) {
            // Collected is false because this reward was still locked until now.
            view->SetState(true, false);
            view->SetProgress(1.0f);
        }
        // Past the last reward the index becomes -1, and later calls refresh only the spins text.
        if (static_cast<std::size_t>(_currentIndex) + 1 >= fixed.size()) {
            _currentIndex = -1;
            return;
        }
        ++_currentIndex;
    }
}

}  // namespace game

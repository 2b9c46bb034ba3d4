#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Meta/Roulette/UI/FixedRewardView.h"

namespace engine {
class Container;
}

namespace game {

class IRoulette;
class RewardWindowHelper;
class UiWindowsManager;

// The track of a roulette's fixed rewards, unlocked by the total spins: a horizontal row of reward
// views (the first at the left), the spins count, the fill of the reward in progress, and an arrow
// while more rewards lie to the right. Pressing an unlocked reward collects it; a locked one explains.
class FixedRewardsProgressView : public engine::Component,
                                 public engine::Injectable<FixedRewardsProgressView> {
public:
    static constexpr std::string_view TypeName = "FixedRewardsProgressView";

    engine::Ref<engine::Text> _spinsCountText;
    engine::Ref<FixedRewardView> _template;
    engine::Ref<engine::HorizontalLayoutGroup> _container;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::SceneObject> _moreArrow;
    std::string _lockedKey = "Roulette_FixedRewardLocked";
    float _scrollDuration = 0.3f;
    engine::Ease _scrollEase = engine::Ease::OutQuad;

    void Inject(engine::Container& resolver, RewardWindowHelper* rewardWindowHelper = nullptr,
                UiWindowsManager* windows = nullptr) {
        _resolver = &resolver;
        _rewardWindowHelper = rewardWindowHelper;
        _windows = windows;
    }
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Init(IRoulette& roulette);
    void CreateRewards();
    // After rolls: the spins count, then the fills and unlocks up to the reward now in progress.
    void UpdateCurrentFixedReward();
    void ScrollToFixedReward(bool animate);
    void TryCollectFixedReward(std::int32_t index);

    std::int32_t CurrentIndex() const { return _currentIndex; }
    // The views by fixed-reward index.
    FixedRewardView* View(std::int32_t index) const;
    std::size_t ViewCount() const { return _views.size(); }

    template <class V>
    void Visit(V& v) {
        v("_spinsCountText", _spinsCountText);
        v("_template", _template);
        v("_container", _container);
        v("_scroll", _scroll);
        v("_moreArrow", _moreArrow);
        v("_lockedKey", _lockedKey);
        v("_scrollDuration", _scrollDuration);
        v("_scrollEase", _scrollEase);
    }

private:
    std::int32_t PreviousPoints(std::int32_t index) const;
    void UpdateSpinsText();

    engine::Container* _resolver = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    UiWindowsManager* _windows = nullptr;
    IRoulette* _roulette = nullptr;
    std::int32_t _currentIndex = -1;
    // Indexed by fixed reward (created last to first, kept first to last).
    std::vector<engine::Ref<FixedRewardView>> _views;
    float _areaWidth = 0.0f;
    float _rewardWidth = 0.0f;
    engine::ListenerSubscription _scrollChanged;
    std::vector<engine::ListenerSubscription> _clicks;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace game

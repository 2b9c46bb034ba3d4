#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteView.h"
#include "game/UI/Results/WinLose/RewardsGrid.h"
#include "game/Utils/Installation/LazyService.h"

namespace engine {
class Container;
}

namespace game {

class AdvertisementManager;
class BattleRunData;
class IDefinitionsProvider;
class LoseScreenRouletteConfig;
class LoseScreenRouletteState;
class RewardsApplier;
class RewardWindowHelper;
class UiWindowsManager;

// The lose screen's roulette: one roll per screen after a watched ad, spinning to a reward chosen when
// the strip is built. The player's first rolls give the fixed rewards in order; later ones draw, without
// repetition, from a weighted set until each of its rewards was won once. The saved state moves on as
// the roll finishes, before the reward windows. A template without the strip or the grid is refused when
// the roulette is made.
class LoseScreenRoulette : public engine::Component, public engine::Injectable<LoseScreenRoulette> {
public:
    static constexpr std::string_view TypeName = "LoseScreenRoulette";
    static constexpr std::string_view _source = "lose_screen_roulette";

    engine::Ref<engine::Button> _roll;
    engine::Ref<RewardsGrid> _rewardsGrid;
    engine::Ref<LoseScreenRouletteView> _view;
    engine::Ref<engine::Text> _available;
    engine::Color _noMoreAdsColor{0.6f, 0.6f, 0.6f, 1.0f};

    void Inject(LoseScreenRouletteState& state, const LoseScreenRouletteConfig& config,
                UiWindowsManager& uiWindowsManager, RewardsApplier& rewardsApplier,
                RewardWindowHelper* rewardWindowHelper, engine::Container& adsResolver,
                BattleRunData& battleRunData, IDefinitionsProvider& definitions);
    void Start() override;

    void InvokeRoll();
    engine::Task<void> Roll();

    const RewardWrapper& Reward() const { return _reward; }
    bool IsFixed() const { return _isFixed; }
    std::int32_t RewardIndex() const { return _rewardIndex; }
    // The strip's rewards, in cell order.
    const std::vector<RewardWrapper>& Strip() const { return _strip; }
    bool Rolled() const { return _rolled; }

    template <class V>
    void Visit(V& v) {
        v("_roll", _roll);
        v("_rewardsGrid", _rewardsGrid);
        v("_view", _view);
        v("_available", _available);
        v("_noMoreAdsColor", _noMoreAdsColor);
    }

private:
    // The scene's rewarded ads, asked for at the first use: a scene whose ads cannot be made leaves the
    // window usable, every ad refused (logged once).
    AdvertisementManager* Ads();
    void InitialiseRewardsPool();
    void InitialiseRandomRewards();
    void Finish();
    engine::Task<void> WaitForFreeScreen(engine::CancellationToken token);

    LoseScreenRouletteState* _state = nullptr;
    const LoseScreenRouletteConfig* _config = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    RewardsApplier* _rewardsApplier = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    LazyService<AdvertisementManager> _ads;
    BattleRunData* _battleRunData = nullptr;
    const GameResourceBase* _coinsResource = nullptr;
    RewardWrapper _reward;
    bool _isFixed = false;
    std::int32_t _rewardIndex = 0;
    std::vector<RewardWrapper> _strip;
    bool _rolling = false;
    bool _rolled = false;
};

}  // namespace game

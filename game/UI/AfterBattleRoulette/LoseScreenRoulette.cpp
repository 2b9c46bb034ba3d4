/*
 * Runs the lose screen's roulette from choosing the reward to paying it out. Start builds the
 * strip, so the winner is already fixed before the button is pressed. Roll then waits for an ad
 * and a free screen, plays the spin, applies the reward, records the progress through Finish and
 * shows the reward windows. The saved state links one screen to the next: it tells which fixed
 * reward is due, or which rewards of the current set are already won.
 */
#include "game/UI/AfterBattleRoulette/LoseScreenRoulette.h"

#include <cmath>
#include <utility>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteConfig.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteState.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"
#include "game/UI/Framework/Idle/PopUps/NoAdPopUp.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Framework/ModalBlockerWindow.h"
#include "game/Utils/CollectionUtils.h"
#include "game/Utils/Random/ByWeightRandom.h"
#include "game/Utils/Random/DeterministicRandom.h"

namespace game {

void LoseScreenRoulette::Inject(LoseScreenRouletteState& state, const LoseScreenRouletteConfig& config,
                                UiWindowsManager& uiWindowsManager, RewardsApplier& rewardsApplier,
                                RewardWindowHelper* rewardWindowHelper, engine::Container& adsResolver,
                                BattleRunData& battleRunData, IDefinitionsProvider& definitions) {
    // Checked before anything is stored, because later steps use _view without testing it.
    if (!_view || !_rewardsGrid)
        throw engine::InvalidOperationException("The roulette on " + GetObject().Name() + " has no " +
                                                (!_view ? "_view" : "_rewardsGrid"));
    _state = &state;
    _config = &config;
    _uiWindowsManager = &uiWindowsManager;
    _rewardsApplier = &rewardsApplier;
    _rewardWindowHelper = rewardWindowHelper;
    _ads.Bind(adsResolver, "No rewarded ads in this scene: ");
    _battleRunData = &battleRunData;
    // Stays null when the definition is not found; Roll then applies a double-gold reward like any
    // other.
    GameResourceBase* coins = nullptr;
    definitions.TryGet<GameResourceBase>("Coins_Res", coins);
    _coinsResource = coins;
}

AdvertisementManager* LoseScreenRoulette::Ads() {
    return _ads.Get();
}

void LoseScreenRoulette::Start() {
    if (engine::Button* roll = _roll.Get())
        roll->OnClick().AddListener([this] { InvokeRoll(); }).AddTo(DestroyCancellationToken());
    InitialiseRewardsPool();
}

// FixedRewardCollected is both the count of fixed rewards won and the index of the next. With 3
// fixed rewards and 1 collected, index 1 is due; at 3 the list is used up and the random sets take
// over.
void LoseScreenRoulette::InitialiseRewardsPool() {
    _strip.clear();
    const auto& fixed = _config->FixedRewards;
    if (_state->FixedRewardCollected >= 0 &&
        static_cast<std::size_t>(_state->FixedRewardCollected) < fixed.size()) {
        _isFixed = true;
        _rewardIndex = _state->FixedRewardCollected;
        _reward = fixed[static_cast<std::size_t>(_rewardIndex)];
        _strip = fixed;
        // A fixed list longer than the strip keeps the winner and as many others as there are cells.
        const std::size_t cells = _view->CellCount();
        if (cells > 0 && _strip.size() > cells) {
            // The winner goes in first so that the cut cannot lose it. With 5 rewards, 3 cells and
            // index 3 due, the strip keeps rewards 3, 0 and 1.
            std::vector<RewardWrapper> kept{_reward};
            for (std::size_t i = 0; i < fixed.size() && kept.size() < cells; ++i)
                if (static_cast<std::int32_t>(i) != _rewardIndex) kept.push_back(fixed[i]);
            _strip = std::move(kept);
        }
    } else {
        _isFixed = false;
        InitialiseRandomRewards();
    }
    // The winner is at a known place until now, so the strip is shuffled before the view gets it;
    // the view is told the winner separately.
    CollectionUtils::Shuffle(_strip);
    for (std::size_t index : _view->SetUpRewards(_strip, _reward)) {
        const RewardWrapper& unshown = _strip[index];
        const GameResourceBase* resource = unshown.Resource.TryGet();
        engine::Log::Warning(
            "The lose screen's roulette cannot show a " + engine::EnumToString(unshown.Type) + " reward (" +
            (resource ? resource->Id() : std::string("no resource")) + ") in cell " + std::to_string(index));
        // Only the first cell that cannot be shown is logged.
        break;
    }
}

void LoseScreenRoulette::InitialiseRandomRewards() {
    DeterministicRandom random;
    const auto& sets = _config->RewardsSets;
    // The saved index is checked against the present table, since the table may have fewer sets
    // than when the index was saved.
    auto current = [&]() -> const RewardWrapperWeightedList* {
        const std::int32_t index = _state->SelectedSetIndex;
        if (index < 0 || static_cast<std::size_t>(index) >= sets.size()) return nullptr;
        return &sets[static_cast<std::size_t>(index)];
    };
    // Lists the positions in the set not yet won: for 4 rewards with 0 and 2 won it gives 1 and 3.
    auto unwon = [&](const RewardWrapperWeightedList& set) {
        std::vector<std::int32_t> candidates;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(set.Rewards.size()); ++i)
            if (!_state->SelectedSetRewards.contains(i)) candidates.push_back(i);
        return candidates;
    };
    const RewardWrapperWeightedList* set = current();
    std::vector<std::int32_t> candidates = set ? unwon(*set) : std::vector<std::int32_t>{};
    // No set yet, a set used up, or a saved state that no longer fits the table: a new draw.
    if (candidates.empty()) {
        // The weights decide among all sets, so the one just used up can come again. The draw
        // needs at least one set, and a non-empty one, which the table check at start-up is there
        // to ensure.
        const RewardWrapperWeightedList* drawn = ByWeightRandom::RandomElementByWeight(sets, random);
        // The drawn element lies inside the sets' array, so the pointer difference is its index.
        _state->SelectedSetIndex = static_cast<std::int32_t>(drawn - sets.data());
        _state->SelectedSetRewards.clear();
        set = drawn;
        candidates = unwon(*set);
    }
    // The random number picks a place in candidates, not in the set: with candidates 1 and 3,
    // place 1 gives reward 3. Each unwon reward is equally likely.
    _rewardIndex =
        candidates[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(candidates.size())))];
    _reward = set->Rewards[static_cast<std::size_t>(_rewardIndex)];
    _strip.push_back(_reward);
    const auto count = static_cast<std::int32_t>(set->Rewards.size());
    // The two fillers come from the whole set, so they may repeat the winner or show rewards
    // already won. They are for display only and are not recorded.
    for (int filler = 0; filler < 2; ++filler)
        _strip.push_back(set->Rewards[static_cast<std::size_t>(random.Next(count))]);
}

void LoseScreenRoulette::InvokeRoll() {
    // _rolling blocks a second press while a roll is under way, and _rolled blocks any press after
    // the one roll was used.
    if (_rolling || _rolled) return;
    Roll().Forget();
}

// Looks again each frame until no window of this kind is active in the scene; the token ends the
// wait when the component is destroyed.
engine::Task<void> LoseScreenRoulette::WaitForFreeScreen(engine::CancellationToken token) {
    for (;;) {
        bool blocked = false;
        for (INoWindowsWhileThisActive* window : _uiWindowsManager->GetAll<INoWindowsWhileThisActive>()) {
            auto* ui = dynamic_cast<IUiWindow<>*>(window);
            if (ui && ui->gameObject().ActiveInHierarchy()) blocked = true;
        }
        if (!blocked) co_return;
        co_await engine::NextFrame(token);
    }
}

engine::Task<void> LoseScreenRoulette::Roll() {
    // The component can be destroyed while the ad or the reward windows are open, so this
    // reference is tested after those waits before any member is touched.
    engine::Ref<LoseScreenRoulette> self(this);
    const engine::CancellationToken token = DestroyCancellationToken();
    _rolling = true;
    AdvertisementManager* ads = Ads();
    bool watched = false;
    if (ads) watched = co_await ads->ShowAD(std::string(_source), false);
    if (!self) co_return;
    // A missing ad service counts as an ad not watched. _rolled is still false and _rolling is
    // cleared, so the player can try again.
    if (!watched) {
        _rolling = false;
        _uiWindowsManager->Show<NoAdPopUp>();
        co_return;
    }
    co_await WaitForFreeScreen(token);
    _rolled = true;
    if (engine::Button* roll = _roll.Get()) roll->SetInteractable(false);
    _uiWindowsManager->Show<ModalBlockerWindow>();
    // The blocker goes however the roll ends.
    struct Unblock {
        UiWindowsManager* windows;
        // Holds its own pointer to the manager, so it works even if the roulette is gone by then.
        // It runs when the coroutine ends, which keeps the blocker up through the reward windows
        // too.
        ~Unblock() { windows->Hide<ModalBlockerWindow>(); }
    } unblock{_uiWindowsManager};
    co_await _view->Animate(token);

    std::vector<AppliedRewardData> applied;
    if (LoseScreenRouletteCell::DoubleGold(_reward) && _coinsResource) {
        const float collected = _battleRunData->BattleResourceData.GetCollected(*_coinsResource);
        // Doubling means paying the run's coins once more: 12.7 collected gives 12 extra. With
        // less than one coin nothing is applied, yet the roll still counts as used.
        const auto amount = static_cast<std::int32_t>(std::floor(collected));
        if (amount > 0) {
            // From here on Reward() reports the actual coins instead of the double-gold entry.
            _reward = RewardWrapper(*_coinsResource, amount);
            ResourceData doubled;
            doubled.resource = _coinsResource;
            doubled.count = amount;
            // The collected amount is passed on as already scaled, through ApplyRewardAsScaled.
            doubled.isScaled = true;
            applied.push_back(_rewardsApplier->ApplyRewardAsScaled(doubled, _source));
        }
    } else {
        applied = _rewardsApplier->ApplyReward(_reward, _source);
    }
    // Comes before the wait for the reward windows, so leaving during them cannot undo the
    // recorded win.
    Finish();
    if (_rewardWindowHelper) co_await _rewardWindowHelper->DisplayRewards(applied, token, false, false);
    if (!self) co_return;
    if (RewardsGrid* grid = _rewardsGrid.Get()) grid->AppendToEnd(applied, true);
    _rolling = false;
}

void LoseScreenRoulette::Finish() {
    // A fixed win moves on to the next fixed reward; a random win adds its index to the set's won
    // list, which the next strip leaves out.
    if (_isFixed)
        ++_state->FixedRewardCollected;
    else
        _state->SelectedSetRewards.insert(_rewardIndex);
    _view->FinalState();
    if (engine::Text* available = _available.Get()) {
        available->SetText("0");
        available->SetColor(_noMoreAdsColor);
    }
}

}  // namespace game

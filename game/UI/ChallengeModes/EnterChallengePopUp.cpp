/*
 * Adds a level choice and first-clear rewards to the shared entry pop-up. SetParameters starts it
 * through the base SetUp, which picks the opening level; after that each arrow tap goes through
 * SetCurrentLvl, which limits the value and redraws the arrows, rewards and buttons. A claim
 * grants through the modes module and then redraws the buttons from the statistics. The mode, the
 * chosen level and the best completed level are held by the base classes.
 */
#include "game/UI/ChallengeModes/EnterChallengePopUp.h"

#include <algorithm>

#include "engine/di/Injectable.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/IBaseChallengeConfig.h"
#include "game/Progress/ChallengeModes/IChallengeStatisticModule.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Results/LoseScreen/ModesAutoRewardScreen.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// Both injections are needed: the base one supplies the shared modules, this one only the reward
// windows.
void EnterChallengePopUp::InjectFrom(engine::Container& resolver) {
    EnterChallengePopUpBase::InjectFrom(resolver);
    engine::detail::InjectMethod(*this, resolver);
}

void EnterChallengePopUp::SetParameters(ShowData parameters) {
    if (parameters.ChallengeConfig) SetUp(*parameters.ChallengeConfig);
}

// The arrows ask for one level down or up without checking the range, because SetCurrentLvl limits
// it.
void EnterChallengePopUp::Awake() {
    EnterChallengePopUpBase::Awake();
    if (engine::Button* previous = _previous.Get())
        previous->OnClick()
            .AddListener([this] { SetCurrentLvl(CurrentLvl() - 1); })
            .AddTo(DestroyCancellationToken());
    if (engine::Button* next = _next.Get())
        next->OnClick()
            .AddListener([this] { SetCurrentLvl(CurrentLvl() + 1); })
            .AddTo(DestroyCancellationToken());
    if (engine::Button* claim = _claimButton.Get())
        claim->OnClick()
            .AddListener([this] { TryClaimFirstClearRewards(); })
            .AddTo(DestroyCancellationToken());
}

// Played means that the chosen level itself is passed: with a best of 4, level 4 counts as played
// and level 5 does not. The base uses this to allow a sweep.
bool EnterChallengePopUp::HasPlayed() {
    return Config() && Statistics() &&
           Statistics()->GetChallengeMaxPassedLvl(Config()->LevelMode()) >= CurrentLvl();
}

void EnterChallengePopUp::SetCurrentLvl(std::int32_t value) {
    const std::int32_t maxLevel = MaxCurrentLvl();
    // Covers a mode without numbered levels as well as an absent config or module. It returns
    // before the refreshes below; on opening, SetUp runs them itself.
    if (maxLevel == -1) {
        EnterChallengePopUpBase::SetCurrentLvl(0);
        if (engine::Text* level = _levelText.Get())
            level->SetText(FormatExtensions::Prettify(std::int32_t{0}));
        if (engine::Button* previous = _previous.Get()) previous->GetObject().SetActive(false);
        if (engine::Button* next = _next.Get()) next->GetObject().SetActive(false);
        return;
    }
    // A mode with no chapters has no level to choose: it stays on level 1.
    const std::int32_t level = std::clamp(value, 1, std::max(1, maxLevel));
    // With a maximum of 6, a request for 7 has become 6 and a request for 0 has become 1. The
    // level must be stored before the refreshes below, since they read it through CurrentLvl.
    EnterChallengePopUpBase::SetCurrentLvl(level);
    if (engine::Button* previous = _previous.Get()) previous->GetObject().SetActive(level > 1);
    // With a maximum of 0 the level is 1, so this test fails too and both arrows are hidden.
    if (engine::Button* next = _next.Get()) next->GetObject().SetActive(level < maxLevel);
    if (engine::Text* text = _levelText.Get()) text->SetText(FormatExtensions::Prettify(level));
    UpdateSweepButton();
    UpdateReward();
    UpdateButtons();
}

// The base draws the sweep preview; the second holder takes what a first clear of the chosen level
// pays.
void EnterChallengePopUp::UpdateReward() {
    EnterChallengePopUpBase::UpdateReward();
    ChallengeRewardsHolder* holder = _firstClearRewards.Get();
    if (!holder || !Config() || !ModesModule()) return;
    std::vector<ResourceRewardData> rewards;
    if (ModesModule()->CalculateFirstClearRewards(Config()->LevelMode(), CurrentLvl(), rewards))
        holder->SetUp(&rewards, true);
}

void EnterChallengePopUp::UpdateButtons() {
    EnterChallengePopUpBase::UpdateButtons();
    if (!Config() || !Statistics()) return;
    const LevelMode mode = Config()->LevelMode();
    // Level 0 means no level is chosen. A best of 0 would pass the first test, so it is ruled out
    // separately.
    const bool passed = Statistics()->GetChallengeMaxPassedLvl(mode) >= CurrentLvl() && CurrentLvl() > 0;
    if (engine::Button* claim = _claimButton.Get()) {
        claim->GetObject().SetActive(passed && Statistics()->CanCollectFirstClearReward(mode, CurrentLvl()));
        claim->GetTransform().SetAsLastSibling();
    }
    if (engine::SceneObject* claimed = _claimedMark.Get()) {
        claimed->SetActive(passed && Statistics()->FirstClearRewardCollected(mode, CurrentLvl()));
        // Moved after the claim button, so the mark comes later when the two share a parent.
        claimed->GetTransform().SetAsLastSibling();
    }
    // An empty range gives false: on level 1 the left mark asks for levels 1 to 0 and goes off.
    auto anyCollectable = [this, mode](std::int32_t from, std::int32_t to) {
        for (std::int32_t level = from; level <= to; ++level)
            if (Statistics()->CanCollectFirstClearReward(mode, level)) return true;
        return false;
    };
    // With level 3 chosen and a best of 5, the left mark looks at levels 1 and 2 and the right one
    // at 4 and 5. The chosen level is left to the claim button.
    if (engine::SceneObject* poi = _previousPoi.Get()) poi->SetActive(anyCollectable(1, CurrentLvl() - 1));
    if (engine::SceneObject* poi = _nextPoi.Get())
        poi->SetActive(anyCollectable(CurrentLvl() + 1, MaxCompletedLvl()));
}

// The base text serves as a format string, into which the chosen level is put.
std::string EnterChallengePopUp::PopUpText() {
    return StringFormat::Format(EnterChallengePopUpBase::PopUpText(), {CurrentLvl()});
}

// Passes on the best completed level rather than the chosen one, since that is what SweepLevel
// returns for a mode with numbered levels.
void EnterChallengePopUp::ShowRewardScreen(std::vector<AppliedRewardData> rewards) {
    if (UiWindowsManager* windows = Windows())
        windows->Show<ModesAutoRewardScreen>(
            ModesAutoRewardScreen::ShowData(MaxCompletedLvl(), std::move(rewards)), true);
}

void EnterChallengePopUp::TryClaimFirstClearRewards() {
    if (!Config() || !ModesModule()) return;
    std::vector<AppliedRewardData> applied;
    // Granting comes first, so the window shows only rewards already applied; a refusal ends here
    // with nothing shown.
    if (!ModesModule()->TryGiveFirstClearRewards(Config()->LevelMode(), CurrentLvl(), applied)) return;
    if (_rewardWindows)
        _rewardWindows->DisplayRewards(std::move(applied), DestroyCancellationToken()).Forget();
    // Runs without waiting for the reward window, so the claim button, the claimed mark and the
    // arrow marks are redrawn at once.
    UpdateButtons();
}

}  // namespace game

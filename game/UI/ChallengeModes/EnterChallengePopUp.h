/*
 * Joins two bases: the shared entry logic, which holds the mode, the level and the ticket flow,
 * and the window interface, through which SetParameters receives the mode to show. The overrides
 * fit the level choice into that shared flow, and those of UpdateReward and UpdateButtons add the
 * first-clear parts after the base has done its own work.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/ChallengeModes/ChallengeRewardsHolder.h"
#include "game/UI/ChallengeModes/EnterChallengePopUpBase.h"

namespace game {

class RewardWindowHelper;

// The entry pop-up of a mode with numbered levels (every mode but the world boss): the level choice
// with marks where a first-clear reward waits, the level's first-clear rewards and their claim.
class EnterChallengePopUp : public EnterChallengePopUpBase,
                            public IUiWindow<EnterChallengePopUp, EnterChallengePopUpBase::ShowDataBase> {
public:
    static constexpr std::string_view TypeName = "EnterChallengePopUp";
    using ShowData = EnterChallengePopUpBase::ShowDataBase;

    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Button> _previous;
    engine::Ref<engine::Button> _next;
    // On when a level below the chosen one has a first-clear reward to collect; `_nextPoi` does
    // the same for the levels above, up to the best completed one.
    engine::Ref<engine::SceneObject> _previousPoi;
    engine::Ref<engine::SceneObject> _nextPoi;
    // Kept apart from the base's `_sweepRewards`, which previews what a sweep pays.
    engine::Ref<ChallengeRewardsHolder> _firstClearRewards;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::SceneObject> _claimedMark;

    // Hides the base Inject of the same name, so InjectFrom has to run both.
    void Inject(RewardWindowHelper* rewardWindows = nullptr) { _rewardWindows = rewardWindows; }
    void InjectFrom(engine::Container& resolver) override;

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData parameters) override;

    bool HasPlayed() override;
    // Makes the sweep preview show real counts instead of "--".
    bool ShowRewards() override { return true; }
    void SetCurrentLvl(std::int32_t value) override;
    void ShowRewardScreen(std::vector<AppliedRewardData> rewards) override;
    void Awake() override;
    void UpdateReward() override;
    void UpdateButtons() override;
    std::string PopUpText() override;
    // Grants the current level's first-clear rewards once and shows them.
    void TryClaimFirstClearRewards();

    template <class V>
    void Visit(V& v) {
        // Without this call the shared references, such as the start and sweep buttons, would not
        // be visited.
        EnterChallengePopUpBase::Visit(v);
        v("_levelText", _levelText);
        v("_previous", _previous);
        v("_next", _next);
        v("_previousPoi", _previousPoi);
        v("_nextPoi", _nextPoi);
        v("_firstClearRewards", _firstClearRewards);
        v("_claimButton", _claimButton);
        v("_claimedMark", _claimedMark);
    }

private:
    // May stay null: a claim then still grants its rewards but opens no window.
    RewardWindowHelper* _rewardWindows = nullptr;
};

}  // namespace game

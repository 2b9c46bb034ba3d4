/*
 * Shows sweep rewards on a screen object that is hidden and used again rather than destroyed.
 * OnEnable therefore undoes what the previous showing left behind, and Close only deactivates the
 * object.
 */
#include "game/UI/Results/LoseScreen/ModesAutoRewardScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace game {

void ModesAutoRewardScreen::Inject(IPauseSaves* savesManager, ISoundPlayer* audioPlayer,
                                   ILocalizationManager* localizationManager) {
    InjectBase(savesManager, audioPlayer, localizationManager);
}

void ModesAutoRewardScreen::OnEnable() {
    RenewTokenSource();
    // Removes the rewards of the previous showing before the new ones are staged.
    if (RewardsGrid* grid = _rewardsContainer.Get()) grid->Clear();
    if (engine::Button* skip = _skipAnimAreaBtn.Get()) skip->GetObject().SetActive(true);
}

std::int32_t ModesAutoRewardScreen::Wave() {
    // A mode with no completed level still shows 1.
    return std::max(_showData.Wave, 1);
}

// Chests are flattened into their contents and empty amounts dropped: a chest holding 5 and 0 plus
// a single reward of 3 gives two entries, 5 and 3. Equal resources are not merged.
std::vector<ResourceData> ModesAutoRewardScreen::GetEarnedResources(const Multipliers*) {
    std::vector<ResourceData> earned;
    for (const AppliedRewardData& applied : _showData.Rewards) {
        if (applied.IsChest) {
            for (const ResourceData& content : applied.ChestContents)
                if (content.count > 0) earned.push_back(content);
        } else if (applied.SingleReward.count > 0) {
            earned.push_back(applied.SingleReward);
        }
    }
    return earned;
}

void ModesAutoRewardScreen::OnButtonContinue() {
    LoseScreenBase::OnButtonContinue();
    Close();
}

void ModesAutoRewardScreen::Close() {
    GetObject().SetActive(false);
}

}  // namespace game

#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/Injectable.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/UI/Results/LoseScreen/LoseScreenBase.h"

namespace game {

class ModesAutoRewardScreen;

// The rewards of a challenge-mode sweep and the best level completed in that mode.
struct ModesAutoRewardScreenShowData : IUiWindowParams<ModesAutoRewardScreen, ModesAutoRewardScreenShowData> {
    ModesAutoRewardScreenShowData(std::int32_t wave, std::vector<AppliedRewardData> rewards)
        : Wave(wave), Rewards(std::move(rewards)) {}
    std::int32_t Wave = 0;
    std::vector<AppliedRewardData> Rewards;
};

// The reward screen after a challenge-mode sweep: it closes itself on continue, and each showing can be
// skipped again.
class ModesAutoRewardScreen : public LoseScreenBase,
                              public IUiWindow<ModesAutoRewardScreen, ModesAutoRewardScreenShowData>,
                              public engine::Injectable<ModesAutoRewardScreen> {
public:
    static constexpr std::string_view TypeName = "ModesAutoRewardScreen";
    using ShowData = ModesAutoRewardScreenShowData;

    void Inject(IPauseSaves* savesManager, ISoundPlayer* audioPlayer,
                ILocalizationManager* localizationManager);
    void SetParameters(ModesAutoRewardScreenShowData parameters) override {
        _showData = std::move(parameters);
    }
    void OnEnable() override;

    std::int32_t Wave() override;
    std::vector<ResourceData> GetEarnedResources(const Multipliers* multipliers) override;
    void OnButtonContinue() override;
    void Close();

protected:
    engine::Task<void> AdditionalAnimation() override { co_return; }

private:
    ModesAutoRewardScreenShowData _showData{0, {}};
};

}  // namespace game

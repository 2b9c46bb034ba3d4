#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/ChallengeModes/EnterChallengePopUpBase.h"

namespace game {

class WorldBossModule;

// The entry pop-up of the world boss: no levels, the best damage of the current run of open days in
// place of a level, the sweep preview of the boss's rewards; a sweep needs a fought battle.
class EnterWorldBossChallengePopUp
    : public EnterChallengePopUpBase,
      public IUiWindow<EnterWorldBossChallengePopUp, EnterChallengePopUpBase::ShowDataBase> {
public:
    static constexpr std::string_view TypeName = "EnterWorldBossChallengePopUp";
    using ShowData = EnterChallengePopUpBase::ShowDataBase;

    engine::Ref<engine::Text> _bestDamageText;

    void Inject(WorldBossModule* worldBossModule = nullptr) { _worldBossModule = worldBossModule; }
    void InjectFrom(engine::Container& resolver) override;

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData parameters) override;

    // A battle of the current run was fought: its best damage is above 0.
    bool HasPlayed() override;
    bool ShowRewards() override { return true; }
    void ShowRewardScreen(std::vector<AppliedRewardData> rewards) override;
    void UpdateButtons() override;

    template <class V>
    void Visit(V& v) {
        EnterChallengePopUpBase::Visit(v);
        v("_bestDamageText", _bestDamageText);
    }

private:
    WorldBossModule* _worldBossModule = nullptr;
};

}  // namespace game

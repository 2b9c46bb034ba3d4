/*
 * Fits the shared entry pop-up to the world boss, where the best damage dealt takes the place of
 * passed levels. That damage decides whether a sweep is allowed, and it is both shown on the
 * pop-up and logged. Tickets, ads, start and sweep run through the base class.
 */
#include "game/UI/ChallengeModes/EnterWorldBossChallengePopUp.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Injectable.h"
#include "game/Battle/WorldBoss/WorldBossModule.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Results/LoseScreen/ModesAutoRewardScreen.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void EnterWorldBossChallengePopUp::InjectFrom(engine::Container& resolver) {
    EnterChallengePopUpBase::InjectFrom(resolver);
    engine::detail::InjectMethod(*this, resolver);
}

void EnterWorldBossChallengePopUp::SetParameters(ShowData parameters) {
    if (parameters.ChallengeConfig) SetUp(*parameters.ChallengeConfig);
    // HasPlayed also covers a null module, so the damage is read only when the module exists.
    engine::Log::Info(
        "World boss entry: best damage " +
        (HasPlayed() ? FormatExtensions::Prettify(_worldBossModule->GetMaxDamage()) : std::string("-")));
}

bool EnterWorldBossChallengePopUp::HasPlayed() {
    // Any damage above 0 counts as played; without the module the answer is false and the sweep
    // stays closed.
    return _worldBossModule != nullptr && _worldBossModule->GetMaxDamage() > 0;
}

void EnterWorldBossChallengePopUp::UpdateButtons() {
    EnterChallengePopUpBase::UpdateButtons();
    if (engine::Text* best = _bestDamageText.Get())
        best->SetText(HasPlayed() ? FormatExtensions::Prettify(_worldBossModule->GetMaxDamage()) : "-");
}

void EnterWorldBossChallengePopUp::ShowRewardScreen(std::vector<AppliedRewardData> rewards) {
    // Passes 0 where the pop-up with numbered levels passes its best completed level.
    if (UiWindowsManager* windows = Windows())
        windows->Show<ModesAutoRewardScreen>(ModesAutoRewardScreen::ShowData(0, std::move(rewards)), true);
}

}  // namespace game

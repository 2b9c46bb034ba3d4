/*
 * Runs a two-tab panel in which the first tab opens without conditions and the second depends on a
 * module that may be absent. Inject stores the pointers and Start hands them to the tab system, so
 * Inject has to run first. The hooks of the base tab system tell the tabs apart by position alone.
 */
#include "game/UI/Results/DamageDealtStatistics/BattleRunStatisticsView.h"

#include <string>

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryModule.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"

namespace game {

int BattleRunStatisticsTabSystem::GetIndex(const TabSimple* tab) const {
    const auto& tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] == tab) return static_cast<int>(i);
    return -1;
}

bool BattleRunStatisticsTabSystem::CanSelectTab(TabSimple* tab) {
    if (GetIndex(tab) == 0) return true;
    return _combatMasteryModule && _combatMasteryModule->Unlocked();
}

void BattleRunStatisticsTabSystem::OnFailedToSelectTab(TabSimple* tab) {
    if (GetIndex(tab) == 0 || !_uiWindowsManager) return;
    // IsUnlocked fills in the wave; a value of 6 puts "5" into the pop-up.
    std::int32_t wave = 0;
    if (_combatMasteryModule) _combatMasteryModule->IsUnlocked(wave);
    _uiWindowsManager->Show<PopUpWithParams>(
        PopUpWithParamsShowData("ByCompletedWavesLock", std::to_string(wave - 1)), true);
}

void BattleRunStatisticsView::Inject(ICombatMasteryModule* combatMasteryModule,
                                     UiWindowsManager* uiWindowsManager) {
    _combatMasteryModule = combatMasteryModule;
    _uiWindowsManager = uiWindowsManager;
}

void BattleRunStatisticsView::Start() {
    Panel::Start();
    // A repeated Start keeps the existing tab system and its selection.
    if (_tabSystem) return;
    // The order matters: index 0 is the tab that CanSelectTab admits unconditionally.
    std::vector<TabSimple*> tabs{&_damageDealtTab, &_combatMasteryTab};
    _tabSystem = std::make_unique<BattleRunStatisticsTabSystem>(std::move(tabs), _combatMasteryModule,
                                                                _uiWindowsManager);
    _tabSystem->SelectTab(0);
}

}  // namespace game

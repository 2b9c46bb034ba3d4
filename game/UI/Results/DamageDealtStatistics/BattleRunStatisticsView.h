#pragma once

#include <memory>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "game/UI/Framework/Idle/Elements/Panel.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSimple.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemSimple.h"

namespace game {

class ICombatMasteryModule;
class UiWindowsManager;

// The damage and combat-mastery tabs of the run's statistics: the mastery tab opens only once mastery
// is unlocked, else a pop-up tells the wave that unlocks it.
class BattleRunStatisticsTabSystem final : public TabSystemSimple {
public:
    BattleRunStatisticsTabSystem(std::vector<TabSimple*> tabs, ICombatMasteryModule* combatMasteryModule,
                                 UiWindowsManager* uiWindowsManager)
        : TabSystemSimple(std::move(tabs)),
          _combatMasteryModule(combatMasteryModule),
          _uiWindowsManager(uiWindowsManager) {}

    // The tab's position, -1 when it is not one of these.
    int GetIndex(const TabSimple* tab) const;

protected:
    bool CanSelectTab(TabSimple* tab) override;
    void OnFailedToSelectTab(TabSimple* tab) override;

private:
    ICombatMasteryModule* _combatMasteryModule;
    UiWindowsManager* _uiWindowsManager;
};

// The panel of the run's statistics, placed in battle windows by their templates.
class BattleRunStatisticsView : public Panel, public engine::Injectable<BattleRunStatisticsView> {
public:
    static constexpr std::string_view TypeName = "BattleRunStatisticsView";

    TabSimple _damageDealtTab;
    TabSimple _combatMasteryTab;

    void Inject(ICombatMasteryModule* combatMasteryModule, UiWindowsManager* uiWindowsManager);
    void Start() override;
    BattleRunStatisticsTabSystem* TabSystem() const { return _tabSystem.get(); }

    template <class V>
    void Visit(V& v) {
        Panel::Visit(v);
        v("_damageDealtTab", _damageDealtTab);
        v("_combatMasteryTab", _combatMasteryTab);
    }

private:
    ICombatMasteryModule* _combatMasteryModule = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    std::unique_ptr<BattleRunStatisticsTabSystem> _tabSystem;
};

}  // namespace game

#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/Meta/SevenDaysEventQuest/ISevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventDayTab.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemBase.h"

namespace game {

// The day tabs of a seven-days quest window: their open looks and red dots follow the module; any tab can
// be selected.
class DaysTabSystem final : public TabSystemBase<SevenDaysEventDayTab> {
public:
    DaysTabSystem(std::vector<SevenDaysEventDayTab*> tabs, ISevenDaysEventQuestModule& module)
        : TabSystemBase(std::move(tabs)), _module(module) {}
    ~DaysTabSystem() override {
        for (SevenDaysEventDayTab* tab : Tabs()) tab->Unsubscribe();
    }

    // Tab i shows its open look while day i is open.
    void CheckTabsUnlocked() {
        for (std::size_t i = 0; i < Tabs().size(); ++i)
            Tabs()[i]->SetUnlocked(_module.IsDayTasksActive(static_cast<std::int32_t>(i)));
    }
    // Tab i's red dot: day i has a task to claim.
    void UpdatePoi() {
        for (std::size_t i = 0; i < Tabs().size(); ++i)
            Tabs()[i]->SetPoi(_module.HasAnyReadyToClaimDayTask(static_cast<std::int32_t>(i)));
    }
    // The tab's place in the list, or -1.
    std::int32_t GetTabIndex(const SevenDaysEventDayTab* tab) const {
        for (std::size_t i = 0; i < Tabs().size(); ++i) {
            if (Tabs()[i] == tab) return static_cast<std::int32_t>(i);
        }
        return -1;
    }

private:
    ISevenDaysEventQuestModule& _module;
};

}  // namespace game

#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/UI/Results/DamageDealtStatistics/DamageDealtStatisticsElement.h"
#include "game/UI/Results/DamageDealtStatistics/DamageStatEntry.h"

namespace engine {
class Container;
}

namespace game {

class BattleRunData;
class EquipmentModule;

// The damage rows of the run: every equipped source that dealt damage and every temporary pet, largest
// first, each with its share; rebuilt each time the view is shown, rows reused by position. A source
// without a row presentation is skipped with an error; rows past the entries are hidden.
class DamageDealtStatisticsView : public engine::Component,
                                  public engine::Injectable<DamageDealtStatisticsView> {
public:
    static constexpr std::string_view TypeName = "DamageDealtStatisticsView";

    engine::Ref<DamageDealtStatisticsElement> _viewTemplate;
    engine::Ref<engine::Transform> _holder;

    void Inject(BattleRunData* battleRunData, EquipmentModule* equipmentModule, engine::Container& container);
    void OnEnable() override;

    void InstantiateStatsViews();
    // The run's entries, largest damage first (equal damage in the record's order).
    std::vector<DamageStatEntry> Entries() const;
    std::size_t RowsShown() const;
    DamageDealtStatisticsElement* Row(std::size_t index) const;

    template <class V>
    void Visit(V& v) {
        v("_viewTemplate", _viewTemplate);
        v("_holder", _holder);
    }

private:
    BattleRunData* _battleRunData = nullptr;
    EquipmentModule* _equipmentModule = nullptr;
    engine::Container* _container = nullptr;
    std::vector<engine::Ref<DamageDealtStatisticsElement>> _views;
};

}  // namespace game

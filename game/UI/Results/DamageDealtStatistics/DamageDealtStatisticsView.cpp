/*
 * Turns the run's damage records into sorted entries and the entries into pooled rows. Enabling
 * the component starts a rebuild: Entries gathers and sorts, the sum of the damage gives each
 * share, and rows are filled from the front of the pool. The pool lives as long as the component,
 * so a shorter list hides rows instead of destroying them.
 */
#include "game/UI/Results/DamageDealtStatistics/DamageDealtStatisticsView.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void DamageDealtStatisticsView::Inject(BattleRunData* battleRunData, EquipmentModule* equipmentModule,
                                       engine::Container& container) {
    _battleRunData = battleRunData;
    _equipmentModule = equipmentModule;
    _container = &container;
}

void DamageDealtStatisticsView::OnEnable() {
    InstantiateStatsViews();
}

std::vector<DamageStatEntry> DamageDealtStatisticsView::Entries() const {
    std::vector<DamageStatEntry> entries;
    if (!_battleRunData) return entries;
    for (const auto& [slot, damage] : _battleRunData->DamageDealtByEquippedItem) {
        // Damage recorded for a slot that is now empty has no item to show and is left out, also
        // from the total.
        if (slot == EquipType::None || !_equipmentModule || !_equipmentModule->IsEquipped(slot)) continue;
        // The entry points at the item held by the equipment, so entries must not be kept across a
        // change of equipment.
        if (const auto& item = _equipmentModule->At(slot)) entries.push_back({&*item, nullptr, damage, true});
    }
    for (const auto& [pet, damage] : _battleRunData->DamageDealtByTemporaryPet)
        entries.push_back({nullptr, &pet, damage, false});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DamageStatEntry& a, const DamageStatEntry& b) { return a.Damage > b.Damage; });
    return entries;
}

void DamageDealtStatisticsView::InstantiateStatsViews() {
    if (!_battleRunData) return;
    DamageDealtStatisticsElement* rowTemplate = _viewTemplate.Get();
    if (!rowTemplate) return;
    // The template must not appear as a row itself; filled rows are switched on one by one below.
    rowTemplate->GetObject().SetActive(false);
    const std::vector<DamageStatEntry> entries = Entries();
    float total = 0;
    for (const DamageStatEntry& entry : entries) total += entry.Damage;
    std::int32_t index = 0;
    // Guards the division: with no damage, index stays 0 and the last loop hides the whole pool.
    // Damage of 300 and 100 gives shares of 0.75 and 0.25.
    if (total > 0) {
        engine::Transform& holder = _holder ? *_holder : GetTransform();
        for (const DamageStatEntry& entry : entries) {
            // The helper advances index, so the position is kept to hand the same row to the next
            // entry if this one fails. The failed source still counts in the total, so the visible
            // shares can then add up to less than 1.
            const std::int32_t at = index;
            DamageDealtStatisticsElement& row =
                TransformUtils::GetOrCreateViewInChildren(holder, *rowTemplate, _views, index, _container);
            try {
                if (entry.IsItem)
                    row.SetUp(*entry.Item, entry.Damage, entry.Damage / total);
                else
                    row.SetUp(entry.PetUIData->Name, entry.PetUIData->Level, entry.PetUIData->MaxLevel,
                              nullptr, entry.Damage, entry.Damage / total);
                row.GetObject().SetActive(true);
            } catch (const engine::NotImplementedException& e) {
                // One source the panel cannot show (a body or gamepad part) leaves the others shown.
                engine::Log::Error(e.what());
                index = at;
            }
        }
    }
    // Starts at the first row not filled in this pass, which includes a row whose last SetUp
    // failed.
    for (std::size_t i = static_cast<std::size_t>(index); i < _views.size(); ++i)
        if (DamageDealtStatisticsElement* row = _views[i].Get()) row->GetObject().SetActive(false);
}

// Counts the rows' own active flags, so a row counts even while a parent is inactive.
std::size_t DamageDealtStatisticsView::RowsShown() const {
    std::size_t shown = 0;
    for (const auto& row : _views)
        if (row && row->GetObject().ActiveSelf()) ++shown;
    return shown;
}

// Hidden rows are returned too; null means the index is past the pool or the row is gone.
DamageDealtStatisticsElement* DamageDealtStatisticsView::Row(std::size_t index) const {
    return index < _views.size() ? _views[index].Get() : nullptr;
}

}  // namespace game

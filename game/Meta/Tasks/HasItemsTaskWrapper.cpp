/*
 * Keeps the progress equal to the number of held and equipped items that match the task's names,
 * level and grade. Events trigger a full Recount instead of an increment, so the stored progress
 * can also fall while the task is open.
 */
#include "game/Meta/Tasks/HasItemsTaskWrapper.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/Data/GameResources/IInventoryData.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

HasItemsTaskWrapper::HasItemsTaskWrapper(const HasItemsTask& data, ProgressGetter getter,
                                         ProgressSetter setter, CompleteAction complete,
                                         engine::ISubscriber<GameResourceCountChanged>& changed,
                                         engine::ISubscriber<ItemUpgradedEvent>& upgraded,
                                         GameResourcesModule& gameResourcesModule,
                                         const EquipmentModule& equipmentModule)
    : TaskWrapper(data, std::move(getter), std::move(setter), std::move(complete)),
      _gameResourcesModule(gameResourcesModule),
      _equipmentModule(equipmentModule) {
    _subscription2 = Listen(changed, [this](const GameResourceCountChanged& message) {
        if (Data.countWeaponsAndGadgetsOnly && !dynamic_cast<const IUnStackableItem*>(message.Resource))
            return;
        Recount();
    });
    // Upgrades matter only with a minimum level: going from level 4 to 5 can make an item match a
    // minLvl of 5.
    if (Data.minLvl > 0) _subscription3 = Listen(upgraded, [this](const ItemUpgradedEvent&) { Recount(); });
    // Runs after the listeners are set up, so a task that is already fulfilled completes here with
    // its subscriptions in place to be dropped.
    Recount();
}

void HasItemsTaskWrapper::DropSubscriptions() {
    _subscription.Dispose();
    _subscription2.Dispose();
    _subscription3.Dispose();
}

bool HasItemsTaskWrapper::Matches(const IInventoryData& item) const {
    const auto& names = Data.itemNames;
    // An empty name list accepts items of any name.
    if (!names.empty() && std::find(names.begin(), names.end(), item.DefId()) == names.end()) return false;
    if (item.Lvl() < Data.minLvl) return false;
    return static_cast<std::int32_t>(item.Grade()) >= static_cast<std::int32_t>(Data.minGrade);
}

void HasItemsTaskWrapper::Recount() {
    if (IsDisposed()) return;
    std::int64_t count = 0;
    for (const auto& owned : _gameResourcesModule.GetAllUnStackableResources()) {
        if (owned && owned->ItemData && Matches(*owned->ItemData)) ++count;
    }
    // Equipped items come from a separate module and are added to the same total; empty slots are
    // skipped.
    for (const auto& [slot, item] : _equipmentModule.Data()) {
        if (item && item->ItemData && Matches(*item->ItemData)) ++count;
    }
    // Stored before the check, so the final count is recorded when the task completes.
    Store(count);
    if (count >= Data.NeededCount()) SetComplete();
}

}  // namespace game

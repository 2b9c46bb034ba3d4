#pragma once

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Data/Quests/Tasks/HasItemsTask.h"
#include "game/Meta/Tasks/TaskWrapper.h"

namespace game {

class EquipmentModule;
class GameResourcesModule;
class IInventoryData;
struct GameResourceCountChanged;
struct ItemUpgradedEvent;

// Takes the count of owned and equipped unique items that match the task (recounted on every change of
// a unique item, and on every part upgrade when the task asks for a level), and completes once the
// count reaches the needed count.
class HasItemsTaskWrapper final : public TaskWrapper<HasItemsTask> {
public:
    HasItemsTaskWrapper(const HasItemsTask& data, ProgressGetter getter, ProgressSetter setter,
                        CompleteAction complete, engine::ISubscriber<GameResourceCountChanged>& changed,
                        engine::ISubscriber<ItemUpgradedEvent>& upgraded,
                        GameResourcesModule& gameResourcesModule, const EquipmentModule& equipmentModule);

private:
    void DropSubscriptions() override;
    void Recount();
    bool Matches(const IInventoryData& item) const;

    engine::Subscription _subscription;
    engine::Subscription _subscription2;
    engine::Subscription _subscription3;
    GameResourcesModule& _gameResourcesModule;
    const EquipmentModule& _equipmentModule;
};

}  // namespace game

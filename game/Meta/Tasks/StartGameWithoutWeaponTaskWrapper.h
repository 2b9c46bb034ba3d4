/*
 * Watches wave starts and counts those that open a run with no weapon part equipped. The equipment
 * is looked up when the event arrives, so what was equipped when the tracker was created does not
 * matter.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/StartGameWithoutWeaponTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

// Counts the runs whose first wave starts while no weapon part is equipped.
class StartGameWithoutWeaponTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<StartGameWithoutWeaponTask, NewWaveEvent> {
public:
    StartGameWithoutWeaponTaskWrapper(const StartGameWithoutWeaponTask& data, ProgressGetter getter,
                                      ProgressSetter setter, CompleteAction complete,
                                      engine::ISubscriber<NewWaveEvent>& subscriber,
                                      const EquipmentModule& equipmentModule)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber),
          _equipmentModule(equipmentModule) {}

protected:
    void Handle(const NewWaveEvent& message) override {
        // Later waves are ignored, so taking the weapon off after the first wave has started adds
        // nothing.
        if (!message.IsFirstWave || !_equipmentModule.GetWeaponParts().empty()) return;
        Add(1);
    }

private:
    // Held by reference, so the module has to outlive the tracker.
    const EquipmentModule& _equipmentModule;
};

}  // namespace game

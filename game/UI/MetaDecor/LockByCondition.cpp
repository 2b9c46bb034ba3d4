/*
 * Switches two lists of objects to opposite states, depending on whether every condition is
 * unlocked. Inject subscribes to the messages that can change the answer, Start applies the first
 * state, and each relevant message runs the same Check again.
 */
#include "game/UI/MetaDecor/LockByCondition.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

void LockByCondition::Inject(ILocksResolver& locks, engine::ISubscriber<EquipmentChanged>* equipmentChanged,
                             engine::ISubscriber<TutorialStepUpdated>* tutorialStepUpdated) {
    _locks = &locks;
    // Dropping the old subscriptions first keeps a repeated Inject from running Check twice per
    // message.
    _equipmentSubscription.reset();
    _tutorialSubscription.reset();
    if (equipmentChanged)
        _equipmentSubscription.emplace(equipmentChanged->Subscribe([this](const EquipmentChanged& change) {
            if (change.equipType == EquipType::PartBody) Check();
        }));
    if (tutorialStepUpdated)
        _tutorialSubscription.emplace(
            tutorialStepUpdated->Subscribe([this](const TutorialStepUpdated&) { Check(); }));
}

bool LockByCondition::IsUnlocked() const {
    if (conditions.empty()) return true;
    if (!_locks) return false;
    for (const std::shared_ptr<Lock>& lock : conditions) {
        // One closed condition decides: with two open and one closed, the first list is shown and
        // the second hidden.
        if (!_locks->IsUnlocked(lock.get())) return false;
    }
    return true;
}

void LockByCondition::Check() {
    // A message arriving once destruction has begun must not switch objects any more.
    if (DestroyCancellationToken().IsCancellationRequested()) return;
    const bool unlocked = IsUnlocked();
    const auto apply = [this](const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown,
                              const char* list) {
        for (const engine::Ref<engine::SceneObject>& entry : objects) {
            if (engine::SceneObject* object = entry.Get())
                object->SetActive(shown);
            else
                engine::Log::Error("Null object in " + Name() + list);
        }
    };
    apply(hideWhenTrueOpenWhenFalseGo, !unlocked, "-hideWhenTrueOpenWhenFalseGo");
    // Applied last, so an object placed in both lists ends up in this list's state.
    apply(hideWhenFalseOpenWhenTrueGo, unlocked, "-hideWhenFalseOpenWhenTrueGo");
}

void LockByCondition::Start() {
    Check();
}

void LockByCondition::OnDestroy() {
    _equipmentSubscription.reset();
    _tutorialSubscription.reset();
}

}  // namespace game

#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Locks/Lock.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Tutorial/TutorialEvents.h"

namespace game {

class ILocksResolver;

// Shows or hides objects by unlock conditions: the first list while locked, the second once unlocked.
// It checks when it starts, after every tutorial step and when the chair (the body slot) changes.
class LockByCondition : public engine::Component, public engine::Injectable<LockByCondition> {
public:
    static constexpr std::string_view TypeName = "LockByCondition";

    std::vector<engine::Ref<engine::SceneObject>> hideWhenTrueOpenWhenFalseGo;
    std::vector<engine::Ref<engine::SceneObject>> hideWhenFalseOpenWhenTrueGo;
    std::vector<std::shared_ptr<Lock>> conditions;

    // The messages may be absent in a test scene.
    void Inject(ILocksResolver& locks, engine::ISubscriber<EquipmentChanged>* equipmentChanged = nullptr,
                engine::ISubscriber<TutorialStepUpdated>* tutorialStepUpdated = nullptr);

    // Every condition open (none: unlocked); without a resolver only an empty list is unlocked.
    bool IsUnlocked() const;
    // Shows and hides the lists by IsUnlocked; an empty entry is logged and skipped.
    void Check();

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("hideWhenTrueOpenWhenFalseGo", hideWhenTrueOpenWhenFalseGo);
        v("hideWhenFalseOpenWhenTrueGo", hideWhenFalseOpenWhenTrueGo);
        v("conditions", conditions);
    }

private:
    ILocksResolver* _locks = nullptr;
    std::optional<engine::Subscription> _equipmentSubscription;
    std::optional<engine::Subscription> _tutorialSubscription;
};

}  // namespace game

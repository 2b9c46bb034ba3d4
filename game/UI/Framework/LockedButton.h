#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/Data/Locks/Lock.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"

namespace game {

class LocksResolver;
class UiWindowsManager;

// A button guarded by an unlock condition: unlocked it runs its action, locked it shows a pop-up that
// explains the lock. Its look follows the lock on every activation.
class LockedButton : public engine::Component, public engine::Injectable<LockedButton> {
public:
    static constexpr std::string_view TypeName = "LockedButton";

    engine::Ref<ButtonWithStates> buttonWithStates;
    std::shared_ptr<Lock> _lock;
    bool emptyLockMeansUnlocked = true;
    std::string localizationKeyForLockedPopup = "ComingSoon";

    void Inject(LocksResolver* resolver, UiWindowsManager* ui);

    // False without a resolver, and without a lock unless an empty lock means unlocked.
    virtual bool IsUnlocked();
    // Registers the click listener once, whatever the number of calls.
    void SetActionForUnlockedState(std::function<void()> action);
    void ActionOrLockedPopup();
    void ShowLockedPopup();
    // The last wave to pass for a completed-waves lock; empty for any other.
    std::string GetValueForPopup() const;

    void OnEnable() override;
    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("buttonWithStates", buttonWithStates);
        v("_lock", _lock);
        v("emptyLockMeansUnlocked", emptyLockMeansUnlocked);
        v("localizationKeyForLockedPopup", localizationKeyForLockedPopup);
    }

private:
    void Refresh();

    LocksResolver* _resolver = nullptr;
    UiWindowsManager* _ui = nullptr;
    std::function<void()> _actionIfUnlocked;
    engine::ListenerSubscription _click;
};

}  // namespace game

#pragma once

#include <memory>

#include "game/Data/Locks/Lock.h"

namespace game {

// The tutorial's gates, set on the application root's template; no lock is an open gate.
struct TutorData {
    // The tutorial counts as complete while this lock is unlocked.
    std::shared_ptr<Lock> tutorCondition;
    std::shared_ptr<Lock> tutorLockForCustomEvent;

    template <class V>
    void Visit(V& v) {
        v("tutorCondition", tutorCondition);
        v("tutorLockForCustomEvent", tutorLockForCustomEvent);
    }
};

}  // namespace game

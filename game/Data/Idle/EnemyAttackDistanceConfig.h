#pragma once

#include <memory>
#include <vector>

#include "game/Data/Locks/Lock.h"

namespace game {

// The extra reach of melee enemies by the player's chair: the first entry whose lock is open.
struct DistanceToPlayerChair {
    std::shared_ptr<Lock> EquippedPartLock;
    float Distance = 0;

    template <class V>
    void Visit(V& v) {
        v("EquippedPartLock", EquippedPartLock);
        v("Distance", Distance);
    }
};

struct EnemyAttackDistanceConfig {
    std::vector<DistanceToPlayerChair> _playerChairs;

    // The Distance of the first entry whose lock is open; 0 when none is. `locksResolver` is the
    // locks resolver (the tables sit below the meta code that evaluates locks).
    template <class Resolver>
    float GetAttackDistance(Resolver& locksResolver) const {
        for (const DistanceToPlayerChair& chair : _playerChairs) {
            if (locksResolver.IsUnlocked(chair.EquippedPartLock.get())) return chair.Distance;
        }
        return 0;
    }

    template <class V>
    void Visit(V& v) {
        v("_playerChairs", _playerChairs);
    }
};

}  // namespace game

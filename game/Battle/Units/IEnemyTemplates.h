#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace engine {
class Container;
}

namespace game {

class IEnemy;
class IPrototypeProvider;
class ObjectPool;

// Finds enemy templates by name and makes units of them, for the effects that spawn enemies; the enemies'
// own module implements it with their kind. Main thread only.
class IEnemyTemplates {
public:
    virtual ~IEnemyTemplates() = default;

    // The enemy on the object template `name`, or null when it holds none; throws as the resource providers
    // do for an unknown name.
    virtual const IEnemy* Find(IPrototypeProvider& prototypes, std::string_view name) = 0;
    // A unit of `prototype` at `position`, switched on: a new copy made through `resolver` (turned to no
    // rotation) when its kind disables pooling or there is no pool, else one taken from `pool`. Not yet
    // initialised for a life.
    virtual IEnemy& Make(const IEnemy& prototype, engine::Container& resolver, ObjectPool* pool,
                         const engine::Vector3& position) = 0;
};

}  // namespace game

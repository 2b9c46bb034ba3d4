#pragma once

#include "game/Battle/Units/IEnemyTemplates.h"

namespace game {

// The enemies' templates as the effects that spawn enemies use them (IEnemyTemplates). Stateless; one per
// process.
class EnemyTemplates final : public IEnemyTemplates {
public:
    const IEnemy* Find(IPrototypeProvider& prototypes, std::string_view name) override;
    IEnemy& Make(const IEnemy& prototype, engine::Container& resolver, ObjectPool* pool,
                 const engine::Vector3& position) override;
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "game/Core/FSM/Runtime/Abstractions/IFSMStateResolver.h"

namespace engine {
class Container;
}

namespace game {

class EnemiesContainer;
class Enemy;

// The game's nodes for enemy graphs: each record becomes a new node bound to its enemy and the battle
// services it needs. One per scene scope; disposing it disposes the nodes that asked for it.
class EnemyAIStatesResolver final : public IFSMStateResolver<Enemy>, public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<engine::Container&, EnemiesContainer&>;
    EnemyAIStatesResolver(engine::Container& objectResolver, EnemiesContainer& enemiesContainer);
    ~EnemyAIStatesResolver() override;

    // Throws ArgumentOutOfRangeException naming the record's type for a record it does not map, and
    // NullReferenceException for no record.
    std::unique_ptr<FSMEntity> Resolve(Enemy& owner, const FSMStateData* data) override;
    void Dispose() override;

private:
    engine::Container& _objectResolver;
    EnemiesContainer& _enemiesContainer;
    std::vector<engine::IDisposable*> _disposableList;
};

}  // namespace game

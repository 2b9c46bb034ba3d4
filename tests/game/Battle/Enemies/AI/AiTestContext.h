#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/NavigationAgent.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Core/FSM/Runtime/Core/FSM.h"
#include "game/Core/FSM/Runtime/Core/FSMDataObject.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace ai_test {

// A battle root for enemies with state machines: the player (made at once, at the origin), the unit
// registry, the state-machine factory and the game's resolver, over the units' test context.
class AiTestContext {
public:
    AiTestContext();
    ~AiTestContext();

    units_test::UnitsTestContext& Units() { return *_units; }
    game::PlayerCore& Player() { return *_player; }
    game::EnemiesContainer& Registry() { return _units->Root().Resolve<game::EnemiesContainer>(); }
    void Frames(int count = 1) { _units->World().Frames(count); }

    // A graph asset of that id, filled by the caller.
    game::FSMDataObject& Graph(std::string id) {
        return _units->Definitions().Add<game::FSMDataObject>(std::move(id));
    }
    // An enemy with a navigation agent at `position`, running `graph` (none for no machine), filed in the
    // registry.
    game::Enemy& SpawnEnemy(std::string name, const std::string& graph, engine::Vector3 position = {0, 0, 0},
                            game::EnemyCharacteristics characteristics = {}, std::string weaponId = {},
                            game::EnemyTag tag = game::EnemyTag::Regular,
                            game::Faction faction = game::Faction::Enemy,
                            const std::function<void(engine::SceneObject&)>& prepare = {});
    // An allied pet of that kind: SpawnEnemy for the allies' faction with the tag Pet.
    // `prepare` adds to the object before the pet is initialised.
    game::Enemy& SpawnPet(std::string name, const std::string& graph, engine::Vector3 position,
                          game::EnemyCharacteristics characteristics, std::string weaponId,
                          const std::function<void(engine::SceneObject&)>& prepare = {}) {
        return SpawnEnemy(std::move(name), graph, position, characteristics, std::move(weaponId),
                          game::EnemyTag::Pet, game::Faction::Allies, prepare);
    }

    // The object templates the scope's prototype provider knows, by name.
    std::vector<engine::SceneObject*> prototypes;

private:
    class Prototypes;
    game::PlayerCore* _player = nullptr;
    std::unique_ptr<Prototypes> _prototypes;
    std::unique_ptr<units_test::UnitsTestContext> _units;
};

// Appends a node to `graph` with its record.
template <class TRecord>
TRecord& AddNode(game::FSMDataObject& graph, int id, std::vector<int> connections, bool isEntry = false) {
    auto record = std::make_shared<TRecord>();
    TRecord& added = *record;
    game::FSMNodeLinkData node;
    node.Data = std::move(record);
    node.Id = id;
    node.Connections = std::move(connections);
    node.IsEntry = isEntry;
    graph.Nodes.push_back(std::move(node));
    return added;
}

}  // namespace ai_test

#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Battle/LevelSpace/Level.h"

namespace engine {
class Container;
}

namespace game {

// Picks a level's scenario by the kind of its level data. One per battle scene.
class ScenarioResolver final : public IScenarioResolver {
public:
    using Dependencies = engine::TypeList<engine::Container&>;
    explicit ScenarioResolver(engine::Container& objectResolver) : _objectResolver(objectResolver) {}

    std::unique_ptr<ILevelScenario> Resolve(const BaseLevelData& levelData) override;

private:
    engine::Container& _objectResolver;
};

}  // namespace game

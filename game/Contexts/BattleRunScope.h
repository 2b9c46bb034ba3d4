#pragma once

#include <string_view>

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ContainerScope.h"
#include "game/Progress/Levels/Loading/IBattleRunScope.h"

namespace engine {
class AssetRegistry;
class SceneSystem;
}  // namespace engine

namespace game {

// The scope of one run: made with the run's first chapter scene, kept across its chapter scenes as the
// parent of each battle scene's scope, disposed when the meta scene loads. What it registers exists once
// per run (the run record, the player's effects, chapter chaining).
class BattleRunScope : public engine::ContainerScope, public IBattleRunScope {
public:
    static constexpr std::string_view TypeName = "BattleRunScope";

    // The live run scope, or a new one made from the template "BattleRunScope" (named without
    // "(Clone)" and kept across scene loads). Throws KeyNotFoundException when the template is missing.
    static BattleRunScope& GetOrCreate(engine::SceneSystem& scenes, engine::AssetRegistry& assets);

    template <class V>
    void Visit(V& v) {
        ContainerScope::Visit(v);
    }

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace game

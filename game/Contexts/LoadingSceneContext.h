#pragma once

#include <string_view>

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ContainerScope.h"

namespace game {

// The scope of "LoadingScene", a child of the root: the scene's loader screen and the loading flow.
class LoadingSceneContext : public engine::ContainerScope {
public:
    static constexpr std::string_view TypeName = "LoadingSceneContext";

    template <class V>
    void Visit(V& v) {
        ContainerScope::Visit(v);
    }

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace game

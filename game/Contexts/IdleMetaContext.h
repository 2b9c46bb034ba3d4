#pragma once

#include <string_view>

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ContainerScope.h"

namespace game {

// The scope of the meta scene "IdleMeta", a child of the root: what the features register for the hub,
// in their order, and the scene's entry point; once built it shows the main meta window.
class IdleMetaContext : public engine::ContainerScope {
public:
    static constexpr std::string_view TypeName = "IdleMetaContext";

    template <class V>
    void Visit(V& v) {
        ContainerScope::Visit(v);
    }

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace game

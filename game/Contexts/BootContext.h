#pragma once

#include <string_view>

#include "engine/di_scene/ContainerScope.h"

namespace game {

// The scope of the "Boot" scene, a child of the root: it registers nothing of its own and injects the
// objects its document lists (the canvas with its localised label).
class BootContext : public engine::ContainerScope {
public:
    static constexpr std::string_view TypeName = "BootContext";

    template <class V>
    void Visit(V& v) {
        ContainerScope::Visit(v);
    }
};

}  // namespace game

#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// Debug-only objects: destroys its object on creation unless this is a development build.
class DestroyIfProductionBuild : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DestroyIfProductionBuild";

    void Awake() override;
};

}  // namespace game

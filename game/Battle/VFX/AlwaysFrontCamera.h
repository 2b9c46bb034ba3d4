#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// Keeps its object facing along the direction from the main camera to it (a billboard).
class AlwaysFrontCamera : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AlwaysFrontCamera";

    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V&) {}

private:
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace game

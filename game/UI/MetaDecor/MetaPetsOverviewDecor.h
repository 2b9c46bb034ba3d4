#pragma once

#include <string_view>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// The pets overview's stage: where the three shown pets stand and the camera that frames them.
class MetaPetsOverviewDecor : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MetaPetsOverviewDecor";

    engine::Ref<engine::Transform> CenterSpawnPoint;
    engine::Ref<engine::Transform> LeftSpawnPoint;
    engine::Ref<engine::Transform> RightSpawnPoint;
    engine::Ref<engine::Camera> Camera;

    template <class V>
    void Visit(V& v) {
        v("CenterSpawnPoint", CenterSpawnPoint);
        v("LeftSpawnPoint", LeftSpawnPoint);
        v("RightSpawnPoint", RightSpawnPoint);
        v("Camera", Camera);
    }
};

}  // namespace game

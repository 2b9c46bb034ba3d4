#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Utils/CameraShake.h"

namespace game {

// A shake trigger: when enabled it starts `Shaker` and switches its own object off, so that switching
// it on again triggers the next shake.
class StartCameraShake : public engine::Component {
public:
    static constexpr std::string_view TypeName = "StartCameraShake";

    engine::Ref<CameraShake> Shaker;

    void OnEnable() override;

    template <class V>
    void Visit(V& v) {
        v("Shaker", Shaker);
    }
};

}  // namespace game

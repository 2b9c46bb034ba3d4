#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Camera/CameraMover.h"

namespace game {

// A scripted series of camera targets: after each step's delay the camera mover takes the step's
// position (when set) as its target and the step's speed; after the last step it disables itself.
class CameraCutscene : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CameraCutscene";

    struct CameraPositionsForCutscene {
        std::int32_t _delay = 0;  // seconds
        engine::Ref<engine::Transform> _position;
        float _cameraSpeed = 0;

        std::int32_t Delay() const { return _delay; }
        engine::Transform* Position() const { return _position.Get(); }
        float CameraSpeed() const { return _cameraSpeed; }

        template <class V>
        void Visit(V& v) {
            v("_delay", _delay);
            v("_position", _position);
            v("_cameraSpeed", _cameraSpeed);
        }
    };

    std::vector<CameraPositionsForCutscene> CutscenePositions;
    engine::Ref<CameraMover> Camera;

    std::int32_t CurrentStep() const { return _currentStep; }
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("CutscenePositions", CutscenePositions);
        v("Camera", Camera);
    }

private:
    float _timePassedSinceLastMove = 0;
    std::int32_t _currentStep = 0;
};

}  // namespace game

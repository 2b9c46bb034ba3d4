#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputSystem;
}

namespace game {

class ResourceHeapController;

// The tap that collects dropped resources: a press sets the heap's point, its release credits the
// heap gathered meanwhile.
class ClickHandler : public engine::Component, public engine::Injectable<ClickHandler> {
public:
    static constexpr std::string_view TypeName = "ClickHandler";

    // The scene's main camera when not set.
    engine::Ref<engine::Camera> _mainCamera;

    void Inject(ResourceHeapController& resourceHeapController, const engine::InputSystem* input);

    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_mainCamera", _mainCamera);
    }

private:
    ResourceHeapController* _resourceHeapController = nullptr;
    const engine::InputSystem* _input = nullptr;
};

}  // namespace game

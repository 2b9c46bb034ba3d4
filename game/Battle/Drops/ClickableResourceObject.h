#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputSystem;
}

namespace game {

class GameResourceObject;
class IBattleResourceController;
class ResourceHeapController;

// Lets a tap gather the resource object it sits on into the tap heap, once per appearance.
class ClickableResourceObject : public engine::Component, public engine::Injectable<ClickableResourceObject> {
public:
    static constexpr std::string_view TypeName = "ClickableResourceObject";

    void Inject(ResourceHeapController& resourceHeapController,
                IBattleResourceController& battleResourceController, engine::InputSystem& input);
    void InjectFrom(engine::Container& c) override { engine::detail::InjectMethod(*this, c); }

    // The tap of this frame, if a press began: gathers the object when it lies near the press point.
    void TryGather();

    void Awake() override;
    void OnEnable() override { _alreadyClicked = false; }
    void LateUpdate() override { TryGather(); }

    template <class V>
    void Visit(V&) {}

private:
    ResourceHeapController* _resourceHeapController = nullptr;
    IBattleResourceController* _battleResourceController = nullptr;
    engine::InputSystem* _input = nullptr;
    engine::Ref<GameResourceObject> _gameResourceObject;
    bool _alreadyClicked = false;
};

}  // namespace game

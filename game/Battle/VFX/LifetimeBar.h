#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Renderer;
}

namespace game {

// The bar that shows how long a summoned unit has left: its material's "_Fill" is the remaining share,
// and it hides once the time is up.
class LifetimeBar : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LifetimeBar";

    engine::Ref<engine::SceneObject> _view;
    engine::Ref<engine::Renderer> _barRenderer;

    // Starts the countdown of `lifetime` seconds and shows the bar.
    void SetInitialLifetime(float lifetime);
    float RemainingLifetime() const { return _remainingLifetime; }
    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_view", _view);
        v("_barRenderer", _barRenderer);
    }

private:
    void SetFill();

    float _lifetime = 0;
    float _remainingLifetime = 0;
};

}  // namespace game

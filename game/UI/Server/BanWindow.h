#pragma once

#include <string>
#include <string_view>

#include "engine/core/FrameLoop.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// Tells the player that the account is banned; its button quits the game. Behind it the start has
// stopped and saving stays off.
class BanWindow : public engine::Component,
                  public engine::Injectable<BanWindow>,
                  public IUiWindow<BanWindow> {
public:
    static constexpr std::string_view TypeName = "BanWindow";

    engine::Ref<engine::Button> _quitButton;

    void Inject(engine::FrameLoop& loop) { _loop = &loop; }
    void Start() override;

    engine::Component& WindowComponent() override { return *this; }

    void Quit();

    template <class V>
    void Visit(V& v) {
        v("_quitButton", _quitButton);
    }

private:
    engine::FrameLoop* _loop = nullptr;
};

}  // namespace game

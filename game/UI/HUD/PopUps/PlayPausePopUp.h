#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/HUD/PopUps/PlaymodePopUp.h"

namespace game {

// The HUD's settings button: opens the in-battle pause window and is visible while that is open.
class PlayPausePopUp : public PlaymodePopUp {
public:
    static constexpr std::string_view TypeName = "PlayPausePopUp";

    engine::Ref<engine::Button> _settingsButton;

    std::int32_t Priority() const override { return 0; }
    void Start() override;
    void Open();

    template <class V>
    void Visit(V& v) {
        v("_settingsButton", _settingsButton);
    }

private:
    std::optional<Event<>::Subscription> _closed;
};

}  // namespace game
